// Real skinned dialogs on the screen: the pixels of active and inactive
// frames, caption buttons in their looks, the title, the menu bar, the client
// backgrounds of both dialogs, the static-control brush, and the bottom band
// of VellumDialog2 while it is resized.
#include <gtest/gtest.h>

#include <Vlm.h>
#include "frames/VellumDialog.h"
#include "frames/VellumDialog2.h"

#include "VlmTest.h"

using vlmtest::Image;

namespace {

const UINT IDD_PLAIN = 101, IDD_SIZING = 102, IDD_MENU = 103, IDC_TEXT = 1001;

const COLORREF CLIENT_GREY = RGB(215, 221, 224);
const COLORREF INACTIVE_GREY = RGB(116, 122, 128);
const COLORREF OUTLINE = RGB(170, 177, 187);
const COLORREF HIGHLIGHT = RGB(60, 78, 98);
const COLORREF PRESSED_BLUE = RGB(142, 223, 255);
const COLORREF BAND_LINE = RGB(129, 157, 160);
const COLORREF BLACK = RGB(0, 0, 0);
const COLORREF WHITE = RGB(255, 255, 255);

CRect R(int l, int t, int r, int b) { return CRect(l, t, r, b); }

// The caption rectangle of a dialog without a small icon, in window
// coordinates, and the close button's cell in it.
CRect CaptionRect(const CWnd& dlg)
{
    CRect window;
    dlg.GetWindowRect(&window);
    bool thick = (dlg.GetStyle() & WS_THICKFRAME) != 0;
    int fx = ::GetSystemMetrics(thick ? SM_CXFRAME : SM_CXDLGFRAME);
    int fy = ::GetSystemMetrics(thick ? SM_CYFRAME : SM_CYDLGFRAME);
    return CRect(fx + 3, fy, window.Width() - fx, fy + ::GetSystemMetrics(SM_CYCAPTION) - ::GetSystemMetrics(SM_CYBORDER));
}

CRect CloseCell(const CWnd& dlg)
{
    CRect c = CaptionRect(dlg);
    int t = (dlg.GetStyle() & WS_THICKFRAME) ? c.top : c.top - 1;
    return CRect(c.right - ::GetSystemMetrics(SM_CXSIZE), t + 2, c.right, t + ::GetSystemMetrics(SM_CYSIZE) - 2);
}

// True when the picture shows the skin bitmap centred in the cell as
// BitmapDrawer::DrawCenter places it.
bool ShowsBitmapCentred(const Image& img, UINT id, const CRect& cell)
{
    CBitmap* pBitmap = GetSkinBitmap(id);
    return pBitmap != NULL && vlmtest::ShowsBitmapCentred(img, (HBITMAP)pBitmap->GetSafeHandle(), cell);
}

// Pixels of the platform's own caption colours in the picture.
int ClassicCaptionPixels(const Image& img)
{
    return vlmtest::SystemColourPixels(
        img,
        {COLOR_ACTIVECAPTION, COLOR_INACTIVECAPTION, COLOR_GRADIENTACTIVECAPTION, COLOR_GRADIENTINACTIVECAPTION,
         COLOR_CAPTIONTEXT, COLOR_INACTIVECAPTIONTEXT, COLOR_ACTIVEBORDER, COLOR_INACTIVEBORDER, COLOR_BTNFACE},
        {CLIENT_GREY, INACTIVE_GREY, OUTLINE, HIGHLIGHT, PRESSED_BLUE, BLACK, WHITE, RGB(172, 175, 179),
         RGB(172, 177, 179)});
}

// Another top-level window, away from the dialogs, that takes the activation.
typedef vlmtest::ActiveElsewhere OtherWindow;

// A dialog of a template, shown at (40, 40) and activated. The activation
// goes through another window first: a window activated while its process
// has no foreground window gets WM_NCACTIVATE(FALSE) under Wine, and no
// WM_NCACTIVATE(TRUE) follows when it becomes the foreground window.
template <class Dialog>
struct Shown {
    Dialog dlg;
    explicit Shown(UINT id) : dlg(id, NULL)
    {
        dlg.Create(id);
        dlg.SetWindowPos(&CWnd::wndTop, 40, 40, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
        { OtherWindow other; }
        dlg.SetForegroundWindow();
        vlmtest::PumpFor(100);
    }
    ~Shown()
    {
        if (dlg.GetSafeHwnd())
            dlg.DestroyWindow();
        vlmtest::PumpMessages();
    }
    Image Window() { dlg.UpdateWindow(); vlmtest::PumpMessages(); return vlmtest::GrabWindow(dlg.m_hWnd); }
};

// The frame in one look: outline, frame and bar colour, title colour and
// placement, close button bitmap, and no classic caption pixels anywhere.
void ExpectFrame(const Image& img, const CWnd& dlg, bool active)
{
    const COLORREF bar = active ? BLACK : INACTIVE_GREY, title = active ? WHITE : BLACK;
    const int w = img.Width(), h = img.Height();
    ASSERT_GT(w, 0);
    EXPECT_TRUE(img.IsUniform(R(0, 0, w, 1), OUTLINE));
    EXPECT_TRUE(img.IsUniform(R(0, h - 1, w, h), OUTLINE));
    EXPECT_TRUE(img.IsUniform(R(0, 0, 1, h), OUTLINE));
    EXPECT_TRUE(img.IsUniform(R(w - 1, 0, w, h), OUTLINE));
    // The frame below and beside the client area.
    CRect client;
    dlg.GetClientRect(&client);
    dlg.ClientToScreen(&client);
    CRect window;
    dlg.GetWindowRect(&window);
    client.OffsetRect(-window.left, -window.top);
    EXPECT_TRUE(img.IsUniform(R(1, client.bottom, w - 1, h - 1), bar));
    EXPECT_TRUE(img.IsUniform(R(1, client.top, client.left, client.bottom), bar));

    CRect caption = CaptionRect(dlg), close = CloseCell(dlg);
    EXPECT_TRUE(ShowsBitmapCentred(img, active ? 13270 : 13284, close));
    CRect titleArea(caption.left, caption.top, close.left, caption.bottom);
    CRect ink = img.BoundsNot(bar, titleArea);
    ASSERT_FALSE(ink.IsRectEmpty());
    EXPECT_GT(img.Count(ink, title), 0);
    EXPECT_LE(ink.left, caption.left + 2);
    EXPECT_NEAR(ink.top + ink.bottom, caption.top + caption.bottom, 4);
    EXPECT_EQ(ClassicCaptionPixels(img), 0);
}

}  // namespace

// Active, then inactive behind another window, then active again, and after
// a title change: the skinned frame each time, never the platform's.
TEST(VellumDialogFrame, ActiveInactiveAndTitleChange)
{
    Shown<VellumDialog> d(IDD_PLAIN);
    ASSERT_TRUE(d.dlg.GetSafeHwnd() != NULL);
    {
        SCOPED_TRACE("active");
        ExpectFrame(d.Window(), d.dlg, true);
    }
    {
        OtherWindow other;
        SCOPED_TRACE("inactive");
        ExpectFrame(d.Window(), d.dlg, false);
    }
    d.dlg.SetForegroundWindow();
    vlmtest::PumpFor(100);
    {
        SCOPED_TRACE("active again");
        ExpectFrame(d.Window(), d.dlg, true);
    }
    d.dlg.SetWindowText(L"A & B: a title long enough to run under the caption buttons of this dialog");
    {
        SCOPED_TRACE("new title");
        Image img = d.Window();
        ExpectFrame(img, d.dlg, true);
        // Cut with an ellipsis before the close button's cell.
        CRect caption = CaptionRect(d.dlg), close = CloseCell(d.dlg);
        CRect ink = img.BoundsNot(BLACK, R(caption.left, caption.top, close.left, caption.bottom));
        EXPECT_LT(ink.right, close.left);
        EXPECT_TRUE(ShowsBitmapCentred(img, 13270, close));
    }
}

// The close button under the cursor and held down: hot and pressed bitmaps
// on their fills, in the active and the inactive frame.
TEST(VellumDialogFrame, CloseButtonLooks)
{
    Shown<VellumDialog> d(IDD_PLAIN);
    CRect window;
    d.dlg.GetWindowRect(&window);
    CRect close = CloseCell(d.dlg);
    CPoint onClose = close.CenterPoint() + window.TopLeft();

    d.dlg.SendMessage(WM_NCMOUSEMOVE, HTCLOSE, MAKELPARAM(onClose.x, onClose.y));
    Image hot = vlmtest::GrabWindow(d.dlg.m_hWnd);
    EXPECT_TRUE(ShowsBitmapCentred(hot, 13269, close));
    EXPECT_EQ(hot.At(close.left, close.top), HIGHLIGHT);

    d.dlg.SendMessage(WM_NCLBUTTONDOWN, HTCLOSE, MAKELPARAM(onClose.x, onClose.y));
    Image pressed = vlmtest::GrabWindow(d.dlg.m_hWnd);
    EXPECT_TRUE(ShowsBitmapCentred(pressed, 13268, close));
    EXPECT_EQ(pressed.At(close.left, close.top), PRESSED_BLUE);

    // Released far from the button: nothing is posted, the normal look returns.
    d.dlg.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, 60));
    if (::GetCapture() == d.dlg.m_hWnd)
        ::ReleaseCapture();
    MSG msg;
    EXPECT_FALSE(::PeekMessageW(&msg, d.dlg.m_hWnd, WM_SYSCOMMAND, WM_SYSCOMMAND, PM_NOREMOVE));
    vlmtest::PumpFor(250);
    EXPECT_TRUE(ShowsBitmapCentred(d.Window(), 13270, close));
}

