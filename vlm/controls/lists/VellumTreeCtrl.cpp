/*
 * Frames a tree view with strips and hooked scroll bars, then leaves the item drawing to the
 * control and steers it only through colour messages, while the enable, show and position handlers
 * keep the strips in step.
 */
#include "controls/lists/VellumTreeCtrl.h"

#include "controls/lists/VellumEdit.h"

#include <commctrl.h>

IMPLEMENT_DYNAMIC(VellumTreeCtrl, CTreeCtrl)

BEGIN_MESSAGE_MAP(VellumTreeCtrl, CTreeCtrl)
    ON_WM_ENABLE()
    ON_WM_SHOWWINDOW()
    ON_WM_WINDOWPOSCHANGED()
END_MESSAGE_MAP()

VellumTreeCtrl::VellumTreeCtrl()
{
}

VellumTreeCtrl::~VellumTreeCtrl()
{
}

void VellumTreeCtrl::Vellum()
{
    if (GetSafeHwnd() == NULL)
        return;
    VellumEdge* const strips[4] = { &m_leftEdge, &m_topEdge, &m_rightEdge, &m_bottomEdge };
    CreateEdgeStrips(*this, strips);
    m_scrollBarHook.HookWindow(this);
    // The tree view stores these colours and uses them in its own painting; the colour travels in
    // the second parameter.
    SendMessage(TVM_SETTEXTCOLOR, 0, RGB(0, 0, 0));
    SendMessage(TVM_SETBKCOLOR, 0, RGB(255, 255, 255));
    SendMessage(TVM_SETLINECOLOR, 0, RGB(0, 0, 0));
}

void VellumTreeCtrl::OnEnable(BOOL bEnable)
{
    // The tree view handles the change first; the strips and the background follow.
    Default();
    VellumEdge* const strips[4] = { &m_leftEdge, &m_topEdge, &m_rightEdge, &m_bottomEdge };
    EnableEdgeStrips(strips, bEnable);
    // White matches what Vellum() sets, so enabling again restores that look; a disabled tree
    // takes the system's button face colour.
    SendMessage(TVM_SETBKCOLOR, 0, bEnable ? RGB(255, 255, 255) : ::GetSysColor(COLOR_BTNFACE));
}

void VellumTreeCtrl::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CTreeCtrl::OnShowWindow(bShow, nStatus);
    VellumEdge* const strips[4] = { &m_leftEdge, &m_topEdge, &m_rightEdge, &m_bottomEdge };
    ShowEdgeStrips(strips, bShow);
}

void VellumTreeCtrl::OnWindowPosChanged(WINDOWPOS* lpwndpos)
{
    CTreeCtrl::OnWindowPosChanged(lpwndpos);
    VellumEdge* const strips[4] = { &m_leftEdge, &m_topEdge, &m_rightEdge, &m_bottomEdge };
    FollowEdgeStrips(*this, strips);
}
