// Tab controls: strip, page, tabs, the selected tab and the focus mark on
// real pixels; hot tracking through the platform's highlight state; the
// picture after tabs are added, removed, selected and scrolled.
#include <gtest/gtest.h>

#include <Vlm.h>

#include "ControlHost.h"

using vlmtest::Image;

namespace {

const COLORREF FACE = RGB(215, 221, 224);
const COLORREF FRAME = RGB(116, 121, 128);
const COLORREF TAB_FACE = RGB(195, 201, 205);
const COLORREF HOT_FACE = RGB(183, 193, 198);
const COLORREF BLACK = RGB(0, 0, 0);
const COLORREF WHITE = RGB(255, 255, 255);
const COLORREF DISABLED_LINE = RGB(172, 177, 179);
const COLORREF DISABLED_TEXT = RGB(172, 177, 179);
const COLORREF FOCUS = RGB(217, 183, 130);

struct TabFixture {
    ControlHost host;
    VellumTabCtrl tabs;
    explicit TabFixture(int tabCount = 3, CRect rect = CRect(10, 10, 310, 130), DWORD style = 0)
    {
        tabs.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, rect, &host, 100);
        tabs.SetFont(&host.m_font);
        static const wchar_t* names[] = { L"One", L"Two", L"Three", L"Four", L"Five", L"Six", L"Seven", L"Eight" };
        for (int i = 0; i < tabCount; ++i)
            tabs.InsertItem(i, names[i % 8]);
        vlmtest::PumpMessages();
    }
    CRect Item(int i)
    {
        CRect rc;
        tabs.GetItemRect(i, &rc);
        return rc;
    }
    Image Painted() { return GrabPainted(tabs); }
    // The picture the control draws when asked to draw everything afresh.
    Image Fresh()
    {
        tabs.Invalidate();
        tabs.UpdateWindow();
        return vlmtest::GrabClient(tabs.m_hWnd);
    }
};

// A face pixel of a tab clear of its frame and text.
CPoint FacePoint(const CRect& item) { return CPoint(item.left + 3, item.bottom - 3); }

// Records the painter calls in order.
struct RecordingPainter : AbstractTabPainter {
    std::vector<std::string> calls;
    std::vector<CRect> rects;
    void add(const char* what, const RECT& rc) { calls.push_back(what); rects.push_back(rc); }
    void DrawTabBackGround(CDC&, const RECT& rc) { add("strip", rc); }
    void DrawBackGround(CDC&, const RECT& rc, bool disabled) { add(disabled ? "page-disabled" : "page", rc); }
    void DrawItem(CDC&, const RECT& rc, const CString& text, bool hot, bool)
    {
        add(hot ? "hot-item" : "item", rc);
        texts.push_back(text);
    }
    void DrawSelectItem(CDC&, const RECT& rc, const CString& text, bool hot, bool)
    {
        add(hot ? "hot-selected" : "selected", rc);
        texts.push_back(text);
    }
    void DrawFocus(CDC&, const RECT& rc) { add("focus", rc); }
    std::vector<CString> texts;
};

}  // namespace

TEST(TabCtrl, RuntimeClassAndOwnerDrawStyle)
{
    TabFixture f;
    EXPECT_TRUE(f.tabs.IsKindOf(RUNTIME_CLASS(AbstractTabCtrl)));
    EXPECT_TRUE(f.tabs.IsKindOf(RUNTIME_CLASS(CTabCtrl)));
    EXPECT_STREQ("VellumTabCtrl", f.tabs.GetRuntimeClass()->m_lpszClassName);
    EXPECT_STREQ("AbstractTabCtrl", RUNTIME_CLASS(AbstractTabCtrl)->m_lpszClassName);
    EXPECT_TRUE(f.tabs.GetStyle() & TCS_OWNERDRAWFIXED);
}

