// Skinned list view: owner-drawn report rows column by column, stripes
// below the header, selection looks per focus and LVS_SHOWSELALWAYS, the
// disabled look, the skinned header through hot tracking and a divider
// drag, hundreds of rows scrolled by wheel with only skinned bars, strips
// that follow the control, and bad input.
#include <gtest/gtest.h>

#include "ListTestSupport.h"

using namespace lists;
using vlmtest::Image;

namespace {

// Each test puts an owner-drawn report list into a host window, paints it and compares single
// pixels or pixel counts with the colours the skin should give. Fixture fills the list first and
// skins it afterwards. A test then changes focus, scroll position, size or enabled state and grabs
// an image. Row positions come from the list itself or from the bottom of its header, so samples
// stay valid after scrolling. Stripe samples sit near the right edge, clear of the cell texts.
// Scrolling tests also look for unskinned scroll bar pixels after their steps.
const DWORD REPORT = LVS_REPORT | LVS_OWNERDRAWFIXED | WS_BORDER;
// Expected header backgrounds at rest and under the cursor, sampled away from the item texts.
const COLORREF HEADER_NORMAL = RGB(0xCE, 0xD4, 0xD9);
const COLORREF HEADER_HOT = RGB(0xB7, 0xC1, 0xC6);

// The host is declared before the list, so the list is destroyed first, while its parent window
// still exists.
struct Fixture {
    ControlHost host;
    ProbeListCtrl list;
    explicit Fixture(DWORD style = REPORT, int rows = 10, CRect rect = CRect(20, 20, 260, 180))
    {
        list.Create(WS_CHILD | WS_VISIBLE | style, rect, &host, 10);
        list.SetFont(&host.m_font);
        list.InsertColumn(0, L"Name", LVCFMT_LEFT, 50);
        list.InsertColumn(1, L"Value", LVCFMT_LEFT, 80);
        list.InsertColumn(2, L"Note", LVCFMT_LEFT, 60);
        AddRows(rows);
        // Skinning comes after the columns and rows, so it has to cope with a list that is already
        // filled. Pumping then lets pending paints finish before a test looks.
        list.Vellum();
        vlmtest::PumpMessages();
    }
    // Appends at the current end, but the labels restart at 0 on every call: a call on a list of
    // three rows inserts at index 3 a row named "Row 0".
    void AddRows(int rows)
    {
        for (int i = 0; i < rows; ++i) {
            CString a, b;
            a.Format(L"Row %d", i);
            b.Format(L"Value %d", i);
            int n = list.InsertItem(list.GetItemCount(), a);
            list.SetItemText(n, 1, b);
            list.SetItemText(n, 2, L"note");
        }
    }
    Image Painted() { return GrabPainted(list); }
    // The whole row over all columns in the list's client coordinates, 190 pixels wide with the
    // default widths 50, 80 and 60. For a row scrolled out above, the top lies over the visible
    // rows.
    CRect Row(int item)
    {
        CRect rc;
        list.GetItemRect(item, &rc, LVIR_BOUNDS);
        return rc;
    }
    // The header is a child window that stays put while rows scroll, so its bottom marks the top
    // of the first visible row whatever its index.
    int HeaderBottom()
    {
        CRect rc;
        list.Header().GetWindowRect(&rc);
        list.ScreenToClient(&rc);
        return rc.bottom;
    }
};

// Counts pixels in the two system colours of classic button drawing. Zero means that none of the
// platform's own header drawing shows, which holds as a check only while the skin uses neither
// colour.
int ClassicPixels(const Image& img)
{
    RECT all = { 0, 0, img.Width(), img.Height() };
    return img.Count(all, ::GetSysColor(COLOR_BTNFACE)) + img.Count(all, ::GetSysColor(COLOR_BTNSHADOW));
}

}  // namespace

TEST(ListCtrl, RowsAreEighteenPixelsAndStripedBelowTheHeader)
{
    Fixture f(REPORT, 3);
    EXPECT_EQ(18, f.Row(0).Height());
    Image img = f.Painted();
    CRect client;
    f.list.GetClientRect(&client);
    // With three rows, k = 0 to 2 samples real rows and k = 3 to 5 the empty area below them. Each
    // sample is at mid-row, for example top + 4 * 18 + 9 = top + 81 for k = 4.
    int top = f.HeaderBottom();
    EXPECT_EQ(top, f.Row(0).top);
    // Drawn rows and erased stripes agree, past the last row too.
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(Stripe(k), img.At(client.right - 3, top + k * 18 + 9)) << "row " << k;
}

