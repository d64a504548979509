// CWnd operations: thin wrappers of the platform's window functions, centring, modal loops, dialog-item helpers
// and command-UI updating of child controls.
#include <afxwin.h>
#include <afxpriv.h>

#include "wndimpl.h"

/////////////////////////////////////////////////////////////////////////////
// Styles

BOOL PASCAL CWnd::ModifyStyle(HWND hWnd, DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    // A NULL handle returns FALSE, the same result as "nothing changed", so callers cannot tell
    // the two apart.
    if (hWnd == NULL)
        return FALSE;
    DWORD dwStyle = (DWORD)::GetWindowLongW(hWnd, GWL_STYLE);
    // Bits are removed first and added second, so a bit named in both masks ends up set. With a
    // style of 0x5, removing 0x4 and adding 0x6 gives 0x7.
    DWORD dwNewStyle = (dwStyle & ~dwRemove) | dwAdd;
    // An unchanged style skips SetWindowPos too, so nFlags has no effect unless at least one bit
    // really changes.
    if (dwStyle == dwNewStyle)
        return FALSE;
    ::SetWindowLongW(hWnd, GWL_STYLE, (LONG)dwNewStyle);
    // Windows caches frame data, so a change to border or caption bits shows only after a
    // SetWindowPos with SWP_FRAMECHANGED, which the caller passes in nFlags. The fixed flags keep
    // size, position, Z-order and activation as they are. With nFlags 0 only the style word is
    // written.
    if (nFlags != 0)
        ::SetWindowPos(hWnd, NULL, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | nFlags);
    return TRUE;
}

// Works as ModifyStyle does, but on the extended style word: removal before addition, FALSE when
// nothing changes, and a SetWindowPos only for a non-zero nFlags.
BOOL PASCAL CWnd::ModifyStyleEx(HWND hWnd, DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    if (hWnd == NULL)
        return FALSE;
    DWORD dwStyle = (DWORD)::GetWindowLongW(hWnd, GWL_EXSTYLE);
    DWORD dwNewStyle = (dwStyle & ~dwRemove) | dwAdd;
    if (dwStyle == dwNewStyle)
        return FALSE;
    ::SetWindowLongW(hWnd, GWL_EXSTYLE, (LONG)dwNewStyle);
    if (nFlags != 0)
        ::SetWindowPos(hWnd, NULL, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | nFlags);
    return TRUE;
}

// The member form hands its own handle to the static form, so an object without a window gets
// FALSE.
BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    return ModifyStyle(m_hWnd, dwRemove, dwAdd, nFlags);
}

BOOL CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    return ModifyStyleEx(m_hWnd, dwRemove, dwAdd, nFlags);
}

DWORD CWnd::GetStyle() const { return (DWORD)::GetWindowLongW(m_hWnd, GWL_STYLE); }
DWORD CWnd::GetExStyle() const { return (DWORD)::GetWindowLongW(m_hWnd, GWL_EXSTYLE); }

/////////////////////////////////////////////////////////////////////////////
// Text and font

void CWnd::SetWindowText(LPCTSTR lpszString) { ::SetWindowTextW(m_hWnd, lpszString); }
int CWnd::GetWindowText(LPTSTR lpszStringBuf, int nMaxCount) const
{
    return ::GetWindowTextW(m_hWnd, lpszStringBuf, nMaxCount);
}

// Sizes the string's buffer from the reported length, then sets the final length from the number
// of characters actually copied. An empty caption gives a one-character buffer for the terminator
// and ends as an empty string.
void CWnd::GetWindowText(CString& rString) const
{
    // The reported length may exceed the real text, for instance with mixed ANSI and Unicode
    // windows. It therefore serves only as an upper bound for the buffer.
    int nLen = ::GetWindowTextLengthW(m_hWnd);
    LPWSTR p = rString.GetBuffer(nLen + 1);
    int n = ::GetWindowTextW(m_hWnd, p, nLen + 1);
    // Passing the copied count cuts off any surplus from the estimate. The pointer p must not be
    // used after this call.
    rString.ReleaseBuffer(n);
}

int CWnd::GetWindowTextLength() const { return ::GetWindowTextLengthW(m_hWnd); }

void CWnd::SetFont(CFont* pFont, BOOL bRedraw)
{
    ::SendMessageW(m_hWnd, WM_SETFONT, (WPARAM)(pFont != NULL ? pFont->GetSafeHandle() : NULL), bRedraw);
}

// A control that uses the system font answers WM_GETFONT with NULL, so no font handle does not
// mean failure.
CFont* CWnd::GetFont() const
{
    return CFont::FromHandle((HFONT)::SendMessageW(m_hWnd, WM_GETFONT, 0, 0));
}

/////////////////////////////////////////////////////////////////////////////
// Geometry

