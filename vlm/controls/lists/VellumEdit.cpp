/*
 * Surrounds an edit control with four thin windows that are children of its parent, and keeps them
 * in step with it. Vellum must be called once the edit has a window; it creates the strips and
 * hooks the scroll bars. From then on the enable, show and position handlers pass each change to
 * the strips. Arrays of strips and rectangles share the order left, top, right, bottom.
 */
#include "controls/lists/VellumEdit.h"

IMPLEMENT_DYNAMIC(VellumEdit, CEdit)

BEGIN_MESSAGE_MAP(VellumEdit, CEdit)
    ON_WM_ENABLE()
    ON_WM_SHOWWINDOW()
    ON_WM_WINDOWPOSCHANGED()
END_MESSAGE_MAP()

bool AFXAPI GetEdgeStripRects(CWnd& control, RECT rects[4])
{
    CWnd* pParent = control.GetParent();
    if (control.GetSafeHwnd() == NULL || pParent == NULL)
        return false;
    CRect rc;
    control.GetWindowRect(&rc);
    pParent->ScreenToClient(&rc);
    // The strips lie just outside the control and overlap at the corners. A control at (10, 10,
    // 110, 30) gets left (9, 9, 10, 31), top (9, 9, 111, 10), right (110, 9, 111, 31) and bottom
    // (9, 30, 111, 31).
    const int l = rc.left, t = rc.top, r = rc.right, b = rc.bottom;
    ::SetRect(&rects[0], l - 1, t - 1, l, b + 1);
    ::SetRect(&rects[1], l - 1, t - 1, r + 1, t);
    ::SetRect(&rects[2], r, t - 1, r + 1, b + 1);
    ::SetRect(&rects[3], l - 1, b, r + 1, b + 1);
    return true;
}

void AFXAPI CreateEdgeStrips(CWnd& control, VellumEdge* const strips[4])
{
    RECT rects[4];
    if (!GetEdgeStripRects(control, rects))
        return;
    CWnd* pParent = control.GetParent();
    static const wchar_t* const texts[4] = { L"left", L"top", L"right", L"bottom" };
    for (int i = 0; i < 4; ++i) {
        // A strip that already has a window is left alone, so a second call creates nothing new.
        if (strips[i] == NULL || strips[i]->GetSafeHwnd() != NULL)
            continue;
        strips[i]->Create(texts[i], WS_CHILD | WS_VISIBLE | SS_OWNERDRAW, rects[i], pParent, 100 + i);
    }
}

void AFXAPI FollowEdgeStrips(CWnd& control, VellumEdge* const strips[4])
{
    RECT rects[4];
    if (!GetEdgeStripRects(control, rects))
        return;
    // The style bit tells the control's own state; IsWindowVisible would also be false under a
    // hidden parent.
    const bool visible = (control.GetStyle() & WS_VISIBLE) != 0;
    for (int i = 0; i < 4; ++i) {
        if (strips[i] == NULL || strips[i]->GetSafeHwnd() == NULL)
            continue;
        CRect now;
        strips[i]->GetWindowRect(&now);
        control.GetParent()->ScreenToClient(&now);
        const bool shown = (strips[i]->GetStyle() & WS_VISIBLE) != 0;
        // Strips already in place are skipped, so position messages that change nothing move no
        // windows.
        if (now == rects[i] && shown == visible)
            continue;
        UINT flags = SWP_NOZORDER | SWP_NOACTIVATE | (visible ? SWP_SHOWWINDOW : SWP_HIDEWINDOW);
        strips[i]->SetWindowPos(NULL, rects[i].left, rects[i].top, rects[i].right - rects[i].left,
                                rects[i].bottom - rects[i].top, flags);
    }
}

void AFXAPI EnableEdgeStrips(VellumEdge* const strips[4], BOOL bEnable)
{
    for (int i = 0; i < 4; ++i)
        if (strips[i] != NULL && strips[i]->GetSafeHwnd() != NULL)
            strips[i]->EnableWindow(bEnable);
}

void AFXAPI ShowEdgeStrips(VellumEdge* const strips[4], BOOL bShow)
{
    // Left, right, top, bottom.
    static const int order[4] = { 0, 2, 1, 3 };
    for (int i = 0; i < 4; ++i) {
        VellumEdge* pStrip = strips[order[i]];
        if (pStrip != NULL && pStrip->GetSafeHwnd() != NULL)
            pStrip->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    }
}

VellumEdit::VellumEdit()
{
}

VellumEdit::~VellumEdit()
{
}

void VellumEdit::Vellum()
{
    if (GetSafeHwnd() == NULL)
        return;
    VellumEdge* const strips[4] = { &m_leftEdge, &m_topEdge, &m_rightEdge, &m_bottomEdge };
    CreateEdgeStrips(*this, strips);
    m_scrollBarHook.HookWindow(this);
}

void VellumEdit::OnEnable(BOOL bEnable)
{
    CEdit::OnEnable(bEnable);
    VellumEdge* const strips[4] = { &m_leftEdge, &m_topEdge, &m_rightEdge, &m_bottomEdge };
    EnableEdgeStrips(strips, bEnable);
}

void VellumEdit::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CEdit::OnShowWindow(bShow, nStatus);
    VellumEdge* const strips[4] = { &m_leftEdge, &m_topEdge, &m_rightEdge, &m_bottomEdge };
    ShowEdgeStrips(strips, bShow);
}

void VellumEdit::OnWindowPosChanged(WINDOWPOS* lpwndpos)
{
    // The window already has its new rectangle at this point, so FollowEdgeStrips reads it back
    // from the control.
    CEdit::OnWindowPosChanged(lpwndpos);
    VellumEdge* const strips[4] = { &m_leftEdge, &m_topEdge, &m_rightEdge, &m_bottomEdge };
    FollowEdgeStrips(*this, strips);
}
