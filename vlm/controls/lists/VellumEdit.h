// VellumEdit  a skinned edit: a one-pixel frame of four sibling strips just
//             outside the edit window, and skinned scroll bars. The host
//             binds the edit and calls Vellum() once the window exists and
//             has its final place.
#pragma once

#include "controls/lists/VellumEdge.h"
#include "scrollbars/VellumScrollBarPaintHook.h"

class AFX_EXT_CLASS VellumEdit : public CEdit
{
    DECLARE_DYNAMIC(VellumEdit)
public:
    VellumEdit();
    virtual ~VellumEdit();

    // Creates the four strips (control identifiers 100 to 103 in the
    // parent) and skins the scroll bars. Once; nothing without a window.
    void Vellum();

    afx_msg void OnEnable(BOOL bEnable);
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    // The strips follow the edit when the host moves, sizes, shows or hides it.
    afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos);

protected:
    DECLARE_MESSAGE_MAP()

    VellumEdge m_leftEdge;
    VellumEdge m_topEdge;
    VellumEdge m_rightEdge;
    VellumEdge m_bottomEdge;
    VellumScrollBarPaintHook m_scrollBarHook;
};

// The rectangles of the four strips (left, top, right, bottom) just outside
// the control's window, in its parent's client coordinates; false without a
// window or parent.
AFX_EXT_API bool AFXAPI GetEdgeStripRects(CWnd& control, RECT rects[4]);
// Moves the strips that have a window to the control's current place and
// shows or hides them with it.
AFX_EXT_API void AFXAPI FollowEdgeStrips(CWnd& control, VellumEdge* const strips[4]);
// The four strips around a control's window (Vellum() of the skinned edit
// and lists): left, top, right, bottom, with the identifiers 100 to 103.
// Strips that already have a window are left alone.
AFX_EXT_API void AFXAPI CreateEdgeStrips(CWnd& control, VellumEdge* const strips[4]);
// Enables or shows each strip that has a window.
AFX_EXT_API void AFXAPI EnableEdgeStrips(VellumEdge* const strips[4], BOOL bEnable);
AFX_EXT_API void AFXAPI ShowEdgeStrips(VellumEdge* const strips[4], BOOL bShow);