void CWnd::GetWindowRect(LPRECT lpRect) const { ::GetWindowRect(m_hWnd, lpRect); }
void CWnd::GetClientRect(LPRECT lpRect) const { ::GetClientRect(m_hWnd, lpRect); }
void CWnd::ClientToScreen(LPPOINT lpPoint) const { ::ClientToScreen(m_hWnd, lpPoint); }
// Converts the rectangle in place by treating its two corners as separate points, so left/top and
// right/bottom must lie next to each other as POINT pairs, as they do in a RECT.
void CWnd::ClientToScreen(LPRECT lpRect) const
{
    ::ClientToScreen(m_hWnd, (LPPOINT)lpRect);
    ::ClientToScreen(m_hWnd, ((LPPOINT)lpRect) + 1);
    // In a right-to-left window client x grows leftwards, so the converted left edge lies to the
    // right of the converted right edge. If the corners come back as 490 and 440, the swap
    // restores 440 to 490 and keeps the width positive.
    if (GetExStyle() & WS_EX_LAYOUTRTL) {
        LONG t = lpRect->left;
        lpRect->left = lpRect->right;
        lpRect->right = t;
    }
}
void CWnd::ScreenToClient(LPPOINT lpPoint) const { ::ScreenToClient(m_hWnd, lpPoint); }
void CWnd::ScreenToClient(LPRECT lpRect) const
{
    ::ScreenToClient(m_hWnd, (LPPOINT)lpRect);
    ::ScreenToClient(m_hWnd, ((LPPOINT)lpRect) + 1);
    // The same mirroring applies in this direction: without the swap a normal screen rectangle
    // would come back with left greater than right.
    if (GetExStyle() & WS_EX_LAYOUTRTL) {
        LONG t = lpRect->left;
        lpRect->left = lpRect->right;
        lpRect->right = t;
    }
}
void CWnd::MapWindowPoints(CWnd* pwndTo, LPPOINT lpPoint, UINT nCount) const
{
    ::MapWindowPoints(m_hWnd, pwndTo->GetSafeHwnd(), lpPoint, nCount);
}
// Passes the rectangle as exactly two points. For that count MapWindowPoints itself keeps left and
// right in order when a window is mirrored, so no swap is needed here.
void CWnd::MapWindowPoints(CWnd* pwndTo, LPRECT lpRect) const
{
    ::MapWindowPoints(m_hWnd, pwndTo->GetSafeHwnd(), (LPPOINT)lpRect, 2);
}
void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint)
{
    ::MoveWindow(m_hWnd, x, y, nWidth, nHeight, bRepaint);
}
// The platform call wants a size rather than a second corner: a rectangle of (10, 20, 110, 70)
// becomes position 10, 20 with width 100 and height 50.
void CWnd::MoveWindow(LPCRECT lpRect, BOOL bRepaint)
{
    ::MoveWindow(m_hWnd, lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top,
                 bRepaint);
}
BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags)
{
    return ::SetWindowPos(m_hWnd, pWndInsertAfter->GetSafeHwnd(), x, y, cx, cy, nFlags);
}
// After a successful call the system owns hRgn. The caller must neither use nor delete it from
// then on.
int CWnd::SetWindowRgn(HRGN hRgn, BOOL bRedraw) { return ::SetWindowRgn(m_hWnd, hRgn, bRedraw); }
int CWnd::GetWindowRgn(HRGN hRgn) const { return ::GetWindowRgn(m_hWnd, hRgn); }
// The caller must set the structure's length member before this call and before
// SetWindowPlacement, as neither wrapper fills it in.
BOOL CWnd::GetWindowPlacement(WINDOWPLACEMENT* lpwndpl) const { return ::GetWindowPlacement(m_hWnd, lpwndpl); }
BOOL CWnd::SetWindowPlacement(const WINDOWPLACEMENT* lpwndpl) { return ::SetWindowPlacement(m_hWnd, lpwndpl); }

