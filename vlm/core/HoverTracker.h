// The mouse-leave tracker of every hot-tracked control.
//
//   HoverTracker m_tracker;                     // member (NONCLIENT for WM_NCMOUSELEAVE;
//                                               // a hover time adds WM_MOUSEHOVER)
//   void AbstractFoo::OnMouseMove(UINT, CPoint point)
//   {
//       m_tracker.Start(*this);                 // on every WM_MOUSEMOVE
//       ...
//   }
//   LRESULT AbstractFoo::OnMouseLeave(WPARAM, LPARAM)
//   {
//       m_tracker.Left();                       // the platform ended the tracking
//       m_hot = false;
//       ...
//   }
//   m_tracker.Stop();                           // cancel a pending request (destroy, disable)
#pragma once

#include <afxwin.h>

class AFX_EXT_CLASS HoverTracker
{
public:
    enum Area { CLIENT = 0, NONCLIENT = 1 };

    // hoverTime 0: leave notifications only; otherwise also a hover
    // notification after that many milliseconds (HOVER_DEFAULT allowed).
    explicit HoverTracker(Area area = CLIENT, DWORD hoverTime = 0);

    // Asks the platform for the leave (and hover) notification of the window.
    BOOL Start(CWnd& wnd);
    BOOL Start(HWND hWnd);
    // Cancels the request if one is pending and the window still exists.
    void Stop();
    // Records that the platform sent the leave notification.
    void Left() { m_hWnd = NULL; }

    bool IsTracking() const { return m_hWnd != NULL; }

private:
    DWORD flags() const;

    Area m_area;
    DWORD m_hoverTime;
    HWND m_hWnd;     // the tracked window while a request is pending
};
