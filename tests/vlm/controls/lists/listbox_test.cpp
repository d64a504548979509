// Skinned list box: stripes per first visible item, owner-drawn rows and
// their selection and focus looks, the disabled look, the item height of
// created and template-bound list boxes, skinned bars through scrolling,
// strips that follow the control, and bad input.
#include <gtest/gtest.h>

#include "ListTestSupport.h"

using namespace lists;
using vlmtest::Image;

namespace {

// LBS_HASSTRINGS makes the owner-drawn list box store the item texts itself, so AddString keeps a
// string and not just a data value.
const DWORD OWNERDRAWN = LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY | WS_VSCROLL;

// The list is declared after its host and so is destroyed first. Vellum() runs once the items are
// in, so the skin starts with a bar that already has a range.
struct Fixture {
    ControlHost host;
    ProbeListBox list;
    explicit Fixture(DWORD style = OWNERDRAWN, int items = 30, CRect rect = CRect(20, 20, 180, 130))
    {
        list.Create(WS_CHILD | WS_VISIBLE | style, rect, &host, 10);
        list.SetFont(&host.m_font);
        for (int i = 0; i < items; ++i) {
            CString text;
            text.Format(L"Item %d", i);
            list.AddString(text);
        }
        list.Vellum();
        vlmtest::PumpMessages();
    }
    Image Painted() { return GrabPainted(list); }
    // A point of row k (0 = first visible) near the right edge, past any text.
    CPoint RowPoint(int k)
    {
        CRect client;
        list.GetClientRect(&client);
        // Rows are 18 pixels high, so this is the vertical middle: row 2 gives y = 45. The
        // position counts from the top of the client area, not from item 0.
        return CPoint(client.right - 4, k * 18 + 9);
    }
};

// A window procedure under the list box's that answers LB_GETITEMHEIGHT
// with a chosen value.
WNDPROC g_listProc = NULL;
LRESULT g_itemHeight = 0;
// Set as the window's outermost procedure, it sees LB_GETITEMHEIGHT before the list box does and
// passes every other message to g_listProc, which must therefore be set while this is installed.
LRESULT CALLBACK HeightProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == LB_GETITEMHEIGHT)
        return g_itemHeight;
    return ::CallWindowProcW(g_listProc, hwnd, message, wParam, lParam);
}

}  // namespace

TEST(ListBox, StripesFollowTheFirstVisibleItem)
{
    // An odd and an even scrolled position, because a stripe counted from the top of the screen
    // would pass for 0 and 8 but fail for 7, where the first row has to be white.
    for (int top : { 0, 7, 8 }) {
        SCOPED_TRACE(testing::Message() << "first visible item " << top);
        Fixture f;
        f.list.SetTopIndex(top);
        Image img = f.Painted();
        for (int k = 0; k < 5; ++k) {
            CPoint p = f.RowPoint(k);
            EXPECT_EQ(Stripe(top + k), img.At(p.x, p.y)) << "row " << k;
        }
        EXPECT_EQ(0, ForeignBarPixels(f.list.m_hWnd, f.list.Hook()));
    }
}

TEST(ListBox, StripesBelowTheLastItem)
{
    // Three items: the erase handler stripes the rest, clipped at the bottom.
    Fixture f(OWNERDRAWN, 3);
    CDC* pDC = f.list.GetDC();
    // Sent directly with a DC of the list box, so that the erase handler runs here and not
    // whenever Windows next asks for it.
    f.list.SendMessage(WM_ERASEBKGND, (WPARAM)pDC->m_hDC);
    f.list.ReleaseDC(pDC);
    Image img = GrabNow(f.list);
    // Rows 0 to 2 hold items; from row 3 on there is only background, and the stripes must
    // continue the count.
    for (int k = 3; k < 6; ++k) {
        CPoint p = f.RowPoint(k);
        EXPECT_EQ(Stripe(k), img.At(p.x, p.y)) << "row " << k;
    }
}

TEST(ListBox, ItemHeightOfCreatedAndBoundListBoxes)
{
    Fixture created;
    EXPECT_EQ(18, created.list.GetItemHeight(0));
    // A list box made by someone else (as a dialog template makes it), then
    // bound to the class.
    ControlHost host;
    HWND hList = ::CreateWindowExW(0, L"ListBox", L"", WS_CHILD | WS_VISIBLE | OWNERDRAWN, 10, 10, 150, 100,
                                   host.m_hWnd, (HMENU)11, NULL, NULL);
    ASSERT_TRUE(hList != NULL);
    VellumListBox bound;
    ASSERT_TRUE(bound.SubclassDlgItem(11, &host));
    // Windows asks for a fixed owner-draw height once, while the control is created. This one was
    // created before the object was bound to it, so the height must have been set while binding.
    EXPECT_EQ(18, bound.GetItemHeight(0));
    bound.AddString(L"one");
    bound.AddString(L"two");
    bound.Vellum();
    Image img = GrabPainted(bound);
    CRect client;
    bound.GetClientRect(&client);
    EXPECT_EQ(EVEN_ROW, img.At(client.right - 4, 9));
    EXPECT_EQ(ODD_ROW, img.At(client.right - 4, 27));
}