// Works with two rectangles: rcCenter, whose middle is the target, and rcArea, which the result
// must stay inside. Both are in screen coordinates for a pop-up and in the parent's client
// coordinates for a child, because those are the coordinates SetWindowPos expects for each kind.
void CWnd::CenterWindow(CWnd* pAlternateOwner)
{
    DWORD dwStyle = GetStyle();
    // A window given by the caller wins. Otherwise a child is centred on its parent and a pop-up
    // on its owner, which may be absent.
    HWND hWndCenter = pAlternateOwner->GetSafeHwnd();
    if (hWndCenter == NULL)
        hWndCenter = (dwStyle & WS_CHILD) ? ::GetParent(m_hWnd) : ::GetWindow(m_hWnd, GW_OWNER);

    // Only the width and height of this rectangle are used later, so it does not matter that it is
    // in screen coordinates even for a child.
    RECT rcDlg;
    ::GetWindowRect(m_hWnd, &rcDlg);
    RECT rcArea;
    RECT rcCenter;
    if (!(dwStyle & WS_CHILD)) {
        // A pop-up: centre over its owner if that is shown and not minimised, else over the work area.
        if (hWndCenter != NULL) {
            DWORD dwCenterStyle = (DWORD)::GetWindowLongW(hWndCenter, GWL_STYLE);
            if (!(dwCenterStyle & WS_VISIBLE) || (dwCenterStyle & WS_MINIMIZE))
                hWndCenter = NULL;
        }
        MONITORINFO mi;
        // GetMonitorInfo needs cbSize set beforehand to know which structure it is given.
        mi.cbSize = sizeof(mi);
        // Picks the monitor of the window being centred on, so a dialog opens on the same screen
        // as its owner. If that window was dropped above, the monitor nearest to the dialog itself
        // is used.
        HMONITOR hMonitor = ::MonitorFromWindow(hWndCenter != NULL ? hWndCenter : m_hWnd, MONITOR_DEFAULTTONEAREST);
        if (hMonitor != NULL && ::GetMonitorInfoW(hMonitor, &mi))
            rcArea = mi.rcWork;
        else
            ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &rcArea, 0);
        if (hWndCenter != NULL)
            ::GetWindowRect(hWndCenter, &rcCenter);
        else
            rcCenter = rcArea;
    } else {
        // The limits come from the real parent even if another window is centred on, since a child
        // is clipped to its parent. The other window's client area is then mapped into the
        // parent's coordinates so that both rectangles can be compared.
        HWND hWndParent = ::GetParent(m_hWnd);
        ::GetClientRect(hWndParent, &rcArea);
        if (hWndCenter == NULL)
            hWndCenter = hWndParent;
        ::GetClientRect(hWndCenter, &rcCenter);
        ::MapWindowPoints(hWndCenter, hWndParent, (POINT*)&rcCenter, 2);
    }

    int cx = rcDlg.right - rcDlg.left;
    int cy = rcDlg.bottom - rcDlg.top;
    // Middle of the target less half the window's size. For a target from 100 to 500 and a width
    // of 200 this gives 300 - 100 = 200.
    int xLeft = (rcCenter.left + rcCenter.right) / 2 - cx / 2;
    int yTop = (rcCenter.top + rcCenter.bottom) / 2 - cy / 2;
    // The right edge is corrected before the left, and the bottom before the top, so a window
    // larger than the area keeps its top left corner visible. With an area from 0 to 800 and a
    // width of 1000, xLeft goes from -100 to -200 and then to 0.
    if (xLeft + cx > rcArea.right)
        xLeft = rcArea.right - cx;
    if (xLeft < rcArea.left)
        xLeft = rcArea.left;
    if (yTop + cy > rcArea.bottom)
        yTop = rcArea.bottom - cy;
    if (yTop < rcArea.top)
        yTop = rcArea.top;
    ::SetWindowPos(m_hWnd, NULL, xLeft, yTop, -1, -1, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

/////////////////////////////////////////////////////////////////////////////
// Painting

CDC* CWnd::GetDC() { return CDC::FromHandle(::GetDC(m_hWnd)); }
// Like GetDC and GetDCEx, this obtains a device context that must be given back with ReleaseDC on
// the same window.
CDC* CWnd::GetWindowDC() { return CDC::FromHandle(::GetWindowDC(m_hWnd)); }
CDC* CWnd::GetDCEx(CRgn* prgnClip, DWORD flags)
{
    return CDC::FromHandle(::GetDCEx(m_hWnd, (HRGN)prgnClip->GetSafeHandle(), flags));
}
// A NULL pDC returns 0, which is also the platform's answer for a context that was not released.
int CWnd::ReleaseDC(CDC* pDC) { return pDC != NULL ? ::ReleaseDC(m_hWnd, pDC->m_hDC) : 0; }
// Must be paired with EndPaint using the same structure. BeginPaint also validates the update
// region, so WM_PAINT stops being sent for it.
CDC* CWnd::BeginPaint(LPPAINTSTRUCT lpPaint) { return CDC::FromHandle(::BeginPaint(m_hWnd, lpPaint)); }
void CWnd::EndPaint(LPPAINTSTRUCT lpPaint) { ::EndPaint(m_hWnd, lpPaint); }
void CWnd::Invalidate(BOOL bErase) { ::InvalidateRect(m_hWnd, NULL, bErase); }
void CWnd::InvalidateRect(LPCRECT lpRect, BOOL bErase) { ::InvalidateRect(m_hWnd, lpRect, bErase); }
void CWnd::InvalidateRgn(CRgn* pRgn, BOOL bErase) { ::InvalidateRgn(m_hWnd, (HRGN)pRgn->GetSafeHandle(), bErase); }
void CWnd::ValidateRect(LPCRECT lpRect) { ::ValidateRect(m_hWnd, lpRect); }
void CWnd::ValidateRgn(CRgn* pRgn) { ::ValidateRgn(m_hWnd, (HRGN)pRgn->GetSafeHandle()); }
void CWnd::UpdateWindow() { ::UpdateWindow(m_hWnd); }
BOOL CWnd::RedrawWindow(LPCRECT lpRectUpdate, CRgn* prgnUpdate, UINT flags)
{
    return ::RedrawWindow(m_hWnd, lpRectUpdate, (HRGN)prgnUpdate->GetSafeHandle(), flags);
}
BOOL CWnd::GetUpdateRect(LPRECT lpRect, BOOL bErase) { return ::GetUpdateRect(m_hWnd, lpRect, bErase); }
int CWnd::GetUpdateRgn(CRgn* pRgn, BOOL bErase) { return ::GetUpdateRgn(m_hWnd, (HRGN)pRgn->GetSafeHandle(), bErase); }
// Turning redraw back on does not repaint what changed in the meantime; the caller has to
// invalidate the window afterwards.
void CWnd::SetRedraw(BOOL bRedraw) { ::SendMessageW(m_hWnd, WM_SETREDRAW, bRedraw, 0); }
// The system allows only one locked window at a time, so this fails while another window holds the
// lock.
BOOL CWnd::LockWindowUpdate() { return ::LockWindowUpdate(m_hWnd); }
// The platform call takes NULL to unlock, so this releases whichever window is locked and does not
// look at m_hWnd.
void CWnd::UnlockWindowUpdate() { ::LockWindowUpdate(NULL); }
BOOL CWnd::ShowWindow(int nCmdShow) { return ::ShowWindow(m_hWnd, nCmdShow); }
BOOL CWnd::IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
BOOL CWnd::IsIconic() const { return ::IsIconic(m_hWnd); }
BOOL CWnd::IsZoomed() const { return ::IsZoomed(m_hWnd); }
BOOL CWnd::FlashWindow(BOOL bInvert) { return ::FlashWindow(m_hWnd, bInvert); }

/////////////////////////////////////////////////////////////////////////////
// State

BOOL CWnd::IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
BOOL CWnd::EnableWindow(BOOL bEnable) { return ::EnableWindow(m_hWnd, bEnable); }
// Returns the window that had the focus before, not this one. The object may be a temporary
// wrapper made by FromHandle, so keep the handle rather than the pointer if it is needed later.
CWnd* CWnd::SetFocus() { return CWnd::FromHandle(::SetFocus(m_hWnd)); }
CWnd* PASCAL CWnd::GetFocus() { return CWnd::FromHandle(::GetFocus()); }
CWnd* CWnd::SetCapture() { return CWnd::FromHandle(::SetCapture(m_hWnd)); }
CWnd* PASCAL CWnd::GetCapture() { return CWnd::FromHandle(::GetCapture()); }
CWnd* PASCAL CWnd::GetActiveWindow() { return CWnd::FromHandle(::GetActiveWindow()); }
CWnd* CWnd::SetActiveWindow() { return CWnd::FromHandle(::SetActiveWindow(m_hWnd)); }
CWnd* PASCAL CWnd::GetForegroundWindow() { return CWnd::FromHandle(::GetForegroundWindow()); }
BOOL CWnd::SetForegroundWindow() { return ::SetForegroundWindow(m_hWnd); }
void CWnd::BringWindowToTop() { ::BringWindowToTop(m_hWnd); }
CWnd* PASCAL CWnd::GetDesktopWindow() { return CWnd::FromHandle(::GetDesktopWindow()); }
CWnd* PASCAL CWnd::FindWindow(LPCTSTR lpszClassName, LPCTSTR lpszWindowName)
{
    return CWnd::FromHandle(::FindWindowW(lpszClassName, lpszWindowName));
}
HICON CWnd::SetIcon(HICON hIcon, BOOL bBigIcon)
{
    return (HICON)::SendMessageW(m_hWnd, WM_SETICON, bBigIcon ? ICON_BIG : ICON_SMALL, (LPARAM)hIcon);
}
HICON CWnd::GetIcon(BOOL bBigIcon) const
{
    return (HICON)::SendMessageW(m_hWnd, WM_GETICON, bBigIcon ? ICON_BIG : ICON_SMALL, 0);
}

UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, void (CALLBACK* lpfnTimer)(HWND, UINT, UINT_PTR, DWORD))
{
    return ::SetTimer(m_hWnd, nIDEvent, nElapse, lpfnTimer);
}
BOOL CWnd::KillTimer(UINT_PTR nIDEvent) { return ::KillTimer(m_hWnd, nIDEvent); }

