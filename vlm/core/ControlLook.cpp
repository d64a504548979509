#include "core/ControlLook.h"

UINT AFXAPI LookFlagsOf(const CWnd& wnd, bool hot, bool pressed)
{
    HWND hWnd = wnd.GetSafeHwnd();
    return LookFlagsOf(wnd, hot, pressed, hWnd != NULL && ::GetFocus() == hWnd);
}

UINT AFXAPI LookFlagsOf(const CWnd& wnd, bool hot, bool pressed, bool focused)
{
    UINT flags = 0;
    if (hot)
        flags |= LOOK_FLAG_HOT;
    if (pressed)
        flags |= LOOK_FLAG_PRESSED;
    if (focused)
        flags |= LOOK_FLAG_FOCUSED;
    HWND hWnd = wnd.GetSafeHwnd();
    if (hWnd != NULL && !::IsWindowEnabled(hWnd))
        flags |= LOOK_FLAG_DISABLED;
    return flags;
}
