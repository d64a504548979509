// Skinned dialogs of the shapes a host builds besides the ordinary captioned
// pop-up: embedded child dialogs, dialogs shown without activation, a
// VellumDialog2 resized by the program, a host that sets its own cursor, a
// dialog with only a big icon. Real windows, real messages, grabbed pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <Vlm.h>
#include "frames/VellumDialog.h"
#include "frames/VellumDialog2.h"

#include "VlmTest.h"

using vlmtest::Image;

void PrintTo(const CRect& r, std::ostream* os)
{
    *os << "{" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "}";
}

namespace {

const UINT IDD_POPUP = 101, IDD_CHILD = 102, IDD_BAND = 103, IDD_LINK = 104;
const UINT IDC_ON_BAND = 1001, IDC_ABOVE_BAND = 1002, IDC_LINK = 1003;

const COLORREF CLIENT_GREY = RGB(215, 221, 224);
const COLORREF INACTIVE_GREY = RGB(116, 122, 128);
const COLORREF BAND_LINE = RGB(129, 157, 160);
const COLORREF BLACK = RGB(0, 0, 0);
const COLORREF WHITE = RGB(255, 255, 255);

CRect R(int l, int t, int r, int b) { return CRect(l, t, r, b); }

typedef vlmtest::ActiveElsewhere OtherWindow;

// A pixel of the caption bar (left of the title text), in window coordinates.
COLORREF CaptionPixel(HWND hwnd)
{
    Image img = vlmtest::GrabWindow(hwnd);
    return img.At(::GetSystemMetrics(SM_CXDLGFRAME) + 1, ::GetSystemMetrics(SM_CYDLGFRAME) + 3);
}

CRect ChildRectIn(HWND parent, HWND child)
{
    CRect rc;
    ::GetWindowRect(child, &rc);
    ::MapWindowPoints(NULL, parent, reinterpret_cast<POINT*>(&rc), 2);
    return rc;
}

}  // namespace

// Centring applies to top-level dialogs only: a child dialog (an embedded
// page) stays at its template's place in its parent, also when the host
// asks for centring itself.
TEST(DialogShapes, ChildDialogsStayWhereTheirParentPutsThem)
{
    RECT workArea;
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0);
    const CRect work(workArea);

    VellumDialog popup(IDD_POPUP);
    ASSERT_TRUE(popup.Create(IDD_POPUP));
    CRect window;
    popup.GetWindowRect(&window);
    EXPECT_NEAR(work.CenterPoint().x, window.CenterPoint().x, 1);
    EXPECT_NEAR(work.CenterPoint().y, window.CenterPoint().y, 1);
    popup.DestroyWindow();

    HWND parent = vlmtest::CreateTestWindow(500, 400);
    ::SetWindowPos(parent, NULL, 30, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    VellumDialog child(IDD_CHILD);
    ASSERT_TRUE(child.Create(IDD_CHILD, CWnd::FromHandle(parent)));
    vlmtest::PumpMessages();
    EXPECT_EQ(CPoint(0, 0), ChildRectIn(parent, child.m_hWnd).TopLeft());
    child.MoveWindow(40, 50, 200, 100);
    child.CenterWindowInMonitor();
    EXPECT_EQ(R(40, 50, 240, 150), ChildRectIn(parent, child.m_hWnd));
    child.DestroyWindow();
    ::DestroyWindow(parent);
    vlmtest::PumpMessages();
}

// A dialog that takes no focus when it initialises (a notification or tool
// palette): it is not activated before it is shown.
class QuietDialog : public VellumDialog
{
public:
    QuietDialog() : VellumDialog(IDD_POPUP) {}

protected:
    virtual BOOL OnInitDialog()
    {
        VellumDialog::OnInitDialog();
        return FALSE;
    }
};

