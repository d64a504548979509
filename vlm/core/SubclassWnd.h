// CSubclassWnd: the base of every window hook of the library.
//
// A hook object puts one shared window procedure (SubclassWndProc) in front
// of an existing window's own procedure. Several hooks may sit on one window;
// they form a chain, the newest first, kept in a process-wide registry from
// the window handle to its newest hook. Each hook sees a message in
// WindowProc and passes it on with Default() (or the base WindowProc), or
// swallows it. When the window receives WM_NCDESTROY, every hook is unhooked
// before the window's previous procedure handles that message; no hook sees
// WM_NCDESTROY. A hook that unhooks itself while it handles a message still
// passes that message on (to the hook that was next older, or from the
// oldest to the procedure it had replaced), unless the window is gone.
//
// While a hook runs, the thread's current-message record (the one CWnd's
// Default and GetCurrentMessage read) describes the hooked message; a hook
// may change its fields, call Default() and put them back.
//
// A hook must stay alive while it is hooked; a hook object destroyed while
// still hooked unhooks itself.
#pragma once

#include <afxwin.h>

class AFX_EXT_CLASS CSubclassWnd : public CObject
{
    DECLARE_DYNAMIC(CSubclassWnd)
public:
    CSubclassWnd();
    virtual ~CSubclassWnd();

    // Hooks this object to the window, or with NULL unhooks it. Always TRUE.
    BOOL HookWindow(CWnd* pWnd);
    BOOL IsHooked() const;

protected:
    // Every message of the hooked window except WM_NCDESTROY, newest hook
    // first. The base version passes the message on to the next older hook,
    // or from the oldest to the window's previous procedure.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

    // Converts screen coordinates to window coordinates (origin at the
    // top-left corner of the window rectangle). FALSE, changing nothing,
    // when no valid window is hooked.
    virtual BOOL ScreenToWindow(LPRECT lpRect);
    virtual BOOL ScreenToWindow(LPPOINT lpPoint);

    // Passes on the message of the current-message record, as read now.
    LRESULT Default();

    CWnd* m_hookedWnd;

private:
    WNDPROC m_oldWndProc;       // the window's procedure before the first hook; same in every hook of it
    CSubclassWnd* m_nextHook;   // the next older hook of the same window

    void Unhook(HWND hWnd);

    friend LRESULT CALLBACK SubclassWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
};

// The window procedure of every hooked window.
LRESULT CALLBACK SubclassWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
