/*
 * Draws skinned scroll bars in place of the ones the platform paints in a hooked window's
 * nonclient area. WindowProc sends each message to a handler or to a function picked by window
 * class. Where default processing may redraw a bar, it runs inside an ExceptScrollBarArea section,
 * which cuts the bars out of the window region so that the platform's drawing is clipped away.
 * PaintScrollBars then lifts that region for a moment and draws through the painter. Default
 * processing can destroy the hook, so handlers ask isLive before they touch members again. During
 * a tracking, a thread message hook and the file's static state keep the bar repainted inside the
 * platform's own loop.
 */
#include "scrollbars/AbstractScrollBarPaintHook.h"

#include "core/ControlLook.h"
#include "core/PaintCycle.h"
#include "core/SkinBitmaps.h"
#include "scrollbars/AbstractScrollBarPainter.h"
#include "scrollbars/ScrollBarParent_p.h"

#include <afxcoll.h>
#include <afxpriv.h>
#include <commctrl.h>

#ifndef WM_NCMOUSELEAVE
#define WM_NCMOUSELEAVE 0x02A2
#endif

namespace {

// What paintUnclipped paints.
enum { PAINT_VERTICAL = 1, PAINT_HORIZONTAL = 2, PAINT_CORNER = 4 };

// The platform's SC_VSCROLL and SC_HSCROLL commands with the hit-test code
// in their low bits, as its default handling of a press on a bar sends them.
const UINT SC_VSCROLL_HIT = 0xF077;
// HTHSCROLL is 6 and HTVSCROLL is 7, so SC_HSCROLL (0xF080) becomes 0xF086 here and SC_VSCROLL
// (0xF070) becomes 0xF077 above.
const UINT SC_HSCROLL_HIT = 0xF086;
const UINT SC_HSCROLL_HIT_ALT = 0xF087;

// List-box and tree-view messages after which the platform redraws its bars;
// they have no public names.
const UINT LB_INTERNAL_1AE = 0x01AE;
const UINT TV_INTERNAL_2100 = 0x2100;

// Least length in pixels of the drawn thumb. With a track of 100, a page of 2 and a maximum of
// 1000 the proportional length is 1 * 100 / 1000 = 0, and GetThumbRect raises it to 7.
const int MIN_THUMB_LENGTH = 7;

// The tracking state of the thread: one tracking at a time.
AbstractScrollBarPaintHook* s_activeHook = NULL;
// Messages for other windows of the thread pass through the hook without causing a repaint.
HWND s_hTrackedWnd = NULL;
// Not NULL while the thread hook is installed; a nested tracking reads this to know that it must
// neither install nor remove it.
HHOOK s_hTrackHook = NULL;
// True while a repaint message waits in the queue, so that a burst of mouse moves posts one
// message and not one per move.
bool s_repaintPosted = false;

// Posted to the tracked window after a message of the platform's tracking
// loop; the loop's next retrieval repaints the bar. A message of its own, so
// that no host meaning of WM_USER is touched; it is never dispatched.
UINT TrackRepaintMessage()
{
    // Registered on the first call and kept, since the hook procedure asks for it on many
    // retrieved messages.
    static const UINT message = ::RegisterWindowMessageW(L"VlmScrollBarTrackRepaint");
    return message;
}

CMapPtrToPtr& LiveHooks()
{
    // The addresses of all constructed hooks. A function-local static exists as soon as the first
    // constructor needs it, even if that hook is itself a global object.
    static CMapPtrToPtr hooks(10);
    return hooks;
}

CPoint PointFromParam(LPARAM lParam)
{
    // The casts to short keep the sign: on a monitor left of the primary one a low word of 0xFFF6
    // means x = -10, not 65526.
    return CPoint((short)LOWORD(lParam), (short)HIWORD(lParam));
}

HWND HandleOf(CWnd* pWnd)
{
    return pWnd != NULL ? pWnd->m_hWnd : NULL;
}

// Edit messages after whose default processing the platform may have
// redrawn a bar (they scroll, change the text or the layout).
bool EditMayScroll(UINT message, WPARAM wParam)
{
    switch (message) {
    case WM_CHAR:
    case WM_SETTEXT:
    case WM_CUT:
    case WM_PASTE:
    case WM_CLEAR:
    case WM_UNDO:
    case WM_SETFONT:
    case WM_TIMER:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_LBUTTONUP:
    case EM_SETSEL:
    case EM_SETRECT:
    case EM_SETRECTNP:
    case EM_SCROLL:
    case EM_LINESCROLL:
    case EM_SCROLLCARET:
    case EM_SETHANDLE:
    case EM_REPLACESEL:
    case EM_UNDO:
    case EM_SETTABSTOPS:
    case EM_SETREADONLY:
    case EM_SETMARGINS:
        return true;
    case WM_MOUSEMOVE:
        // A plain move scrolls nothing; with the left button held it extends the selection and can
        // scroll the text.
        return (wParam & MK_LBUTTON) != 0;
    default:
        return false;
    }
}

}  // namespace

IMPLEMENT_DYNAMIC(AbstractScrollBarPaintHook, CSubclassWnd)

// ---- geometry shared with the rest of the library

bool AFXAPI scrollBarScreenRects(HWND hWnd, CRect& vertical, CRect& horizontal)
{
    // Emptied before the first check, because several callers ignore the result and look only at
    // whether the rectangles are empty.
    vertical.SetRectEmpty();
    horizontal.SetRectEmpty();
    if (hWnd == NULL || !::IsWindow(hWnd))
        return false;
    const DWORD style = (DWORD)::GetWindowLongW(hWnd, GWL_STYLE);
    const DWORD exStyle = (DWORD)::GetWindowLongW(hWnd, GWL_EXSTYLE);
    // The left/top and right/bottom pairs of a CRect each have the layout of a POINT, which lets
    // the two corners be converted to screen coordinates in place below.
    CRect window, client;
    if (!::GetWindowRect(hWnd, &window) || !::GetClientRect(hWnd, &client))
        return false;
    ::ClientToScreen(hWnd, (LPPOINT)&client.left);
    ::ClientToScreen(hWnd, (LPPOINT)&client.right);
    // The bars are derived from the style bits and the client edges. With a client area from x =
    // 200 to 500 and a bar width of 17, the vertical bar is 500 to 517, or 183 to 200 with
    // WS_EX_LEFTSCROLLBAR.
    if (style & WS_VSCROLL) {
        const int cx = ::GetSystemMetrics(SM_CXVSCROLL);
        if (exStyle & WS_EX_LEFTSCROLLBAR)
            vertical.SetRect(client.left - cx, client.top, client.left, client.bottom);
        else
            vertical.SetRect(client.right, client.top, client.right + cx, client.bottom);
    }
    if (style & WS_HSCROLL)
        horizontal.SetRect(client.left, client.bottom, client.right,
                           client.bottom + ::GetSystemMetrics(SM_CYHSCROLL));
    // True means that the window could be measured, not that it has a bar; a missing bar shows as
    // an empty rectangle.
    return true;
}

