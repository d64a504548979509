// VellumTreeCtrl  the skin's tree view: a one-pixel frame of four strips,
//                 skinned scroll bars, and colours that follow its enabled
//                 state; the tree view draws its items itself
#pragma once

#include <afxwin.h>
#include <afxcmn.h>

#include "controls/lists/VellumEdge.h"
#include "scrollbars/VellumScrollBarPaintHook.h"

class AFX_EXT_CLASS VellumTreeCtrl : public CTreeCtrl
{
    DECLARE_DYNAMIC(VellumTreeCtrl)
public:
    VellumTreeCtrl();
    virtual ~VellumTreeCtrl();

    // Puts the frame and the skinned scroll bars in place and sets the
    // colours; call once the window exists in its final place.
    void Vellum();

protected:
    afx_msg void OnEnable(BOOL bEnable);
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos);

    DECLARE_MESSAGE_MAP()

    VellumEdge m_leftEdge;
    VellumEdge m_topEdge;
    VellumEdge m_rightEdge;
    VellumEdge m_bottomEdge;
    VellumScrollBarPaintHook m_scrollBarHook;
};
