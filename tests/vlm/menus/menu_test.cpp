// Owner-drawn popup menus: conversion of a menu tree, item sizes, item looks
// on the pixels of a menu opened for real, and robustness of the tree.
#include <gtest/gtest.h>

#include <Vlm.h>

#include <functional>
#include <vector>

#include "ControlHost.h"

using vlmtest::Image;

namespace {

const UINT IDD_HOST = 101;
const UINT IDR_CONTEXT = 201;

const COLORREF WHITE = RGB(255, 255, 255);
const COLORREF BLACK = RGB(0, 0, 0);
const COLORREF HIGHLIGHT = RGB(60, 78, 98);
const COLORREF DISABLED_TEXT = RGB(172, 177, 179);

// A VellumMenu that shows its tree and counts the menu objects alive.
class ProbeMenu : public VellumMenu
{
public:
    static int s_alive;
    ProbeMenu() { ++s_alive; }
    virtual ~ProbeMenu() { --s_alive; }
    INT_PTR DataCount() const { return m_menuData.GetSize(); }
    INT_PTR SubMenuCount() const { return m_subMenus.GetSize(); }
    AbstractMenu* SubMenu(int i) const { return m_subMenus[i]; }

protected:
    virtual AbstractMenu* createNewMenu() { return new ProbeMenu; }
};
int ProbeMenu::s_alive = 0;

enum { ID_NORMAL = 101, ID_CHECKED, ID_RADIO, ID_GREYED, ID_GREYED_CHECKED, ID_SUB_ONE = 201, ID_SUB_TWO };

// Normal, checked, radio, greyed, greyed and checked, separator, submenu.
void BuildSample(CMenu& menu)
{
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, ID_NORMAL, L"Normal");
    menu.AppendMenu(MF_STRING | MF_CHECKED, ID_CHECKED, L"Checked");
    menu.AppendMenu(MF_STRING | MF_CHECKED, ID_RADIO, L"Radio");
    menu.AppendMenu(MF_STRING | MF_GRAYED, ID_GREYED, L"Greyed");
    menu.AppendMenu(MF_STRING | MF_GRAYED | MF_CHECKED, ID_GREYED_CHECKED, L"Greyed checked");
    menu.AppendMenu(MF_SEPARATOR);
    CMenu sub;
    sub.CreatePopupMenu();
    sub.AppendMenu(MF_STRING, ID_SUB_ONE, L"Sub one");
    sub.AppendMenu(MF_STRING | MF_CHECKED, ID_SUB_TWO, L"Sub two");
    menu.AppendMenu(MF_POPUP, (UINT_PTR)sub.Detach(), L"More");

    MENUITEMINFOW info = {};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_FTYPE;
    ::GetMenuItemInfoW(menu.m_hMenu, ID_RADIO, FALSE, &info);
    info.fType |= MFT_RADIOCHECK;
    ::SetMenuItemInfoW(menu.m_hMenu, ID_RADIO, FALSE, &info);
}

MENUITEMINFOW ItemInfo(HMENU hMenu, int pos)
{
    MENUITEMINFOW info = {};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_FTYPE | MIIM_DATA | MIIM_ID | MIIM_STATE | MIIM_SUBMENU;
    ::GetMenuItemInfoW(hMenu, (UINT)pos, TRUE, &info);
    return info;
}

// The visible popup-menu windows of the thread, oldest first.
std::vector<HWND> PopupWindows()
{
    std::vector<HWND> found;
    for (HWND h = ::FindWindowExW(NULL, NULL, L"#32768", NULL); h != NULL; h = ::FindWindowExW(NULL, h, L"#32768", NULL))
        if (::IsWindowVisible(h))
            found.insert(found.begin(), h);
    return found;
}

// Runs TrackPopupMenu on the menu from the owner; while it is open the
// steps run one per timer tick, then Escape closes every open level.
UINT RunMenu(CWnd& owner, CMenu& menu, const std::vector<vlmtest::Step>& steps)
{
    ::SetForegroundWindow(owner.m_hWnd);
    vlmtest::PumpMessages();
    CRect rc;
    owner.GetWindowRect(&rc);
    UINT result = (UINT)vlmtest::RunWithSteps(
        [&]() -> INT_PTR {
            return menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RETURNCMD, rc.left + 20, rc.top + 20,
                                       &owner);
        },
        steps,
        []() {
            for (int i = 0; i < 4; ++i)
                vlmtest::TapKey(VK_ESCAPE);
        });
    vlmtest::PumpMessages();
    return result;
}