// Builds the area of both bars and their corner in screen coordinates. hRgn goes in as NULL or as
// a region the caller owns, which is deleted here; the caller must delete the new one, also when
// the answer is false because there is no bar.
bool AFXAPI scrollBarRegion(HWND hWnd, HRGN& hRgn)
{
    if (hRgn != NULL)
        ::DeleteObject(hRgn);
    hRgn = ::CreateRectRgn(0, 0, 0, 0);
    CRect vertical, horizontal;
    scrollBarScreenRects(hWnd, vertical, horizontal);
    bool any = false;
    if (hRgn == NULL)
        return false;
    // FromHandle gives a temporary wrapper that does not own the handle, so the region outlives
    // it.
    CRgn* pRgn = CRgn::FromHandle(hRgn);
    if (!vertical.IsRectEmpty()) {
        CRgn bar;
        if (bar.CreateRectRgnIndirect(&vertical))
            pRgn->CombineRgn(pRgn, &bar, RGN_OR);
        any = true;
    }
    if (!horizontal.IsRectEmpty()) {
        CRgn bar;
        if (bar.CreateRectRgnIndirect(&horizontal))
            pRgn->CombineRgn(pRgn, &bar, RGN_OR);
        any = true;
    }
    // The vertical bar ends at the client's bottom and the horizontal one at its side edge, so the
    // square where they meet belongs to neither and is added on its own.
    if (!vertical.IsRectEmpty() && !horizontal.IsRectEmpty()) {
        CRgn corner;
        if (corner.CreateRectRgn(vertical.left, horizontal.top, vertical.right, horizontal.bottom))
            pRgn->CombineRgn(pRgn, &corner, RGN_OR);
    }
    return any;
}

// ---- construction

AbstractScrollBarPaintHook::AbstractScrollBarPaintHook()
    : m_pressedPart(0), m_hExceptRgn(NULL), m_exceptCount(0),
      m_windowProcFor(&AbstractScrollBarPaintHook::WindowProcForDefault),
      m_parentHook(new ScrollBarParent), m_firstButtonHot(false), m_secondButtonHot(false),
      m_thumbHot(false), m_painter(NULL), m_painting(false), m_hotBar(0),
      m_leaveTracker(HoverTracker::NONCLIENT), m_regionSet(false)
{
    LiveHooks().SetAt(this, this);
}

AbstractScrollBarPaintHook::~AbstractScrollBarPaintHook()
{
    // Taken off the list first: the unhooking below can send messages to the window, and handlers
    // reached that way must already find the hook gone.
    LiveHooks().RemoveKey(this);
    // A tracking in progress goes on without this hook; the frame that
    // installed the thread hook removes it when the platform's loop ends.
    if (s_activeHook == this)
        s_activeHook = NULL;
    if (IsHooked())
        HookWindow(NULL);
    // Deleted last, because HookWindow(NULL) above still uses it to let go of the parent.
    delete m_parentHook;
}

bool AbstractScrollBarPaintHook::isLive(const AbstractScrollBarPaintHook* pHook)
{
    // Looks up the address without dereferencing it, so a member function may ask about its own
    // "this" after the object has been deleted.
    void* p = NULL;
    return LiveHooks().Lookup(const_cast<AbstractScrollBarPaintHook*>(pHook), p) != FALSE;
}

void AbstractScrollBarPaintHook::SetPainter(AbstractScrollBarPainter* painter)
{
    // Kept but not owned: the destructor does not delete it, so it has to outlive its use here.
    // With NULL the hook paints nothing.
    m_painter = painter;
}

BOOL AbstractScrollBarPaintHook::HookWindow(CWnd* pWnd)
{
    // NULL unhooks. The region goes back before the base class lets go of the window, because
    // releaseRegion needs m_hookedWnd to find the handle.
    if (pWnd == NULL) {
        m_leaveTracker.Stop();
        releaseRegion();
        if (m_parentHook != NULL)
            m_parentHook->HookParent(NULL, this);
        CSubclassWnd::HookWindow(NULL);
        resetHot();
        m_pressedPart = 0;
        return TRUE;
    }
    HWND hWnd = pWnd->GetSafeHwnd();
    if (hWnd == NULL || !::IsWindow(hWnd))
        return TRUE;
    // Hooking the same window again keeps the one place in its chain.
    if (IsHooked() && m_hookedWnd->m_hWnd == hWnd)
        return TRUE;
    // Moving to another window first runs the whole unhooking, so the old one gets its region back
    // and no hot or pressed state is carried over.
    if (IsHooked())
        HookWindow(NULL);

    // The class name selects the function WindowProc falls back to, since these controls redraw
    // their bars on different messages. The comparison is exact and case-sensitive.
    wchar_t name[64] = L"";
    ::GetClassNameW(hWnd, name, 64);
    const bool listOrTree = wcscmp(name, L"SysTreeView32") == 0 || wcscmp(name, L"SysListView32") == 0;
    if (wcscmp(name, L"SysTreeView32") == 0)
        m_windowProcFor = &AbstractScrollBarPaintHook::WindowProcForTreeView;
    else if (wcscmp(name, L"SysListView32") == 0)
        m_windowProcFor = &AbstractScrollBarPaintHook::WindowProcForListView;
    else if (wcscmp(name, L"ListBox") == 0 || wcscmp(name, L"ComboLBox") == 0)
        m_windowProcFor = &AbstractScrollBarPaintHook::WindowProcForListBox;
    else if (wcscmp(name, L"Edit") == 0)
        m_windowProcFor = &AbstractScrollBarPaintHook::WindowProcForEdit;
    if (listOrTree && m_parentHook != NULL)
        m_parentHook->HookParent(pWnd, this);
    return CSubclassWnd::HookWindow(pWnd);
}

void AbstractScrollBarPaintHook::resetHot()
{
    m_firstButtonHot = false;
    m_secondButtonHot = false;
    m_thumbHot = false;
    m_hotBar = 0;
}

bool AbstractScrollBarPaintHook::hotOn(bool flag, UINT nBar) const
{
    // Both bars share the three hot flags, and m_hotBar says which bar they belong to. With the up
    // button hot, the left button also reads m_firstButtonHot but gets false here.
    return flag && m_hotBar == (nBar == 1 ? PART_HORIZONTAL : PART_VERTICAL);
}

// ---- geometry

CRect AbstractScrollBarPaintHook::GetVScrollBarRect()
{
    CRect vertical, horizontal;
    if (!IsHooked() || !scrollBarScreenRects(m_hookedWnd->m_hWnd, vertical, horizontal) || vertical.IsRectEmpty())
        return CRect(0, 0, 0, 0);
    // Window coordinates have their origin at the window's top left corner, which is what the
    // CWindowDC used for painting expects.
    ScreenToWindow(&vertical);
    return vertical;
}