/////////////////////////////////////////////////////////////////////////////
// Relatives

CWnd* CWnd::GetParent() const { return CWnd::FromHandle(::GetParent(m_hWnd)); }
CWnd* CWnd::SetParent(CWnd* pWndNewParent)
{
    return CWnd::FromHandle(::SetParent(m_hWnd, pWndNewParent->GetSafeHwnd()));
}
// Prefers the true owner and falls back to the parent. A child window has no GW_OWNER, so for it
// the result is its parent.
CWnd* CWnd::GetOwner() const
{
    HWND hOwner = ::GetWindow(m_hWnd, GW_OWNER);
    return CWnd::FromHandle(hOwner != NULL ? hOwner : ::GetParent(m_hWnd));
}
// On a top-level window GWLP_HWNDPARENT changes the owner, the same relation GetOwner reads
// through GW_OWNER.
void CWnd::SetOwner(CWnd* pOwnerWnd)
{
    ::SetWindowLongPtrW(m_hWnd, GWLP_HWNDPARENT, (LONG_PTR)pOwnerWnd->GetSafeHwnd());
}

namespace {

// Climbs from a child to the first window without WS_CHILD and stops there, without going on to
// that window's owner. NULL gives NULL, and a window that is already top-level gives itself.
HWND TopLevelParentOf(HWND hWnd)
{
    HWND hWndTop = hWnd;
    while (hWndTop != NULL && (::GetWindowLongW(hWndTop, GWL_STYLE) & WS_CHILD)) {
        HWND hParent = ::GetParent(hWndTop);
        if (hParent == NULL)
            break;
        hWndTop = hParent;
    }
    return hWndTop;
}

}  // namespace

// Goes on until GetParent returns NULL. As GetParent yields the owner for an owned pop-up, the
// climb passes through dialogs: from a button in an owned dialog it reaches the dialog's owner and
// beyond, where GetParentOwner would stop at the dialog.
CWnd* CWnd::GetTopLevelParent() const
{
    if (m_hWnd == NULL)
        return NULL;
    HWND hWndParent = m_hWnd;
    for (HWND hWnd = m_hWnd; hWnd != NULL; hWnd = ::GetParent(hWnd))
        hWndParent = hWnd;
    return CWnd::FromHandle(hWndParent);
}

// Follows owner links only. A child window has no owner, so calling this on a child returns the
// child itself.
CWnd* CWnd::GetTopLevelOwner() const
{
    if (m_hWnd == NULL)
        return NULL;
    HWND hWndOwner = m_hWnd;
    for (HWND hWnd; (hWnd = ::GetWindow(hWndOwner, GW_OWNER)) != NULL;)
        hWndOwner = hWnd;
    return CWnd::FromHandle(hWndOwner);
}

// Climbs while the window is a child and has a parent, so the result is the nearest window that is
// not a child, this one included.
CWnd* CWnd::GetParentOwner() const
{
    if (m_hWnd == NULL)
        return NULL;
    HWND hWndParent = m_hWnd;
    HWND hWndT;
    while ((::GetWindowLongW(hWndParent, GWL_STYLE) & WS_CHILD) && (hWndT = ::GetParent(hWndParent)) != NULL)
        hWndParent = hWndT;
    return CWnd::FromHandle(hWndParent);
}

