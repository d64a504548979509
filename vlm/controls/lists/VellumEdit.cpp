#include "controls/lists/VellumEdit.h"

IMPLEMENT_DYNAMIC(VellumEdit, CEdit)

BEGIN_MESSAGE_MAP(VellumEdit, CEdit)
    ON_WM_ENABLE()
    ON_WM_SHOWWINDOW()
END_MESSAGE_MAP()

void AFXAPI CreateEdgeStrips(CWnd& control, VellumEdge* const strips[4])
{
    CWnd* pParent = control.GetParent();
    if (control.GetSafeHwnd() == NULL || pParent == NULL)
        return;
    CRect rc;
    control.GetWindowRect(&rc);
    pParent->ScreenToClient(&rc);
    const int l = rc.left, t = rc.top, r = rc.right, b = rc.bottom;
    static const wchar_t* const texts[4] = { L"left", L"top", L"right", L"bottom" };
    const CRect rects[4] = {
        CRect(l - 1, t - 1, l, b + 1),
        CRect(l - 1, t - 1, r + 1, t),
        CRect(r, t - 1, r + 1, b + 1),
        CRect(l - 1, b, r + 1, b + 1),
    };
    for (int i = 0; i < 4; ++i) {
        if (strips[i] == NULL || strips[i]->GetSafeHwnd() != NULL)
            continue;
        strips[i]->Create(texts[i], WS_CHILD | WS_VISIBLE | SS_OWNERDRAW, rects[i], pParent, 100 + i);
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