CRect AbstractScrollBarPaintHook::GetHScrollBarRect()
{
    CRect vertical, horizontal;
    if (!IsHooked() || !scrollBarScreenRects(m_hookedWnd->m_hWnd, vertical, horizontal) || horizontal.IsRectEmpty())
        return CRect(0, 0, 0, 0);
    ScreenToWindow(&horizontal);
    return horizontal;
}

// The buttons are squares with the bar's thickness as their side. A vertical bar 17 wide running
// from 0 to 200 gets buttons at 0 to 17 and 183 to 200. For an nBar other than 0 or 1 both results
// stay the whole bar.
void AbstractScrollBarPaintHook::GetButtonRect(const CRect& bar, CRect& first, CRect& second, UINT nBar)
{
    first = bar;
    second = bar;
    if (nBar == 0) {
        first.bottom = first.top + bar.Width();
        second.top = second.bottom - bar.Width();
    } else if (nBar == 1) {
        first.right = first.left + bar.Height();
        second.left = second.right - bar.Height();
    }
}

// The thumb is placed relative to the given bar, so the result is in the bar's own coordinates:
// window coordinates when painting, screen coordinates in OnSBHitTest. It stays empty when there
// is nothing to scroll or no scroll information.
void AbstractScrollBarPaintHook::GetThumbRect(const CRect& bar, CRect& thumb, UINT nBar)
{
    thumb.SetRectEmpty();
    if (!IsHooked() || nBar > 1)
        return;
    CRect first, second;
    GetButtonRect(bar, first, second, nBar);
    CRect client;
    m_hookedWnd->GetClientRect(&client);

    SCROLLINFO si;
    memset(&si, 0, sizeof(si));
    si.cbSize = sizeof(si);
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS;
    if (!::GetScrollInfo(m_hookedWnd->m_hWnd, nBar == 0 ? SB_VERT : SB_HORZ, &si))
        return;
    // The highest position that can be reached: with nMax 99 and a page of 10 it is 90. Zero or
    // less means the page covers everything, and no thumb is shown.
    const int range = si.nMax - (int)si.nPage + 1;
    if (range <= 0 || si.nMax == 0)
        return;
    const int track = nBar == 0 ? client.Height() - 2 * bar.Width() : client.Width() - 2 * bar.Height();
    // A client height of 234 and a bar width of 17 leave a track of 200. With nMax 99 and a page
    // of 10 the length is 9 * 200 / 99 = 18.
    int length = ((int)si.nPage - 1) * track / si.nMax;
    if (length < MIN_THUMB_LENGTH)
        length = MIN_THUMB_LENGTH;
    // While its thumb is dragged the bar shows where the pointer has taken
    // it, as the platform's own bar does, also for a window that moves its
    // position only when the drag ends.
    const int dragged = nBar == 0 ? PART_VTHUMB : PART_HTHUMB;
    const int pos = m_pressedPart == dragged ? si.nTrackPos : si.nPos;
    // Scales the free part of the track. For track 200, length 18 and range 90, position 45 gives
    // 182 * 45 / 90 = 91, and position 90 gives 182, which puts the thumb's end exactly at the
    // second button.
    const int offset = (track - length) * pos / range;
    if (nBar == 0)
        thumb.SetRect(bar.left, first.bottom + offset, bar.right, first.bottom + offset + length);
    else
        thumb.SetRect(first.right + offset, bar.top, first.right + offset + length, bar.bottom);
}

// Takes a screen point and returns a part combined with its axis. The shaft gives PART_NONE just
// like a point off the bars; pressPointFor asks OnNcHitTest to tell the two apart.
LRESULT AbstractScrollBarPaintHook::OnSBHitTest(CPoint point)
{
    if (!IsHooked())
        return PART_NONE;
    CRect vertical, horizontal;
    scrollBarScreenRects(m_hookedWnd->m_hWnd, vertical, horizontal);
    const LRESULT hit = ::SendMessageW(m_hookedWnd->m_hWnd, WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y));
    const bool isVertical = hit == HTVSCROLL;
    if (!isVertical && hit != HTHSCROLL)
        return PART_NONE;
    const CRect& bar = isVertical ? vertical : horizontal;
    // Hooked state is checked again because the hit test above was sent to the window, whose
    // handlers may have unhooked it.
    if (bar.IsRectEmpty() || !IsHooked())
        return PART_NONE;
    const UINT nBar = isVertical ? 0 : 1;
    CRect first, second, thumb;
    GetButtonRect(bar, first, second, nBar);
    GetThumbRect(bar, thumb, nBar);
    const int axis = isVertical ? PART_VERTICAL : PART_HORIZONTAL;
    // Tested before the buttons: on a very short bar the thumb with its minimum length can reach
    // over them, and it is also drawn over them.
    if (thumb.PtInRect(point))
        return PART_THUMB | axis;
    if (first.PtInRect(point))
        return PART_BUTTON | PART_FIRST | axis;
    if (second.PtInRect(point))
        return PART_BUTTON | PART_SECOND | axis;
    return PART_NONE;
}

// Tells whether a scroll request could still move the position. When the scroll information cannot
// be read the answer is true, so no request is ruled out by mistake.
bool AbstractScrollBarPaintHook::CanScrollMore(int nBar, UINT nSBCode)
{
    if (!IsHooked())
        return true;
    SCROLLINFO si;
    memset(&si, 0, sizeof(si));
    si.cbSize = sizeof(si);
    if (!m_hookedWnd->GetScrollInfo(nBar, &si, SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS))
        return true;
    // At the far end, for example position 90 with nMax 99 and a page of 10, requests further down
    // are refused. The right-hand codes have the same values as the down codes, so this serves the
    // horizontal bar too.
    if (si.nPos == si.nMax - (int)si.nPage + 1)
        return nSBCode != SB_LINEDOWN && nSBCode != SB_PAGEDOWN && nSBCode != SB_BOTTOM;
    if (si.nPos == si.nMin)
        return nSBCode != SB_LINEUP && nSBCode != SB_PAGEUP && nSBCode != SB_TOP;
    return true;
}

LRESULT AbstractScrollBarPaintHook::OnNcHitTest(CPoint point)
{
    if (!IsHooked())
        return HTNOWHERE;
    return ::SendMessageW(m_hookedWnd->m_hWnd, WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y));
}

// ---- the bar area cut out of the window's region

int AbstractScrollBarPaintHook::ExceptScrollBarArea(HWND hWnd, BOOL except)
{
    // Opens or closes a section and returns the nesting depth. Two opens followed by two closes
    // return 1, 2, 1, 0; the region is set by the first and removed by the last. A window without
    // bars is not counted, and its close finds the count at 0.
    if (except) {
        if (m_exceptCount == 0) {
            CRect vertical, horizontal;
            scrollBarScreenRects(hWnd, vertical, horizontal);
            if (vertical.IsRectEmpty() && horizontal.IsRectEmpty())
                return 0;
            // Counted first: setting the region sends messages to the
            // window, whose handlers may nest a section.
            ++m_exceptCount;
            setExceptRegion(hWnd);
            return m_exceptCount;
        }
        return ++m_exceptCount;
    }
    if (m_exceptCount == 0)
        return 0;
    // Still counted while the region goes: putting it back sends messages
    // to the window (WM_WINDOWPOSCHANGING), whose handlers open sections of
    // their own; with the count at 0 they would set the region again, and
    // each removal would start another round.
    if (m_exceptCount == 1)
        removeExceptRegion(hWnd);
    return --m_exceptCount;
}