using vlmtest::TapKey;

// One open popup: its picture and the rectangles of its items, in the
// picture's coordinates.
struct OpenMenu {
    Image picture;
    std::vector<CRect> items;
};

OpenMenu Capture(HWND hPopup, HMENU hMenu)
{
    OpenMenu open;
    ::UpdateWindow(hPopup);
    open.picture = vlmtest::GrabWindow(hPopup);
    CRect window;
    ::GetWindowRect(hPopup, &window);
    for (int i = 0; i < ::GetMenuItemCount(hMenu); ++i) {
        CRect item;
        ::GetMenuItemRect(NULL, hMenu, (UINT)i, &item);
        item.OffsetRect(-window.left, -window.top);
        open.items.push_back(item);
    }
    return open;
}

// Black pixels of the platform's glyph drawn into a w x h picture.
Image Glyph(UINT glyph, int w, int h)
{
    vlmtest::Canvas canvas(w, h);
    CRect rc(0, 0, w, h);
    canvas.dc().DrawFrameControl(&rc, DFC_MENU, glyph);
    return canvas.Grab();
}

// Whether the pixels of colour c in the strip at (x, y) have the glyph's shape.
bool HasGlyph(const Image& img, int x, int y, const Image& glyph, COLORREF c)
{
    int same = 0, marks = 0;
    for (int gy = 0; gy < glyph.Height(); ++gy)
        for (int gx = 0; gx < glyph.Width(); ++gx) {
            bool mark = glyph.At(gx, gy) == BLACK;
            marks += mark;
            if (mark != (img.At(x + gx, y + gy) == c))
                return false;
            same += mark;
        }
    return marks > 0 && same == marks;
}

}  // namespace

// The tree after Vellum(): every item owner-drawn with its data, separators
// disabled, submenu items keep their submenu and take its handle as their
// identifier, one
// object per submenu, item data owned by the root only.
TEST(PopupMenuConversion, WholeTreeOwnerDrawn)
{
    ProbeMenu menu;
    BuildSample(menu);
    menu.Vellum();

    ASSERT_EQ(1, menu.SubMenuCount());
    EXPECT_EQ(9, menu.DataCount());
    const ProbeMenu* pSub = static_cast<const ProbeMenu*>(menu.SubMenu(0));
    EXPECT_EQ(0, pSub->DataCount());
    EXPECT_EQ(::GetSubMenu(menu.m_hMenu, 6), pSub->m_hMenu);
    EXPECT_EQ(pSub, CMenu::FromHandlePermanent(pSub->m_hMenu));

    struct Case { int pos; UINT id; bool disabled; } cases[] = {
        { 0, ID_NORMAL, false }, { 1, ID_CHECKED, false }, { 2, ID_RADIO, false }, { 3, ID_GREYED, true },
        { 4, ID_GREYED_CHECKED, true }, { 5, 0, true },
        { 6, (UINT)(UINT_PTR)::GetSubMenu(menu.m_hMenu, 6), false },
    };
    for (const Case& c : cases) {
        MENUITEMINFOW info = ItemInfo(menu.m_hMenu, c.pos);
        EXPECT_TRUE(info.fType & MFT_OWNERDRAW) << c.pos;
        EXPECT_NE(0u, info.dwItemData) << c.pos;
        EXPECT_EQ(c.id, info.wID) << c.pos;
        EXPECT_EQ(c.disabled, (info.fState & MFS_DISABLED) != 0) << c.pos;
    }
    EXPECT_TRUE(ItemInfo(menu.m_hMenu, 6).hSubMenu != NULL);
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(ItemInfo(pSub->m_hMenu, i).fType & MFT_OWNERDRAW) << i;
}