CWnd* CWnd::GetWindow(UINT nCmd) const { return CWnd::FromHandle(::GetWindow(m_hWnd, nCmd)); }
CWnd* CWnd::GetNextWindow(UINT nFlag) const { return CWnd::FromHandle(::GetWindow(m_hWnd, nFlag)); }
CWnd* CWnd::GetTopWindow() const { return CWnd::FromHandle(::GetTopWindow(m_hWnd)); }
CWnd* CWnd::GetLastActivePopup() const { return CWnd::FromHandle(::GetLastActivePopup(m_hWnd)); }

// Searches the tree below this window for a control ID. With bOnlyPerm a match counts only if a
// permanent CWnd is already mapped to its handle; otherwise the search continues past it. Without
// it, FromHandle can supply a temporary object.
CWnd* CWnd::GetDescendantWindow(int nID, BOOL bOnlyPerm) const
{
    // Direct children first, then depth first.
    HWND hWndChild = ::GetDlgItem(m_hWnd, nID);
    if (hWndChild != NULL) {
        // The shortcut accepts only a match that has no children. One with children is left to the
        // loop below, which takes it when its turn comes in Z-order, after the subtrees of the
        // siblings before it.
        if (::GetTopWindow(hWndChild) == NULL) {
            CWnd* pWnd = bOnlyPerm ? CWnd::FromHandlePermanent(hWndChild) : CWnd::FromHandle(hWndChild);
            if (pWnd != NULL)
                return pWnd;
        }
    }
    for (hWndChild = ::GetTopWindow(m_hWnd); hWndChild != NULL; hWndChild = ::GetNextWindow(hWndChild, GW_HWNDNEXT)) {
        if (::GetDlgCtrlID(hWndChild) == nID) {
            CWnd* pWnd = bOnlyPerm ? CWnd::FromHandlePermanent(hWndChild) : CWnd::FromHandle(hWndChild);
            if (pWnd != NULL)
                return pWnd;
        }
        if (::GetTopWindow(hWndChild) != NULL) {
            // A stack object borrows the child's handle so that the member function can recurse
            // without adding anything to the handle map.
            CWnd wndChild;
            wndChild.m_hWnd = hWndChild;
            CWnd* pWnd = wndChild.GetDescendantWindow(nID, bOnlyPerm);
            // The handle must be cleared before wndChild goes out of scope, since the CWnd
            // destructor would otherwise destroy the borrowed window.
            wndChild.m_hWnd = NULL;
            if (pWnd != NULL)
                return pWnd;
        }
    }
    return NULL;
}

BOOL CWnd::IsChild(const CWnd* pWnd) const { return ::IsChild(m_hWnd, pWnd->GetSafeHwnd()); }
CWnd* CWnd::ChildWindowFromPoint(POINT point) const { return CWnd::FromHandle(::ChildWindowFromPoint(m_hWnd, point)); }
CWnd* PASCAL CWnd::WindowFromPoint(POINT point) { return CWnd::FromHandle(::WindowFromPoint(point)); }
int CWnd::GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
// Returns the previous ID, as SetWindowLongPtr does.
int CWnd::SetDlgCtrlID(int nID) { return (int)::SetWindowLongPtrW(m_hWnd, GWLP_ID, nID); }

namespace {

// Visits children in Z-order, each parent before its own children. With bOnlyPerm, windows without
// a permanent CWnd are skipped, yet their children are still visited when bDeep is set.
void SendToDescendants(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep, BOOL bOnlyPerm)
{
    for (HWND hWndChild = ::GetTopWindow(hWnd); hWndChild != NULL;
         hWndChild = ::GetNextWindow(hWndChild, GW_HWNDNEXT)) {
        if (bOnlyPerm) {
            CWnd* pWnd = CWnd::FromHandlePermanent(hWndChild);
            // Calls the object's window procedure directly, rather than going through SendMessage.
            if (pWnd != NULL)
                AfxCallWndProc(pWnd, pWnd->m_hWnd, message, wParam, lParam);
        } else {
            ::SendMessageW(hWndChild, message, wParam, lParam);
        }
        // The handler may have destroyed the child, so the handle is checked again before
        // descending.
        if (bDeep && ::IsWindow(hWndChild) && ::GetTopWindow(hWndChild) != NULL)
            SendToDescendants(hWndChild, message, wParam, lParam, bDeep, bOnlyPerm);
    }
}

}  // namespace

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep, BOOL bOnlyPerm)
{
    SendToDescendants(m_hWnd, message, wParam, lParam, bDeep, bOnlyPerm);
}

// Picks a top-level window to own a dialog or message box: from pParent if it has a handle, else
// from the application's main window. The returned object and *pWndTop refer to the same window.
CWnd* PASCAL CWnd::GetSafeOwner(CWnd* pParent, HWND* pWndTop)
{
    HWND hWnd = pParent->GetSafeHwnd();
    if (hWnd == NULL) {
        CWnd* pMain = AfxGetMainWnd();
        hWnd = pMain->GetSafeHwnd();
    }
    hWnd = TopLevelParentOf(hWnd);
    if (pWndTop != NULL)
        *pWndTop = hWnd;
    return CWnd::FromHandle(hWnd);
}

/////////////////////////////////////////////////////////////////////////////
// Dialog items

