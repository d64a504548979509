// VellumListBox  the skin's list box: a one-pixel frame of four strips,
//                skinned scroll bars, striped rows and, for an owner-drawn
//                list box with fixed-height items, the items themselves
#pragma once

#include <afxwin.h>

#include "controls/lists/VellumEdge.h"
#include "scrollbars/VellumScrollBarPaintHook.h"

class AFX_EXT_CLASS VellumListBox : public CListBox
{
    DECLARE_DYNAMIC(VellumListBox)
public:
    VellumListBox();
    virtual ~VellumListBox();

    // Puts the frame and the skinned scroll bars in place; call once the
    // window exists in its final place.
    void Vellum();

    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
    virtual void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct);
    virtual int CompareItem(LPCOMPAREITEMSTRUCT lpCompareItemStruct);

protected:
    virtual void PreSubclassWindow();

    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnEnable(BOOL bEnable);
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos);

    DECLARE_MESSAGE_MAP()

    VellumEdge m_leftEdge;
    VellumEdge m_topEdge;
    VellumEdge m_rightEdge;
    VellumEdge m_bottomEdge;
    VellumScrollBarPaintHook m_scrollBarHook;

private:
    CString itemText(LPDRAWITEMSTRUCT lpDrawItemStruct);
};