TEST(ListBox, SelectionAndFocusLooks)
{
    // Item 1 selected; focus on the list box or elsewhere; LBS_NOSEL.
    struct Case { bool focus; DWORD extra; COLORREF row1; bool frame; const char* what; } cases[] = {
        { true, 0, SELECTED, true, "selected with focus: selection colour and focus frame" },
        { false, 0, SELECTED, false, "selected without focus: selection colour" },
        { true, LBS_NOSEL, ODD_ROW, false, "no selection: stripe" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f(OWNERDRAWN | c.extra);
        CButton other;
        other.Create(L"x", WS_CHILD | WS_VISIBLE, CRect(250, 20, 300, 40), &f.host, 20);
        if (c.focus)
            f.list.SetFocus();
        else
            other.SetFocus();
        // With LBS_NOSEL this selects nothing, so the third case expects row 1 to keep its white
        // stripe.
        f.list.SetCurSel(1);
        f.list.Invalidate();
        Image img = f.Painted();
        CRect client;
        f.list.GetClientRect(&client);
        EXPECT_EQ(c.row1, img.At(client.right - 4, 27));
        // Compared as a yes or no, because without a frame the left pixel may have whatever colour
        // the row has.
        EXPECT_EQ(c.frame, img.At(client.left, 27) == FOCUS_FRAME);
        EXPECT_EQ(EVEN_ROW, img.At(client.right - 4, 9));
    }
}

TEST(ListBox, KeysMoveTheSelectionAndTheFocusFrame)
{
    Fixture f;
    f.list.SetFocus();
    f.list.SetCurSel(0);
    // Only about six rows fit, so the later presses also scroll the list and test the frame on
    // rows that have just come into view.
    for (int i = 1; i <= 8; ++i) {
        SendKey(VK_DOWN, false);
        SendKey(VK_DOWN, true);
        SCOPED_TRACE(testing::Message() << "after " << i << " presses");
        ASSERT_EQ(i, f.list.GetCurSel());
        Image img = f.Painted();
        // Turns the item index into a row on screen, which is what RowPoint expects.
        int k = i - f.list.GetTopIndex();
        CPoint p = f.RowPoint(k);
        EXPECT_EQ(SELECTED, img.At(p.x, p.y));
        EXPECT_EQ(FOCUS_FRAME, img.At(0, p.y));
        // Takes the row above, or the one below when the selection is on the top row. Items i - 1
        // and i + 1 are both odd or both even, so one expected colour fits either.
        EXPECT_EQ(Stripe(i - 1), img.At(p.x, p.y - 18 > 0 ? p.y - 18 : p.y + 18)) << "a neighbour is a stripe";
        EXPECT_EQ(0, ForeignBarPixels(f.list.m_hWnd, f.list.Hook()));
    }
}

TEST(ListBox, ItemTextHasNoBoxBehindIt)
{
    Fixture f;
    f.list.SetFocus();
    f.list.SetCurSel(1);
    Image img = f.Painted();
    // Row 0 (even stripe) and row 1 (selected): only the row colour and
    // black text in the text's line.
    struct Row { int k; COLORREF background; } rows[] = { { 0, EVEN_ROW }, { 1, SELECTED }, { 3, ODD_ROW } };
    for (const Row& r : rows) {
        // Starts two pixels in and leaves out the row's first and last line to stay clear of the
        // focus frame.
        CRect line(2, r.k * 18 + 1, 100, r.k * 18 + 17);
        int text = img.Count(line, BLACK);
        int back = img.Count(line, r.background);
        EXPECT_GT(text, 0) << "row " << r.k;
        // Each line is 98 by 16, so text and background must add up to 1568 pixels. A box in
        // another colour behind the text, or smoothed letter edges, would make the sum too small.
        EXPECT_EQ(line.Width() * line.Height(), text + back) << "row " << r.k;
    }
}

TEST(ListBox, DisabledLook)
{
    Fixture f(OWNERDRAWN, 3);
    f.list.EnableWindow(FALSE);
    Image img = f.Painted();
    CRect client;
    f.list.GetClientRect(&client);
    EXPECT_EQ(DISABLED_BG, img.At(client.right - 4, 9));
    // The three items end at y = 54, so this pixel is below them and shows that the empty part is
    // greyed as well.
    EXPECT_EQ(DISABLED_BG, img.At(client.right - 4, 80));
    EXPECT_GT(img.Count(CRect(0, 0, 100, 54), DISABLED_TEXT), 0);
    EXPECT_EQ(0, img.Count(CRect(0, 0, 100, 54), BLACK));
    // The strips follow: disabled colour.
    Image parent = GrabPainted(f.host);
    CRect rc;
    f.list.GetWindowRect(&rc);
    f.host.ScreenToClient(&rc);
    EXPECT_FALSE(f.host.GetDlgItem(100)->IsWindowEnabled());
    EXPECT_EQ(STRIP_DISABLED, parent.At(rc.left - 1, rc.top + 10));
    Image strip = GrabPainted(*f.host.GetDlgItem(100));
    // The strip is one pixel wide, so 0 is its only column.
    EXPECT_EQ(STRIP_DISABLED, strip.At(0, 5));
    EXPECT_EQ(0, ForeignBarPixels(f.list.m_hWnd, f.list.Hook()));
}

TEST(ListBox, WheelAndThumbScrollShowOnlySkinnedBars)
{
    Fixture f(OWNERDRAWN, 200);
    for (int i = 0; i < 5; ++i) {
        Wheel(f.list, 2);
        EXPECT_EQ(0, ForeignBarPixels(f.list.m_hWnd, f.list.Hook())) << "after wheel " << i;
    }
    // Without real scrolling the checks in the loop would have seen the same picture five times.
    EXPECT_GT(f.list.GetTopIndex(), 0);
    // Stripes agree with the items after scrolling.
    int top = f.list.GetTopIndex();
    Image img = f.Painted();
    // The expected colour is derived from the top item, since the wheel may stop at an odd or an
    // even one.
    EXPECT_EQ(Stripe(top), img.At(f.RowPoint(0).x, f.RowPoint(0).y));
    EXPECT_EQ(Stripe(top + 1), img.At(f.RowPoint(1).x, f.RowPoint(1).y));
}

TEST(ListBox, StripsFollowTheControl)
{
    Fixture f;
    ExpectStripsAround(f.list);
    // The steps build on each other and must stay in this order: the list is moved while hidden,
    // and the next step shows it, when the strips have to appear at the new place. The positions
    // are checked while hidden too.
    struct Step { const char* what; std::function<void()> act; bool visible; } steps[] = {
        { "moved", [&] { f.list.SetWindowPos(NULL, 40, 50, 0, 0, SWP_NOSIZE | SWP_NOZORDER); }, true },
        { "resized", [&] { f.list.SetWindowPos(NULL, 0, 0, 200, 150, SWP_NOMOVE | SWP_NOZORDER); }, true },
        { "hidden", [&] { f.list.ShowWindow(SW_HIDE); }, false },
        { "moved while hidden", [&] { f.list.MoveWindow(30, 30, 120, 90); }, false },
        { "shown", [&] { f.list.ShowWindow(SW_SHOW); }, true },
        { "shown and hidden through SetWindowPos",
          [&] { f.list.SetWindowPos(NULL, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_HIDEWINDOW); },
          false },
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.act();
        vlmtest::PumpMessages();
        ExpectStripsAround(f.list, s.visible);
    }
}

TEST(ListBox, BadInputIsHarmless)
{
    // Must outlive the table below, which holds only a pointer to its characters.
    std::wstring longText(5000, L'x');
    // Heights of 0 and LB_ERR, which is -1, are the values that would upset code dividing by the
    // item height or stepping down the rows by it.
    struct Case { const char* what; int items; const wchar_t* text; LRESULT height; } cases[] = {
        { "no items", 0, NULL, 18 },
        { "very long texts", 5, longText.c_str(), 18 },
        { "zero item height", 5, L"x", 0 },
        { "item height error", 5, L"x", LB_ERR },
        { "many items", 5000, L"item", 18 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f(OWNERDRAWN, 0);
        // Redrawing is off while filling, which keeps the case with 5000 items quick.
        f.list.SetRedraw(FALSE);
        for (int i = 0; i < c.items; ++i)
            f.list.AddString(c.text);
        f.list.SetRedraw(TRUE);
        g_itemHeight = c.height;
        // NULL marks that the procedure was not replaced, and the end of the loop tests this
        // before putting it back.
        g_listProc = NULL;
        if (c.height != 18)
            g_listProc = (WNDPROC)::SetWindowLongPtrW(f.list.m_hWnd, GWLP_WNDPROC, (LONG_PTR)HeightProc);
        // Starts after the fixture is built and filled, so only the five repaints count.
        vlmtest::GdiLeakProbe probe;
        for (int i = 0; i < 5; ++i) {
            f.list.Invalidate();
            f.list.UpdateWindow();
        }
        EXPECT_LE(probe.Growth(), 0);
        // Owner-draw records out of range, without a DC, for no item.
        DRAWITEMSTRUCT dis = {};
        dis.CtlType = ODT_LISTBOX;
        dis.itemID = 100000;
        dis.rcItem = CRect(0, 0, 100, 18);
        f.list.DrawItem(&dis);
        // Windows uses this id in an owner-draw request for an empty list box.
        dis.itemID = (UINT)-1;
        f.list.DrawItem(&dis);
        f.list.DrawItem(NULL);
        f.list.MeasureItem(NULL);
        // Restored before the fixture goes out of scope, so that the window is torn down through
        // the procedure it had before the swap.
        if (g_listProc != NULL)
            ::SetWindowLongPtrW(f.list.m_hWnd, GWLP_WNDPROC, (LONG_PTR)g_listProc);
    }
}