// The order and rectangles of the drawing steps: strip down to the tabs'
// bottom, page below, the other tabs, the selected one last, the focus mark
// 1 pixel inside it only while the control has the focus.
TEST(TabCtrl, DrawingStepsAndRectangles)
{
    TabFixture f;
    RecordingPainter painter;
    f.tabs.SetPainter(&painter);
    f.tabs.SetCurSel(1);
    f.tabs.HighlightItem(2, TRUE);
    f.Painted();
    painter.calls.clear();
    painter.rects.clear();
    painter.texts.clear();
    f.Fresh();

    CRect client;
    f.tabs.GetClientRect(&client);
    int bottom = f.Item(0).bottom;
    std::vector<std::string> expected = { "strip", "page", "item", "hot-item", "selected" };
    EXPECT_EQ(expected, painter.calls);
    ASSERT_EQ(5u, painter.rects.size());
    EXPECT_EQ(CRect(0, 0, client.right, bottom), painter.rects[0]);
    EXPECT_EQ(CRect(0, bottom, client.right, client.bottom), painter.rects[1]);
    EXPECT_EQ(f.Item(0), painter.rects[2]);
    EXPECT_EQ(f.Item(2), painter.rects[3]);
    EXPECT_EQ(f.Item(1), painter.rects[4]);
    std::vector<CString> texts = { L"One", L"Three", L"Two" };
    EXPECT_EQ(texts, painter.texts);

    f.tabs.SetFocus();
    painter.calls.clear();
    painter.rects.clear();
    f.Painted();
    f.Fresh();
    ASSERT_FALSE(painter.calls.empty());
    EXPECT_EQ("focus", painter.calls.back());
    CRect focus = f.Item(1);
    focus.DeflateRect(1, 1);
    EXPECT_EQ(focus, painter.rects.back());

    // A highlighted selected tab is drawn selected and highlighted.
    f.tabs.HighlightItem(1, TRUE);
    painter.calls.clear();
    f.Painted();
    f.Fresh();
    EXPECT_NE(painter.calls.end(), std::find(painter.calls.begin(), painter.calls.end(), "hot-selected"));
    f.tabs.SetPainter(NULL);
}

// The selected tab is the current selection even when the platform does not
// report it pressed.
TEST(TabCtrl, SelectionWithoutPressedState)
{
    TabFixture f;
    RecordingPainter painter;
    f.tabs.SetPainter(&painter);
    f.tabs.SetCurSel(0);
    f.tabs.SetItemState(0, TCIS_BUTTONPRESSED, 0);
    f.Painted();
    painter.calls.clear();
    painter.rects.clear();
    f.Fresh();
    ASSERT_FALSE(painter.calls.empty());
    EXPECT_EQ("selected", painter.calls.back());
    EXPECT_EQ(f.Item(0), painter.rects.back());
    f.tabs.SetPainter(NULL);
}

// The skin's looks on real pixels, one row per state.
TEST(TabCtrl, LooksOnRealPixels)
{
    struct Case {
        const char* name;
        bool disabled, hotOther, hotSelected, focus;
        COLORREF tabFace, tabLine, selFace, pageOuter, pageInner, text;
    } cases[] = {
        { "normal",       false, false, false, false, TAB_FACE, FRAME, FACE, BLACK, WHITE, BLACK },
        { "hot tab",      false, true, false, false, HOT_FACE, FRAME, FACE, BLACK, WHITE, BLACK },
        { "hot selected", false, false, true, false, TAB_FACE, FRAME, HOT_FACE, BLACK, WHITE, BLACK },
        { "focused",      false, false, false, true, TAB_FACE, FRAME, FACE, BLACK, WHITE, BLACK },
        { "disabled",     true, true, true, false, FACE, TAB_FACE, FACE, DISABLED_LINE, FACE, DISABLED_TEXT },
    };
    for (const Case& c : cases) {
        TabFixture f;
        f.tabs.SetCurSel(1);
        if (c.hotOther)
            f.tabs.HighlightItem(0, TRUE);
        if (c.hotSelected)
            f.tabs.HighlightItem(1, TRUE);
        if (c.focus)
            f.tabs.SetFocus();
        if (c.disabled)
            f.tabs.EnableWindow(FALSE);
        Image img = f.Painted();
        CRect t0 = f.Item(0), t1 = f.Item(1);
        CRect client;
        f.tabs.GetClientRect(&client);
        int y = t0.bottom;

        // Strip above the tabs, the unselected tab: outline on top and left
        // (its grid starts 1 pixel left of the tab), face, no bottom edge.
        EXPECT_EQ(FACE, img.At(client.right - 2, 1)) << c.name;
        EXPECT_EQ(c.tabLine, img.At(t0.left + 4, t0.top)) << c.name;
        EXPECT_EQ(c.tabLine, img.At(t0.left - 1, t0.top + 4)) << c.name;
        EXPECT_EQ(c.tabFace, img.At(FacePoint(t0).x, FacePoint(t0).y)) << c.name;
        EXPECT_EQ(c.tabFace, img.At(t0.left + 4, t0.bottom - 1)) << c.name;
        EXPECT_GT(img.Count(t0, c.text), 5) << c.name;

        // The page: outer and inner ring, face inside.
        EXPECT_EQ(c.pageOuter, img.At(0, y + 10)) << c.name;
        EXPECT_EQ(c.pageOuter, img.At(client.right - 1, y + 10)) << c.name;
        EXPECT_EQ(c.pageOuter, img.At(client.right - 10, client.bottom - 1)) << c.name;
        if (!c.disabled) {
            EXPECT_EQ(c.pageInner, img.At(1, y + 10)) << c.name;
        }
        EXPECT_EQ(FACE, img.At(client.right / 2, client.bottom - 10)) << c.name;
        EXPECT_EQ(c.pageOuter, img.At(client.right - 10, y)) << c.name;

        // The selected tab: 1 pixel larger on each side, its frame on three
        // sides, open into the page (the page's top edge is covered).
        CRect sel(t1);
        sel.InflateRect(1, 1);
        sel.bottom += 1;
        EXPECT_EQ(c.pageOuter, img.At(sel.left + 5, sel.top)) << c.name;
        EXPECT_EQ(c.pageOuter, img.At(sel.left, sel.top + 5)) << c.name;
        EXPECT_EQ(c.pageOuter, img.At(sel.right - 1, sel.top + 5)) << c.name;
        EXPECT_EQ(c.selFace, img.At(sel.left + 4, sel.top + 4)) << c.name;
        EXPECT_EQ(FACE, img.At(sel.left + 5, y)) << c.name;
        EXPECT_EQ(FACE, img.At(sel.left + 5, y + 1)) << c.name;
        EXPECT_GT(img.Count(sel, c.text), 5) << c.name;

        // The focus mark 1 pixel inside the selected tab's rectangle.
        CRect focus(t1);
        focus.DeflateRect(1, 1);
        int focusPixels = img.Count(focus, FOCUS);
        if (c.focus) {
            EXPECT_EQ(FOCUS, img.At(focus.left + 5, focus.top)) << c.name;
            EXPECT_EQ(FOCUS, img.At(focus.right - 1, focus.bottom - 2)) << c.name;
        } else {
            EXPECT_EQ(0, focusPixels) << c.name;
        }
    }
}

