// The parts of the DC wrappers that need the window class: the DC scopes over
// a window (CPaintDC, CClientDC, CWindowDC) and the window of a DC.
#include <afxwin.h>

#include "gdiimpl.h"

namespace {

HWND HwndOf(CWnd* pWnd)
{
    return pWnd ? pWnd->GetSafeHwnd() : NULL;
}

}  // namespace

CWnd* CDC::GetWindow() const
{
    HWND hWnd = m_hDC ? ::WindowFromDC(m_hDC) : NULL;
    return hWnd ? CWnd::FromHandle(hWnd) : NULL;
}

int CDC::ExcludeUpdateRgn(CWnd* pWnd)
{
    HWND hWnd = HwndOf(pWnd);
    if (hWnd == NULL)
        return ERROR;
    return ::ExcludeUpdateRgn(m_hDC, hWnd);
}

/////////////////////////////////////////////////////////////////////////////
// CPaintDC
//
// A DC that cannot be had (no window, a window already destroyed) leaves the
// object empty: every drawing call on it fails quietly.

IMPLEMENT_DYNAMIC(CPaintDC, CDC)

CPaintDC::CPaintDC(CWnd* pWnd) : m_hWnd(HwndOf(pWnd))
{
    memset(&m_ps, 0, sizeof(m_ps));
    if (m_hWnd != NULL)
        Attach(::BeginPaint(m_hWnd, &m_ps));
}

CPaintDC::~CPaintDC()
{
    if (m_hDC != NULL)
        ::EndPaint(m_hWnd, &m_ps);
    Detach();
}

/////////////////////////////////////////////////////////////////////////////
// CClientDC

IMPLEMENT_DYNAMIC(CClientDC, CDC)

CClientDC::CClientDC(CWnd* pWnd) : m_hWnd(HwndOf(pWnd))
{
    Attach(::GetDC(m_hWnd));
}

CClientDC::~CClientDC()
{
    HDC hDC = Detach();
    if (hDC != NULL)
        ::ReleaseDC(m_hWnd, hDC);
}

/////////////////////////////////////////////////////////////////////////////
// CWindowDC

IMPLEMENT_DYNAMIC(CWindowDC, CDC)

CWindowDC::CWindowDC(CWnd* pWnd) : m_hWnd(HwndOf(pWnd))
{
    Attach(::GetWindowDC(m_hWnd));
}

CWindowDC::~CWindowDC()
{
    HDC hDC = Detach();
    if (hDC != NULL)
        ::ReleaseDC(m_hWnd, hDC);
}