// WM_MEASUREITEM answers per kind of item: menu height (half for a
// separator), text width plus the check-mark strip.
TEST(PopupMenuConversion, ItemSizes)
{
    ProbeMenu menu;
    BuildSample(menu);
    menu.AppendMenu(MF_STRING, 300, L"Tab\tCtrl+T");
    menu.Vellum();

    CFont font;
    NONCLIENTMETRICSW ncm = {};
    ncm.cbSize = 500;
    ::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, 500, &ncm, 0);
    font.CreateFontIndirect(&ncm.lfMenuFont);
    CWindowDC dc(CWnd::GetDesktopWindow());
    CFont* pOld = dc.SelectObject(&font);

    int cy = ::GetSystemMetrics(SM_CYMENU);
    int check = ::GetSystemMetrics(SM_CXMENUCHECK);
    struct Case { int pos; const wchar_t* text; int height; } cases[] = {
        { 0, L"Normal", cy }, { 4, L"Greyed checked", cy }, { 5, L"", cy / 2 }, { 6, L"More", cy },
        { 7, L"Tab\tCtrl+T", cy },
    };
    for (const Case& c : cases) {
        MEASUREITEMSTRUCT mis = {};
        mis.CtlType = ODT_MENU;
        mis.itemData = ItemInfo(menu.m_hMenu, c.pos).dwItemData;
        menu.MeasureItem(&mis);
        DRAWTEXTPARAMS params = { sizeof(params), 10, 2, 2, 0 };
        CRect rc(0, 0, 0, 0);
        CString text(c.text);
        dc.DrawTextEx(text, &rc, DT_CALCRECT | DT_NOCLIP | DT_EXPANDTABS | DT_SINGLELINE | DT_VCENTER, &params);
        EXPECT_EQ((UINT)c.height, mis.itemHeight) << c.text;
        EXPECT_EQ((UINT)(rc.Width() + check), mis.itemWidth) << c.text;
        if (*c.text) {
            EXPECT_GT(mis.itemWidth, (UINT)check) << c.text;
        }
    }
    dc.SelectObject(pOld);
}