CWnd* CWnd::GetDlgItem(int nID) const { return CWnd::FromHandle(::GetDlgItem(m_hWnd, nID)); }
// Gives the raw handle without creating a CWnd wrapper; a missing control stores NULL.
void CWnd::GetDlgItem(int nID, HWND* phWnd) const { *phWnd = ::GetDlgItem(m_hWnd, nID); }
void CWnd::CheckDlgButton(int nIDButton, UINT nCheck) { ::CheckDlgButton(m_hWnd, nIDButton, nCheck); }
UINT CWnd::IsDlgButtonChecked(int nIDButton) const { return ::IsDlgButtonChecked(m_hWnd, nIDButton); }
void CWnd::CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton)
{
    ::CheckRadioButton(m_hWnd, nIDFirstButton, nIDLastButton, nIDCheckButton);
}
// Tests both ends of the ID range and returns the first checked button, or 0 if none is checked.
// IDs in the group must therefore be non-zero and consecutive.
int CWnd::GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton)
{
    for (int nID = nIDFirstButton; nID <= nIDLastButton; nID++) {
        if (::IsDlgButtonChecked(m_hWnd, nID))
            return nID;
    }
    return 0;
}
int CWnd::GetDlgItemText(int nID, LPTSTR lpStr, int nMaxCount) const
{
    return ::GetDlgItemTextW(m_hWnd, nID, lpStr, nMaxCount);
}
int CWnd::GetDlgItemText(int nID, CString& rString) const
{
    // Emptied before the lookup, so a missing control leaves an empty string along with the 0
    // result instead of the caller's old text.
    rString.Empty();
    HWND hWnd = ::GetDlgItem(m_hWnd, nID);
    if (hWnd == NULL)
        return 0;
    int nLen = ::GetWindowTextLengthW(hWnd);
    LPWSTR p = rString.GetBuffer(nLen + 1);
    int n = ::GetWindowTextW(hWnd, p, nLen + 1);
    rString.ReleaseBuffer(n);
    return n;
}
void CWnd::SetDlgItemText(int nID, LPCTSTR lpszString) { ::SetDlgItemTextW(m_hWnd, nID, lpszString); }
UINT CWnd::GetDlgItemInt(int nID, BOOL* lpTrans, BOOL bSigned) const
{
    return ::GetDlgItemInt(m_hWnd, nID, lpTrans, bSigned);
}
void CWnd::SetDlgItemInt(int nID, UINT nValue, BOOL bSigned) { ::SetDlgItemInt(m_hWnd, nID, nValue, bSigned); }
LRESULT CWnd::SendDlgItemMessage(int nID, UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::SendDlgItemMessageW(m_hWnd, nID, message, wParam, lParam);
}
CWnd* CWnd::GetNextDlgTabItem(CWnd* pWndCtl, BOOL bPrevious) const
{
    return CWnd::FromHandle(::GetNextDlgTabItem(m_hWnd, pWndCtl->GetSafeHwnd(), bPrevious));
}
CWnd* CWnd::GetNextDlgGroupItem(CWnd* pWndCtl, BOOL bPrevious) const
{
    return CWnd::FromHandle(::GetNextDlgGroupItem(m_hWnd, pWndCtl->GetSafeHwnd(), bPrevious));
}
BOOL CWnd::IsDialogMessage(LPMSG lpMsg) { return ::IsDialogMessageW(m_hWnd, lpMsg); }

// Finds the list data stored under the dialog's own resource name and passes it to the overload
// that reads it. A missing name or resource counts as success, as most dialogs need no such data.
BOOL CWnd::ExecuteDlgInit(LPCTSTR lpszResourceName)
{
    if (lpszResourceName == NULL)
        return TRUE;
    const LPCWSTR RT_DLGINIT_ = MAKEINTRESOURCEW(240);
    HINSTANCE hInst = AfxFindResourceHandle(lpszResourceName, RT_DLGINIT_);
    HRSRC hRes = hInst != NULL ? ::FindResourceW(hInst, lpszResourceName, RT_DLGINIT_) : NULL;
    if (hRes == NULL)
        return TRUE;                    // no initialisation data
    HGLOBAL hData = ::LoadResource(hInst, hRes);
    // LoadResource memory belongs to the module and needs no release. A failed load passes NULL,
    // which the overload treats as nothing to do.
    return ExecuteDlgInit(hData != NULL ? ::LockResource(hData) : NULL);
}

BOOL CWnd::ExecuteDlgInit(LPVOID lpResource)
{
    // Records of (WORD control ID, WORD message, DWORD length, data), ending with a zero ID; the messages are the
    // 16-bit LB_ADDSTRING and CB_ADDSTRING with an ANSI string.
    const BYTE* p = (const BYTE*)lpResource;
    if (p == NULL)
        return TRUE;
    // A failed insertion is remembered but does not stop the loop, so the remaining entries are
    // still added.
    BOOL bSuccess = TRUE;
    while (*(const WORD*)p != 0) {
        WORD nIDC = *(const WORD*)p;
        WORD nMsg = *(const WORD*)(p + 2);
        DWORD dwLen = *(const DWORD*)(p + 4);
        const char* pData = (const char*)(p + 8);
        // Translates the 16-bit message numbers to their Win32 values: 0x0403 becomes
        // CB_ADDSTRING. Any other number gives 0, and its record is stepped over without sending
        // anything.
        UINT nNewMsg = nMsg == 0x0401 ? LB_ADDSTRING : nMsg == 0x0403 ? CB_ADDSTRING : 0;
        if (nNewMsg != 0) {
            // With a length of -1 the count includes the terminator, so "Red" gives 4. The second
            // call then writes a terminated string, from which ReleaseBuffer can work out the
            // length.
            int n = ::MultiByteToWideChar(CP_ACP, 0, pData, -1, NULL, 0);
            CString str;
            LPWSTR pw = str.GetBuffer(n + 1);
            ::MultiByteToWideChar(CP_ACP, 0, pData, -1, pw, n);
            str.ReleaseBuffer();
            LRESULT r = ::SendDlgItemMessageW(m_hWnd, nIDC, nNewMsg, 0, (LPARAM)(LPCWSTR)str);
            // The combo box error codes have the same values as the list box ones, so one test
            // covers both messages.
            if (r == LB_ERR || r == LB_ERRSPACE)
                bSuccess = FALSE;
        }
        // Steps over the 8-byte header and the data. A record holding "Red" and its terminator has
        // length 4, so the next one starts 12 bytes further on.
        p += 8 + dwLen;
    }
    return bSuccess;
}