// The mouse makes the tab under it hot through the platform's highlight
// state, moves it along, and takes it away when it leaves the tabs.
TEST(TabCtrl, HotTracking)
{
    TabFixture f;
    auto highlighted = [&](int i) { return (f.tabs.GetItemState(i, TCIS_HIGHLIGHTED) & TCIS_HIGHLIGHTED) != 0; };
    // Tab 0 is the selected one.
    CRect t1 = f.Item(1), t2 = f.Item(2);

    MoveMouse(f.tabs, t1.CenterPoint().x, t1.CenterPoint().y);
    EXPECT_TRUE(highlighted(1));
    Image img = f.Painted();
    EXPECT_EQ(HOT_FACE, img.At(FacePoint(t1).x, FacePoint(t1).y));

    MoveMouse(f.tabs, t2.CenterPoint().x, t2.CenterPoint().y);
    EXPECT_FALSE(highlighted(1));
    EXPECT_TRUE(highlighted(2));
    img = f.Painted();
    EXPECT_EQ(TAB_FACE, img.At(FacePoint(t1).x, FacePoint(t1).y));
    EXPECT_EQ(HOT_FACE, img.At(FacePoint(t2).x, FacePoint(t2).y));

    MoveMouse(f.tabs, 150, 100);   // over the page
    EXPECT_FALSE(highlighted(2));

    // The pointer leaves the control.
    MoveMouse(f.tabs, t2.CenterPoint().x, t2.CenterPoint().y);
    ::SetCursorPos(0, 599);
    f.tabs.SendMessage(WM_MOUSELEAVE);
    EXPECT_FALSE(highlighted(2));
    img = f.Painted();
    EXPECT_EQ(TAB_FACE, img.At(FacePoint(t2).x, FacePoint(t2).y));

    // A tab removed while another is hot: no stale highlight moves along.
    MoveMouse(f.tabs, t2.CenterPoint().x, t2.CenterPoint().y);
    f.tabs.DeleteItem(0);
    for (int i = 0; i < f.tabs.GetItemCount(); ++i)
        EXPECT_FALSE(highlighted(i)) << i;
}

