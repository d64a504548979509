// Owner-drawn menu items reach the CMenu objects of their menus: a window's
// default OnMeasureItem finds the object of the menu holding the item among
// the menus tracked from it, OnDrawItem the object of the item's menu handle.
#include <afxwin.h>
#include <gtest/gtest.h>

#include "VlmTest.h"

#include <functional>
#include <vector>

namespace {

struct Call {
    const CMenu* menu;
    UINT itemID;
    bool draw;
};

class RecordingMenu : public CMenu
{
public:
    explicit RecordingMenu(std::vector<Call>& log) : m_log(log) {}
    void MeasureItem(LPMEASUREITEMSTRUCT lpMIS) override
    {
        m_log.push_back({this, lpMIS->itemID, false});
        lpMIS->itemWidth = 80;
        lpMIS->itemHeight = 21;
    }
    void DrawItem(LPDRAWITEMSTRUCT lpDIS) override
    {
        m_log.push_back({this, lpDIS->itemID, true});
        ::FillRect(lpDIS->hDC, &lpDIS->rcItem, (HBRUSH)::GetStockObject(WHITE_BRUSH));
    }

private:
    std::vector<Call>& m_log;
};

bool Has(const std::vector<Call>& log, const CMenu* menu, UINT id, bool draw)
{
    for (const Call& c : log)
        if (c.menu == menu && c.itemID == id && c.draw == draw)
            return true;
    return false;
}

}  // namespace

TEST(MenuRouting, OwnerDrawnItemsReachTheirMenuObjects)
{
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, AfxRegisterWndClass(0), L"host", WS_POPUP | WS_VISIBLE, 50, 50, 200, 100, NULL, NULL));
    ::SetForegroundWindow(host.m_hWnd);

    std::vector<Call> log;
    RecordingMenu root(log), sub(log);
    ASSERT_TRUE(root.CreatePopupMenu());
    ASSERT_TRUE(sub.CreatePopupMenu());
    sub.AppendMenu(MF_OWNERDRAW, 201, (LPCWSTR)1);
    root.AppendMenu(MF_OWNERDRAW, 101, (LPCWSTR)2);
    // A popup item keeps its submenu handle as its identifier.
    root.AppendMenu(MF_OWNERDRAW | MF_POPUP, (UINT_PTR)sub.m_hMenu, (LPCWSTR)3);

    std::vector<vlmtest::Step> steps = {
        []() { vlmtest::TapKey(VK_DOWN); }, []() { vlmtest::TapKey(VK_DOWN); }, []() { vlmtest::TapKey(VK_RIGHT); },
        []() {},
    };
    vlmtest::RunWithSteps([&]() -> INT_PTR { return root.TrackPopupMenu(TPM_LEFTALIGN | TPM_RETURNCMD, 60, 60, &host); },
                          steps, []() {
                              for (int i = 0; i < 3; ++i)
                                  vlmtest::TapKey(VK_ESCAPE);
                          });

    UINT popupId = (UINT)(UINT_PTR)sub.m_hMenu;
    EXPECT_TRUE(Has(log, &root, 101, false));
    EXPECT_TRUE(Has(log, &root, popupId, false));
    EXPECT_TRUE(Has(log, &sub, 201, false));
    EXPECT_TRUE(Has(log, &root, 101, true));
    EXPECT_TRUE(Has(log, &root, popupId, true));
    EXPECT_TRUE(Has(log, &sub, 201, true));
    for (const Call& c : log)
        EXPECT_TRUE(c.menu == &root || c.itemID == 201) << c.itemID;

    // Outside tracking, nothing of the popup is routed through the window.
    log.clear();
    MEASUREITEMSTRUCT mis = {};
    mis.CtlType = ODT_MENU;
    mis.itemID = 201;
    host.SendMessage(WM_MEASUREITEM, 0, (LPARAM)&mis);
    EXPECT_TRUE(log.empty());

    sub.Detach();   // destroyed with the root's menu
    host.DestroyWindow();
}