/////////////////////////////////////////////////////////////////////////////
// Menus

CMenu* CWnd::GetMenu() const { return CMenu::FromHandle(::GetMenu(m_hWnd)); }
BOOL CWnd::SetMenu(CMenu* pMenu) { return ::SetMenu(m_hWnd, pMenu->GetSafeHmenu()); }
CMenu* CWnd::GetSystemMenu(BOOL bRevert) const { return CMenu::FromHandle(::GetSystemMenu(m_hWnd, bRevert)); }
void CWnd::DrawMenuBar() { ::DrawMenuBar(m_hWnd); }
BOOL CWnd::HiliteMenuItem(CMenu* pMenu, UINT nIDHiliteItem, UINT nHilite)
{
    return ::HiliteMenuItem(m_hWnd, pMenu->GetSafeHmenu(), nIDHiliteItem, nHilite);
}

/////////////////////////////////////////////////////////////////////////////
// Scroll bars

int CWnd::GetScrollPos(int nBar) const { return ::GetScrollPos(m_hWnd, nBar); }
int CWnd::SetScrollPos(int nBar, int nPos, BOOL bRedraw) { return ::SetScrollPos(m_hWnd, nBar, nPos, bRedraw); }
void CWnd::GetScrollRange(int nBar, LPINT lpMinPos, LPINT lpMaxPos) const
{
    ::GetScrollRange(m_hWnd, nBar, lpMinPos, lpMaxPos);
}
void CWnd::SetScrollRange(int nBar, int nMinPos, int nMaxPos, BOOL bRedraw)
{
    ::SetScrollRange(m_hWnd, nBar, nMinPos, nMaxPos, bRedraw);
}
void CWnd::ShowScrollBar(UINT nBar, BOOL bShow) { ::ShowScrollBar(m_hWnd, nBar, bShow); }
BOOL CWnd::EnableScrollBar(int nSBFlags, UINT nArrowFlags) { return ::EnableScrollBar(m_hWnd, nSBFlags, nArrowFlags); }
// Overwrites cbSize and fMask in the caller's structure, so nMask alone decides which members are
// filled in.
BOOL CWnd::GetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, UINT nMask)
{
    lpScrollInfo->cbSize = sizeof(SCROLLINFO);
    lpScrollInfo->fMask = nMask;
    return ::GetScrollInfo(m_hWnd, nBar, lpScrollInfo);
}
// Only cbSize is filled in here; the caller must set fMask to say which members are valid. The
// platform call returns the scroll position, where 0 is a normal value, so that result is not
// passed on as success or failure.
BOOL CWnd::SetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, BOOL bRedraw)
{
    lpScrollInfo->cbSize = sizeof(SCROLLINFO);
    ::SetScrollInfo(m_hWnd, nBar, lpScrollInfo, bRedraw);
    return TRUE;
}
// Computes the highest position the user can scroll to, which is below nMax when the bar has a
// page size. With nMax 100 and nPage 10 the limit is 100 - 9 = 91. A failed query gives 0.
int CWnd::GetScrollLimit(int nBar)
{
    SCROLLINFO info;
    if (!GetScrollInfo(nBar, &info, SIF_RANGE | SIF_PAGE))
        return 0;
    int nLimit = info.nMax;
    // A page of 0 or 1 takes nothing off the range, so the limit is then nMax itself.
    if (info.nPage > 1)
        nLimit -= (int)info.nPage - 1;
    return nLimit;
}
CScrollBar* CWnd::GetScrollBarCtrl(int) const { return NULL; }
void CWnd::ScrollWindow(int xAmount, int yAmount, LPCRECT lpRect, LPCRECT lpClipRect)
{
    ::ScrollWindow(m_hWnd, xAmount, yAmount, lpRect, lpClipRect);
}

/////////////////////////////////////////////////////////////////////////////
// Messages

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::SendMessageW(m_hWnd, message, wParam, lParam);
}
BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::PostMessageW(m_hWnd, message, wParam, lParam);
}
int CWnd::MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType)
{
    // The platform would title the box "Error" for a NULL caption; the application's name is used
    // instead.
    if (lpszCaption == NULL)
        lpszCaption = AfxGetAppName();
    return ::MessageBoxW(m_hWnd, lpszText, lpszCaption, nType);
}
void CWnd::WinHelp(DWORD_PTR, UINT)
{
    // no help system
}

/////////////////////////////////////////////////////////////////////////////
// Modal loops

BOOL CWnd::ContinueModal()
{
    return (m_nFlags & WF_CONTINUEMODAL) != 0;
}

// Ends RunModalLoop from within a handler by clearing the flag the loop tests through
// ContinueModal. The result is stored even if the flag is already clear, so a later call before
// the loop returns replaces the earlier result.
void CWnd::EndModalLoop(int nResult)
{
    m_nModalResult = nResult;
    if (m_nFlags & WF_CONTINUEMODAL) {
        m_nFlags &= ~WF_CONTINUEMODAL;
        ::PostMessageW(m_hWnd, WM_NULL, 0, 0);     // wakes the loop if it waits for a message
    }
}

