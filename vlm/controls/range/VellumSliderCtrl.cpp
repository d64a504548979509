#include "controls/range/VellumSliderCtrl.h"

#include <commctrl.h>

IMPLEMENT_DYNAMIC(VellumSliderCtrl, AbstractSliderCtrl)

VellumSliderCtrl::VellumSliderCtrl()
{
    SetPainter(&m_sliderPainter);
}

VellumSliderCtrl::~VellumSliderCtrl()
{
}

LRESULT VellumSliderCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PAINT) {
        // The platform invalidates only what its own thumb covered.
        InvalidateRect(NULL, FALSE);
        return AbstractSliderCtrl::WindowProc(message, wParam, lParam);
    }
    if (message != TBM_GETTHUMBRECT || lParam == 0)
        return AbstractSliderCtrl::WindowProc(message, wParam, lParam);

    LRESULT result = AbstractSliderCtrl::WindowProc(message, wParam, lParam);
    if ((GetStyle() & TBS_NOTHUMB) != 0)
        return result;
    // 21 pixels long around the middle of the platform's thumb, across the
    // whole control at an inset of 3.
    RECT& thumb = *(RECT*)lParam;
    CRect client;
    GetClientRect(&client);
    if ((GetStyle() & TBS_VERT) != 0) {
        const int c = (thumb.top + thumb.bottom - 16) / 2;
        thumb.top = c - 2;
        thumb.bottom = c + 19;
        thumb.left = 3;
        thumb.right = client.Width() - 3;
    } else {
        const int c = (thumb.left + thumb.right - 16) / 2;
        thumb.left = c - 2;
        thumb.right = c + 19;
        thumb.top = 3;
        thumb.bottom = client.Height() - 3;
    }
    return result;
}
