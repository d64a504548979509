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

// Another top-level window that takes the activation, away from the dialogs.
struct OtherWindow {
    HWND hwnd;
    OtherWindow() : hwnd(vlmtest::CreateTestWindow(200, 100))
    {
        ::SetWindowPos(hwnd, HWND_TOP, 900, 600, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
        ::SetForegroundWindow(hwnd);
        vlmtest::PumpFor(100);
    }
    ~OtherWindow() { ::DestroyWindow(hwnd); vlmtest::PumpMessages(); }
};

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
// activation, or activated afterwards, it is framed active.
TEST(DialogShapes, ShownWithoutActivationIsDrawnInactive)
{
    struct Case {
        const char* name;
        bool activates;
        std::function<void(CWnd&)> show;
    };
    const Case cases[] = {
        {"SW_SHOWNA", false, [](CWnd& d) { d.ShowWindow(SW_SHOWNA); }},
        {"SWP_NOACTIVATE", false,
         [](CWnd& d) {
             d.SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW | SWP_NOACTIVATE);
         }},
        {"SW_SHOWNOACTIVATE", false, [](CWnd& d) { d.ShowWindow(SW_SHOWNOACTIVATE); }},
        {"SW_SHOW", true, [](CWnd& d) { d.ShowWindow(SW_SHOW); }},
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
        EXPECT_EQ(c.activates, active);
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
