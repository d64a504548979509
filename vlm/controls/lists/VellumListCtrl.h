// VellumListCtrl  the skin's list view: a one-pixel frame of four strips that
//                 follows the control, skinned scroll bars, a skinned header,
//                 striped rows and, for an owner-drawn report view, the rows
//                 drawn column by column
#pragma once

#include <afxwin.h>
#include <afxcmn.h>

#include "controls/headers/VellumHeaderCtrl.h"
#include "controls/lists/VellumEdge.h"
#include "scrollbars/VellumScrollBarPaintHook.h"

class AFX_EXT_CLASS VellumListCtrl : public CListCtrl
{
    DECLARE_DYNAMIC(VellumListCtrl)
public:
    VellumListCtrl();
    virtual ~VellumListCtrl();

    // Puts the frame, the skinned scroll bars and the skinned header in
    // place; call once the window exists in its final place.
    void Vellum();

    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

protected:
    virtual void PreSubclassWindow();
    virtual void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct);

    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnEnable(BOOL bEnable);
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos);

    DECLARE_MESSAGE_MAP()

    VellumEdge m_leftEdge;
    VellumEdge m_topEdge;
    VellumEdge m_rightEdge;
    VellumEdge m_bottomEdge;
    VellumScrollBarPaintHook m_scrollBarHook;
    VellumHeaderCtrl m_headerCtrl;

private:
    void getEdgeRect(RECT& left, RECT& top, RECT& right, RECT& bottom);
    CHeaderCtrl* header();
};