void AbstractScrollBarPaintHook::setExceptRegion(HWND hWnd)
{
    // A window without WS_CHILD keeps its region untouched; its sections are counted but clip
    // nothing.
    if (m_regionSet || hWnd == NULL || !::IsWindow(hWnd) || (::GetWindowLongW(hWnd, GWL_STYLE) & WS_CHILD) == 0)
        return;
    HRGN hBars = NULL;
    const bool any = scrollBarRegion(hWnd, hBars);
    CRect window;
    if (!any || !::GetWindowRect(hWnd, &window)) {
        if (hBars != NULL)
            ::DeleteObject(hBars);
        return;
    }
    CRgn result;
    result.CreateRectRgnIndirect(&window);
    result.CombineRgn(&result, CRgn::FromHandle(hBars), RGN_DIFF);
    ::DeleteObject(hBars);
    // Up to here the region is in screen coordinates, while SetWindowRgn wants them relative to
    // the window: with the window at x = 300, a bar at 583 to 600 moves to 283 to 300.
    result.OffsetRgn(-window.left, -window.top);
    CRgn own;
    own.CreateRectRgn(0, 0, 0, 0);
    // A region the window already had still applies: it is intersected with the new one and kept
    // for removeExceptRegion to put back. ERROR means it had none, and m_savedRgn stays empty.
    if (::GetWindowRgn(hWnd, own) != ERROR) {
        result.CombineRgn(&result, &own, RGN_AND);
        m_savedRgn.DeleteObject();
        m_savedRgn.Attach(own.Detach());
    }
    // Set before SetWindowRgn, which sends messages to the window; a handler that gets here again
    // then returns at the first check.
    m_regionSet = true;
    m_hExceptRgn = (HRGN)result.Detach();
    // From here the window owns the region and deletes it.
    if (::SetWindowRgn(hWnd, m_hExceptRgn, FALSE) == 0) {
        ::DeleteObject(m_hExceptRgn);
        m_hExceptRgn = NULL;
        m_regionSet = false;
        m_savedRgn.DeleteObject();
    }
}

void AbstractScrollBarPaintHook::removeExceptRegion(HWND hWnd)
{
    if (!m_regionSet)
        return;
    // Cleared before the window is touched, for the same reason as in setExceptRegion. The cut
    // region is just forgotten, since the system deletes it when the window gets another.
    m_regionSet = false;
    m_hExceptRgn = NULL;
    // NULL when the window had no region of its own, and setting NULL makes it unclipped again.
    HRGN hOwn = (HRGN)m_savedRgn.Detach();
    // On success the window owns hOwn; otherwise it is still ours and is deleted below.
    if (hWnd != NULL && ::IsWindow(hWnd) && ::SetWindowRgn(hWnd, hOwn, FALSE) != 0)
        return;
    if (hOwn != NULL)
        ::DeleteObject(hOwn);
}

// Ends all open sections at once when the window is destroyed or unhooked. Closes that come later
// find the count at 0 and do nothing.
void AbstractScrollBarPaintHook::releaseRegion()
{
    if (m_exceptCount == 0)
        return;
    m_exceptCount = 0;
    removeExceptRegion(HandleOf(m_hookedWnd));
}

LRESULT AbstractScrollBarPaintHook::defaultExcepted(bool repaint)
{
    // Kept in a local because the window may be unhooked during Default, while the section still
    // has to be closed on the same handle.
    HWND hWnd = HandleOf(m_hookedWnd);
    ExceptScrollBarArea(hWnd, TRUE);
    LRESULT result = Default();
    // The message may have led to the deletion of this hook; from there on no member may be used,
    // not even to close the section.
    if (!isLive(this))
        return result;
    ExceptScrollBarArea(hWnd, FALSE);
    if (repaint)
        PaintScrollBars(true);
    return result;
}

LRESULT AbstractScrollBarPaintHook::defaultWithLParam(LPARAM lParam)
{
    // Default takes no arguments and works on the thread's current message, so a changed parameter
    // has to be written there. The old value is put back for code further up that still reads it.
    MSG& current = AfxGetThreadState()->m_lastSentMsg;
    const LPARAM saved = current.lParam;
    current.lParam = lParam;
    LRESULT result = Default();
    current.lParam = saved;
    return result;
}

// ---- painting

bool AbstractScrollBarPaintHook::isDisabled()
{
    return !IsHooked() || (LookFlagsOf(*m_hookedWnd, false, false) & LOOK_FLAG_DISABLED) != 0;
}

void AbstractScrollBarPaintHook::PaintScrollBars(bool onlyPressedBar)
{
    if (!IsHooked())
        return;
    DWORD style = (DWORD)::GetWindowLongW(m_hookedWnd->m_hWnd, GWL_STYLE);
    // While a part is pressed, the other bar is dropped from this local copy of the style. The
    // corner needs both bits and so drops out too.
    if (onlyPressedBar && m_pressedPart != 0) {
        if (m_pressedPart & PART_VERTICAL)
            style &= ~WS_HSCROLL;
        if (m_pressedPart & PART_HORIZONTAL)
            style &= ~WS_VSCROLL;
    }
    int what = 0;
    if (style & WS_VSCROLL)
        what |= PAINT_VERTICAL;
    if (style & WS_HSCROLL)
        what |= PAINT_HORIZONTAL;
    if ((style & (WS_VSCROLL | WS_HSCROLL)) == (WS_VSCROLL | WS_HSCROLL))
        what |= PAINT_CORNER;
    paintUnclipped(what);
}

void AbstractScrollBarPaintHook::PaintVScrollBar()
{
    paintUnclipped(PAINT_VERTICAL);
}

void AbstractScrollBarPaintHook::PaintHScrollBar()
{
    paintUnclipped(PAINT_HORIZONTAL);
}

void AbstractScrollBarPaintHook::PaintScrollBarCorner()
{
    paintUnclipped(PAINT_CORNER);
}

void AbstractScrollBarPaintHook::paintUnclipped(int what)
{
    // m_painting stops re-entry: lifting and setting the region below sends messages whose
    // handlers ask for painting again.
    if (what == 0 || !IsHooked() || m_painting || m_painter == NULL)
        return;
    HWND hWnd = m_hookedWnd->m_hWnd;
    if (!::IsWindow(hWnd) || !::IsWindowVisible(hWnd))
        return;
    m_painting = true;
    // A section's region clips the window DC as well: it is lifted for the
    // moment of painting (nothing else runs meanwhile) and then set again.
    const bool lifted = m_regionSet;
    if (lifted)
        removeExceptRegion(hWnd);
    // Checked again, since changing the region may have let a handler unhook the window.
    if (IsHooked()) {
        if (what & PAINT_VERTICAL)
            paintBar(true);
        if (what & PAINT_HORIZONTAL)
            paintBar(false);
        if (what & PAINT_CORNER)
            paintCorner();
    }
    // Set again only if a section is still open; releaseRegion may have ended it in the meantime.
    if (lifted && m_exceptCount > 0)
        setExceptRegion(hWnd);
    m_painting = false;
}