// A menu opened for real from a plain window: every item, on the menu's own
// pixels, in each state the keyboard gives it; the submenu opened too.
TEST(PopupMenuLook, ItemLooksOnAnOpenMenu)
{
    ControlHost host;
    ProbeMenu menu;
    BuildSample(menu);
    menu.Vellum();
    HMENU hSub = ::GetSubMenu(menu.m_hMenu, 6);

    std::vector<OpenMenu> shots;      // shots[k]: item k highlighted
    OpenMenu subShot;
    std::vector<std::function<void()> > steps;
    auto capture = [&]() {
        std::vector<HWND> popups = PopupWindows();
        if (!popups.empty())
            shots.push_back(Capture(popups.back(), menu.m_hMenu));
    };
    // The keyboard stops at the separator too (drawn as ever).
    for (int k = 0; k < 7; ++k) {
        steps.push_back([]() { TapKey(VK_DOWN); });
        steps.push_back(capture);
    }
    steps.push_back([]() { TapKey(VK_RIGHT); });
    steps.push_back([&]() {
        std::vector<HWND> popups = PopupWindows();
        if (popups.size() >= 2)
            subShot = Capture(popups.back(), hSub);
    });
    RunMenu(host, menu, steps);

    ASSERT_EQ(7u, shots.size());
    EXPECT_TRUE(PopupWindows().empty()) << "Escape closed the menu";
    int check = ::GetSystemMetrics(SM_CXMENUCHECK);
    int cy = ::GetSystemMetrics(SM_CYMENU);
    Image checkGlyph, bulletGlyph;

    // Looks per state: background, text colour, mark.
    enum Mark { NONE, CHECK, BULLET };
    struct Case { int pos; int shot; bool selected; COLORREF text; Mark mark; } cases[] = {
        { 0, 1, false, BLACK, NONE },          { 0, 0, true, WHITE, NONE },
        { 1, 0, false, BLACK, CHECK },         { 1, 1, true, WHITE, CHECK },
        { 2, 0, false, BLACK, BULLET },        { 2, 2, true, WHITE, BULLET },
        { 3, 0, false, DISABLED_TEXT, NONE },  { 3, 3, true, DISABLED_TEXT, NONE },
        { 4, 0, false, DISABLED_TEXT, CHECK }, { 4, 4, true, DISABLED_TEXT, CHECK },
        { 6, 0, false, BLACK, NONE },          { 6, 6, true, WHITE, NONE },
    };
    for (const Case& c : cases) {
        const OpenMenu& shot = shots[c.shot];
        const CRect& item = shot.items[c.pos];
        EXPECT_EQ(cy, item.Height()) << c.pos;
        COLORREF face = c.selected ? HIGHLIGHT : WHITE;
        // The face fills the item; the text lies right of the mark strip,
        // in its colour and nothing else (no box behind it).
        EXPECT_EQ(face, shot.picture.At(item.right - 2, item.top + 1)) << c.pos;
        CRect textArea(item.left + check, item.top, item.right, item.bottom);
        EXPECT_GT(shot.picture.Count(textArea, c.text), 10) << c.pos;
        for (int sys : { COLOR_HIGHLIGHT, COLOR_MENU, COLOR_WINDOW }) {
            COLORREF platform = ::GetSysColor(sys);
            if (platform != c.text && platform != face) {
                EXPECT_EQ(0, shot.picture.Count(textArea, platform)) << c.pos << " colour " << sys;
            }
        }
        CRect textBox = shot.picture.BoundsOf(c.text, textArea);
        EXPECT_GE(textBox.left, item.left + 2 * check - 7 + 2) << c.pos;
        // The mark: the platform's glyph in the strip, black or white.
        COLORREF markColor = c.selected ? WHITE : BLACK;
        CRect strip(item.left, item.top, item.left + check, item.bottom);
        if (c.mark == NONE) {
            EXPECT_TRUE(shot.picture.IsUniform(strip, face)) << c.pos;
        } else {
            if (checkGlyph.IsEmpty()) {
                checkGlyph = Glyph(DFCS_MENUCHECK, check, item.Height());
                bulletGlyph = Glyph(DFCS_MENUBULLET, check, item.Height());
            }
            const Image& glyph = c.mark == CHECK ? checkGlyph : bulletGlyph;
            EXPECT_TRUE(HasGlyph(shot.picture, item.left, item.top, glyph, markColor)) << c.pos;
        }
    }

    // The separator: half height, one highlight-coloured line across its
    // middle on white, never highlighted.
    for (const OpenMenu& shot : shots) {
        const CRect& sep = shot.items[5];
        EXPECT_EQ(cy / 2, sep.Height());
        int mid = (sep.top + sep.bottom) / 2;
        EXPECT_TRUE(shot.picture.IsUniform(CRect(sep.left, mid, sep.right - 1, mid + 1), HIGHLIGHT));
        EXPECT_TRUE(shot.picture.IsUniform(CRect(sep.left, sep.top, sep.right, mid), WHITE));
        EXPECT_TRUE(shot.picture.IsUniform(CRect(sep.left, mid + 1, sep.right, sep.bottom), WHITE));
    }

    // The submenu, drawn by its own menu object: first item highlighted.
    ASSERT_EQ(2u, subShot.items.size());
    EXPECT_EQ(HIGHLIGHT, subShot.picture.At(subShot.items[0].right - 2, subShot.items[0].top + 1));
    EXPECT_EQ(WHITE, subShot.picture.At(subShot.items[1].right - 2, subShot.items[1].top + 1));
    EXPECT_GT(subShot.picture.Count(subShot.items[1], BLACK), 10);
}

// Items are measured through the menu objects for real: an item that opens
// a submenu, in a menu without separators too.
TEST(PopupMenuLook, SubmenuItemMeasuredForReal)
{
    ControlHost host;
    ProbeMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, ID_NORMAL, L"Normal");
    CMenu sub;
    sub.CreatePopupMenu();
    sub.AppendMenu(MF_STRING, ID_SUB_ONE, L"Sub one");
    menu.AppendMenu(MF_POPUP, (UINT_PTR)sub.Detach(), L"More");
    menu.Vellum();
    HMENU hSub = ::GetSubMenu(menu.m_hMenu, 1);

    OpenMenu shot, subShot;
    std::vector<std::function<void()> > steps;
    steps.push_back([]() { TapKey(VK_DOWN); });
    steps.push_back([]() { TapKey(VK_DOWN); });
    steps.push_back([]() { TapKey(VK_RIGHT); });
    steps.push_back([&]() {
        std::vector<HWND> popups = PopupWindows();
        if (popups.size() >= 2) {
            shot = Capture(popups[0], menu.m_hMenu);
            subShot = Capture(popups[1], hSub);
        }
    });
    RunMenu(host, menu, steps);
    int cy = ::GetSystemMetrics(SM_CYMENU);
    ASSERT_EQ(2u, shot.items.size());
    EXPECT_EQ(cy, shot.items[0].Height());
    EXPECT_EQ(cy, shot.items[1].Height());
    ASSERT_EQ(1u, subShot.items.size());
    EXPECT_EQ(cy, subShot.items[0].Height());
    EXPECT_EQ(HIGHLIGHT, shot.picture.At(shot.items[1].right - 2, shot.items[1].top + 1));
}

