/*
 * Turns a window's state into look flags and decides which keyboard cues to draw. The shorter
 * overloads ask the system for the focus window and pass the answer to the longer ones. Both cue
 * functions rest on one query of the window's UI state, sent afresh whenever it is needed.
 */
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

namespace {

UINT HiddenCuesOf(const CWnd& wnd)
{
    HWND hWnd = wnd.GetSafeHwnd();
    // 0 means nothing is hidden, so without a window CueText returns its text unchanged.
    if (hWnd == NULL)
        return 0;
    return (UINT)::SendMessageW(hWnd, WM_QUERYUISTATE, 0, 0);
}

}  // namespace

BOOL AFXAPI ShowsFocusCue(const CWnd& wnd)
{
    HWND hWnd = wnd.GetSafeHwnd();
    return ShowsFocusCue(wnd, hWnd != NULL && ::GetFocus() == hWnd);
}

BOOL AFXAPI ShowsFocusCue(const CWnd& wnd, bool focused)
{
    if (!focused || wnd.GetSafeHwnd() == NULL)
        return FALSE;
    return (HiddenCuesOf(wnd) & UISF_HIDEFOCUS) == 0;
}

CString AFXAPI CueText(const CWnd& wnd, const CString& text)
{
    if (text.Find(L'&') < 0 || (HiddenCuesOf(wnd) & UISF_HIDEACCEL) == 0)
        return text;
    CString shown;
    int length = text.GetLength();
    for (int i = 0; i < length; ++i) {
        wchar_t c = text[i];
        if (c == L'&') {
            // A pair is copied whole and skipped; a lone mark is dropped, even at the end: "Save
            // && E&xit" becomes "Save && Exit".
            if (i + 1 < length && text[i + 1] == L'&') {
                shown += L"&&";
                ++i;
            }
            continue;
        }
        shown += c;
    }
    return shown;
}
