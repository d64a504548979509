#include "frames/DialogCapPaintCallBack.h"

#include "core/DrawHelpers.h"
#include "core/WindowGuard_p.h"

#include <afxpriv.h>

#ifndef WM_NCUAHDRAWCAPTION
#define WM_NCUAHDRAWCAPTION 0x00AE
#endif

namespace {

CPoint PointFromParam(LPARAM lParam)
{
    return CPoint((short)LOWORD(lParam), (short)HIWORD(lParam));
}

}  // namespace

// The hook is a member of the object of the window it hooks (the dialog).
// Processing passed on to the window, and messages sent to it, run the host's
// handlers, which may destroy the dialog and delete it with the hook: after
// them the hook reads and writes its fields only while a WindowGuard of the
// hooked window object says it is alive.

IMPLEMENT_DYNAMIC(DialogCapPaintCallBack, CSubclassWnd)

UINT DialogCapPaintCallBack::nButtonHoverTimerID = 2219;
UINT DialogCapPaintCallBack::nButtonRedrawTimerID = 2220;

DialogCapPaintCallBack::DialogCapPaintCallBack()
    : m_hoverTimerSet(false), m_redrawTimerSet(false), m_captured(false),
      m_downType(0), m_mouseOverType(0), m_down(false),
      m_paintCallback(NULL), m_active(TRUE), m_shown(FALSE)
{
}

DialogCapPaintCallBack::~DialogCapPaintCallBack()
{
}

void DialogCapPaintCallBack::Install(CWnd* pWnd, void (*paintCallback)(void*))
{
    // A dialog object may create its window again (DoModal once more): the
    // hover, press and show state of the previous window, whose timers died
    // with it, must not carry over.
    m_hoverTimerSet = false;
    m_redrawTimerSet = false;
    m_captured = false;
    m_downType = 0;
    m_mouseOverType = 0;
    m_down = false;
    m_active = TRUE;
    m_shown = FALSE;
    HookWindow(pWnd);
    m_paintCallback = paintCallback;
}

int DialogCapPaintCallBack::GetDownType()
{
    return m_down ? m_downType : 0;
}

int DialogCapPaintCallBack::GetMouseOverType()
{
    return m_mouseOverType;
}

bool DialogCapPaintCallBack::IsActive()
{
    return m_active != FALSE;
}

bool DialogCapPaintCallBack::IsDown()
{
    return m_downType == HTCLOSE && m_down;
}

bool DialogCapPaintCallBack::IsMouseOver()
{
    return m_mouseOverType == HTCLOSE;
}

bool DialogCapPaintCallBack::IsButtonEnabled(int nHitCode)
{
    if (!IsHooked())
        return false;
    HWND hWnd = m_hookedWnd->GetSafeHwnd();
    DWORD style = (DWORD)::GetWindowLongW(hWnd, GWL_STYLE);
    switch (nHitCode) {
    case HTCLOSE: {
        if (!(style & WS_SYSMENU) || (::GetClassLongW(hWnd, GCL_STYLE) & CS_NOCLOSE))
            return false;
        HMENU hSystemMenu = ::GetSystemMenu(hWnd, FALSE);
        UINT state = hSystemMenu != NULL ? ::GetMenuState(hSystemMenu, SC_CLOSE, MF_BYCOMMAND) : 0;
        return state == (UINT)-1 || !(state & (MF_GRAYED | MF_DISABLED));
    }
    case HTMAXBUTTON:
        return ::IsZoomed(hWnd) || (style & WS_MAXIMIZEBOX) != 0;
    case HTMINBUTTON:
        return ::IsIconic(hWnd) || (style & WS_MINIMIZEBOX) != 0;
    case HTHELP:
        return (::GetWindowLongW(hWnd, GWL_EXSTYLE) & WS_EX_CONTEXTHELP) != 0;
    default:
        return false;
    }
}