// Check and grey states are those of the conversion: changing them later
// changes nothing on the screen.
TEST(PopupMenuLook, StatesFrozenAtConversion)
{
    ProbeMenu menu;
    BuildSample(menu);
    menu.Vellum();
    menu.CheckMenuItem(ID_NORMAL, MF_CHECKED);
    menu.CheckMenuItem(ID_CHECKED, MF_UNCHECKED);

    int check = ::GetSystemMetrics(SM_CXMENUCHECK);
    for (int pos = 0; pos < 2; ++pos) {
        vlmtest::Canvas canvas(120, 20);
        DRAWITEMSTRUCT dis = {};
        dis.CtlType = ODT_MENU;
        dis.itemAction = ODA_DRAWENTIRE;
        dis.hDC = canvas.dc().m_hDC;
        dis.rcItem = CRect(0, 0, 120, 20);
        dis.itemData = ItemInfo(menu.m_hMenu, pos).dwItemData;
        menu.DrawItem(&dis);
        Image img = canvas.Grab();
        int marks = img.Count(CRect(0, 0, check, 20), BLACK);
        if (pos == 0)
            EXPECT_EQ(0, marks);
        else
            EXPECT_GT(marks, 0);
    }
}

// Item text has no box of another colour behind it, whatever background
// mode and colour the platform's device context comes with; the device
// context is handed back as it came.
TEST(PopupMenuLook, TextWithoutBackgroundBox)
{
    ProbeMenu menu;
    BuildSample(menu);
    menu.Vellum();
    const COLORREF PLATFORM_BLUE = RGB(10, 36, 106);
    for (int selected = 0; selected < 2; ++selected) {
        vlmtest::Canvas canvas(150, 20);
        canvas.dc().SetBkMode(OPAQUE);
        canvas.dc().SetBkColor(PLATFORM_BLUE);
        canvas.dc().SetTextColor(PLATFORM_BLUE);
        DRAWITEMSTRUCT dis = {};
        dis.CtlType = ODT_MENU;
        dis.itemAction = ODA_DRAWENTIRE;
        dis.itemState = selected ? ODS_SELECTED : 0;
        dis.hDC = canvas.dc().m_hDC;
        dis.rcItem = CRect(0, 0, 150, 20);
        dis.itemData = ItemInfo(menu.m_hMenu, 0).dwItemData;
        menu.DrawItem(&dis);
        Image img = canvas.Grab();
        EXPECT_EQ(0, img.Count(CRect(0, 0, 150, 20), PLATFORM_BLUE)) << selected;
        EXPECT_GT(img.Count(CRect(0, 0, 150, 20), selected ? WHITE : BLACK), 10) << selected;
        EXPECT_EQ(OPAQUE, canvas.dc().GetBkMode());
        EXPECT_EQ(PLATFORM_BLUE, canvas.dc().GetTextColor());
    }
}

