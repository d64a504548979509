/*
 * Requests mouse-leave and optional hover notifications through _TrackMouseEvent, keeping the
 * handle from a successful Start until Stop or Left clears it.
 */
#include "core/HoverTracker.h"

#include <commctrl.h>

HoverTracker::HoverTracker(Area area, DWORD hoverTime)
    : m_area(area), m_hoverTime(hoverTime), m_hWnd(NULL)
{
}

DWORD HoverTracker::flags() const
{
    DWORD flags = TME_LEAVE;
    if (m_area == NONCLIENT)
        flags |= TME_NONCLIENT;
    if (m_hoverTime != 0)
        flags |= TME_HOVER;
    return flags;
}

BOOL HoverTracker::Start(CWnd& wnd)
{
    return Start(wnd.GetSafeHwnd());
}

BOOL HoverTracker::Start(HWND hWnd)
{
    if (hWnd == NULL || !::IsWindow(hWnd))
        return FALSE;
    TRACKMOUSEEVENT tme;
    tme.cbSize = sizeof(tme);
    tme.dwFlags = flags();
    tme.hwndTrack = hWnd;
    tme.dwHoverTime = m_hoverTime != 0 ? m_hoverTime : HOVER_DEFAULT;
    if (!_TrackMouseEvent(&tme))
        return FALSE;
    // Stored only on success: a failed Start leaves an earlier handle as it was.
    m_hWnd = hWnd;
    return TRUE;
}

void HoverTracker::Stop()
{
    HWND hWnd = m_hWnd;
    // Cleared first, so IsTracking() turns false even when the window is already destroyed.
    m_hWnd = NULL;
    if (hWnd == NULL || !::IsWindow(hWnd))
        return;
    TRACKMOUSEEVENT tme;
    tme.cbSize = sizeof(tme);
    // A cancel must name the same kinds of tracking as the request.
    tme.dwFlags = flags() | TME_CANCEL;
    tme.hwndTrack = hWnd;
    tme.dwHoverTime = HOVER_DEFAULT;
    _TrackMouseEvent(&tme);
}