LRESULT DialogCapPaintCallBack::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_DESTROY:
        KillButtonRedrawTimer();
        return CSubclassWnd::WindowProc(message, wParam, lParam);
    case WM_SETTEXT:
        return OnSetText();
    case WM_SHOWWINDOW:
        return OnShowWindow(wParam);
    case WM_SETCURSOR:
        return OnSetCursor();
    case WM_SETICON:
        return OnSetIcon();
    case WM_NCPAINT:
        return OnNcPaint();
    case WM_NCACTIVATE:
        return OnNcActivate((BOOL)wParam);
    case WM_ACTIVATE: {
        // A window can become the active one without a WM_NCACTIVATE(TRUE)
        // of its own (Wine, when the process had no foreground window): the
        // frame must not stay drawn inactive then.
        WindowGuard owner(m_hookedWnd);
        LRESULT result = CSubclassWnd::WindowProc(message, wParam, lParam);
        if (owner.Alive() && LOWORD(wParam) != WA_INACTIVE && !m_active && ::GetActiveWindow() == owner.GetHandle())
            ::SendMessageW(owner.GetHandle(), WM_NCACTIVATE, TRUE, 0);
        return result;
    }
    case WM_WINDOWPOSCHANGED: {
        // Shown without activation (SW_SHOWNA, SWP_NOACTIVATE,
        // WS_EX_NOACTIVATE) while another window is active: no
        // WM_NCACTIVATE comes, and the frame must not be drawn active.
        HWND hWnd = m_hookedWnd->GetSafeHwnd();
        LRESULT result = CSubclassWnd::WindowProc(message, wParam, lParam);
        const WINDOWPOS* pPos = reinterpret_cast<const WINDOWPOS*>(lParam);
        if (pPos != NULL && (pPos->flags & SWP_SHOWWINDOW) && m_active && ::IsWindow(hWnd)
            && ::GetActiveWindow() != hWnd && !(m_hookedWnd->m_nFlags & WF_STAYACTIVE)) {
            m_active = FALSE;
            PaintCaption();
        }
        return result;
    }
    case WM_CAPTURECHANGED: {
        // The capture taken for a caption-button press was lost (another
        // window took it, or the application was switched away): the press
        // is over, nothing is posted.
        WindowGuard owner(m_hookedWnd);
        LRESULT result = CSubclassWnd::WindowProc(message, wParam, lParam);
        if (owner.Alive() && m_captured && (!IsHooked() || (HWND)lParam != m_hookedWnd->GetSafeHwnd())) {
            m_captured = false;
            m_downType = 0;
            m_down = false;
            PaintCaption();
        }
        return result;
    }
    case WM_NCMOUSEMOVE:
        return OnNcMouseMove((UINT)wParam);
    case WM_NCLBUTTONDOWN:
        return OnNcLButtonDown((UINT)wParam);
    case WM_NCLBUTTONUP:
        return OnNcLButtonUp();
    case WM_NCLBUTTONDBLCLK:
        return OnNcLButtonDblClk();
    case WM_NCUAHDRAWCAPTION: {
        WindowGuard owner(m_hookedWnd);
        LRESULT result = CSubclassWnd::WindowProc(message, wParam, lParam);
        if (owner.Alive())
            PaintCaption();
        return result;
    }
    case WM_SYSCOMMAND:
        return OnSysCommand(wParam);
    case WM_TIMER:
        return OnTimer((UINT_PTR)wParam);
    case WM_INITMENU:
    case WM_INITMENUPOPUP:
        return OnInitMenu();
    case WM_MOUSEMOVE:
        return OnMouseMove(PointFromParam(lParam));
    case WM_LBUTTONUP:
        return OnLButtonUp(PointFromParam(lParam));
    default:
        return CSubclassWnd::WindowProc(message, wParam, lParam);
    }
}

// ---- caption suppression

LRESULT DialogCapPaintCallBack::DefaultHidden()
{
    if (!m_shown || !IsHooked())
        return Default();
    HiddenScope hidden(m_hookedWnd->GetSafeHwnd());
    return Default();
}

void DialogCapPaintCallBack::PaintCaption()
{
    if (m_paintCallback != NULL && IsHooked() && ::IsWindow(m_hookedWnd->GetSafeHwnd()))
        m_paintCallback(m_hookedWnd);
}

void DialogCapPaintCallBack::Invalidate()
{
}

// ---- wrapped messages

// Default processing kept off the screen, then the skinned caption repainted.
LRESULT DialogCapPaintCallBack::DefaultHiddenThenPaint()
{
    WindowGuard owner(m_hookedWnd);
    LRESULT result = DefaultHidden();
    if (owner.Alive())
        PaintCaption();
    return result;
}