// A skinned dialog routes its host's popup menu to the menu's own objects:
// every item is drawn by the skin.
TEST(PopupMenuLook, TrackedFromSkinnedDialog)
{
    VellumDialog dialog(IDD_HOST, NULL);
    ASSERT_TRUE(dialog.Create(IDD_HOST, NULL));
    dialog.ShowWindow(SW_SHOW);
    vlmtest::PumpMessages();
    ProbeMenu menu;
    BuildSample(menu);
    menu.Vellum();

    OpenMenu shot;
    std::vector<std::function<void()> > steps;
    steps.push_back([]() { TapKey(VK_DOWN); });
    steps.push_back([&]() {
        std::vector<HWND> popups = PopupWindows();
        if (!popups.empty())
            shot = Capture(popups.back(), menu.m_hMenu);
    });
    RunMenu(dialog, menu, steps);
    dialog.DestroyWindow();

    ASSERT_EQ(7u, shot.items.size());
    EXPECT_EQ(HIGHLIGHT, shot.picture.At(shot.items[0].right - 2, shot.items[0].top + 1));
    for (int i = 1; i < 7; ++i)
        EXPECT_EQ(WHITE, shot.picture.At(shot.items[i].right - 2, shot.items[i].top + 1)) << i;
    EXPECT_GT(shot.picture.Count(shot.items[0], WHITE), 10);
    // Nothing of the platform's own menu colours inside the items.
    for (int sys : { COLOR_HIGHLIGHT, COLOR_MENU, COLOR_MENUHILIGHT, COLOR_GRAYTEXT }) {
        COLORREF platform = ::GetSysColor(sys);
        if (platform == WHITE || platform == BLACK || platform == HIGHLIGHT || platform == DISABLED_TEXT)
            continue;
        for (size_t i = 0; i < shot.items.size(); ++i)
            EXPECT_EQ(0, shot.picture.Count(shot.items[i], platform)) << i << " colour " << sys;
    }
}

// A context menu loaded from resources and shown through its first
// submenu's object, as a host typically does.
TEST(PopupMenuLook, LoadedMenuShownThroughItsSubmenu)
{
    ControlHost host;
    ProbeMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_CONTEXT));
    menu.Vellum();
    CMenu* pContext = menu.GetSubMenu(0);
    ASSERT_TRUE(pContext != NULL);
    EXPECT_EQ(pContext, CMenu::FromHandlePermanent(pContext->m_hMenu));

    OpenMenu shot;
    std::vector<vlmtest::Step> steps;
    steps.push_back([]() { TapKey(VK_DOWN); });
    steps.push_back([&]() {
        std::vector<HWND> popups = PopupWindows();
        if (!popups.empty())
            shot = Capture(popups.back(), pContext->m_hMenu);
    });
    RunMenu(host, *pContext, steps);

    ASSERT_EQ(4u, shot.items.size());
    int cy = ::GetSystemMetrics(SM_CYMENU);
    EXPECT_EQ(cy, shot.items[0].Height());
    EXPECT_EQ(cy / 2, shot.items[2].Height());
    EXPECT_EQ(HIGHLIGHT, shot.picture.At(shot.items[0].right - 2, shot.items[0].top + 1));
    EXPECT_EQ(WHITE, shot.picture.At(shot.items[1].right - 2, shot.items[1].top + 1));
    EXPECT_GT(shot.picture.Count(shot.items[3], DISABLED_TEXT), 10);
}