// The menu bar: a black strip with white item text under the outline line,
// grey with black text when the dialog is inactive.
TEST(VellumDialogFrame, MenuBar)
{
    Shown<VellumDialog> d(IDD_MENU);
    CMenu* pMenu = d.dlg.GetMenu();
    ASSERT_TRUE(pMenu != NULL);
    CRect window, item;
    d.dlg.GetWindowRect(&window);
    ASSERT_TRUE(::GetMenuItemRect(d.dlg.m_hWnd, pMenu->GetSafeHmenu(), 0, &item));
    item.OffsetRect(-window.left, -window.top);
    for (bool active : { true, false }) {
        SCOPED_TRACE(active);
        OtherWindow* other = active ? NULL : new OtherWindow;
        Image img = d.Window();
        const COLORREF bar = active ? BLACK : INACTIVE_GREY, text = active ? WHITE : BLACK;
        EXPECT_TRUE(img.IsUniform(R(item.left + 3, item.top - 2, item.right, item.top - 1), OUTLINE));
        CRect ink = img.BoundsNot(bar, item);
        ASSERT_FALSE(ink.IsRectEmpty());
        EXPECT_GT(img.Count(ink, text), 0);
        EXPECT_EQ(img.At(item.left, item.bottom - 1), bar);
        EXPECT_EQ(ClassicCaptionPixels(img), 0);
        delete other;
    }
}