LRESULT DialogCapPaintCallBack::OnSetText()
{
    return DefaultHiddenThenPaint();
}

LRESULT DialogCapPaintCallBack::OnInitMenu()
{
    return DefaultHiddenThenPaint();
}

LRESULT DialogCapPaintCallBack::OnSetCursor()
{
    if (!m_active)
        return Default();
    // The answer of the processing behind the hook (a host's handler that
    // set its own cursor returns TRUE) goes back to the platform.
    return DefaultHidden();
}

LRESULT DialogCapPaintCallBack::OnShowWindow(WPARAM wParam)
{
    WindowGuard owner(m_hookedWnd);
    Default();
    if (owner.Alive())
        m_shown = (BOOL)wParam;
    return 0;
}

LRESULT DialogCapPaintCallBack::OnSetIcon()
{
    // The platform redraws its own caption with the new icon, and the icon
    // moves the skinned caption's left edge: kept off the screen and
    // repainted like a text change.
    return DefaultHiddenThenPaint();
}

LRESULT DialogCapPaintCallBack::OnNcPaint()
{
    m_shown = TRUE;
    return Default();
}

LRESULT DialogCapPaintCallBack::OnSysCommand(WPARAM nID)
{
    PaintCaption();
    // The command of a caption button that cannot be used does nothing, also
    // when it comes from the keyboard (Alt+F4) or is posted by a program.
    switch (nID & 0xFFF0) {
    case SC_CLOSE:
        if (IsHooked() && (::GetWindowLongW(m_hookedWnd->GetSafeHwnd(), GWL_STYLE) & WS_SYSMENU)
            && !IsButtonEnabled(HTCLOSE))
            return 0;
        break;
    case SC_MAXIMIZE:
        if (!IsButtonEnabled(HTMAXBUTTON))
            return 0;
        break;
    case SC_MINIMIZE:
        if (!IsButtonEnabled(HTMINBUTTON))
            return 0;
        break;
    }
    return Default();
}

LRESULT DialogCapPaintCallBack::OnMove()
{
    return Default();
}

LRESULT DialogCapPaintCallBack::OnNcHitTest()
{
    return Default();
}

LRESULT DialogCapPaintCallBack::OnNcLButtonUp()
{
    return Default();
}

// ---- activation

LRESULT DialogCapPaintCallBack::OnNcActivate(BOOL bActive)
{
    if (!IsHooked())
        return TRUE;
    HWND hWnd = m_hookedWnd->GetSafeHwnd();

    BOOL effective = (m_hookedWnd->m_nFlags & WF_STAYACTIVE) ? TRUE : (bActive ? TRUE : FALSE);
    if (::GetWindowLongW(hWnd, GWL_STYLE) & WS_DISABLED)
        effective = FALSE;
    if (effective == m_active)
        return TRUE;

    WindowGuard owner(m_hookedWnd);
    HWND hActive = ::GetActiveWindow();
    if (hActive != NULL && hActive != hWnd) {
        ::SendMessageW(hActive, WM_NCACTIVATE, effective, 0);
        ::SendMessageW(hActive, WM_NCPAINT, 0, 0);
        if (!owner.Alive())
            return TRUE;
    }

    // Everything behind the hook sees the effective state; the platform's
    // frame drawing in that processing is kept off the screen.
    AfxGetThreadState()->m_lastSentMsg.wParam = (WPARAM)effective;
    {
        HiddenScope hidden(*m_hookedWnd);
        Default();
    }
    if (!owner.Alive())
        return TRUE;

    m_active = effective;
    ::SendMessageW(hWnd, WM_NCPAINT, 0, 0);
    return TRUE;
}

// ---- hover

