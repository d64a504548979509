// WindowGuard: whether a window object is still there after processing that
// may have destroyed its window and deleted it. Default processing that
// notifies the host (the BN_CLICKED of a button release, a focus or state
// notification) or sends the window a message the host handles (WM_NCHITTEST,
// WM_SHOWWINDOW, WM_CAPTURECHANGED) runs host code, and a host may destroy and
// delete the window object there. Read or write the object's fields after such
// processing only when Alive() says so:
//
//   LRESULT AbstractFoo::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
//   {
//       WindowGuard guard(*this);
//       LRESULT result = CButton::WindowProc(message, wParam, lParam);
//       if (guard.Alive()) {
//           m_pressed = false;
//           InvalidateWhole(*this);
//       }
//       return result;
//   }
//
// Only the window handle and the object's address are kept; the object is
// never read through them. A window hook guards with the window object that
// owns it (the caption hook: the dialog it is a member of).
#pragma once

#include <afxwin.h>

class WindowGuard
{
public:
    explicit WindowGuard(const CWnd& wnd) : m_hWnd(wnd.m_hWnd), m_pWnd(&wnd) {}
    // For no object at all: never alive.
    explicit WindowGuard(const CWnd* pWnd) : m_hWnd(pWnd ? pWnd->m_hWnd : NULL), m_pWnd(pWnd) {}

    // The window still exists and still belongs to the object.
    bool Alive() const
    {
        return m_hWnd != NULL && ::IsWindow(m_hWnd) && CWnd::FromHandlePermanent(m_hWnd) == m_pWnd;
    }
    HWND GetHandle() const { return m_hWnd; }

private:
    HWND m_hWnd;
    const CWnd* m_pWnd;
};
