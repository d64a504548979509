#include "core/HiddenDefault.h"

// ---- HiddenScope

HiddenScope::HiddenScope(CWnd& wnd)
    : m_hWnd(NULL)
{
    hide(wnd.GetSafeHwnd());
}

HiddenScope::HiddenScope(HWND hWnd)
    : m_hWnd(NULL)
{
    hide(hWnd);
}

void HiddenScope::hide(HWND hWnd)
{
    if (hWnd != NULL && ::IsWindow(hWnd) && (::GetWindowLongW(hWnd, GWL_STYLE) & WS_VISIBLE) != 0) {
        m_hWnd = hWnd;
        CWnd::ModifyStyle(hWnd, WS_VISIBLE, 0, 0);
    }
}

HiddenScope::~HiddenScope()
{
    // The window may have been destroyed by the processing in between. Only
    // WS_VISIBLE is put back: any other style change made meanwhile stays.
    if (m_hWnd != NULL && ::IsWindow(m_hWnd))
        CWnd::ModifyStyle(m_hWnd, 0, WS_VISIBLE, 0);
}

// ---- HiddenRepaint

HiddenRepaint::HiddenRepaint(CWnd& wnd)
    : m_hWnd(wnd.GetSafeHwnd()), m_wasVisible(false)
{
    if (m_hWnd != NULL && (::GetWindowLongW(m_hWnd, GWL_STYLE) & WS_VISIBLE) != 0) {
        m_wasVisible = true;
        CWnd::ModifyStyle(m_hWnd, WS_VISIBLE, 0, 0);
    }
}

HiddenRepaint::~HiddenRepaint()
{
    if (m_hWnd == NULL || !::IsWindow(m_hWnd))
        return;
    if (m_wasVisible)
        CWnd::ModifyStyle(m_hWnd, 0, WS_VISIBLE, 0);
    ::InvalidateRect(m_hWnd, NULL, TRUE);
}

// ---- InvalidateWhole

void AFXAPI InvalidateWhole(HWND hWnd)
{
    if (hWnd != NULL && ::IsWindow(hWnd))
        ::InvalidateRect(hWnd, NULL, TRUE);
}

void AFXAPI InvalidateWhole(CWnd& wnd)
{
    InvalidateWhole(wnd.GetSafeHwnd());
}