LRESULT DialogCapPaintCallBack::OnNcMouseMove(UINT nHitTest)
{
    int previous = m_mouseOverType;
    m_mouseOverType = (int)nHitTest;

    if (IsHitButton(nHitTest)) {
        if (previous == (int)nHitTest)
            return 0;
        PaintCaption();
        SetButtonHoverTimer();
        return 0;
    }
    if (IsHitButton((UINT)previous)) {
        if (m_hoverTimerSet)
            KillButtonHoverTimer();
        PaintCaption();
        return 0;
    }
    if (IsHitFrame(nHitTest)) {
        WindowGuard owner(m_hookedWnd);
        Default();
        if (owner.Alive())
            PaintCaption();
        return 0;
    }
    if (nHitTest == HTCAPTION) {
        DefaultHidden();
        return 0;
    }
    return Default();
}

LRESULT DialogCapPaintCallBack::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != nButtonHoverTimerID)
        return Default();
    if (!IsHooked())
        return 0;

    CPoint cursor;
    ::GetCursorPos(&cursor);
    WindowGuard owner(m_hookedWnd);
    UINT hit = (UINT)::SendMessageW(m_hookedWnd->GetSafeHwnd(), WM_NCHITTEST, 0,
                                    MAKELPARAM(cursor.x, cursor.y));
    if (!owner.Alive() || IsHitButton(hit))
        return 0;
    KillButtonHoverTimer();
    m_mouseOverType = (int)hit;
    PaintCaption();
    return 0;
}

// ---- press

LRESULT DialogCapPaintCallBack::OnNcLButtonDown(UINT nHitTest)
{
    if (IsHitButton(nHitTest)) {
        // A button that cannot be used is not pressed.
        if (!IsButtonEnabled((int)nHitTest))
            return 0;
        m_downType = (int)nHitTest;
        m_down = true;
        PaintCaption();
        SetCapture();
        return 0;
    }
    if (nHitTest == HTCAPTION && IsHooked() && ::IsZoomed(m_hookedWnd->GetSafeHwnd()))
        return 0;
    return Default();
}

LRESULT DialogCapPaintCallBack::OnMouseMove(CPoint point)
{
    if (!m_captured)
        return Default();

    WindowGuard owner(m_hookedWnd);
    int hit = HitTest(MAKELPARAM(point.x, point.y));
    if (!owner.Alive())
        return 0;
    if (IsHitButton((UINT)m_downType)) {
        if (hit == m_downType && !m_down) {
            m_down = true;
            PaintCaption();
        } else if (hit != m_downType && m_down) {
            m_down = false;
            PaintCaption();
        }
        m_mouseOverType = 0;
    }
    return 0;
}

LRESULT DialogCapPaintCallBack::OnLButtonUp(CPoint point)
{
    if (!m_captured)
        return Default();

    WindowGuard owner(m_hookedWnd);
    ReleaseCapture();
    int hit = HitTest(MAKELPARAM(point.x, point.y));
    if (!owner.Alive())
        return 0;
    int pressed = m_downType;
    m_downType = 0;

    if (IsHitButton((UINT)pressed)) {
        if (hit == pressed && IsHooked()) {
            HWND hWnd = m_hookedWnd->GetSafeHwnd();
            DWORD style = (DWORD)::GetWindowLongW(hWnd, GWL_STYLE);
            DWORD exStyle = (DWORD)::GetWindowLongW(hWnd, GWL_EXSTYLE);
            UINT command = 0;
            switch (pressed) {
            case HTCLOSE:
                if (CheckCapButtoms(CAP_BUTTON_CLOSE) && IsButtonEnabled(HTCLOSE))
                    command = SC_CLOSE;
                break;
            case HTHELP:
                if (exStyle & WS_EX_CONTEXTHELP)
                    command = SC_CONTEXTHELP;
                break;
            case HTMINBUTTON:
                if ((style & WS_MINIMIZEBOX) || CheckCapButtoms(CAP_BUTTON_RESTORE))
                    command = ::IsIconic(hWnd) ? SC_RESTORE : SC_MINIMIZE;
                break;
            case HTMAXBUTTON:
                if (CheckCapButtoms(CAP_BUTTON_RESTORE) || ((style & WS_MAXIMIZEBOX) && !::IsZoomed(hWnd)))
                    command = ::IsZoomed(hWnd) ? SC_RESTORE : SC_MAXIMIZE;
                break;
            }
            if (command != 0)
                ::PostMessageW(hWnd, WM_SYSCOMMAND, command, 0);
        }
        m_down = false;
        PaintCaption();
    }
    return 0;
}