// Converting twice, adding items afterwards, long texts, 300 items and a
// deep tree: no duplicates, no crash, nothing left behind.
TEST(PopupMenuRobustness, TreesOfEveryShape)
{
    ASSERT_EQ(0, ProbeMenu::s_alive);
    vlmtest::GdiLeakProbe gdi;
    AfxDeleteTempMaps();
    long heapBefore = 0;
    for (int round = 0; round < 20; ++round) {
        // Item data and menu objects freed with the root: the heap stays
        // level after the first round.
        AfxDeleteTempMaps();
        if (round == 1)
            heapBefore = vlmtest::CountBusyHeapBlocks();
        ProbeMenu* pMenu = new ProbeMenu;
        BuildSample(*pMenu);
        pMenu->Vellum();
        pMenu->Vellum();
        EXPECT_EQ(9, pMenu->DataCount());
        EXPECT_EQ(1, pMenu->SubMenuCount());

        // Added afterwards: drawn by the platform until the next Vellum().
        pMenu->AppendMenu(MF_STRING, 400, CString(L'x', 2000));
        CMenu* pSub = pMenu->GetSubMenu(6);
        pSub->AppendMenu(MF_STRING, 401, L"Late");
        pMenu->Vellum();
        EXPECT_EQ(11, pMenu->DataCount());
        EXPECT_TRUE(ItemInfo(pMenu->m_hMenu, 7).fType & MFT_OWNERDRAW);
        EXPECT_TRUE(ItemInfo(pSub->m_hMenu, 2).fType & MFT_OWNERDRAW);

        // 300 items and a chain eight levels deep.
        CMenu* pLevel = pSub;
        for (int i = 0; i < 300; ++i)
            pLevel->AppendMenu(MF_STRING, 1000 + i, L"Item");
        for (int depth = 0; depth < 8; ++depth) {
            CMenu next;
            next.CreatePopupMenu();
            next.AppendMenu(MF_STRING, 2000 + depth, L"Deeper");
            HMENU hNext = next.Detach();
            pLevel->AppendMenu(MF_POPUP, (UINT_PTR)hNext, L"Level");
            pLevel = CMenu::FromHandle(hNext);
        }
        pMenu->Vellum();
        EXPECT_EQ(1 + 8, pMenu->SubMenuCount());
        EXPECT_EQ(11 + 300 + 16, pMenu->DataCount());

        // Every item measured and drawn.
        vlmtest::Canvas canvas(200, 30);
        for (int p = 0; p < (int)pSub->GetMenuItemCount(); ++p) {
            MEASUREITEMSTRUCT mis = {};
            mis.CtlType = ODT_MENU;
            mis.itemData = ItemInfo(pSub->m_hMenu, p).dwItemData;
            pSub->MeasureItem(&mis);
            DRAWITEMSTRUCT dis = {};
            dis.CtlType = ODT_MENU;
            dis.itemAction = ODA_DRAWENTIRE;
            dis.itemState = (p % 2) ? ODS_SELECTED : 0;
            dis.hDC = canvas.dc().m_hDC;
            dis.rcItem = CRect(0, 0, 200, 30);
            dis.itemData = mis.itemData;
            pSub->DrawItem(&dis);
        }
        // A submenu the host destroys: its object goes at the next conversion.
        HMENU hLast = pLevel->m_hMenu;
        int before = ProbeMenu::s_alive;
        HMENU hParent = NULL;
        for (HMENU h = pSub->m_hMenu; h != NULL && h != hLast;) {
            HMENU hNext = ::GetSubMenu(h, ::GetMenuItemCount(h) - 1);
            if (hNext == hLast)
                hParent = h;
            h = hNext;
        }
        ASSERT_TRUE(hParent != NULL);
        ::DeleteMenu(hParent, ::GetMenuItemCount(hParent) - 1, MF_BYPOSITION);
        pMenu->Vellum();
        EXPECT_EQ(before - 1, ProbeMenu::s_alive);
        EXPECT_EQ(1 + 7, pMenu->SubMenuCount());

        // Requests with data that is not the menu's are ignored.
        MEASUREITEMSTRUCT stray = {};
        stray.itemData = 12345;
        pMenu->MeasureItem(&stray);
        EXPECT_EQ(0u, stray.itemHeight);
        delete pMenu;
        EXPECT_EQ(0, ProbeMenu::s_alive);
    }
    AfxDeleteTempMaps();
    EXPECT_LE(vlmtest::CountBusyHeapBlocks() - heapBefore, 20);
    EXPECT_LE(gdi.Growth(), 5);
}

// The menu object is deleted while its menu is open: the menu closes
// without drawing from freed data, and nothing is left.
TEST(PopupMenuRobustness, DeletedWhileShown)
{
    ControlHost host;
    vlmtest::GdiLeakProbe gdi;
    for (int round = 0; round < 3; ++round) {
        ProbeMenu* pMenu = new ProbeMenu;
        BuildSample(*pMenu);
        pMenu->Vellum();
        HMENU hMenu = pMenu->m_hMenu;
        std::vector<std::function<void()> > steps;
        steps.push_back([]() { TapKey(VK_DOWN); });
        steps.push_back([&]() { delete pMenu; pMenu = NULL; });
        steps.push_back([]() { TapKey(VK_DOWN); });
        steps.push_back([]() { TapKey(VK_DOWN); });
        CMenu shown;
        shown.m_hMenu = hMenu;  // TrackPopupMenu through a temporary wrapper
        RunMenu(host, shown, steps);
        shown.m_hMenu = NULL;
        EXPECT_EQ(NULL, pMenu);
        EXPECT_FALSE(::IsMenu(hMenu));
        EXPECT_EQ(0, ProbeMenu::s_alive);
    }
    EXPECT_LE(gdi.Growth(), 5);
}