// Client area grey; the static control black on the same grey with the
// dialog's own brush, replaced (not piled up) on each request; other
// controls keep the platform's colours.
TEST(VellumDialogClient, BackgroundAndStaticBrush)
{
    Shown<VellumDialog> d(IDD_PLAIN);
    Image client = vlmtest::GrabClient(d.dlg.m_hWnd);
    CWnd* pText = d.dlg.GetDlgItem(IDC_TEXT);
    ASSERT_TRUE(pText != NULL);
    CRect text;
    pText->GetWindowRect(&text);
    d.dlg.ScreenToClient(&text);
    // Grey all round the static control, black text on grey in it.
    const int cw = client.Width(), ch = client.Height();
    EXPECT_TRUE(client.IsUniform(R(0, 0, cw, text.top), CLIENT_GREY));
    EXPECT_TRUE(client.IsUniform(R(0, text.bottom, cw, ch), CLIENT_GREY));
    EXPECT_TRUE(client.IsUniform(R(0, text.top, text.left, text.bottom), CLIENT_GREY));
    EXPECT_TRUE(client.IsUniform(R(text.right, text.top, cw, text.bottom), CLIENT_GREY));
    EXPECT_GT(client.Count(text, BLACK), 0);

    CClientDC dc(pText);
    HBRUSH first = (HBRUSH)d.dlg.SendMessage(WM_CTLCOLORSTATIC, (WPARAM)dc.GetSafeHdc(), (LPARAM)pText->m_hWnd);
    ASSERT_TRUE(first != NULL);
    LOGBRUSH lb = {};
    ASSERT_EQ(::GetObjectW(first, sizeof(lb), &lb), (int)sizeof(lb));
    EXPECT_EQ(lb.lbStyle, (UINT)BS_SOLID);
    EXPECT_EQ(lb.lbColor, CLIENT_GREY);
    EXPECT_EQ(dc.GetBkColor(), CLIENT_GREY);
    EXPECT_EQ(dc.GetTextColor(), BLACK);

    vlmtest::GdiLeakProbe probe;
    HBRUSH last = first;
    for (int i = 0; i < 200; ++i)
        last = (HBRUSH)d.dlg.SendMessage(WM_CTLCOLORSTATIC, (WPARAM)dc.GetSafeHdc(), (LPARAM)pText->m_hWnd);
    EXPECT_LE(probe.Growth(), 2);
    EXPECT_EQ(::GetObjectType(last), (DWORD)OBJ_BRUSH);
    // One brush, made once, answers every request.
    EXPECT_EQ(first, last);

    // An edit's colours are not the static brush.
    HBRUSH edit = (HBRUSH)d.dlg.SendMessage(WM_CTLCOLOREDIT, (WPARAM)dc.GetSafeHdc(), (LPARAM)pText->m_hWnd);
    EXPECT_NE(edit, last);
    EXPECT_EQ(::GetObjectType(last), (DWORD)OBJ_BRUSH);
}