TEST(ListCtrl, StripesOfAListScrolledToAnOddRow)
{
    Fixture f(REPORT, 60);
    f.list.EnsureVisible(40, FALSE);
    // The large negative scroll goes back to the top from wherever EnsureVisible stopped. The next
    // one moves down 7 * 18 = 126 pixels, which brings row 7 to the top.
    f.list.Scroll(CSize(0, -10000));
    f.list.Scroll(CSize(0, 7 * 18));
    vlmtest::PumpMessages();
    int first = f.list.GetTopIndex();
    // An even first row would show the same stripe order as an unscrolled list, and the test would
    // prove nothing, so it stops here.
    ASSERT_EQ(1, first & 1) << "first visible row " << first;
    Image img = f.Painted();
    int top = f.HeaderBottom();
    CRect client;
    f.list.GetClientRect(&client);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(Stripe(first + k), img.At(client.right - 3, top + k * 18 + 9)) << "row " << k;
    EXPECT_EQ(0, ForeignBarPixels(f.list.m_hWnd, f.list.Hook()));
}

TEST(ListCtrl, ColumnTextRanges)
{
    // Widths 50, 80 and 60: the texts lie in left + 2 .. left + 50,
    // left + 52 .. left + 130 and left + 132 .. left + 190; long ones end in
    // an ellipsis inside their column.
    Fixture f(REPORT, 0);
    int n = f.list.InsertItem(0, L"MMMMMMMMMMMMMMMMMMMM");
    f.list.SetItemText(n, 1, L"MMMMMMMMMMMMMMMMMMMMMMMMMM");
    f.list.SetItemText(n, 2, L"ab");
    Image img = f.Painted();
    // The row as the list view asks for it to be drawn.
    CRect row = f.list.drawn[0];
    // Offsets from the row's left edge: from is the column's left plus a margin of 2, to is its
    // right edge, and full marks a text too long for its column.
    struct Column { int from, to; bool full; } columns[] = { { 2, 50, true }, { 52, 130, true }, { 132, 190, false } };
    for (const Column& c : columns) {
        SCOPED_TRACE(testing::Message() << "column from " << c.from);
        // The cell starts at the column's edge, 2 pixels before the text may begin. Text that
        // enters this margin, including an overflow from the column on the left, moves text.left
        // below the limit and fails the check.
        CRect cell(row.left + c.from - 2, row.top, row.left + c.to, row.bottom);
        CRect text = img.BoundsOf(BLACK, cell);
        ASSERT_FALSE(text.IsRectEmpty());
        EXPECT_GE(text.left, row.left + c.from);
        EXPECT_LE(text.right, row.left + c.to);
        if (c.full) {
            // A cut text must still fill its column: in the first one it has to end between 42 and
            // 50.
            EXPECT_GE(text.right, row.left + c.to - 8) << "cut with an ellipsis near the column's end";
        }
    }
    // Nothing past the last column.
    EXPECT_EQ(0, img.Count(CRect(row.left + 190, row.top, row.right, row.bottom), BLACK));
}

