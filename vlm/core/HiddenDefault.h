// Keeping the platform's own drawing off the screen during default processing.
//
//   HiddenScope     removes WS_VISIBLE for a scope; puts back only WS_VISIBLE,
//                   and only if it was set (hooks that repaint in their own way)
//   HiddenRepaint   the same, then invalidates the whole window (controls)
//   InvalidateWhole whole-window invalidation that is safe after destruction
//
// Usage in a control whose default processing of a message would draw:
//
//   LRESULT AbstractFoo::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
//   {
//       if (message == WM_SETTEXT) {
//           HiddenRepaint hidden(*this);
//           return CWnd::WindowProc(message, wParam, lParam);
//       }   // here: WS_VISIBLE back (if it was set), whole window invalidated
//       ...
//   }
//
// Only the window handle is kept, so the processing in between may destroy the
// window and its object. Any other style change made in between is kept. Keep
// processing that notifies the host (the BN_CLICKED of a button release) out
// of the scope: the window must be visible while the host handles it, so that
// a host hiding it there finds it hidden afterwards.
#pragma once

#include <afxwin.h>

class AFX_EXT_CLASS HiddenScope
{
public:
    explicit HiddenScope(CWnd& wnd);
    explicit HiddenScope(HWND hWnd);
    ~HiddenScope();

    // The window handle, or NULL when the window was not visible.
    HWND GetHiddenWindow() const { return m_hWnd; }

private:
    HiddenScope(const HiddenScope&);
    HiddenScope& operator=(const HiddenScope&);

    void hide(HWND hWnd);

    HWND m_hWnd;    // NULL when the window was not visible
};

class AFX_EXT_CLASS HiddenRepaint
{
public:
    explicit HiddenRepaint(CWnd& wnd);
    ~HiddenRepaint();

private:
    HiddenRepaint(const HiddenRepaint&);
    HiddenRepaint& operator=(const HiddenRepaint&);

    HWND m_hWnd;
    bool m_wasVisible;
};

// Invalidates the whole client area, erasing requested, if the window still
// exists: default processing may have destroyed it, and a NULL handle would
// invalidate every window on the screen.
AFX_EXT_API void AFXAPI InvalidateWhole(CWnd& wnd);
AFX_EXT_API void AFXAPI InvalidateWhole(HWND hWnd);