// VellumDialog2: grey, the band line at bottom - 53 and the white band of
// 52 pixels; after a resize the band follows the new bottom edge.
TEST(VellumDialogClient, Dialog2BandFollowsResize)
{
    Shown<VellumDialog2> d(IDD_SIZING);
    EXPECT_TRUE(d.dlg.IsKindOf(RUNTIME_CLASS(VellumDialog2)));
    EXPECT_STREQ(RUNTIME_CLASS(VellumDialog2)->m_lpszClassName, "VellumDialog2");

    auto expectBand = [&](const char* when) {
        SCOPED_TRACE(when);
        Image img = vlmtest::GrabClient(d.dlg.m_hWnd);
        int w = img.Width(), h = img.Height();
        ASSERT_GT(h, 60);
        EXPECT_TRUE(img.IsUniform(R(0, 0, w, h - 53), CLIENT_GREY));
        EXPECT_TRUE(img.IsUniform(R(0, h - 53, w, h - 52), BAND_LINE));
        EXPECT_TRUE(img.IsUniform(R(0, h - 52, w, h), WHITE));
    };
    expectBand("created");

    CRect window;
    d.dlg.GetWindowRect(&window);
    // Growing by less than the band: the part of the old band left in
    // place must be repainted grey.
    // As in a drag of the frame: WM_SIZING with the proposed rectangle, then
    // the new size.
    CRect proposed(window.left, window.top, window.right + 30, window.bottom + 20);
    d.dlg.SendMessage(WM_SIZING, WMSZ_BOTTOMRIGHT, (LPARAM)&proposed);
    d.dlg.SetWindowPos(NULL, 0, 0, proposed.Width(), proposed.Height(), SWP_NOMOVE | SWP_NOZORDER);
    d.dlg.UpdateWindow();
    vlmtest::PumpMessages();
    expectBand("grown");
    proposed.SetRect(window.left, window.top, window.right, window.bottom - 10);
    d.dlg.SendMessage(WM_SIZING, WMSZ_BOTTOM, (LPARAM)&proposed);
    d.dlg.SetWindowPos(NULL, 0, 0, proposed.Width(), proposed.Height(), SWP_NOMOVE | SWP_NOZORDER);
    d.dlg.UpdateWindow();
    vlmtest::PumpMessages();
    expectBand("shrunk");

    // WM_SIZING alone also asks for the band to be repainted.
    d.dlg.ValidateRect(NULL);
    CRect sizing;
    d.dlg.GetWindowRect(&sizing);
    d.dlg.SendMessage(WM_SIZING, WMSZ_BOTTOM, (LPARAM)&sizing);
    CRect update;
    ASSERT_TRUE(d.dlg.GetUpdateRect(&update, FALSE));
    CRect client;
    d.dlg.GetClientRect(&client);
    EXPECT_EQ(update, R(0, client.bottom - 53, client.right, client.bottom));
}

// A template that exists nowhere: no window, the documented failure codes,
// nothing left behind.
TEST(VellumDialogFrame, UnknownTemplateFailsHarmlessly)
{
    vlmtest::GdiLeakProbe probe;
    {
        VellumDialog modal(54321);
        EXPECT_EQ(-1, modal.DoModal());
        EXPECT_EQ(NULL, modal.GetSafeHwnd());
        VellumDialog2 modeless(54321);
        EXPECT_FALSE(modeless.Create(54321));
        EXPECT_EQ(NULL, modeless.GetSafeHwnd());
    }
    vlmtest::PumpMessages();
    EXPECT_LE(probe.Growth(), 0);
}
