/*
 * Gives the edit its frame painter at construction; Vellum() then hands that painter the edit,
 * hooks the scroll bars and forces a frame change.
 */
#include "controls/lists/VellumEdit2.h"

IMPLEMENT_DYNAMIC(VellumEdit2, AbstractEdit2)

BEGIN_MESSAGE_MAP(VellumEdit2, AbstractEdit2)
    ON_WM_NCPAINT()
END_MESSAGE_MAP()

VellumEdit2::VellumEdit2()
{
    setPainter(&m_edit2Painter);
}

VellumEdit2::~VellumEdit2()
{
}

void VellumEdit2::Vellum()
{
    if (GetSafeHwnd() == NULL)
        return;
    // Set before the frame change below, so that the repaint already finds the edit's scroll-bar
    // style.
    m_edit2Painter.SetVellumEdit2(this);
    m_scrollBarHook.HookWindow(this);
    // The frame's joining pixels follow the bars from now on.
    SetWindowPos(NULL, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}
