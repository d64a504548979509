// The dialog menu bar next to the host's own menus and with bad input: popup
// menus with objects of their own measure themselves and keep their
// mnemonics, bar-item states of large drop-downs, and messages that arrive
// without a painter or a device context.
#include <gtest/gtest.h>

#include <afxwin.h>
#include <vector>

#include "frames/AbstractDialog.h"
#include "frames/VellumDialog.h"
#include "VlmTest.h"

namespace {

const UINT IDD_BAR = 301;

// Keeps the states of the bar items it is asked to draw; draws nothing.
struct StatePainter : AbstractDialogPainter {
    std::vector<UINT> barStates;
    int drawn = 0;
    void DrawClient(CDC&, const RECT&) {}
    void DrawNonClient(CDC&, const RECT&, bool) {}
    void DrawTitleBar(CDC&, const RECT&, bool) {}
    void DrawCloseButton(CDC&, const RECT&, bool, bool, bool) {}
    void DrawHelpButton(CDC&, const RECT&, bool, bool, bool) {}
    void DrawMaxButton(CDC&, const RECT&, bool, bool, bool) {}
    void DrawMinButton(CDC&, const RECT&, bool, bool, bool) {}
    void DrawRestoreButton(CDC&, const RECT&, bool, bool, bool) {}
    void DrawTitleText(CDC&, const RECT&, const CString&, bool) {}
    void DrawTopMenuBarBkgnd(CDC&, const RECT&, bool) {}
    void DrawTopMenuBarText(CDC&, const RECT&, const CString&, UINT state, bool) { barStates.push_back(state); }
    void DrawMenuBarBkgnd(CDC&, const RECT&, UINT) { ++drawn; }
    void DrawMenuBarText(CDC&, const RECT&, const CString&, UINT, UINT) { ++drawn; }
    void DrawMenuBarSeparator(CDC&, const RECT&) { ++drawn; }
};

class BarDialog : public AbstractDialog
{
public:
    explicit BarDialog(bool withPainter = true) : AbstractDialog(IDD_BAR, NULL)
    {
        SetPainter(withPainter ? &painter : NULL);
    }
    ~BarDialog()
    {
        if (m_hWnd != NULL)
            DestroyWindow();
    }
    bool Open()
    {
        if (!Create(IDD_BAR, NULL))
            return false;
        vlmtest::PumpMessages();
        return true;
    }
    StatePainter painter;
};

// A popup menu of the host that measures and draws its items itself.
struct HostMenu : CMenu {
    int measured = 0, drawn = 0;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMIS)
    {
        ++measured;
        lpMIS->itemWidth = 60;
        lpMIS->itemHeight = 21;
    }
    void DrawItem(LPDRAWITEMSTRUCT) { ++drawn; }
};

void CALLBACK CloseMenu(HWND, UINT, UINT_PTR, DWORD)
{
    ::EndMenu();
}

}  // namespace

// A host popup tracked from a dialog that has a menu bar: its items (whose
// data are not item paths) are measured and drawn by the popup's own object,
// and its mnemonics are not looked up in the bar.
TEST(DialogMenuBar, HostPopupMenusHandleTheirOwnItems)
{
    BarDialog dlg;
    ASSERT_TRUE(dlg.Open());
    ASSERT_TRUE(dlg.GetMenu() != NULL);

    HostMenu host;
    ASSERT_TRUE(host.CreatePopupMenu());
    // Data leading nowhere in the bar, and data that reads as the bar's "&File".
    host.AppendMenu(MF_OWNERDRAW, 500, (LPCTSTR)(UINT_PTR)0x12345678);
    host.AppendMenu(MF_OWNERDRAW, 501, (LPCTSTR)(UINT_PTR)0xFFFFFF00);

    dlg.SetForegroundWindow();
    CRect window;
    dlg.GetWindowRect(&window);
    UINT_PTR timer = ::SetTimer(NULL, 0, 150, CloseMenu);
    host.TrackPopupMenu(TPM_LEFTALIGN | TPM_RETURNCMD, window.left + 20, window.top + 40, &dlg);
    ::KillTimer(NULL, timer);
    vlmtest::PumpMessages();
    EXPECT_EQ(2, host.measured);
    EXPECT_GT(host.drawn, 0);
    EXPECT_EQ(0, dlg.painter.drawn);

    // 'f' would name the bar's "&File" through the second item's data.
    LRESULT answer = ::SendMessageW(dlg.m_hWnd, WM_MENUCHAR, MAKEWPARAM(L'f', MF_POPUP), (LPARAM)host.m_hMenu);
    EXPECT_NE(MNC_EXECUTE, (int)HIWORD(answer));
    host.DestroyMenu();
}