void AbstractScrollBarPaintHook::paintBar(bool vertical)
{
    const CRect rect = vertical ? GetVScrollBarRect() : GetHScrollBarRect();
    if (rect.IsRectEmpty())
        return;
    CWindowDC dc(m_hookedWnd);
    MemberPaint<AbstractScrollBarPaintHook> picture(
        *this, vertical ? &AbstractScrollBarPaintHook::drawVerticalBar : &AbstractScrollBarPaintHook::drawHorizontalBar);
    DrawBuffered(dc, rect, &picture);
}

void AbstractScrollBarPaintHook::drawVerticalBar(CDC& dc, const CRect& bar)
{
    CRect rect(bar);
    // The shaft covers the whole bar, so it has to come first, with the buttons and then the thumb
    // over it.
    drawScrollBarShaft(dc, rect, 0);
    DrawButtons(&dc, rect, 0);
    DrawThumb(&dc, rect, 0);
}

void AbstractScrollBarPaintHook::drawHorizontalBar(CDC& dc, const CRect& bar)
{
    CRect rect(bar);
    drawScrollBarShaft(dc, rect, 1);
    DrawButtons(&dc, rect, 1);
    DrawThumb(&dc, rect, 1);
}

// Draws the bars into a DC supplied by the caller, for WM_PRINT. Unlike paintUnclipped it neither
// needs a visible window nor touches the region, because the window's clipping does not apply to
// that DC.
void AbstractScrollBarPaintHook::printScrollBars(CDC& dc)
{
    if (!IsHooked() || m_painter == NULL || !::IsWindow(m_hookedWnd->m_hWnd))
        return;
    const DWORD style = (DWORD)::GetWindowLongW(m_hookedWnd->m_hWnd, GWL_STYLE);
    const CRect vertical = GetVScrollBarRect(), horizontal = GetHScrollBarRect();
    if ((style & WS_VSCROLL) && !vertical.IsRectEmpty()) {
        MemberPaint<AbstractScrollBarPaintHook> picture(*this, &AbstractScrollBarPaintHook::drawVerticalBar);
        DrawBuffered(dc, vertical, &picture);
    }
    if ((style & WS_HSCROLL) && !horizontal.IsRectEmpty()) {
        MemberPaint<AbstractScrollBarPaintHook> picture(*this, &AbstractScrollBarPaintHook::drawHorizontalBar);
        DrawBuffered(dc, horizontal, &picture);
    }
    if (!vertical.IsRectEmpty() && !horizontal.IsRectEmpty()) {
        // The host's DC keeps its colours.
        const int saved = dc.SaveDC();
        drawScrollBarCorner(dc, CRect(vertical.left, horizontal.top, vertical.right, horizontal.bottom));
        dc.RestoreDC(saved);
    }
}

void AbstractScrollBarPaintHook::paintCorner()
{
    CRect vertical, horizontal;
    if (!scrollBarScreenRects(m_hookedWnd->m_hWnd, vertical, horizontal) || vertical.IsRectEmpty() ||
        horizontal.IsRectEmpty())
        return;
    CRect corner(vertical.left, horizontal.top, vertical.right, horizontal.bottom);
    ScreenToWindow(&corner);
    CWindowDC dc(m_hookedWnd);
    drawScrollBarCorner(dc, corner);
}

void AbstractScrollBarPaintHook::DrawButtons(CDC* pDC, CRect& bar, UINT nBar)
{
    if (pDC == NULL || m_painter == NULL)
        return;
    CRect first, second;
    GetButtonRect(bar, first, second, nBar);
    const bool disabled = isDisabled();
    if (nBar == 1) {
        m_painter->DrawLeftButton(*pDC, first, disabled, m_pressedPart == PART_LEFT, hotOn(m_firstButtonHot, 1));
        m_painter->DrawRightButton(*pDC, second, disabled, m_pressedPart == PART_RIGHT,
                                   hotOn(m_secondButtonHot, 1));
    } else {
        // Each nBar other than 1 is treated as vertical here, so the rectangles are taken again
        // for bar 0.
        GetButtonRect(bar, first, second, 0);
        m_painter->DrawUpButton(*pDC, first, disabled, m_pressedPart == PART_UP, hotOn(m_firstButtonHot, 0));
        m_painter->DrawDownButton(*pDC, second, disabled, m_pressedPart == PART_DOWN, hotOn(m_secondButtonHot, 0));
    }
}

void AbstractScrollBarPaintHook::DrawThumb(CDC* pDC, CRect& bar, UINT nBar)
{
    if (pDC == NULL || m_painter == NULL)
        return;
    CRect thumb;
    GetThumbRect(bar, thumb, nBar);
    // Empty when the content fits its page; the bar then shows just shaft and buttons.
    if (thumb.IsRectEmpty())
        return;
    const bool disabled = isDisabled();
    if (nBar == 0)
        m_painter->DrawVerticalThumb(*pDC, thumb, disabled, m_pressedPart == PART_VTHUMB, hotOn(m_thumbHot, 0));
    else
        m_painter->DrawHorizontalThumb(*pDC, thumb, disabled, m_pressedPart == PART_HTHUMB, hotOn(m_thumbHot, 1));
}

void AbstractScrollBarPaintHook::drawScrollBarShaft(CDC& dc, const CRect& rect, UINT nBar)
{
    if (m_painter == NULL)
        return;
    if (nBar == 0)
        m_painter->DrawVerticalShaft(dc, rect, isDisabled());
    else
        m_painter->DrawHorizontalShaft(dc, rect, isDisabled());
}

void AbstractScrollBarPaintHook::drawScrollBarCorner(CDC& dc, const CRect& rect)
{
    if (m_painter != NULL)
        m_painter->DrawScrollBarCorner(dc, rect, isDisabled());
}

// ---- message dispatch