// After every change the screen shows what a complete repaint shows.
TEST(TabCtrl, RepaintAfterChanges)
{
    TabFixture f(3);
    f.tabs.SetFocus();
    struct Step {
        const char* name;
        std::function<void(TabFixture&)> run;
    } steps[] = {
        { "insert first", [](TabFixture& t) { t.tabs.InsertItem(0, L"New tab"); } },
        { "select", [](TabFixture& t) { t.tabs.SetCurSel(2); } },
        { "key right", [](TabFixture& t) { SendKey(VK_RIGHT, false); SendKey(VK_RIGHT, true); } },
        { "key left", [](TabFixture& t) { SendKey(VK_LEFT, false); SendKey(VK_LEFT, true); } },
        { "delete selected", [](TabFixture& t) { t.tabs.DeleteItem(t.tabs.GetCurSel()); } },
        { "delete first", [](TabFixture& t) { t.tabs.DeleteItem(0); } },
        { "rename", [](TabFixture& t) {
              TCITEMW item = {};
              item.mask = TCIF_TEXT;
              item.pszText = const_cast<wchar_t*>(L"A much longer name");
              t.tabs.SetItem(0, &item);
          } },
        { "disable", [](TabFixture& t) { t.tabs.EnableWindow(FALSE); } },
        { "enable", [](TabFixture& t) { t.tabs.EnableWindow(TRUE); } },
        { "delete all", [](TabFixture& t) { t.tabs.DeleteAllItems(); } },
    };
    for (const Step& s : steps) {
        f.Painted();
        s.run(f);
        Image after = f.Painted();
        Image fresh = f.Fresh();
        EXPECT_TRUE(SamePixels(fresh, after)) << s.name;
    }
    // No tabs: the page fills the control.
    Image empty = f.Painted();
    EXPECT_EQ(BLACK, empty.At(0, 0));
    EXPECT_EQ(WHITE, empty.At(1, 1));
}

// Tabs that do not fit get the platform's arrows: scrolling repaints the
// tabs, and the arrows stay the platform's own.
TEST(TabCtrl, ScrolledByTheArrows)
{
    TabFixture f(8, CRect(10, 10, 170, 90));
    CWnd* pArrows = f.tabs.GetWindow(GW_CHILD);
    ASSERT_TRUE(pArrows != NULL);
    ASSERT_TRUE(pArrows->IsWindowVisible());
    CRect arrows;
    pArrows->GetWindowRect(&arrows);
    f.tabs.ScreenToClient(&arrows);
    Image before = f.Painted();
    EXPECT_FALSE(before.IsUniform(arrows, FACE));
    int leftBefore = f.Item(0).left;

    // A click on the right arrow.
    CRect arrowClient;
    pArrows->GetClientRect(&arrowClient);
    CPoint right(arrowClient.right - 3, arrowClient.Height() / 2);
    pArrows->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(right.x, right.y));
    pArrows->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(right.x, right.y));
    Image after = f.Painted();
    EXPECT_LT(f.Item(0).left, leftBefore);
    EXPECT_FALSE(after.IsUniform(arrows, FACE));
    pArrows->ShowWindow(SW_HIDE);
    Image fresh = f.Fresh();
    pArrows->ShowWindow(SW_SHOW);
    CRect tabsArea(0, 0, arrows.left, f.Item(0).bottom);
    Image afterNoArrows = f.Painted();
    for (int y = tabsArea.top; y < tabsArea.bottom; ++y)
        for (int x = tabsArea.left; x < tabsArea.right; ++x)
            ASSERT_EQ(fresh.At(x, y), after.At(x, y)) << x << "," << y;
}

// WM_PRINTCLIENT draws the picture the screen shows.
TEST(TabCtrl, PrintClientDrawsTheSamePicture)
{
    TabFixture f;
    f.tabs.SetCurSel(1);
    f.tabs.HighlightItem(2, TRUE);
    Image screen = f.Fresh();
    vlmtest::Canvas canvas(screen.Width(), screen.Height(), RGB(1, 2, 3));
    f.tabs.SendMessage(WM_PRINTCLIENT, (WPARAM)canvas.dc().m_hDC, PRF_CLIENT);
    EXPECT_TRUE(SamePixels(screen, canvas.Grab()));
}

// No painter, no size, very long texts, many paints: nothing breaks and no
// GDI object is left behind.
TEST(TabCtrl, Robustness)
{
    TabFixture f;
    f.tabs.InsertItem(3, CString(L'w', 400));
    vlmtest::GdiLeakProbe gdi;
    for (int i = 0; i < 50; ++i) {
        f.tabs.SetCurSel(i % 4);
        f.Fresh();
    }
    EXPECT_LE(gdi.Growth(), 5);

    f.tabs.SetPainter(NULL);
    f.Fresh();
    VellumTabCtrl empty;
    empty.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), &f.host, 101);
    empty.InsertItem(0, L"x");
    vlmtest::PumpMessages();
    empty.Invalidate();
    empty.UpdateWindow();
}