// A dialog shown without activation while another window is active is
// framed inactive (and the other window keeps the activation); shown with
// activation, or activated afterwards, it is framed active. Whether
// WS_EX_NOACTIVATE keeps SW_SHOW from activating is the platform's choice
// (Wine activates); the frame follows what happened.
TEST(DialogShapes, ShownWithoutActivationIsDrawnInactive)
{
    enum Activation { NO, YES, PLATFORM };
    struct Case {
        const char* name;
        Activation activates;
        std::function<void(CWnd&)> show;
    };
    const Case cases[] = {
        {"SW_SHOWNA", NO, [](CWnd& d) { d.ShowWindow(SW_SHOWNA); }},
        {"SWP_NOACTIVATE", NO,
         [](CWnd& d) {
             d.SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW | SWP_NOACTIVATE);
         }},
        {"SW_SHOWNOACTIVATE", NO, [](CWnd& d) { d.ShowWindow(SW_SHOWNOACTIVATE); }},
        {"WS_EX_NOACTIVATE", PLATFORM,
         [](CWnd& d) {
             d.ModifyStyleEx(0, WS_EX_NOACTIVATE);
             d.ShowWindow(SW_SHOW);
         }},
        {"SW_SHOW", YES, [](CWnd& d) { d.ShowWindow(SW_SHOW); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OtherWindow other;
        QuietDialog dlg;
        ASSERT_TRUE(dlg.Create(IDD_POPUP));
        ASSERT_EQ(other.hwnd, ::GetActiveWindow());
        c.show(dlg);
        vlmtest::PumpFor(50);
        const bool active = ::GetActiveWindow() == dlg.m_hWnd;
        if (c.activates != PLATFORM) {
            EXPECT_EQ(c.activates == YES, active);
        }
        EXPECT_EQ(active ? BLACK : INACTIVE_GREY, CaptionPixel(dlg.m_hWnd));
        dlg.SetForegroundWindow();
        vlmtest::PumpFor(50);
        EXPECT_EQ(BLACK, CaptionPixel(dlg.m_hWnd)) << "framed active once activated";
        dlg.DestroyWindow();
    }
}

// VellumDialog2 grown by the program (no WM_SIZING): the old band's place
// is grey again and only the new band is white. Statics on the band are
// drawn on white, statics above it on the client grey.
TEST(DialogShapes, Dialog2BandAfterProgrammaticGrowAndStaticsOnTheBand)
{
    OtherWindow other;
    VellumDialog2 dlg(IDD_BAND);
    ASSERT_TRUE(dlg.Create(IDD_BAND));
    dlg.SetWindowPos(&CWnd::wndTop, 40, 40, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
    dlg.UpdateWindow();
    vlmtest::PumpMessages();

    auto clientRectOf = [&](UINT id) {
        CRect rc;
        dlg.GetDlgItem(id)->GetWindowRect(&rc);
        dlg.ScreenToClient(&rc);
        return rc;
    };
    Image img = vlmtest::GrabClient(dlg.m_hWnd);
    CRect onBand = clientRectOf(IDC_ON_BAND), above = clientRectOf(IDC_ABOVE_BAND);
    ASSERT_GE(onBand.top, img.Height() - 52) << "the template puts the static on the band";
    EXPECT_EQ(0, img.Count(onBand, CLIENT_GREY));
    EXPECT_GT(img.Count(onBand, WHITE), onBand.Width() * onBand.Height() / 2);
    EXPECT_GT(img.Count(onBand, BLACK), 0);
    EXPECT_EQ(0, img.Count(above, WHITE));
    EXPECT_GT(img.Count(above, CLIENT_GREY), above.Width() * above.Height() / 2);

    auto expectBand = [&](const char* when) {
        SCOPED_TRACE(when);
        dlg.UpdateWindow();
        vlmtest::PumpMessages();
        Image band = vlmtest::GrabClient(dlg.m_hWnd);
        const int w = band.Width(), h = band.Height();
        ASSERT_GT(h, 60);
        // Right of the statics, which stay where they are.
        const int x = onBand.right;
        EXPECT_TRUE(band.IsUniform(R(x, 0, w, h - 53), CLIENT_GREY));
        EXPECT_TRUE(band.IsUniform(R(x, h - 53, w, h - 52), BAND_LINE));
        EXPECT_TRUE(band.IsUniform(R(x, h - 52, w, h), WHITE));
    };
    CRect window;
    dlg.GetWindowRect(&window);
    dlg.SetWindowPos(NULL, 0, 0, window.Width() + 20, window.Height() + 20, SWP_NOMOVE | SWP_NOZORDER);
    expectBand("SetWindowPos 20 pixels taller");
    dlg.MoveWindow(window.left, window.top, window.Width() + 40, window.Height() + 70);
    expectBand("MoveWindow 50 pixels taller again");
    dlg.ShowWindow(SW_MAXIMIZE);
    expectBand("maximized");
    dlg.ShowWindow(SW_RESTORE);
    expectBand("restored");
    dlg.DestroyWindow();
}

// A host's own WM_SETCURSOR handler (a hand over a link) keeps working: its
// answer reaches the control, which then leaves the hand in place.
class LinkDialog : public VellumDialog
{
public:
    LinkDialog() : VellumDialog(IDD_LINK) {}
    HCURSOR hand = ::LoadCursorW(NULL, IDC_HAND);

protected:
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
    {
        if (pWnd != NULL && pWnd->GetDlgCtrlID() == (int)IDC_LINK) {
            ::SetCursor(hand);
            return TRUE;
        }
        return VellumDialog::OnSetCursor(pWnd, nHitTest, message);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(LinkDialog, VellumDialog)
    ON_WM_SETCURSOR()
END_MESSAGE_MAP()

TEST(DialogShapes, HostCursorHandlerKeepsWorking)
{
    LinkDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_LINK));
    dlg.SetWindowPos(&CWnd::wndTop, 40, 40, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
    dlg.SetForegroundWindow();
    vlmtest::PumpFor(50);
    ASSERT_EQ(dlg.m_hWnd, ::GetActiveWindow());
    HWND link = ::GetDlgItem(dlg.m_hWnd, IDC_LINK);
    ::SetCursor(::LoadCursorW(NULL, IDC_ARROW));
    EXPECT_TRUE(dlg.SendMessage(WM_SETCURSOR, (WPARAM)link, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)));
    EXPECT_EQ(dlg.hand, ::GetCursor());

    // The link's own processing asks the dialog first and keeps the hand.
    ::SetCursor(::LoadCursorW(NULL, IDC_ARROW));
    ::SendMessageW(link, WM_SETCURSOR, (WPARAM)link, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(dlg.hand, ::GetCursor());
    dlg.DestroyWindow();
}

// A dialog that sets only a big icon shows it in the caption at the small
// size, and its title moves right of it.
TEST(DialogShapes, BigIconOnlyIsShownAtTheSmallSize)
{
    const COLORREF RED = RGB(255, 0, 0);
    // A 32 x 32 icon, solid red.
    CDC screen;
    screen.Attach(::GetDC(NULL));
    CBitmap colour, mask;
    colour.CreateCompatibleBitmap(&screen, 32, 32);
    mask.CreateBitmap(32, 32, 1, 1, NULL);
    {
        CDC mem;
        mem.CreateCompatibleDC(&screen);
        CBitmap* old = mem.SelectObject(&colour);
        mem.FillSolidRect(0, 0, 32, 32, RED);
        mem.SelectObject(&mask);
        mem.FillSolidRect(0, 0, 32, 32, RGB(0, 0, 0));
        mem.SelectObject(old);
    }
    ::ReleaseDC(NULL, screen.Detach());
    ICONINFO info = {TRUE, 0, 0, (HBITMAP)mask.GetSafeHandle(), (HBITMAP)colour.GetSafeHandle()};
    HICON icon = ::CreateIconIndirect(&info);
    ASSERT_TRUE(icon != NULL);

    OtherWindow other;
    VellumDialog dlg(IDD_POPUP);
    ASSERT_TRUE(dlg.Create(IDD_POPUP));
    dlg.ShowWindow(SW_SHOW);
    vlmtest::PumpMessages();
    dlg.SendMessage(WM_SETICON, ICON_BIG, (LPARAM)icon);
    ASSERT_EQ(0, dlg.SendMessage(WM_GETICON, ICON_SMALL, 0));
    dlg.UpdateWindow();
    vlmtest::PumpMessages();

    Image img = vlmtest::GrabWindow(dlg.m_hWnd);
    const int b = ::GetSystemMetrics(SM_CYSIZE);
    const int s = std::min(::GetSystemMetrics(SM_CXSIZE), b);
    const int top = ::GetSystemMetrics(SM_CYDLGFRAME) + (b - s) / 2 + 1;
    const CRect iconRect(6, top, s + 4, top + s - 2);
    EXPECT_EQ(iconRect, CRect(img.BoundsOf(RED)));
    EXPECT_EQ(iconRect.Width() * iconRect.Height(), img.Count(iconRect, RED));
    dlg.DestroyWindow();
    ::DestroyIcon(icon);
}

namespace {

const UINT IDD_NO_CAPTION = 105, IDD_TOOL = 106, IDD_BUTTONS = 107, IDD_NO_CLOSE = 108, IDD_LATE_MENU = 109;
const UINT IDR_BAR = 201, ID_OPEN = 40001, ID_EXIT = 40002, ID_COPY = 40003;
const COLORREF HIGHLIGHT = RGB(60, 78, 98);

// A skinned dialog shown at (40, 40) and activated, that counts WM_CLOSE
// instead of closing.
class CountingDialog : public VellumDialog
{
public:
    explicit CountingDialog(UINT id) : VellumDialog(id), m_id(id) {}
    ~CountingDialog()
    {
        if (m_hWnd != NULL)
            DestroyWindow();
        vlmtest::PumpMessages();
    }
    bool Open()
    {
        if (!Create(m_id))
            return false;
        SetWindowPos(&wndTop, 40, 40, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
        { OtherWindow other; }
        SetForegroundWindow();
        vlmtest::PumpFor(100);
        return true;
    }
    int closes = 0;

protected:
    afx_msg void OnClose() { ++closes; }
    DECLARE_MESSAGE_MAP()
    UINT m_id;
};

BEGIN_MESSAGE_MAP(CountingDialog, VellumDialog)
    ON_WM_CLOSE()
END_MESSAGE_MAP()

CPoint Centre(const CRect& rc) { return CPoint((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2); }

UINT HitAt(HWND hwnd, CPoint windowPoint)
{
    CRect window;
    ::GetWindowRect(hwnd, &window);
    return (UINT)::SendMessageW(hwnd, WM_NCHITTEST, 0, MAKELPARAM(window.left + windowPoint.x, window.top + windowPoint.y));
}

// A press and release of the left button on a point of the window, as the
// caption hook sees them.
void ClickAt(HWND hwnd, CPoint windowPoint)
{
    CRect window;
    ::GetWindowRect(hwnd, &window);
    CPoint screen(window.left + windowPoint.x, window.top + windowPoint.y), client(screen);
    ::ScreenToClient(hwnd, &client);
    UINT hit = HitAt(hwnd, windowPoint);
    ::SendMessageW(hwnd, WM_NCLBUTTONDOWN, hit, MAKELPARAM(screen.x, screen.y));
    ::SendMessageW(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(client.x, client.y));
    if (::GetCapture() == hwnd)
        ::ReleaseCapture();
    vlmtest::PumpMessages();
}

CRect ClientInWindow(HWND hwnd)
{
    CRect window, client;
    ::GetWindowRect(hwnd, &window);
    ::GetClientRect(hwnd, &client);
    ::MapWindowPoints(hwnd, NULL, reinterpret_cast<POINT*>(&client), 2);
    client.OffsetRect(-window.left, -window.top);
    return client;
}

// The caption-button cells of a dialog without a thick frame, in window
// coordinates: close, the one left of it, the one left of that. A tool
// window's cells have the small caption-button size, centred in its small
// caption.
struct Cells {
    CRect caption, close, second, third;
    explicit Cells(HWND hwnd)
    {
        CRect window;
        ::GetWindowRect(hwnd, &window);
        const bool tool = (::GetWindowLongW(hwnd, GWL_EXSTYLE) & WS_EX_TOOLWINDOW) != 0;
        const int fx = ::GetSystemMetrics(SM_CXDLGFRAME), fy = ::GetSystemMetrics(SM_CYDLGFRAME);
        caption = CRect(fx + 3, fy, window.Width() - fx,
                        fy + ::GetSystemMetrics(tool ? SM_CYSMCAPTION : SM_CYCAPTION) - ::GetSystemMetrics(SM_CYBORDER));
        const int a = ::GetSystemMetrics(tool ? SM_CXSMSIZE : SM_CXSIZE);
        const int b = ::GetSystemMetrics(tool ? SM_CYSMSIZE : SM_CYSIZE);
        if (tool) {
            const int top = caption.top + (caption.Height() - (b - 4)) / 2;
            close = CRect(caption.right - a, top, caption.right, top + b - 4);
        } else {
            close = CRect(caption.right - a, caption.top + 1, caption.right, caption.top + b - 3);
        }
        second = close;
        second.OffsetRect(-a, 0);
        third = second;
        third.OffsetRect(-(a - 2), 0);
    }
};

// The skin bitmap, at its own size, centred in the cell where it fits.
bool CellShows(const Image& img, UINT id, const CRect& cell)
{
    CBitmap* pBitmap = GetSkinBitmap(id);
    return pBitmap != NULL && vlmtest::ShowsBitmapCentred(img, (HBITMAP)pBitmap->GetSafeHandle(), cell);
}

// Pixels of the platform's own menu colours in a picture.
int ClassicMenuPixels(const Image& img)
{
    return vlmtest::SystemColourPixels(img,
                                       {COLOR_MENU, COLOR_MENUBAR, COLOR_MENUHILIGHT, COLOR_HIGHLIGHT, COLOR_MENUTEXT,
                                        COLOR_GRAYTEXT, COLOR_HIGHLIGHTTEXT},
                                       {CLIENT_GREY, INACTIVE_GREY, HIGHLIGHT, BLACK, WHITE, RGB(172, 177, 179),
                                        RGB(170, 177, 187)});
}

struct MenuItem {
    UINT type = 0;
    UINT data = 0;
    CString text;
};

MenuItem ItemAt(HMENU menu, int pos)
{
    MenuItem item;
    MENUITEMINFOW info = {};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_FTYPE | MIIM_DATA;
    ::GetMenuItemInfoW(menu, pos, TRUE, &info);
    item.type = info.fType;
    item.data = (UINT)info.dwItemData;
    ::GetMenuStringW(menu, pos, item.text.GetBuffer(64), 64, MF_BYPOSITION);
    item.text.ReleaseBuffer();
    return item;
}

// Opens the drop-down of a bar item with a click on it and runs inside the
// menu's loop: the first tick finds the drop-down, the next one calls the
// check and closes the menu.
std::function<void()> g_inMenu;
void CALLBACK InMenuTick(HWND, UINT, UINT_PTR id, DWORD)
{
    HWND popup = ::FindWindowW(L"#32768", NULL);
    if (popup == NULL || !::IsWindowVisible(popup))
        return;
    ::KillTimer(NULL, id);
    if (g_inMenu)
        g_inMenu();
    ::EndMenu();
}

void WithDropDownOpen(HWND hwnd, int barPos, const std::function<void()>& check)
{
    CRect item;
    ASSERT_TRUE(::GetMenuItemRect(hwnd, ::GetMenu(hwnd), barPos, &item));
    g_inMenu = check;
    UINT_PTR timer = ::SetTimer(NULL, 0, 100, InMenuTick);
    CPoint at = Centre(item);
    ::SendMessageW(hwnd, WM_NCLBUTTONDOWN, HTMENU, MAKELPARAM(at.x, at.y));
    ::KillTimer(NULL, timer);
    g_inMenu = nullptr;
    vlmtest::PumpMessages();
}

// The menu of the drop-down that Alt and a letter open (the platform's
// keyboard path: SC_KEYMENU, then WM_MENUCHAR for owner-drawn items); NULL
// when none opens.
HMENU MenuOpenedByAltKey(HWND hwnd, wchar_t key)
{
    HMENU opened = NULL;
    g_inMenu = [&] { opened = (HMENU)::SendMessageW(::FindWindowW(L"#32768", NULL), MN_GETHMENU, 0, 0); };
    UINT_PTR timer = ::SetTimer(NULL, 0, 100, InMenuTick);
    UINT_PTR stop = ::SetTimer(NULL, 0, 1500, [](HWND, UINT, UINT_PTR id, DWORD) {
        ::KillTimer(NULL, id);
        ::EndMenu();
    });
    ::SendMessageW(hwnd, WM_SYSCOMMAND, SC_KEYMENU, key);
    ::KillTimer(NULL, timer);
    ::KillTimer(NULL, stop);
    g_inMenu = nullptr;
    vlmtest::PumpMessages();
    return opened;
}

// The items of the open drop-down, without the platform's frame around them.
Image GrabPopup()
{
    HWND popup = ::FindWindowW(L"#32768", NULL);
    ::UpdateWindow(popup);
    CRect items;
    ::GetClientRect(popup, &items);
    items.DeflateRect(3, 3);
    HDC dc = ::GetDC(popup);
    Image img = vlmtest::GrabDC(dc, items);
    ::ReleaseDC(popup, dc);
    return img;
}

}  // namespace

// Without WS_CAPTION there is no caption and no caption button: the places
// where the buttons would be are the host's client area. A tool window's
// caption is the small one, its buttons centred in it.
TEST(DialogShapes, CaptionlessDialogsHaveNoButtonsAndToolWindowsASmallCaption)
{
    CountingDialog bare(IDD_NO_CAPTION);
    ASSERT_TRUE(bare.Open());
    const CRect client = ClientInWindow(bare.m_hWnd);
    ASSERT_EQ(::GetSystemMetrics(SM_CYDLGFRAME), client.top) << "no caption above the client area";
    Cells wouldBe(bare.m_hWnd);
    for (CPoint p : {Centre(wouldBe.close), CPoint(wouldBe.close.right - 1, wouldBe.close.bottom - 1),
                     Centre(wouldBe.second)}) {
        SCOPED_TRACE(testing::Message() << p.x << ", " << p.y);
        EXPECT_EQ((UINT)HTCLIENT, HitAt(bare.m_hWnd, p));
    }
    bare.UpdateWindow();
    vlmtest::PumpMessages();
    EXPECT_TRUE(vlmtest::GrabWindow(bare.m_hWnd).IsUniform(client, CLIENT_GREY));
    ClickAt(bare.m_hWnd, Centre(wouldBe.close));
    EXPECT_EQ(0, bare.closes);

    CountingDialog tool(IDD_TOOL);
    ASSERT_TRUE(tool.Open());
    Cells cells(tool.m_hWnd);
    const CRect toolClient = ClientInWindow(tool.m_hWnd);
    ASSERT_EQ(cells.caption.top + ::GetSystemMetrics(SM_CYSMCAPTION), toolClient.top);
    EXPECT_EQ((UINT)HTCLOSE, HitAt(tool.m_hWnd, Centre(cells.close)));
    EXPECT_EQ((UINT)HTCAPTION, HitAt(tool.m_hWnd, CPoint(cells.close.left - 3, Centre(cells.close).y)));
    EXPECT_EQ((UINT)HTCLIENT, HitAt(tool.m_hWnd, CPoint(Centre(cells.close).x, toolClient.top + 2)));
    tool.UpdateWindow();
    vlmtest::PumpMessages();
    Image img = vlmtest::GrabWindow(tool.m_hWnd);
    EXPECT_TRUE(CellShows(img, 13270, cells.close));
    // The title stays inside the small caption.
    CRect title = img.BoundsOf(WHITE, CRect(cells.caption.left, 0, cells.close.left, toolClient.top));
    ASSERT_FALSE(CRect(title).IsRectEmpty());
    EXPECT_GE(title.top, cells.caption.top);
    EXPECT_LE(title.bottom, cells.caption.bottom);
    ClickAt(tool.m_hWnd, Centre(cells.close));
    EXPECT_EQ(1, tool.closes);
}

// A greyed SC_CLOSE (or CS_NOCLOSE) shows the disabled close button, and
// neither a click nor a posted SC_CLOSE closes the dialog; enabled again,
// the normal look and the click come back. The same for the maximize and
// minimize buttons when their styles are removed at run time.
TEST(DialogShapes, DisabledCaptionButtonsLookDisabledAndDoNothing)
{
    auto closeItem = [](CWnd& d, UINT flags) {
        d.GetSystemMenu(FALSE)->EnableMenuItem(SC_CLOSE, MF_BYCOMMAND | flags);
    };
    auto style = [](CWnd& d, DWORD remove, DWORD add) {
        d.ModifyStyle(remove, add, SWP_FRAMECHANGED);
    };
    struct Case {
        const char* name;
        std::function<void(CWnd&)> disable, enable;
        int cell;   // 0 close, 1 the next, 2 the one after
        UINT normal, disabled;
        WPARAM command;
        std::function<bool(CountingDialog&)> acted;
    };
    auto closed = [](CountingDialog& d) { return d.closes > 0; };
    const Case cases[] = {
        {"SC_CLOSE greyed", [&](CWnd& d) { closeItem(d, MF_GRAYED); }, [&](CWnd& d) { closeItem(d, MF_ENABLED); },
         0, 13270, 13267, SC_CLOSE, closed},
        {"SC_CLOSE disabled", [&](CWnd& d) { closeItem(d, MF_DISABLED); }, [&](CWnd& d) { closeItem(d, MF_ENABLED); },
         0, 13270, 13267, SC_CLOSE, closed},
        {"WS_MAXIMIZEBOX removed", [&](CWnd& d) { style(d, WS_MAXIMIZEBOX, 0); },
         [&](CWnd& d) { style(d, 0, WS_MAXIMIZEBOX); }, 1, 13274, 13271, SC_MAXIMIZE,
         [](CountingDialog& d) { return d.IsZoomed() != FALSE; }},
        {"WS_MINIMIZEBOX removed", [&](CWnd& d) { style(d, WS_MINIMIZEBOX, 0); },
         [&](CWnd& d) { style(d, 0, WS_MINIMIZEBOX); }, 2, 13278, 13275, SC_MINIMIZE,
         [](CountingDialog& d) { return d.IsIconic() != FALSE; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CountingDialog dlg(IDD_BUTTONS);
        ASSERT_TRUE(dlg.Open());
        HWND hwnd = dlg.m_hWnd;
        Cells cells(hwnd);
        const CRect cell = c.cell == 0 ? cells.close : c.cell == 1 ? cells.second : cells.third;
        auto look = [&]() {
            dlg.UpdateWindow();
            vlmtest::PumpMessages();
            return vlmtest::GrabWindow(hwnd);
        };
        ASSERT_TRUE(CellShows(look(), c.normal, cell));

        c.disable(dlg);
        EXPECT_TRUE(CellShows(look(), c.disabled, cell)) << "disabled look";
        ClickAt(hwnd, Centre(cell));
        EXPECT_FALSE(c.acted(dlg)) << "click";
        EXPECT_TRUE(CellShows(look(), c.disabled, cell)) << "no pressed look";
        dlg.PostMessage(WM_SYSCOMMAND, c.command, 0);
        vlmtest::PumpMessages();
        EXPECT_FALSE(c.acted(dlg)) << "posted command";

        c.enable(dlg);
        EXPECT_TRUE(CellShows(look(), c.normal, cell)) << "enabled again";
        ClickAt(hwnd, Centre(cell));
        EXPECT_TRUE(c.acted(dlg)) << "click when enabled";
    }

    // Both boxes removed: both buttons go, as on the platform.
    {
        CountingDialog dlg(IDD_BUTTONS);
        ASSERT_TRUE(dlg.Open());
        Cells cells(dlg.m_hWnd);
        dlg.ModifyStyle(WS_MINIMIZEBOX | WS_MAXIMIZEBOX, 0, SWP_FRAMECHANGED);
        dlg.UpdateWindow();
        vlmtest::PumpMessages();
        Image img = vlmtest::GrabWindow(dlg.m_hWnd);
        for (const CRect& cell : {cells.second, cells.third}) {
            EXPECT_EQ((UINT)HTCAPTION, HitAt(dlg.m_hWnd, Centre(cell)));
            EXPECT_TRUE(img.IsUniform(cell, BLACK));
        }
        EXPECT_TRUE(CellShows(img, 13270, cells.close));
    }

    // A window class with CS_NOCLOSE: the close button is disabled from the
    // start.
    WNDCLASSW wc = {};
    ::GetClassInfoW(NULL, L"#32770", &wc);
    wc.style |= CS_NOCLOSE;
    wc.hInstance = ::GetModuleHandleW(NULL);
    wc.lpszClassName = L"VlmNoCloseDialog";
    ::RegisterClassW(&wc);
    CountingDialog dlg(IDD_NO_CLOSE);
    ASSERT_TRUE(dlg.Open());
    Cells cells(dlg.m_hWnd);
    dlg.UpdateWindow();
    vlmtest::PumpMessages();
    EXPECT_TRUE(CellShows(vlmtest::GrabWindow(dlg.m_hWnd), 13267, cells.close));
    ClickAt(dlg.m_hWnd, Centre(cells.close));
    dlg.PostMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
    vlmtest::PumpMessages();
    EXPECT_EQ(0, dlg.closes);
}

// A menu attached after the dialog is shown, and items inserted or changed
// later with plain strings, become owner-drawn like the initial menu: no
// classic menu pixels in the bar or the drop-down.
TEST(DialogShapes, MenusSetOrChangedAfterInitialisationAreSkinned)
{
    CountingDialog dlg(IDD_LATE_MENU);
    ASSERT_TRUE(dlg.Open());
    HWND hwnd = dlg.m_hWnd;
    HMENU bar = ::LoadMenuW(::GetModuleHandleW(NULL), MAKEINTRESOURCEW(IDR_BAR));
    ASSERT_TRUE(bar != NULL);
    ::SetMenu(hwnd, bar);
    dlg.UpdateWindow();
    vlmtest::PumpMessages();
    HMENU file = ::GetSubMenu(bar, 0), edit = ::GetSubMenu(bar, 1);
    struct Expected { HMENU menu; int pos; UINT data; const wchar_t* text; };
    for (const Expected& e : {Expected{bar, 0, 0xFFFFFF00, L"&File"}, Expected{bar, 1, 0xFFFFFF01, L"&Edit"},
                              Expected{file, 0, 0xFFFF0000, L"&Open\tCtrl+O"}, Expected{file, 2, 0xFFFF0200, L"E&xit"},
                              Expected{edit, 0, 0xFFFF0001, L"&Copy"}}) {
        SCOPED_TRACE(testing::Message() << std::hex << e.data);
        MenuItem item = ItemAt(e.menu, e.pos);
        EXPECT_TRUE(item.type & MFT_OWNERDRAW);
        EXPECT_EQ(e.data, item.data);
        EXPECT_EQ(CString(e.text), item.text);
    }
    EXPECT_EQ(0, ClassicMenuPixels(vlmtest::GrabWindow(hwnd)));

    // Later changes with plain strings: an item inserted before others, an
    // item given a new text, a new bar item.
    ::InsertMenuW(file, 1, MF_BYPOSITION | MF_STRING, 40010, L"&New");
    ::ModifyMenuW(edit, ID_COPY, MF_BYCOMMAND | MF_STRING, ID_COPY, L"&Copy all");
    ::AppendMenuW(bar, MF_STRING, 40011, L"&Help");
    ::DrawMenuBar(hwnd);
    vlmtest::PumpMessages();
    EXPECT_TRUE(ItemAt(bar, 2).type & MFT_OWNERDRAW) << "the new bar item";
    EXPECT_EQ(0, ClassicMenuPixels(vlmtest::GrabWindow(hwnd)));

    Image popup;
    WithDropDownOpen(hwnd, 0, [&] { popup = GrabPopup(); });
    ASSERT_FALSE(popup.IsEmpty()) << "the drop-down opened";
    EXPECT_EQ(0, ClassicMenuPixels(popup));
    for (const Expected& e : {Expected{file, 1, 0xFFFF0100, L"&New"}, Expected{file, 3, 0xFFFF0300, L"E&xit"},
                              Expected{edit, 0, 0xFFFF0001, L"&Copy all"}, Expected{bar, 2, 0xFFFFFF02, L"&Help"}}) {
        SCOPED_TRACE(testing::Message() << std::hex << e.data);
        MenuItem item = ItemAt(e.menu, e.pos);
        EXPECT_TRUE(item.type & MFT_OWNERDRAW);
        EXPECT_EQ(e.data, item.data);
        EXPECT_EQ(CString(e.text), item.text);
    }
    EXPECT_EQ(MAKELRESULT(1, MNC_EXECUTE), ::SendMessageW(hwnd, WM_MENUCHAR, MAKEWPARAM(L'n', MF_POPUP), (LPARAM)file));
    ::SetMenu(hwnd, NULL);
    ::DestroyMenu(bar);
}

// A bar the host keeps in a permanent CMenu, attached before the base
// initialisation, is the dialog's bar like any other: its open item is drawn
// selected by the painter, its drop-down is skinned, its mnemonics work.
class PermanentBarDialog : public CountingDialog
{
public:
    PermanentBarDialog() : CountingDialog(IDD_LATE_MENU) {}
    CMenu m_bar;

protected:
    virtual BOOL OnInitDialog()
    {
        m_bar.LoadMenu(IDR_BAR);
        SetMenu(&m_bar);
        return CountingDialog::OnInitDialog();
    }
};

TEST(DialogShapes, PermanentBarMenuIsTheDialogsBar)
{
    PermanentBarDialog dlg;
    ASSERT_TRUE(dlg.Open());
    HWND hwnd = dlg.m_hWnd;
    HMENU bar = dlg.m_bar.GetSafeHmenu();
    ASSERT_EQ(bar, ::GetMenu(hwnd));
    ASSERT_TRUE(CMenu::FromHandlePermanent(bar) != NULL);

    CRect window, item;
    ::GetWindowRect(hwnd, &window);
    ASSERT_TRUE(::GetMenuItemRect(hwnd, bar, 0, &item));
    item.OffsetRect(-window.left, -window.top);
    Image frame, popup;
    WithDropDownOpen(hwnd, 0, [&] {
        frame = vlmtest::GrabWindow(hwnd);
        popup = GrabPopup();
    });
    ASSERT_FALSE(frame.IsEmpty());
    EXPECT_GT(frame.Count(item, HIGHLIGHT), item.Width() * item.Height() / 2) << "the open item is drawn selected";
    EXPECT_GT(frame.Count(item, WHITE), 0) << "with its text";
    EXPECT_EQ(0, ClassicMenuPixels(popup));
    EXPECT_GT(popup.Count(R(0, 0, popup.Width(), popup.Height()), WHITE), popup.Width() * popup.Height() / 3);

    // The items as the platform asks for them one at a time: a selected bar
    // item and a selected drop-down item, drawn by the painter.
    HMENU file = ::GetSubMenu(bar, 0);
    struct Case { HMENU menu; UINT id, data; };
    for (const Case& c : {Case{bar, 0xFFFFFFFF, 0xFFFFFF00}, Case{file, ID_OPEN, 0xFFFF0000}}) {
        SCOPED_TRACE(testing::Message() << std::hex << c.data);
        vlmtest::Canvas canvas(80, 18, RGB(255, 0, 255));
        DRAWITEMSTRUCT dis = {};
        dis.CtlType = ODT_MENU;
        dis.itemID = c.id;
        dis.itemData = c.data;
        dis.itemState = ODS_SELECTED;
        dis.hwndItem = (HWND)c.menu;
        dis.hDC = canvas.dc().GetSafeHdc();
        dis.rcItem = CRect(0, 0, 80, 18);
        ::SendMessageW(hwnd, WM_DRAWITEM, 0, (LPARAM)&dis);
        Image drawn = canvas.Grab();
        EXPECT_GT(drawn.Count(R(0, 0, 80, 18), HIGHLIGHT), 80 * 18 / 2);
        EXPECT_GT(drawn.Count(R(0, 0, 80, 18), WHITE), 0) << "the text";
    }

    EXPECT_EQ(MAKELRESULT(1, MNC_EXECUTE), ::SendMessageW(hwnd, WM_MENUCHAR, MAKEWPARAM(L'e', MF_POPUP), (LPARAM)bar));
    EXPECT_EQ(MAKELRESULT(2, MNC_EXECUTE), ::SendMessageW(hwnd, WM_MENUCHAR, MAKEWPARAM(L'x', MF_POPUP), (LPARAM)file));
    // Alt+E opens the Edit drop-down.
    EXPECT_EQ(::GetSubMenu(bar, 1), MenuOpenedByAltKey(hwnd, L'e'));
}

// Menu item text has tab stops of 10 average characters: "Open\tCtrl+O" is
// measured as the tab stop, the shortcut and the margins, plus the icon
// column of a drop-down item.
TEST(DialogShapes, ItemWidthWithATabIsMeasuredAtTenCharacterStops)
{
    PermanentBarDialog dlg;
    ASSERT_TRUE(dlg.Open());
    NONCLIENTMETRICSW ncm = {};
    ncm.cbSize = 500;
    ASSERT_TRUE(::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, 500, &ncm, 0));
    HFONT font = ::CreateFontIndirectW(&ncm.lfMenuFont);
    HDC dc = ::GetDC(NULL);
    HGDIOBJ old = ::SelectObject(dc, font);
    TEXTMETRICW tm = {};
    ::GetTextMetricsW(dc, &tm);
    SIZE shortcut = {};
    ::GetTextExtentPoint32W(dc, L"Ctrl+O", 6, &shortcut);
    ::SelectObject(dc, old);
    ::ReleaseDC(NULL, dc);
    ::DeleteObject(font);

    MEASUREITEMSTRUCT mis = {};
    mis.CtlType = ODT_MENU;
    mis.itemID = ID_OPEN;
    mis.itemData = 0xFFFF0000;
    ::SendMessageW(dlg.m_hWnd, WM_MEASUREITEM, 0, (LPARAM)&mis);
    const int expected = ::GetSystemMetrics(SM_CXSMICON) + 2 + 10 * tm.tmAveCharWidth + shortcut.cx + 2;
    EXPECT_NEAR(expected, (int)mis.itemWidth, 1);
}