TEST(ListCtrl, SelectionLooksPerFocusAndStyle)
{
    // Row 1 is selected in every case. Its index is odd, so a selection that is not shown leaves
    // the colour ODD_ROW.
    struct Case { DWORD extra; bool focus; COLORREF row; bool frame; const char* what; } cases[] = {
        { 0, true, SELECTED, true, "focused: selection colour and focus frame" },
        { LVS_SHOWSELALWAYS, false, DISABLED_BG, false, "unfocused, LVS_SHOWSELALWAYS: grey-blue" },
        { 0, false, ODD_ROW, false, "unfocused: a plain stripe" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f(REPORT | c.extra);
        CButton other;
        other.Create(L"x", WS_CHILD | WS_VISIBLE, CRect(300, 20, 350, 40), &f.host, 20);
        // The list takes the focus and the selection first and only then loses the focus to the
        // button, so the unfocused cases keep a selected item.
        f.list.SetFocus();
        f.list.SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        if (!c.focus)
            other.SetFocus();
        // Repaints everything in the final focus state, so that drawn[1] and the pixels belong to
        // the same look.
        f.list.Invalidate();
        Image img = f.Painted();
        CRect row = f.Row(1);
        EXPECT_EQ(c.row, img.At(row.right - 3, row.top + 9));
        CRect drawn = f.list.drawn[1];
        // Both sides are booleans, so the cases without a frame also fail if the frame colour
        // appears. The samples are the left edge at mid-height and the top edge 5 pixels in.
        EXPECT_EQ(c.frame, img.At(drawn.left, row.top + 9) == FOCUS_FRAME);
        EXPECT_EQ(c.frame, img.At(drawn.left + 5, drawn.top) == FOCUS_FRAME);
        EXPECT_EQ(Stripe(0), img.At(row.right - 3, f.Row(0).top + 9));
    }
}

TEST(ListCtrl, DisabledLook)
{
    Fixture f(REPORT, 2);
    f.list.EnableWindow(FALSE);
    f.list.Invalidate();
    Image img = f.Painted();
    CRect client;
    f.list.GetClientRect(&client);
    EXPECT_EQ(DISABLED_BG, img.At(client.right - 3, f.Row(0).top + 9));
    // Two rows leave the bottom of the client area empty, so this pixel checks the erased
    // background and not a drawn row.
    EXPECT_EQ(DISABLED_BG, img.At(client.right - 3, client.bottom - 3));
    EXPECT_GT(img.Count(f.Row(0), DISABLED_TEXT), 0);
    EXPECT_EQ(0, img.Count(f.Row(0), BLACK));
    // The header greys with its list view.
    Image header = GrabPainted(f.list.Header());
    EXPECT_EQ(RGB(0xD5, 0xDB, 0xDF), header.At(5, 5));
}

TEST(ListCtrl, HeaderIsSkinnedThroughHoverAndDividerDrag)
{
    Fixture f;
    Image header = GrabPainted(f.list.Header());
    EXPECT_EQ(HEADER_NORMAL, header.At(20, 8));
    EXPECT_EQ(0, ClassicPixels(header));
    // Hot tracking over the second column.
    CPoint p(90, 8);
    f.list.Header().ClientToScreen(&p);
    ::SetCursorPos(p.x, p.y);
    // Hot tracking needs the mouse messages to be delivered, so messages are pumped for a while
    // before the grab. The point x = 90 lies in the second item (50 to 130), x = 20 in the first.
    vlmtest::PumpFor(60);
    header = GrabPainted(f.list.Header());
    EXPECT_EQ(HEADER_HOT, header.At(90, 8));
    EXPECT_EQ(HEADER_NORMAL, header.At(20, 8));
    // Drag the divider between the first two columns from 50 to 90.
    CPoint divider(50, 8);
    f.list.Header().ClientToScreen(&divider);
    ::SetCursorPos(divider.x, divider.y);
    vlmtest::PumpFor(40);
    INPUT in = {};
    in.type = INPUT_MOUSE;
    // The event carries no movement, so the button goes down where the cursor was just placed, on
    // the divider.
    in.mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    ::SendInput(1, &in, sizeof(in));
    vlmtest::PumpFor(40);
    // Moves in steps of 10 with pumping between them, so the header is looked at in the middle of
    // the drag too.
    for (int dx = 10; dx <= 40; dx += 10) {
        ::SetCursorPos(divider.x + dx, divider.y);
        vlmtest::PumpFor(40);
        EXPECT_EQ(0, ClassicPixels(GrabNow(f.list.Header()))) << "during the drag at +" << dx;
    }
    in.mi.dwFlags = MOUSEEVENTF_LEFTUP;
    ::SendInput(1, &in, sizeof(in));
    vlmtest::PumpFor(40);
    // The drag aims at 50 + 40 = 90; the limit of 80 allows some slack but rules out an unmoved
    // divider.
    EXPECT_GE(f.list.GetColumnWidth(0), 80);
    header = GrabPainted(f.list.Header());
    EXPECT_EQ(0, ClassicPixels(header)) << "after the resize";
    EXPECT_EQ(RGB(0x74, 0x79, 0x80), header.At(f.list.GetColumnWidth(0) - 1, 8)) << "the item's edge moved";
    // The rows follow the new column widths.
    Image img = f.Painted();
    CRect row = f.Row(0);
    int w0 = f.list.GetColumnWidth(0);
    // The second column now starts at w0 and is still 80 wide: with w0 = 90 its text is looked for
    // from 92 to 170.
    EXPECT_GT(img.Count(CRect(row.left + w0 + 2, row.top, row.left + w0 + 80, row.bottom), BLACK), 0);
    EXPECT_EQ(0, ForeignBarPixels(f.list.m_hWnd, f.list.Hook()));
}

TEST(ListCtrl, HundredsOfRowsScrolledByWheelAndKeys)
{
    Fixture f(REPORT, 0);
    // These rows arrive after Vellum() has run, so the scroll bar first appears on a list that is
    // already skinned.
    f.AddRows(400);
    vlmtest::PumpMessages();
    EXPECT_EQ(0, ForeignBarPixels(f.list.m_hWnd, f.list.Hook())) << "after inserting";
    for (int i = 0; i < 4; ++i) {
        Wheel(f.list, 3);
        EXPECT_EQ(0, ForeignBarPixels(f.list.m_hWnd, f.list.Hook())) << "after wheel " << i;
    }
    EXPECT_GT(f.list.GetTopIndex(), 0);
    f.list.SetFocus();
    f.list.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    for (int i = 0; i < 3; ++i) {
        SendKey(VK_NEXT, false);
        SendKey(VK_NEXT, true);
        EXPECT_EQ(0, ForeignBarPixels(f.list.m_hWnd, f.list.Hook())) << "after page down " << i;
    }
    int top = f.list.GetTopIndex();
    Image img = f.Painted();
    CRect client;
    f.list.GetClientRect(&client);
    // The stripe goes with the row's index and not its place on the screen, so the expected colour
    // follows from whichever row ended up on top.
    EXPECT_EQ(Stripe(top), img.At(client.right - 3, f.HeaderBottom() + 9));
}

TEST(ListCtrl, StripsFollowTheControl)
{
    Fixture f;
    ExpectStripsAround(f.list);
    // Size, position and visibility change one at a time, so the strips have to follow each kind
    // of change on its own.
    f.list.SetWindowPos(NULL, 0, 0, 200, 120, SWP_NOMOVE | SWP_NOZORDER);
    ExpectStripsAround(f.list);
    f.list.SetWindowPos(NULL, 40, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    ExpectStripsAround(f.list);
    f.list.ShowWindow(SW_HIDE);
    ExpectStripsAround(f.list, false);
    f.list.ShowWindow(SW_SHOW);
    ExpectStripsAround(f.list, true);
}

TEST(ListCtrl, BadInputIsHarmless)
{
    // The table keeps only a pointer into this string, so it must outlive the loop.
    std::wstring longText(3000, L'W');
    struct Case { const char* what; int columns; int width; const wchar_t* text; } cases[] = {
        { "no columns", 0, 0, L"x" },
        { "zero-width columns", 3, 0, L"x" },
        { "very long texts", 3, 60, longText.c_str() },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ControlHost host;
        ProbeListCtrl list;
        list.Create(WS_CHILD | WS_VISIBLE | REPORT, CRect(20, 20, 220, 150), &host, 10);
        for (int i = 0; i < c.columns; ++i)
            list.InsertColumn(i, L"c", LVCFMT_LEFT, c.width);
        for (int i = 0; i < 5; ++i) {
            list.InsertItem(i, c.text);
            if (c.columns > 1)
                list.SetItemText(i, 1, c.text);
        }
        list.Vellum();
        // Counting starts after Vellum(), so objects made by skinning are left out. UpdateWindow
        // paints at once, which keeps the 20 invalidations from merging into a single paint.
        vlmtest::GdiLeakProbe probe;
        for (int i = 0; i < 20; ++i) {
            list.Invalidate();
            list.UpdateWindow();
        }
        EXPECT_LE(probe.Growth(), 0);
        DRAWITEMSTRUCT dis = {};
        dis.CtlType = ODT_LISTVIEW;
        // The list has five rows, so this index is far out of range. The three direct calls pass a
        // bad index, then also a null DC, then no structure; returning from each is the whole
        // check.
        dis.itemID = 100000;
        dis.rcItem = CRect(0, 0, 100, 18);
        CClientDC dc(&list);
        dis.hDC = dc.m_hDC;
        list.DrawItem(&dis);
        dis.hDC = NULL;
        list.DrawItem(&dis);
        list.DrawItem(NULL);
    }
}