LRESULT DialogCapPaintCallBack::OnNcLButtonDblClk()
{
    if (!IsHooked())
        return 0;
    HWND hWnd = m_hookedWnd->GetSafeHwnd();
    if (::GetWindowLongW(hWnd, GWL_STYLE) & WS_MAXIMIZEBOX) {
        ::PostMessageW(hWnd, WM_SYSCOMMAND, ::IsZoomed(hWnd) ? SC_RESTORE : SC_MAXIMIZE, 0);
        return 0;
    }
    return Default();
}

// ---- helpers

int DialogCapPaintCallBack::HitTest(long lParam)
{
    if (!IsHooked())
        return HTNOWHERE;
    CPoint point = PointFromParam((LPARAM)lParam);
    HWND hWnd = m_hookedWnd->GetSafeHwnd();
    ::ClientToScreen(hWnd, &point);
    return (int)::SendMessageW(hWnd, WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y));
}

bool DialogCapPaintCallBack::CheckCapButtoms(int nButton)
{
    if (!IsHooked())
        return false;
    HWND hWnd = m_hookedWnd->GetSafeHwnd();
    DWORD style = (DWORD)::GetWindowLongW(hWnd, GWL_STYLE);
    switch (nButton) {
    case CAP_BUTTON_CLOSE:
        return (style & WS_SYSMENU) != 0;
    case CAP_BUTTON_MINIMIZE:
        return (style & WS_MINIMIZEBOX) != 0;
    case CAP_BUTTON_MAXIMIZE:
        return (style & WS_MAXIMIZEBOX) != 0 && !::IsZoomed(hWnd);
    case CAP_BUTTON_RESTORE:
        return ((style & WS_MAXIMIZEBOX) != 0 && ::IsZoomed(hWnd))
            || ((style & WS_MINIMIZEBOX) != 0 && ::IsIconic(hWnd));
    case CAP_BUTTON_HELP:
        return (::GetWindowLongW(hWnd, GWL_EXSTYLE) & WS_EX_CONTEXTHELP) != 0;
    default:
        return false;
    }
}

bool DialogCapPaintCallBack::IsHitButton(UINT nHitTest)
{
    return nHitTest == HTMINBUTTON || nHitTest == HTMAXBUTTON || nHitTest == HTCLOSE || nHitTest == HTHELP;
}

bool DialogCapPaintCallBack::IsHitFrame(UINT nHitTest)
{
    return nHitTest >= HTLEFT && nHitTest <= HTBORDER;
}

void DialogCapPaintCallBack::SetButtonHoverTimer()
{
    if (IsHooked())
        ::SetTimer(m_hookedWnd->GetSafeHwnd(), nButtonHoverTimerID, 100, NULL);
    m_hoverTimerSet = true;
}

void DialogCapPaintCallBack::KillButtonHoverTimer()
{
    if (IsHooked())
        ::KillTimer(m_hookedWnd->GetSafeHwnd(), nButtonHoverTimerID);
    m_hoverTimerSet = false;
}

bool DialogCapPaintCallBack::IsSetButtonHoverTimer()
{
    return m_hoverTimerSet;
}

void DialogCapPaintCallBack::SetButtonRedrawTimer()
{
    if (IsHooked())
        ::SetTimer(m_hookedWnd->GetSafeHwnd(), nButtonRedrawTimerID, 500, NULL);
    m_redrawTimerSet = true;
}

void DialogCapPaintCallBack::KillButtonRedrawTimer()
{
    if (IsHooked())
        ::KillTimer(m_hookedWnd->GetSafeHwnd(), nButtonRedrawTimerID);
    m_redrawTimerSet = false;
}

bool DialogCapPaintCallBack::IsSetButtonRedrawTimer()
{
    return m_redrawTimerSet;
}

void DialogCapPaintCallBack::SetCapture()
{
    if (IsHooked())
        ::SetCapture(m_hookedWnd->GetSafeHwnd());
    m_captured = true;
}

void DialogCapPaintCallBack::ReleaseCapture()
{
    // Cleared first: the WM_CAPTURECHANGED sent by the release is our own.
    m_captured = false;
    ::ReleaseCapture();
}

bool DialogCapPaintCallBack::IsCaptured()
{
    return m_captured;
}