LRESULT AbstractScrollBarPaintHook::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == TrackRepaintMessage()) {
        // Posted during a tracking that ended before it was retrieved.
        s_repaintPosted = false;
        return 0;
    }
    switch (message) {
    case WM_DESTROY:
        // Done while the handle is still valid; the message then goes on to the class's own
        // function.
        releaseRegion();
        if (m_parentHook != NULL)
            m_parentHook->HookParent(NULL, this);
        break;
    case WM_SIZE:
        return OnSize((UINT)wParam, lParam);
    // Enabling changes the look of the bars, and keys and the wheel can scroll, so the bars are
    // repainted after the default processing.
    case WM_ENABLE:
    case WM_KEYDOWN:
    case WM_MOUSEWHEEL:
        return OnDefaultPaint();
    case WM_NCPAINT:
        return OnNcPaint((HRGN)wParam);
    case WM_NCMOUSEMOVE:
        OnNcMouseMove((UINT)wParam, PointFromParam(lParam));
        // The platform hot-tracks its own bar on these moves.
        return classProcedureExcepted(message, wParam, lParam);
    case WM_PRINT: {
        // The platform prints its own bars with the frame: the skinned ones
        // go over them in the printed picture too.
        // The control may leave its clipping in the DC.
        HDC hDC = (HDC)wParam;
        // SaveDC returns 0 on failure, and 0 is also used for a missing DC, so one test decides
        // whether there is anything to restore.
        const int saved = hDC != NULL ? ::SaveDC(hDC) : 0;
        LRESULT result = (this->*m_windowProcFor)(message, wParam, lParam);
        if (saved != 0)
            ::RestoreDC(hDC, saved);
        // The bars belong to the frame, so they are added only when the caller asked for the
        // nonclient area.
        if (isLive(this) && (lParam & PRF_NONCLIENT) != 0 && hDC != NULL)
            printScrollBars(*CDC::FromHandle(hDC));
        return result;
    }
    // The second press of a fast double click arrives as its own message and has to scroll like
    // the first.
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
        return OnNcLButtonDown((UINT)wParam, PointFromParam(lParam));
    case WM_NCLBUTTONUP:
        return OnNcLButtonUp((UINT)wParam, PointFromParam(lParam));
    case WM_SYSCOMMAND:
        return OnSysCommand((UINT)wParam, lParam);
    case WM_HSCROLL:
        return OnHScroll(LOWORD(wParam), HIWORD(wParam), (HWND)lParam);
    case WM_VSCROLL:
        return OnVScroll(LOWORD(wParam), HIWORD(wParam), (HWND)lParam);
    case WM_NCMOUSELEAVE:
        OnNcMouseLeave();
        return classProcedureExcepted(message, wParam, lParam);
    default:
        break;
    }
    return (this->*m_windowProcFor)(message, wParam, lParam);
}

// Like defaultExcepted, but it runs the function chosen for the window's class and leaves the
// repainting to the caller.
LRESULT AbstractScrollBarPaintHook::classProcedureExcepted(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!IsHooked())
        return 0;
    HWND hWnd = m_hookedWnd->m_hWnd;
    ExceptScrollBarArea(hWnd, TRUE);
    LRESULT result = (this->*m_windowProcFor)(message, wParam, lParam);
    if (isLive(this))
        ExceptScrollBarArea(hWnd, FALSE);
    return result;
}

LRESULT AbstractScrollBarPaintHook::WindowProcForDefault(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A window of its own class (a dialog, a host's view) sets its scroll
    // information itself, mostly while it handles a command, a notification
    // or a timer; the platform redraws its bar right away.
    switch (message) {
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_TIMER:
        return defaultExcepted(true);
    default:
        return CSubclassWnd::WindowProc(message, wParam, lParam);
    }
}

LRESULT AbstractScrollBarPaintHook::WindowProcForEdit(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (EditMayScroll(message, wParam))
        return OnDefaultPaint();
    return CSubclassWnd::WindowProc(message, wParam, lParam);
}

LRESULT AbstractScrollBarPaintHook::WindowProcForListBox(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
    case WM_WINDOWPOSCHANGING:
    case WM_CTLCOLORLISTBOX:
    case WM_PRINT:
    case LB_INTERNAL_1AE:
        return OnDefaultPaint();
    case WM_MOUSEMOVE:
        // Dragging the selection past the edge scrolls the list; moves without the button are
        // passed on without a repaint.
        if (wParam & MK_LBUTTON)
            return OnDefaultPaint();
        break;
    default:
        break;
    }
    return CSubclassWnd::WindowProc(message, wParam, lParam);
}

LRESULT AbstractScrollBarPaintHook::WindowProcForListView(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A new item can make a bar appear or shorten its thumb, which the platform draws at once.
    if (message == LVM_INSERTITEMW)
        return defaultExcepted(true);
    return CSubclassWnd::WindowProc(message, wParam, lParam);
}

