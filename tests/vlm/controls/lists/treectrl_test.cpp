// Skinned tree view: its colours set by Vellum() and following the enabled
// state, its strips, and skinned bars while it scrolls.
#include <gtest/gtest.h>

#include "ListTestSupport.h"

using namespace lists;
using vlmtest::Image;

namespace {

// Skins a tree that is taller than its window and checks the colours it reports, the pixels it
// paints and the strips around it. Fixture inserts the nodes before calling Vellum(), and each
// root gets one child so that it can be expanded. One test switches the enabled state off and on,
// the other scrolls, moves and hides the tree. Both look for unskinned scroll bar pixels along the
// way.
struct Fixture {
    ControlHost host;
    ProbeTreeCtrl tree;
    explicit Fixture(int roots = 30)
    {
        tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT,
                    CRect(20, 20, 200, 160), &host, 10);
        tree.SetFont(&host.m_font);
        for (int i = 0; i < roots; ++i) {
            CString text;
            text.Format(L"Node %d", i);
            HTREEITEM h = tree.InsertItem(text);
            tree.InsertItem(L"child", h);
        }
        tree.Vellum();
        vlmtest::PumpMessages();
    }
};

}  // namespace

TEST(TreeCtrl, ColoursFollowTheEnabledState)
{
    Fixture f;
    // A tree view without colours of its own answers these messages with a default marker and not
    // a real colour, so exact values show that Vellum() has set them.
    EXPECT_EQ(RGB(0, 0, 0), (COLORREF)f.tree.SendMessage(TVM_GETTEXTCOLOR));
    EXPECT_EQ(RGB(255, 255, 255), (COLORREF)f.tree.SendMessage(TVM_GETBKCOLOR));
    EXPECT_EQ(RGB(0, 0, 0), (COLORREF)f.tree.SendMessage(TVM_GETLINECOLOR));
    // Disabling comes first, so the second step proves that enabling brings the white background
    // back.
    struct Step { BOOL enable; COLORREF background; COLORREF strip; } steps[] = {
        { FALSE, ::GetSysColor(COLOR_BTNFACE), STRIP_DISABLED },
        { TRUE, RGB(255, 255, 255), STRIP },
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "enabled " << s.enable);
        f.tree.EnableWindow(s.enable);
        EXPECT_EQ(s.background, (COLORREF)f.tree.SendMessage(TVM_GETBKCOLOR));
        CRect client;
        f.tree.GetClientRect(&client);
        Image img = GrabPainted(f.tree);
        // Far enough from the left to miss the node texts, and inside the client area, which
        // leaves out the scroll bar.
        EXPECT_EQ(s.background, img.At(client.right - 25, client.bottom - 3));
        // The strip is fetched from the host by its control ID and dereferenced at once, so it
        // must exist as soon as the tree is skinned.
        Image strip = GrabPainted(*f.host.GetDlgItem(100));
        EXPECT_EQ(s.strip, strip.At(0, 5));
        EXPECT_EQ(0, ForeignBarPixels(f.tree.m_hWnd, f.tree.Hook()));
    }
}

TEST(TreeCtrl, ScrollingShowsOnlySkinnedBarsAndStripsFollow)
{
    Fixture f;
    ExpectStripsAround(f.tree);
    f.tree.Expand(f.tree.GetRootItem(), TVE_EXPAND);
    for (int i = 0; i < 3; ++i) {
        Wheel(f.tree, 2);
        EXPECT_EQ(0, ForeignBarPixels(f.tree.m_hWnd, f.tree.Hook())) << "after wheel " << i;
    }
    // Keys go to the focused window, so the tree needs the focus before End can scroll it.
    f.tree.SetFocus();
    SendKey(VK_END, false);
    SendKey(VK_END, true);
    EXPECT_EQ(0, ForeignBarPixels(f.tree.m_hWnd, f.tree.Hook())) << "after End";
    // Changes position and size in one call, after scrolling, and the strips must match the new
    // rectangle.
    f.tree.MoveWindow(30, 40, 150, 100);
    ExpectStripsAround(f.tree);
    f.tree.ShowWindow(SW_HIDE);
    ExpectStripsAround(f.tree, false);
}
