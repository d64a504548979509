#include "core/ControlLook.h"

UINT AFXAPI LookFlagsOf(const CWnd& wnd, bool hot, bool pressed)
{
    UINT flags = 0;
    if (hot)
        flags |= LOOK_FLAG_HOT;
    if (pressed)
        flags |= LOOK_FLAG_PRESSED;
    HWND hWnd = wnd.GetSafeHwnd();
    if (hWnd != NULL) {
        if (::GetFocus() == hWnd)
            flags |= LOOK_FLAG_FOCUSED;
        if (!::IsWindowEnabled(hWnd))
            flags |= LOOK_FLAG_DISABLED;
    }
    return flags;
}
