// The storm's actions, chosen by weight from the seeded generator.
#include "Storm.h"

#include <commctrl.h>

namespace stress {

namespace {

// Dispatches what the thread's queue holds (posted messages, paints).
void Pump()
{
    MSG msg;
    // The limit of 64 keeps a window that posts or repaints without end from holding up the storm.
    for (int i = 0; i < 64 && ::PeekMessageW(&msg, NULL, 0, 0, PM_REMOVE); ++i) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
}

const UINT kKeys[] = {VK_SPACE, VK_RETURN, VK_TAB, VK_ESCAPE, VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN,
                      VK_HOME, VK_END, VK_ADD, VK_SUBTRACT, 'A', 'Z', '1', VK_F1};
// Timer identifiers a window may see without having set them: the
// library's caption and combo timers among them.
const UINT_PTR kTimers[] = {1, 2, 3, 100, 1122, 1123, 1124, 2219, 2220, 0xFFFF};
// Non-client codes a mouse move may report.
const int kHitCodes[] = {HTNOWHERE, HTCLIENT, HTCAPTION, HTSYSMENU, HTMENU, HTMINBUTTON, HTMAXBUTTON,
                         HTLEFT, HTRIGHT, HTTOP, HTBOTTOMRIGHT, HTBORDER, HTCLOSE, HTHELP, HTERROR};
// Codes a press may name without starting one of the platform's own modal
// tracking loops (moving, sizing, menus) that would wait for real input.
const int kPressCodes[] = {HTNOWHERE, HTCLIENT, HTMINBUTTON, HTMAXBUTTON, HTCLOSE, HTHELP};
// Caption uses these for the non-client button release as well as for the double click.
const int kDoubleClickCodes[] = {HTNOWHERE, HTCLIENT, HTCAPTION, HTCLOSE, HTMAXBUTTON};

// Ends the context menu that a right click may open (an edit's): its loop
// would wait for real input.
void CALLBACK EndMenus(HWND, UINT, UINT_PTR, DWORD)
{
    ::EndMenu();
}

// Taking the array by reference lets the compiler deduce N, so the bounds follow the table when
// entries are added.
template <class T, size_t N>
T Pick(std::mt19937& rng, const T (&values)[N])
{
    return values[std::uniform_int_distribution<size_t>(0, N - 1)(rng)];
}

}  // namespace

// Every random choice draws from m_rng, so a seed repeats a storm only while the draws come in the
// same order. Adding or removing one draw shifts all that follow.
Storm::Storm(unsigned seed, unsigned families, DWORD buttonStyle)
    : m_rng(seed), m_families(families), m_buttonStyle(buttonStyle)
{
    // A negative height asks for a character height of 11 pixels, not a cell height.
    m_font.CreateFontW(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"Tahoma");
    // Created only to be deleted on the next line: the stale handle value is kept so that Settings
    // can hand a control a font that no longer exists.
    m_deletedFont = ::CreateFontW(-13, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, 0, L"Tahoma");
    ::DeleteObject(m_deletedFont);
    m_icon = ::LoadIconW(NULL, (LPCWSTR)IDI_INFORMATION);
}

// Nothing to free by hand: m_font releases its own font, m_deletedFont is already gone, and the
// system's shared icon must not be destroyed.
Storm::~Storm()
{
}

// Both ends are included, and the distribution requires that lo is not above hi.
int Storm::Uniform(int lo, int hi)
{
    return std::uniform_int_distribution<int>(lo, hi)(m_rng);
}

// Draws 1 to 100, so 0 never succeeds, 100 always does, and 30 succeeds for 30 of the 100 values.
bool Storm::Chance(int percent)
{
    return Uniform(1, 100) <= percent;
}

CPoint Storm::ClientPoint(HWND target)
{
    CRect rc;
    ::GetClientRect(target, &rc);
    // Reaches 20 pixels past each edge, so some points miss the window: a client width of 100
    // gives x from -20 to 120.
    return CPoint(Uniform(-20, rc.right + 20), Uniform(-20, rc.bottom + 20));
}

CString Storm::Text()
{
    switch (Uniform(0, 5)) {
    case 0: return CString();
    case 1: return CString(L"&OK");
    case 2: return CString(L"Two\r\nlines & an ampersand");
    case 3: return CString(L'W', Uniform(100, 2000));          // very long
    // Japanese and Greek letters as escapes, so that the text does not depend on the encoding of
    // the source file.
    case 4: return CString(L"\x65E5\x672C\x8A9E \x0395\x03BB\x03BB");
    default: return CString(L"Caption");
    }
}

void Storm::Step(HWND target, HWND host)
{
    // An earlier action may have destroyed the window, for instance through a close code.
    if (!::IsWindow(target))
        return;
    // One roll from 0 to 99 picks the action. Below 75 the split is the same for every target;
    // above it the family flags decide, and the first matching branch wins. A roll of 80 goes to
    // Button with STORM_BUTTON but to Edit with only STORM_EDIT, where 85 would go to ScrollBars.
    // With STORM_CAPTION alone, all rolls from 75 to 99 reach Caption. What no branch claims
    // becomes more painting.
    int family = Uniform(0, 99);
    if (family < 30)
        Mouse(target);
    else if (family < 42)
        Keys(target);
    else if (family < 60)
        Settings(target, host);
    else if (family < 75)
        Painting(target);
    else if (family < 88 && (m_families & STORM_BUTTON))
        Button(target);
    else if (family < 88 && (m_families & (STORM_PROGRESS | STORM_SLIDER | STORM_SPIN)))
        Range(target, host);
    else if (family < 82 && (m_families & STORM_EDIT))
        Edit(target);
    else if (family < 88 && (m_families & STORM_EDIT))
        ScrollBars(target);
    else if (m_families & STORM_CAPTION)
        Caption(target);
    else
        Painting(target);
    // Takes out the releases queued by the mouse actions, and pending paints, before the next
    // action begins.
    Pump();
}

void Storm::Mouse(HWND target)
{
    CPoint pt = ClientPoint(target);
    LPARAM at = MAKELPARAM(pt.x, pt.y);
    switch (Uniform(0, 9)) {
    case 0: case 1: case 2:
        ::SendMessageW(target, WM_MOUSEMOVE, Chance(20) ? MK_LBUTTON : 0, at);
        break;
    case 3:
        // A press the platform may track in a loop of its own (a size grip
        // sizes its parent) finds its release already queued.
        ::PostMessageW(target, WM_LBUTTONUP, 0, at);
        ::SendMessageW(target, WM_LBUTTONDOWN, MK_LBUTTON, at);
        // One press in five gets no sent release; the queued one is then left to a tracking loop
        // or to Pump.
        if (Chance(80))
            ::SendMessageW(target, WM_LBUTTONUP, 0, MAKELPARAM(pt.x + Uniform(-5, 5), pt.y));
        break;
    // A release with no press before it in this action.
    case 4:
        ::SendMessageW(target, WM_LBUTTONUP, 0, at);
        break;
    // The double click comes without the first click that real input would deliver, and two
    // releases follow it, one queued and one sent.
    case 5:
        ::PostMessageW(target, WM_LBUTTONUP, 0, at);
        ::SendMessageW(target, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
        ::SendMessageW(target, WM_LBUTTONUP, 0, at);
        break;
    case 6: {
        // With no window given, the system picks the timer's identifier, and KillTimer needs that
        // returned value. If a menu opens, its own message loop dispatches the timer after about
        // 20 ms and EndMenus closes it; if none opens, the timer is removed right after the
        // clicks.
        UINT_PTR timer = ::SetTimer(NULL, 0, 20, &EndMenus);
        ::SendMessageW(target, WM_RBUTTONDOWN, MK_RBUTTON, at);
        ::SendMessageW(target, WM_RBUTTONUP, 0, at);
        ::KillTimer(NULL, timer);
        break;
    }
    case 7:
        ::SendMessageW(target, WM_MOUSELEAVE, 0, 0);
        break;
    case 8:
        ::SendMessageW(target, WM_MOUSEHOVER, 0, at);
        break;
    default: {
        // WM_NCHITTEST carries screen coordinates, unlike the client-area mouse messages above.
        CPoint screen = pt;
        ::ClientToScreen(target, &screen);
        ::SendMessageW(target, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y));
        ::SendMessageW(target, WM_SETCURSOR, (WPARAM)target, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        break;
    }
    }
}

void Storm::Keys(HWND target)
{
    UINT vk = Pick(m_rng, kKeys);
    switch (Uniform(0, 3)) {
    // The key-up value sets bits 30 and 31, as a real release does: the key was down before and is
    // now going up. The low word is a repeat count of 1.
    case 0:
        ::SendMessageW(target, WM_KEYDOWN, vk, 1);
        ::SendMessageW(target, WM_KEYUP, vk, 0xC0000001);
        break;
    // A key that is never released, which can leave a control in its pressed state for the steps
    // that follow.
    case 1:
        ::SendMessageW(target, WM_KEYDOWN, vk, 1);
        break;
    // A printable ASCII character with no key press before it.
    case 2:
        ::SendMessageW(target, WM_CHAR, Uniform(0x20, 0x7E), 1);
        break;
    default:
        ::SendMessageW(target, WM_GETDLGCODE, vk, 0);
        break;
    }
}

void Storm::Settings(HWND target, HWND host)
{
    switch (Uniform(0, 12)) {
    case 0:
        ::SetFocus(target);
        break;
    case 1:
        ::SetFocus(host);
        break;
    // A disabled window still gets the later steps, because sent messages bypass the input
    // filtering that disabling brings.
    case 2:
        ::EnableWindow(target, Chance(60));
        break;
    case 3: {
        // The string must outlive the call, which reads it through a pointer. One time in ten a
        // null pointer goes instead of text.
        CString text = Text();
        ::SendMessageW(target, WM_SETTEXT, 0, Chance(10) ? 0 : (LPARAM)(LPCWSTR)text);
        break;
    }
    case 4: {
        // Works out to 40% the live font, 30% none and 30% the deleted one, since the second roll
        // splits the remaining 60% in half.
        HFONT font = Chance(40) ? (HFONT)m_font.GetSafeHandle() : Chance(50) ? NULL : m_deletedFont;
        ::SendMessageW(target, WM_SETFONT, (WPARAM)font, Chance(70));
        break;
    }
    case 5: {
        int cx, cy;
        // 15% of the sizes have zero width, half of those with zero height too. The huge case
        // takes 4% of the other 85%, about 3.4% overall, which keeps costly large repaints rare.
        if (Chance(15)) {
            cx = 0;
            cy = Chance(50) ? 0 : Uniform(0, 40);
        } else if (Chance(4)) {
            cx = Uniform(1200, 2400);           // huge
            cy = Uniform(800, 1800);
        } else {
            cx = Uniform(1, 300);
            cy = Uniform(1, 120);
        }
        ::SetWindowPos(target, NULL, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        break;
    }
    // SW_SHOWNA shows the window without activating it, and a hidden target goes on receiving
    // steps.
    case 6:
        ::ShowWindow(target, Chance(70) ? SW_SHOWNA : SW_HIDE);
        break;
    // Sent directly, with no timer set here, so a control sees ticks it may not be expecting.
    case 7:
        ::SendMessageW(target, WM_TIMER, Pick(m_rng, kTimers), 0);
        break;
    case 8:
        ::SendMessageW(target, Chance(50) ? WM_CANCELMODE : WM_CAPTURECHANGED, 0, 0);
        break;
    case 9:
        ::SendMessageW(target, Chance(50) ? WM_SYSCOLORCHANGE : WM_SETTINGCHANGE, 0, 0);
        break;
    case 10: {
        // The count passed with WM_GETTEXT must match this size. Text can give up to 2000
        // characters, so the result is often cut short.
        wchar_t buffer[64];
        ::SendMessageW(target, WM_GETTEXT, 64, (LPARAM)buffer);
        ::SendMessageW(target, WM_GETTEXTLENGTH, 0, 0);
        ::SendMessageW(target, WM_GETFONT, 0, 0);
        break;
    }
    case 11:
        ::SendMessageW(target, WM_ENABLE, Chance(50), 0);     // without the state change
        break;
    // Only the messages are sent and the real focus stays put, so what the control believes can
    // differ from what GetFocus reports.
    default:
        ::SendMessageW(target, Chance(50) ? WM_SETFOCUS : WM_KILLFOCUS, (WPARAM)host, 0);
        break;
    }
}

void Storm::Painting(HWND target)
{
    switch (Uniform(0, 4)) {
    // UpdateWindow paints at once instead of leaving the paint to the queue; about 30% of these
    // repaints skip erasing the background.
    case 0: case 1:
        ::InvalidateRect(target, NULL, Chance(70));
        ::UpdateWindow(target);
        break;
    case 2:
        ::RedrawWindow(target, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN);
        break;
    case 3: {
        HDC screen = ::GetDC(NULL);
        HDC mem = ::CreateCompatibleDC(screen);
        // A new memory DC holds only a one-pixel monochrome bitmap, so a real one is selected for
        // the target to draw on. It may well be smaller than the window, which makes the drawing
        // clip.
        HBITMAP bitmap = ::CreateCompatibleBitmap(screen, 64, 32);
        // The old bitmap is selected back before the deletes, since a bitmap cannot be deleted
        // while a DC holds it.
        HGDIOBJ old = ::SelectObject(mem, bitmap);
        ::SendMessageW(target, Chance(50) ? WM_PRINTCLIENT : WM_PRINT, (WPARAM)mem,
                       PRF_CLIENT | PRF_NONCLIENT | PRF_ERASEBKGND | PRF_CHILDREN);
        ::SelectObject(mem, old);
        ::DeleteObject(bitmap);
        ::DeleteDC(mem);
        ::ReleaseDC(NULL, screen);
        break;
    }
    // A region value of 1 means that the whole frame needs painting.
    default:
        ::SendMessageW(target, WM_NCPAINT, 1, 0);
        break;
    }
}

void Storm::Button(HWND target)
{
    switch (Uniform(0, 5)) {
    // 0 to 2 are the defined check states; one time in ten the value lies outside them.
    case 0:
        ::SendMessageW(target, BM_SETCHECK, Chance(90) ? Uniform(0, 2) : Uniform(3, 1000), 0);
        break;
    case 1:
        ::SendMessageW(target, BM_SETSTATE, Uniform(0, 2), 0);
        break;
    case 2:
        ::SendMessageW(target, BM_CLICK, 0, 0);
        break;
    // Adding BS_DEFPUSHBUTTON sets the lowest bit, which can change the button's type: a
    // BS_CHECKBOX, 2, becomes 3, BS_AUTOCHECKBOX.
    case 3:
        ::SendMessageW(target, BM_SETSTYLE, m_buttonStyle | (Chance(50) ? BS_DEFPUSHBUTTON : 0), Chance(50));
        break;
    case 4:
        ::SendMessageW(target, BM_GETCHECK, 0, 0);
        ::SendMessageW(target, BM_GETSTATE, 0, 0);
        break;
    // Focus goes away while the button is held down, and nothing here clears the pressed state
    // afterwards.
    default:
        ::SendMessageW(target, WM_SETFOCUS, 0, 0);
        ::SendMessageW(target, BM_SETSTATE, 1, 0);
        ::SendMessageW(target, WM_KILLFOCUS, 0, 0);
        break;
    }
}

void Storm::Caption(HWND target)
{
    CPoint pt = ClientPoint(target);
    switch (Uniform(0, 9)) {
    case 0: case 1: {
        // Non-client mouse messages carry screen coordinates, so the client point is converted
        // first.
        CPoint screen = pt;
        ::ClientToScreen(target, &screen);
        ::SendMessageW(target, WM_NCMOUSEMOVE, Pick(m_rng, kHitCodes), MAKELPARAM(screen.x, screen.y));
        break;
    }
    case 2: {
        // A press, and the release the platform's own tracking of it waits for.
        ::PostMessageW(target, WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
        // The queued release keeps the client point, while the press needs the same point on the
        // screen.
        CPoint screen = pt;
        ::ClientToScreen(target, &screen);
        ::SendMessageW(target, WM_NCLBUTTONDOWN, Pick(m_rng, kPressCodes), MAKELPARAM(screen.x, screen.y));
        if (Chance(50))
            ::SendMessageW(target, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(pt.x + 3, pt.y));
        break;
    }
    // The position is 0 whatever the hit code says, so the two can contradict each other.
    case 3:
        ::SendMessageW(target, Chance(50) ? WM_NCLBUTTONUP : WM_NCLBUTTONDBLCLK, Pick(m_rng, kDoubleClickCodes), 0);
        break;
    // Changes how the caption is told to look without really activating or deactivating the
    // window.
    case 4:
        ::SendMessageW(target, WM_NCACTIVATE, Chance(50), 0);
        break;
    case 5:
        ::SendMessageW(target, WM_ACTIVATE, Chance(50) ? WA_ACTIVE : WA_INACTIVE, 0);
        break;
    case 6:
        ::SendMessageW(target, WM_SETICON, Chance(50) ? ICON_SMALL : ICON_BIG, Chance(60) ? (LPARAM)m_icon : 0);
        break;
    case 7: {
        // Null when the target has no menu; the popup message then carries a null handle too.
        HMENU menu = ::GetMenu(target);
        if (Chance(50))
            ::SendMessageW(target, WM_INITMENU, (WPARAM)menu, 0);
        else
            ::SendMessageW(target, WM_INITMENUPOPUP, (WPARAM)(menu ? ::GetSubMenu(menu, 0) : NULL), 0);
        break;
    }
    case 8:
        ::SendMessageW(target, WM_SETCURSOR, (WPARAM)target, MAKELPARAM(Chance(50) ? HTCAPTION : HTCLOSE,
                                                                         WM_MOUSEMOVE));
        break;
    default:
        ::SendMessageW(target, Chance(50) ? 0x00AE : WM_NCHITTEST, 0, 0);
        break;
    }
}

void Storm::Range(HWND target, HWND host)
{
    // Most ranges are small and one bound in ten is drawn far wider. Even the usual draws can
    // cross, as with lo = 10 and hi = 0, so controls also meet inverted ranges.
    int lo = Chance(10) ? Uniform(-100000, 100000) : Uniform(-10, 10);
    int hi = Chance(10) ? Uniform(-100000, 100000) : Uniform(0, 200);   // sometimes below lo
    int pos = Chance(10) ? Uniform(-1000000, 1000000) : Uniform(lo - 5, hi + 5);
    // Only the first matching family acts: a target flagged as both progress bar and slider gets
    // progress messages alone.
    if (m_families & STORM_PROGRESS) {
        switch (Uniform(0, 6)) {
        case 0: ::SendMessageW(target, PBM_SETRANGE32, lo, hi); break;
        case 1: ::SendMessageW(target, PBM_SETPOS, pos, 0); break;
        case 2: ::SendMessageW(target, PBM_DELTAPOS, Uniform(-50, 50), 0); break;
        // A step of zero or below is possible, so PBM_STEPIT can stand still or run backwards.
        case 3: ::SendMessageW(target, PBM_SETSTEP, Uniform(-20, 20), 0); break;
        case 4: ::SendMessageW(target, PBM_STEPIT, 0, 0); break;
        case 5: ::SendMessageW(target, PBM_SETBARCOLOR, 0, Chance(50) ? RGB(255, 0, 0) : CLR_DEFAULT); break;
        default: ::SendMessageW(target, PBM_GETPOS, 0, 0); break;
        }
    } else if (m_families & STORM_SLIDER) {
        switch (Uniform(0, 8)) {
        case 0: ::SendMessageW(target, TBM_SETRANGEMIN, Chance(50), lo); break;
        case 1: ::SendMessageW(target, TBM_SETRANGEMAX, Chance(50), hi); break;
        case 2: ::SendMessageW(target, TBM_SETPOS, Chance(50), pos); break;
        case 3: ::SendMessageW(target, TBM_SETTIC, 0, pos); break;
        case 4: ::SendMessageW(target, TBM_CLEARTICS, Chance(50), 0); break;
        // The start goes in the low word and the end in the high word; they are drawn separately,
        // so a start of 40 with an end of 10 can occur.
        case 5: ::SendMessageW(target, TBM_SETSEL, Chance(50), MAKELPARAM(Uniform(0, 50), Uniform(0, 200))); break;
        case 6: ::SendMessageW(target, TBM_SETPAGESIZE, 0, Uniform(-5, 50)); break;
        case 7: ::SendMessageW(target, TBM_SETTICFREQ, Uniform(-1, 30), 0); break;
        default: ::SendMessageW(target, TBM_SETTHUMBLENGTH, Uniform(0, 60), 0); break;
        }
    } else if (m_families & STORM_SPIN) {
        switch (Uniform(0, 6)) {
        case 0: ::SendMessageW(target, UDM_SETRANGE32, lo, hi); break;
        case 1: ::SendMessageW(target, UDM_SETPOS32, 0, pos); break;
        // The control accepts only 10 and 16, so most values of the second draw are ones it has to
        // refuse.
        case 2: ::SendMessageW(target, UDM_SETBASE, Chance(50) ? 10 : Uniform(0, 17), 0); break;
        case 3: {
            // The array holds two entries, and the count sent with it stays between 0 and 2, so
            // the control does not read past the end.
            UDACCEL accel[2] = {{0, (UINT)Uniform(0, 5)}, {(UINT)Uniform(0, 3), (UINT)Uniform(0, 20)}};
            ::SendMessageW(target, UDM_SETACCEL, Uniform(0, 2), (LPARAM)accel);
            break;
        }
        // A null handle takes the buddy window away.
        case 4: ::SendMessageW(target, UDM_SETBUDDY, 0, 0); break;
        case 5: ::SendMessageW(target, UDM_GETPOS32, 0, 0); break;
        default:
            ::SendMessageW(target, WM_VSCROLL, MAKEWPARAM(Uniform(0, 8), 0), (LPARAM)target);
            break;
        }
    }
    (void)host;
}

void Storm::Edit(HWND target)
{
    switch (Uniform(0, 8)) {
    // -1 as the start clears the selection and -1 as the end reaches to the end of the text; ends
    // up to 5000 can lie past it.
    case 0:
        ::SendMessageW(target, EM_SETSEL, Uniform(-1, 50), Uniform(-1, 5000));
        break;
    case 1: {
        CString text = Chance(30) ? CString(L"line\r\n") : Text();
        // Adds 40 lines of 14 characters, 560 in all, to give the edit something to scroll.
        if (Chance(30))
            for (int i = 0; i < 40; ++i)
                text += L"another line\r\n";
        ::SendMessageW(target, EM_REPLACESEL, Chance(50), (LPARAM)(LPCWSTR)text);
        break;
    }
    case 2:
        ::SendMessageW(target, EM_LINESCROLL, Uniform(-10, 10), Uniform(-40, 40));
        break;
    case 3:
        ::SendMessageW(target, EM_SCROLL, Uniform(SB_LINEUP, SB_PAGEDOWN), 0);
        break;
    case 4:
        ::SendMessageW(target, EM_SETREADONLY, Chance(30), 0);
        break;
    // 0 restores the control's default maximum. A small limit holds back later typing but does not
    // cut text already there.
    case 5:
        ::SendMessageW(target, EM_SETLIMITTEXT, Chance(50) ? 0 : Uniform(1, 100), 0);
        break;
    // The two margins can add up to 80 pixels, more than the width of a target that Settings has
    // shrunk.
    case 6:
        ::SendMessageW(target, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN,
                       MAKELPARAM(Uniform(0, 40), Uniform(0, 40)));
        break;
    case 7:
        ::SendMessageW(target, Chance(50) ? WM_UNDO : EM_EMPTYUNDOBUFFER, 0, 0);
        break;
    default:
        ::SendMessageW(target, Chance(50) ? WM_VSCROLL : WM_HSCROLL,
                       MAKEWPARAM(Uniform(SB_LINEUP, SB_ENDSCROLL), Uniform(0, 100)), 0);
        break;
    }
}

void Storm::ScrollBars(HWND target)
{
    // Kept in screen coordinates, which the non-client messages below expect.
    CRect rc;
    ::GetWindowRect(target, &rc);
    bool vertical = Chance(50);
    // A point on the bar's side of the window: the right edge for the
    // vertical bar, the bottom edge for the horizontal one.
    CPoint pt = vertical ? CPoint(rc.right - Uniform(1, 16), Uniform(rc.top, rc.bottom))
                         : CPoint(Uniform(rc.left, rc.right), rc.bottom - Uniform(1, 16));
    LPARAM at = MAKELPARAM(pt.x, pt.y);
    WPARAM code = vertical ? HTVSCROLL : HTHSCROLL;
    switch (Uniform(0, 4)) {
    case 0: case 1:
        ::SendMessageW(target, WM_NCMOUSEMOVE, code, at);
        break;
    // The release must be queued before the press is sent, because the sent press may not return
    // until that release arrives. It takes client coordinates, hence the conversion.
    case 2: {
        // The platform tracks a press on a bar in a loop of its own, until the release.
        CPoint client = pt;
        ::ScreenToClient(target, &client);
        ::PostMessageW(target, WM_LBUTTONUP, 0, MAKELPARAM(client.x, client.y));
        ::SendMessageW(target, WM_NCLBUTTONDOWN, code, at);
        break;
    }
    case 3:
        ::SendMessageW(target, WM_NCMOUSELEAVE, 0, 0);
        break;
    // With FALSE, WM_NCCALCSIZE takes a single rectangle and writes the client area back into it;
    // rc is not used again, so overwriting it does no harm.
    default:
        ::SendMessageW(target, WM_NCHITTEST, 0, at);
        ::SendMessageW(target, WM_NCCALCSIZE, FALSE, (LPARAM)&rc);
        break;
    }
}

}  // namespace stress
