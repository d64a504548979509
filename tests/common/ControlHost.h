// A parent window for control tests: an MFC window (so that owner-draw
// requests are reflected to the controls) that answers WM_GETFONT with the
// test font (CreateTestFont) and can run a callback on WM_COMMAND; and
// helpers to drive the pointer and keyboard for real.
#pragma once

#include <afxwin.h>
#include <functional>
#include <ostream>

#include "VlmTest.h"

class ControlHost : public CWnd
{
public:
    ControlHost()
    {
        vlmtest::CreateTestFont(m_font);
        CreateEx(0, AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW), (HBRUSH)::GetStockObject(WHITE_BRUSH)),
                 L"host", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 300), NULL, 0);
        ::SetForegroundWindow(m_hWnd);
        ::SetActiveWindow(m_hWnd);
        UpdateWindow();
        vlmtest::PumpMessages();
    }
    ~ControlHost()
    {
        if (m_hWnd)
            DestroyWindow();
    }

    CFont m_font;
    std::function<void(UINT id, UINT code)> onCommand;

protected:
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam)
    {
        if (onCommand)
            onCommand(LOWORD(wParam), HIWORD(wParam));
        return CWnd::OnCommand(wParam, lParam);
    }
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_GETFONT)
            return (LRESULT)m_font.GetSafeHandle();
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// Puts the real pointer over a client point of the window and sends the
// move, as the platform would deliver it.
inline void MoveMouse(CWnd& wnd, int x, int y, WPARAM keys = 0)
{
    CPoint screen(x, y);
    wnd.ClientToScreen(&screen);
    ::SetCursorPos(screen.x, screen.y);
    wnd.SendMessage(WM_MOUSEMOVE, keys, MAKELPARAM(x, y));
}

// Puts the real pointer over a client point of the window through the input
// queue (the moves reach whichever window is under it or has the capture).
inline void PointerTo(CWnd& wnd, CPoint client)
{
    wnd.ClientToScreen(&client);
    ::SetCursorPos(client.x, client.y);
    vlmtest::PumpFor(30);
}

// A mouse event through the input queue: a button (MOUSEEVENTF_LEFTDOWN, ...)
// at the pointer's place, or with MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE a
// move to a screen point.
inline void SendMouse(DWORD flags, CPoint screen = CPoint(0, 0))
{
    INPUT in = {};
    in.type = INPUT_MOUSE;
    in.mi.dwFlags = flags;
    if (flags & MOUSEEVENTF_ABSOLUTE) {
        in.mi.dx = MulDiv(screen.x, 65536, ::GetSystemMetrics(SM_CXSCREEN)) + 1;
        in.mi.dy = MulDiv(screen.y, 65536, ::GetSystemMetrics(SM_CYSCREEN)) + 1;
    }
    ::SendInput(1, &in, sizeof(in));
}

// A key pressed or released through the input queue, so that the thread's
// key state (GetKeyState) follows.
inline void SendKey(WORD vk, bool up)
{
    INPUT in = {};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    in.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    ::SendInput(1, &in, sizeof(in));
    vlmtest::PumpFor(30);
}

// The current screen pixels of a client area, without repainting first:
// what the user sees right after a message, before any WM_PAINT.
inline vlmtest::Image GrabNow(CWnd& wnd)
{
    CRect rc;
    wnd.GetClientRect(&rc);
    HDC dc = ::GetDC(wnd.m_hWnd);
    vlmtest::Image img = vlmtest::GrabDC(dc, rc);
    ::ReleaseDC(wnd.m_hWnd, dc);
    return img;
}

// The picture after all pending paints.
inline vlmtest::Image GrabPainted(CWnd& wnd)
{
    vlmtest::PumpMessages();
    return vlmtest::GrabClient(wnd.m_hWnd);
}

inline bool SamePixels(const vlmtest::Image& a, const vlmtest::Image& b)
{
    return a.Width() == b.Width() && a.Height() == b.Height() && a.Pixels() == b.Pixels();
}

// Readable rectangles in failure messages.
inline void PrintTo(const CRect& rc, std::ostream* os)
{
    *os << "(" << rc.left << ", " << rc.top << ", " << rc.right << ", " << rc.bottom << ")";
}