// Runs a nested message loop until EndModalLoop is called, and returns the result given there, or
// -1 if WM_QUIT arrives. It alternates between an idle phase, while the queue is empty, and a
// pumping phase. It neither hides nor destroys the window on return; that is left to the caller.
int CWnd::RunModalLoop(DWORD dwFlags)
{
    BOOL bIdle = TRUE;
    LONG lIdleCount = 0;
    // Showing is postponed only if the caller asked for it and the window is still hidden, so it
    // first appears after its pending set-up messages are handled.
    BOOL bShowIdle = (dwFlags & MLF_SHOWONIDLE) && !(GetStyle() & WS_VISIBLE);
    HWND hWndParent = ::GetParent(m_hWnd);
    m_nFlags |= (WF_MODALLOOP | WF_CONTINUEMODAL);
    // This is the thread's shared current-message slot, read again after AfxPumpMessage to see
    // what was just handled. Nested loops on the same thread use the same slot.
    MSG* pMsg = &AfxGetThreadState()->m_msgCur;

    for (;;) {
        // While the queue is empty: show the window the first time, then kick the window's idle processing
        // until it asks for no more.
        while (bIdle && !::PeekMessageW(pMsg, NULL, 0, 0, PM_NOREMOVE)) {
            if (bShowIdle) {
                ShowWindow(SW_SHOWNORMAL);
                UpdateWindow();
                bShowIdle = FALSE;
            }
            // The count is 0 only at the start of an idle period, so the parent gets WM_ENTERIDLE
            // once per period and not on each pass.
            if (!(dwFlags & MLF_NOIDLEMSG) && hWndParent != NULL && lIdleCount == 0)
                ::SendMessageW(hWndParent, WM_ENTERIDLE, MSGF_DIALOGBOX, (LPARAM)m_hWnd);
            // Each kick carries a rising count. If the window answers non-zero to counts 0 and 1
            // and zero to 2, idling stops after three kicks and control falls through to the pump,
            // which waits for a message. With MLF_NOKICKIDLE nothing is sent and idling ends at
            // once.
            if ((dwFlags & MLF_NOKICKIDLE) || !SendMessage(WM_KICKIDLE, MSGF_DIALOGBOX, lIdleCount++))
                bIdle = FALSE;
            // An idle handler may itself have called EndModalLoop, so the flag is tested here as
            // well as after each pumped message.
            if (!ContinueModal())
                goto ExitModal;
        }

        do {
            // A FALSE result means WM_QUIT was taken from the queue. It has to be posted again, or
            // the outer loops would never see it and the application would go on running.
            if (!AfxPumpMessage()) {
                ::PostQuitMessage((int)pMsg->wParam);  // leave WM_QUIT for the outer loop
                m_nFlags &= ~(WF_MODALLOOP | WF_CONTINUEMODAL);
                return -1;
            }
            // A steady flow of messages could keep the queue from emptying and the window from
            // appearing. These two messages therefore show it without waiting for idle.
            if (bShowIdle && (pMsg->message == 0x0118 /* WM_SYSTIMER */ || pMsg->message == WM_SYSKEYDOWN)) {
                ShowWindow(SW_SHOWNORMAL);
                UpdateWindow();
                bShowIdle = FALSE;
            }
            if (!ContinueModal())
                goto ExitModal;
            // Only messages that AfxIsIdleMessage accepts start a new idle period and reset the
            // count; the others leave idle processing switched off.
            if (AfxIsIdleMessage(pMsg)) {
                bIdle = TRUE;
                lIdleCount = 0;
            }
        } while (::PeekMessageW(pMsg, NULL, 0, 0, PM_NOREMOVE));
    }

ExitModal:
    // Both flags are cleared so that ContinueModal reports FALSE once the loop is over.
    m_nFlags &= ~(WF_MODALLOOP | WF_CONTINUEMODAL);
    return m_nModalResult;
}

/////////////////////////////////////////////////////////////////////////////
// Command UI of child controls

namespace {

// Tells whether a child is a button that changes its own check state when clicked.
BOOL IsAutoButton(HWND hWnd)
{
    // The class must be checked before the style, because the low style bits mean different things
    // in each class: SS_ICON of a static control has the same value, 3, as BS_AUTOCHECKBOX.
    if (!(::SendMessageW(hWnd, WM_GETDLGCODE, 0, 0) & DLGC_BUTTON))
        return FALSE;
    // The button type sits in the low four bits: a style of 0x50010003 gives 3, an automatic check
    // box, while a plain push button gives 0.
    UINT nStyle = (UINT)::GetWindowLongW(hWnd, GWL_STYLE) & 0x0F;
    return nStyle == BS_AUTOCHECKBOX || nStyle == BS_AUTO3STATE || nStyle == BS_AUTORADIOBUTTON;
}

}  // namespace

void CWnd::UpdateDialogControls(CCmdTarget* pTarget, BOOL bDisableIfNoHndler)
{
    if (pTarget == NULL)
        return;
    CCmdUI state;
    CWnd wndTemp;                       // stands for each child, never attached
    for (HWND hWndChild = ::GetTopWindow(m_hWnd); hWndChild != NULL;
         hWndChild = ::GetNextWindow(hWndChild, GW_HWNDNEXT)) {
        // The cast to WORD turns an ID of -1, common for static text, into 0xFFFF, so the test
        // below skips it along with 0.
        state.m_nID = (UINT)(WORD)::GetDlgCtrlID(hWndChild);
        if (state.m_nID == 0 || state.m_nID == 0xFFFF)
            continue;
        wndTemp.m_hWnd = hWndChild;
        state.m_pOther = &wndTemp;
        // Automatic buttons work without a handler: never disable them for lack of one.
        state.DoUpdate(pTarget, bDisableIfNoHndler && !IsAutoButton(hWndChild));
    }
    // Cleared so that the CWnd destructor does not destroy the last child visited.
    wndTemp.m_hWnd = NULL;
}