// The whole bar painted with drop-downs of different sizes: an open-able item
// reads MF_POPUP (and MF_GRAYED when greyed), never the item count that the
// platform returns in the high byte of its state.
TEST(DialogMenuBar, BarItemStatesOfLargeDropDowns)
{
    BarDialog dlg;
    ASSERT_TRUE(dlg.Open());
    struct Case { int items; bool grayed; UINT state; } cases[] = {
        { 2, false, MF_POPUP },
        { 130, false, MF_POPUP },
        { 200, true, MF_POPUP | MF_GRAYED },
    };
    HMENU bar = ::CreateMenu();
    for (const Case& c : cases) {
        HMENU drop = ::CreatePopupMenu();
        for (int i = 0; i < c.items; ++i)
            ::AppendMenuW(drop, MF_STRING, 42000 + i, L"Item");
        ::AppendMenuW(bar, MF_POPUP | (c.grayed ? MF_GRAYED : 0), (UINT_PTR)drop, L"&Menu");
    }
    HMENU old = ::GetMenu(dlg.m_hWnd);
    ASSERT_TRUE(::SetMenu(dlg.m_hWnd, bar));
    ::DestroyMenu(old);
    dlg.painter.barStates.clear();
    ::SendMessageW(dlg.m_hWnd, WM_NCPAINT, 1, 0);
    ASSERT_EQ(3u, dlg.painter.barStates.size());
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(cases[i].items);
        EXPECT_EQ(cases[i].state, dlg.painter.barStates[i]);
    }
}

// Owner-draw and colour messages without a painter, without a device
// context or without their structure are ignored, never a crash.
TEST(DialogMenuBar, MessagesWithoutPainterOrDeviceContext)
{
    BarDialog bare(false), painted;
    ASSERT_TRUE(bare.Open());
    ASSERT_TRUE(painted.Open());
    CClientDC dc(&bare);
    for (BarDialog* pDlg : { &bare, &painted }) {
        HMENU bar = ::GetMenu(pDlg->m_hWnd);
        struct Item { HMENU menu; UINT id, data; } items[] = {
            { bar, 0xFFFFFFFF, 0xFFFFFF00 },
            { ::GetSubMenu(bar, 0), 41001, 0xFFFF0000 },
        };
        for (const Item& it : items) {
            MEASUREITEMSTRUCT mis = {};
            mis.CtlType = ODT_MENU;
            mis.itemID = it.id;
            mis.itemData = it.data;
            ::SendMessageW(pDlg->m_hWnd, WM_MEASUREITEM, 0, (LPARAM)&mis);
            EXPECT_GT(mis.itemHeight, 0u);
            DRAWITEMSTRUCT dis = {};
            dis.CtlType = ODT_MENU;
            dis.itemID = it.id;
            dis.itemData = it.data;
            dis.hwndItem = (HWND)it.menu;
            dis.hDC = pDlg == &bare ? dc.GetSafeHdc() : NULL;
            dis.rcItem = CRect(0, 0, 80, 18);
            ::SendMessageW(pDlg->m_hWnd, WM_DRAWITEM, 0, (LPARAM)&dis);
        }
        ::SendMessageW(pDlg->m_hWnd, WM_MEASUREITEM, 0, 0);
        ::SendMessageW(pDlg->m_hWnd, WM_DRAWITEM, 0, 0);
        ::SendMessageW(pDlg->m_hWnd, WM_NCPAINT, 1, 0);
        EXPECT_TRUE(::IsWindow(pDlg->m_hWnd));
    }
    EXPECT_EQ(0, painted.painter.drawn);

    // The skinned dialog answers a static control's colours without a DC.
    VellumDialog skinned(IDD_BAR, NULL);
    ASSERT_TRUE(skinned.Create(IDD_BAR, NULL));
    HBRUSH brush = (HBRUSH)::SendMessageW(skinned.m_hWnd, WM_CTLCOLORSTATIC, 0, (LPARAM)skinned.m_hWnd);
    LOGBRUSH lb = {};
    ASSERT_EQ((int)sizeof(lb), ::GetObjectW(brush, sizeof(lb), &lb));
    EXPECT_EQ(RGB(215, 221, 224), lb.lbColor);
    skinned.DestroyWindow();
}