LRESULT AbstractScrollBarPaintHook::WindowProcForTreeView(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The tree view brings its bars up to date while it paints (after an
    // insertion, an expansion, a colour change), and the platform draws
    // them at once.
    if (message == TV_INTERNAL_2100 || message == WM_PAINT)
        return OnDefaultPaint();
    return CSubclassWnd::WindowProc(message, wParam, lParam);
}

// ---- handlers

LRESULT AbstractScrollBarPaintHook::OnDefaultPaint()
{
    return defaultExcepted(true);
}

LRESULT AbstractScrollBarPaintHook::OnNcPaint(HRGN hRgn)
{
    if (!IsHooked())
        return Default();
    HWND hWnd = m_hookedWnd->m_hWnd;
    CRect window;
    ::GetWindowRect(hWnd, &window);

    CRgn whole;
    HRGN hUpdate = hRgn;
    // Here 1 stands for the whole frame and is not a region handle; 0 is treated the same way. A
    // region of the full window rectangle takes its place so that the bars can be subtracted.
    if ((LOWORD((ULONG_PTR)hRgn)) <= 1) {
        whole.CreateRectRgnIndirect(&window);
        hUpdate = (HRGN)whole.GetSafeHandle();
    }
    HRGN hBars = NULL;
    scrollBarRegion(hWnd, hBars);
    CRgn clip;
    clip.CreateRectRgn(0, 0, 0, 0);
    // The platform still paints borders and the rest of the frame, but not the bars. Both regions
    // are in screen coordinates, as WM_NCPAINT expects.
    clip.CombineRgn(CRgn::FromHandle(hUpdate), CRgn::FromHandle(hBars), RGN_DIFF);
    if (hBars != NULL)
        ::DeleteObject(hBars);

    MSG& current = AfxGetThreadState()->m_lastSentMsg;
    const WPARAM saved = current.wParam;
    // Default reads the message from the thread state, so the reduced region is put there. The
    // local clip owns the handle and must live until Default returns.
    current.wParam = (WPARAM)clip.GetSafeHandle();
    LRESULT result = Default();
    current.wParam = saved;
    if (!isLive(this))
        return result;
    PaintScrollBars(true);
    return result;
}

LRESULT AbstractScrollBarPaintHook::OnSize(UINT, LPARAM)
{
    if (!IsHooked())
        return Default();
    HWND hWnd = m_hookedWnd->m_hWnd;
    CRect client, oldVertical, oldHorizontal;
    ::GetClientRect(hWnd, &client);
    // Measured before the default processing, which may remove a bar; the comparison afterwards
    // shows which strip has become client area.
    scrollBarScreenRects(hWnd, oldVertical, oldHorizontal);

    LRESULT result = defaultExcepted(true);
    if (!isLive(this) || !::IsWindow(hWnd))
        return result;

    CRect vertical, horizontal;
    scrollBarScreenRects(hWnd, vertical, horizontal);
    // A bar that vanished leaves its skinned pixels behind. If the client area ran from 0 to 283
    // and the bar from 283 to 300, the strip 283 to 300 is now client area and must be repainted.
    if (!oldVertical.IsRectEmpty() && vertical.IsRectEmpty()) {
        ::ScreenToClient(hWnd, (LPPOINT)&oldVertical.left);
        ::ScreenToClient(hWnd, (LPPOINT)&oldVertical.right);
        if (::GetWindowLongW(hWnd, GWL_EXSTYLE) & WS_EX_LEFTSCROLLBAR) {
            // The old bar's pixels stay where it was, at the left of the
            // grown client area; a platform that keeps the client content
            // at the left leaves the new strip at the right to repaint.
            ::InvalidateRect(hWnd, &oldVertical, TRUE);
            // client still holds the size from before the change. With an old width of 283 the
            // left strip 0 to 17 moves to 283 to 300, the new strip at the right.
            oldVertical.OffsetRect(client.Width(), 0);
        }
        ::InvalidateRect(hWnd, &oldVertical, TRUE);
    }
    if (!oldHorizontal.IsRectEmpty() && horizontal.IsRectEmpty()) {
        ::ScreenToClient(hWnd, (LPPOINT)&oldHorizontal.left);
        ::ScreenToClient(hWnd, (LPPOINT)&oldHorizontal.right);
        ::InvalidateRect(hWnd, &oldHorizontal, TRUE);
    }
    return result;
}

CPoint AbstractScrollBarPaintHook::pressPointFor(int part, CPoint point)
{
    // The drawn thumb follows its own geometry; the platform tracks the
    // press with its own. A press on the drawn thumb must drag, one on the
    // drawn shaft must page, so the point moves to the nearest pixel of the
    // platform's part of the same kind.
    const bool vertical = (part & PART_VERTICAL) != 0 || (part == PART_NONE && OnNcHitTest(point) == HTVSCROLL);
    if (part == PART_NONE && !vertical && OnNcHitTest(point) != HTHSCROLL)
        return point;
    if (part & PART_BUTTON)
        return point;
    SCROLLBARINFO sbi;
    memset(&sbi, 0, sizeof(sbi));
    sbi.cbSize = sizeof(sbi);
    // Gives the platform's own thumb, which can differ from the drawn one in length and place.
    // Without it the point stays as it is.
    if (!::GetScrollBarInfo(m_hookedWnd->m_hWnd, vertical ? OBJID_VSCROLL : OBJID_HSCROLL, &sbi))
        return point;
    const int base = vertical ? sbi.rcScrollBar.top : sbi.rcScrollBar.left;
    const int thumbStart = base + sbi.xyThumbTop;
    const int thumbEnd = base + sbi.xyThumbBottom;    // first pixel after the thumb
    // The platform shows no thumb, so there is nothing to align with.
    if (thumbEnd <= thumbStart)
        return point;
    // A reference to the coordinate along the bar, so the code below serves both directions and
    // changes the point that is returned.
    LONG& along = vertical ? point.y : point.x;
    if (part & PART_THUMB) {
        // With the platform's thumb at 50 to 70, a press at 45 on the drawn thumb becomes 50 and
        // one at 72 becomes 69.
        if (along < thumbStart)
            along = thumbStart;
        else if (along >= thumbEnd)
            along = thumbEnd - 1;
        return point;
    }
    // The drawn shaft: page toward the side of the drawn thumb the point is on.
    if (along < thumbStart || along >= thumbEnd)
        return point;
    // Here the point lies on the drawn shaft but inside the platform's thumb, where it would start
    // a drag. The side of the drawn thumb it is on decides the direction of paging.
    const CRect bar = vertical ? GetVScrollBarRect() : GetHScrollBarRect();
    CRect thumb;
    GetThumbRect(bar, thumb, vertical ? 0 : 1);
    CPoint windowPoint(point);
    // The thumb rectangle was computed in window coordinates, so the point has to be converted
    // before the two are compared.
    ScreenToWindow(&windowPoint);
    const int drawnStart = vertical ? thumb.top : thumb.left;
    const int windowAlong = vertical ? windowPoint.y : windowPoint.x;
    const int lineButton = sbi.dxyLineButton;
    if (windowAlong < drawnStart) {
        // Moves just before the platform's thumb, but only if shaft is left there. With a 17-pixel
        // button and the thumb directly behind it, the pixel would fall on the button and scroll
        // by a line instead.
        if (thumbStart - 1 >= base + lineButton)
            along = thumbStart - 1;
    } else {
        const int shaftEnd = (vertical ? sbi.rcScrollBar.bottom : sbi.rcScrollBar.right) - lineButton;
        // The same at the other side: thumbEnd is the first pixel after the thumb and has to lie
        // before the second button.
        if (thumbEnd < shaftEnd)
            along = thumbEnd;
    }
    return point;
}

LRESULT AbstractScrollBarPaintHook::OnNcLButtonDown(UINT nHitTest, CPoint point)
{
    // Stays set during the whole press, because the painting reads it for the pressed look, the
    // dragged position and the choice of the bar.
    m_pressedPart = (int)OnSBHitTest(point);
    if (!IsHooked() || (nHitTest != HTVSCROLL && nHitTest != HTHSCROLL)) {
        LRESULT result = Default();
        if (isLive(this))
            m_pressedPart = 0;
        return result;
    }
    HWND hWnd = m_hookedWnd->m_hWnd;
    // The whole bar area leaves the window's region for the press: whatever
    // the platform's tracking draws there is clipped away, and the skinned
    // bars are painted with the region lifted for that moment.
    ExceptScrollBarArea(hWnd, TRUE);
    // Shows the pressed part at once, before the platform's tracking takes over.
    PaintScrollBars(false);
    const CPoint pressPoint = pressPointFor(m_pressedPart, point);
    // Returns when the tracking is over; on the way the platform sends the WM_SYSCOMMAND that
    // OnSysCommand handles.
    LRESULT result = defaultWithLParam(MAKELPARAM(pressPoint.x, pressPoint.y));
    if (!isLive(this))
        return result;
    ExceptScrollBarArea(hWnd, FALSE);
    // Cleared before the repaint, so that the bars are drawn released and the thumb goes back to
    // nPos.
    m_pressedPart = 0;
    PaintScrollBars(false);
    return result;
}

LRESULT AbstractScrollBarPaintHook::OnNcLButtonUp(UINT nHitTest, CPoint)
{
    m_pressedPart = 0;
    LRESULT result = defaultExcepted(false);
    if (!isLive(this))
        return result;
    if (nHitTest == HTHSCROLL)
        PaintHScrollBar();
    else if (nHitTest == HTVSCROLL)
        PaintVScrollBar();
    return result;
}

LRESULT AbstractScrollBarPaintHook::OnSysCommand(UINT nID, LPARAM)
{
    LRESULT result = 0;
    if (nID == SC_VSCROLL_HIT || nID == SC_HSCROLL_HIT || nID == SC_HSCROLL_HIT_ALT) {
        // A tracking started while another is in progress shares its
        // thread hook and gives it back afterwards.
        AbstractScrollBarPaintHook* pPreviousHook = s_activeHook;
        HWND hPreviousWnd = s_hTrackedWnd;
        // Only the outermost tracking installs the thread hook, and the same call removes it; an
        // inner one borrows it.
        const bool installed = s_hTrackHook == NULL;
        s_activeHook = this;
        s_hTrackedWnd = HandleOf(m_hookedWnd);
        if (installed) {
            HOOKPROC proc = (m_pressedPart & PART_THUMB) ? &AbstractScrollBarPaintHook::thumbTrackHookProc
                                                         : &AbstractScrollBarPaintHook::buttonTrackHookProc;
            s_hTrackHook = ::SetWindowsHookExW(WH_GETMESSAGE, proc, GetLibraryModuleHandle(),
                                               ::GetCurrentThreadId());
        }
        // Runs the platform's modal tracking loop and returns when the button is released or the
        // tracking is cancelled.
        result = Default();
        if (installed && s_hTrackHook != NULL) {
            ::UnhookWindowsHookEx(s_hTrackHook);
            s_hTrackHook = NULL;
        }
        // Gives an outer tracking its hook and window back, or NULL when there was none.
        s_activeHook = pPreviousHook;
        s_hTrackedWnd = hPreviousWnd;
        // A repaint message may still be in the queue; WindowProc discards it. With the flag left
        // set, the next tracking could not post its own.
        if (installed)
            s_repaintPosted = false;
    } else {
        result = Default();
    }
    if (!isLive(this))
        return result;
    m_pressedPart = 0;
    PaintScrollBars(false);
    return result;
}

LRESULT AbstractScrollBarPaintHook::OnVScroll(UINT, UINT, HWND)
{
    // The control scrolls and sets its scroll information, which redraws
    // the platform's bar: the bar area stays cut out meanwhile, whether or
    // not the request can move the position.
    return defaultExcepted(true);
}

LRESULT AbstractScrollBarPaintHook::OnHScroll(UINT, UINT, HWND)
{
    return defaultExcepted(true);
}

void AbstractScrollBarPaintHook::OnNcMouseMove(UINT, CPoint point)
{
    if (!IsHooked())
        return;
    m_leaveTracker.Start(*m_hookedWnd);

    const int part = (int)OnSBHitTest(point);
    bool* pFlag = NULL;
    if (part == PART_UP || part == PART_LEFT)
        pFlag = &m_firstButtonHot;
    else if (part == PART_DOWN || part == PART_RIGHT)
        pFlag = &m_secondButtonHot;
    else if (part == PART_VTHUMB || part == PART_HTHUMB)
        pFlag = &m_thumbHot;
    if (pFlag != NULL) {
        const int bar = part & (PART_VERTICAL | PART_HORIZONTAL);
        // Nothing changed, so the many moves within one part do not repaint the bar each time.
        if (*pFlag && m_hotBar == bar)
            return;
        // Moving from one bar to the other clears the hot part of the first.
        const bool otherBar = m_hotBar != 0 && m_hotBar != bar;
        resetHot();
        *pFlag = true;
        m_hotBar = bar;
        if (otherBar)
            PaintScrollBars(false);
        else if (part & PART_VERTICAL)
            PaintVScrollBar();
        else
            PaintHScrollBar();
        return;
    }
    // The shaft counts as PART_NONE too, so moving from the thumb to the shaft clears the hot
    // look.
    if (part == PART_NONE) {
        resetHot();
        PaintScrollBars(false);
    }
}

void AbstractScrollBarPaintHook::OnNcMouseLeave()
{
    m_leaveTracker.Left();
    resetHot();
    PaintScrollBars(false);
}

LRESULT AbstractScrollBarPaintHook::OnLButtonDown(UINT, CPoint)
{
    // The nonclient handler works in screen coordinates, so the cursor position is used and the
    // parameters are ignored.
    CPoint cursor;
    ::GetCursorPos(&cursor);
    return OnNcLButtonDown((UINT)OnNcHitTest(cursor), cursor);
}

LRESULT AbstractScrollBarPaintHook::OnLButtonUp(UINT, CPoint)
{
    CPoint cursor;
    ::GetCursorPos(&cursor);
    // Asked before the default processing, which may scroll or change the layout under the cursor.
    const LRESULT hit = OnNcHitTest(cursor);
    m_pressedPart = 0;
    LRESULT result = defaultExcepted(false);
    if (!isLive(this))
        return result;
    if (hit == HTHSCROLL)
        PaintHScrollBar();
    else if (hit == HTVSCROLL)
        PaintVScrollBar();
    return result;
}

// ---- the thread message hook of a tracking

bool AbstractScrollBarPaintHook::IsTrackHookInstalled()
{
    return s_hTrackHook != NULL;
}

// One round: a mouse move is retrieved and a repaint message posted; the loop handles the move and
// draws into the clipped area; the next retrieval finds the repaint message and paints the skinned
// bar. s_activeHook is NULL if the hook was destroyed meanwhile, and then nothing is painted.
LRESULT AbstractScrollBarPaintHook::trackHook(int nCode, WPARAM wParam, LPARAM lParam)
{
    // With PM_NOREMOVE the same message would be seen again when it is really taken, so such a
    // peek is ignored.
    if (nCode == HC_ACTION && wParam == PM_REMOVE && lParam != 0 && s_activeHook != NULL) {
        MSG* pMsg = reinterpret_cast<MSG*>(lParam);
        if (pMsg->message == TrackRepaintMessage()) {
            s_repaintPosted = false;
            // Turned into WM_NULL, so the platform's loop receives a message without meaning.
            pMsg->message = WM_NULL;
            // In a nested tracking the message may have been posted for the other window; then it
            // is used up without painting.
            if (pMsg->hwnd == s_hTrackedWnd)
                s_activeHook->PaintScrollBars(true);
        } else if (pMsg->hwnd == s_hTrackedWnd && !s_repaintPosted) {
            // The loop is about to handle a move, a timer tick or the
            // release, and may redraw the bar (clipped away): the skinned
            // bar follows once it has.
            if (::PostMessageW(s_hTrackedWnd, TrackRepaintMessage(), 0, 0))
                s_repaintPosted = true;
        }
    }
    return s_hTrackHook != NULL ? ::CallNextHookEx(s_hTrackHook, nCode, wParam, lParam) : 0;
}

LRESULT CALLBACK AbstractScrollBarPaintHook::thumbTrackHookProc(int nCode, WPARAM wParam, LPARAM lParam)
{
    return trackHook(nCode, wParam, lParam);
}

LRESULT CALLBACK AbstractScrollBarPaintHook::buttonTrackHookProc(int nCode, WPARAM wParam, LPARAM lParam)
{
    return trackHook(nCode, wParam, lParam);
}
