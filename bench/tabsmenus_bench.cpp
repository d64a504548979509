// Paint cost of a skinned tab control against the platform's own tab
// control of the same size and tabs; the cost of measuring and drawing one
// skinned popup-menu item, and of repainting an open popup menu, skinned
// against the platform's own drawing of the same menu; GDI objects left
// behind per paint (must be 0).
//
//   tabsmenus_bench [repeats]
#include <afxwin.h>
#include <afxcmn.h>
#include <Vlm.h>

#include <stdio.h>
#include <stdlib.h>


#include "BenchSupport.h"

namespace {

using bench::Now;
using bench::Pump;
using bench::LiveGdiObjects;

using bench::Result;

void Row(const char* name, const Result& skinned, const Result* platform)
{
    if (platform != NULL)
        printf("%-30s %9.1f us %9.1f us %7.2f %10.3f %10.3f\n", name, skinned.seconds * 1e6,
               platform->seconds * 1e6, skinned.seconds / platform->seconds, skinned.leaked, platform->leaked);
    else
        printf("%-30s %9.1f us %12s %7s %10.3f\n", name, skinned.seconds * 1e6, "", "", skinned.leaked);
}

// A popup menu like a context menu: plain items, a checked and a radio
// item, a greyed item, a separator and a submenu.
void BuildMenu(CMenu& menu)
{
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, 101, L"Open\tCtrl+O");
    menu.AppendMenu(MF_STRING | MF_CHECKED, 102, L"Checked item");
    menu.AppendMenu(MF_STRING | MF_CHECKED, 103, L"Radio item");
    menu.AppendMenu(MF_STRING | MF_GRAYED, 104, L"Greyed item");
    menu.AppendMenu(MF_SEPARATOR);
    CMenu sub;
    sub.CreatePopupMenu();
    sub.AppendMenu(MF_STRING, 201, L"Zoom in");
    menu.AppendMenu(MF_POPUP, (UINT_PTR)sub.Detach(), L"More");
    menu.AppendMenu(MF_STRING, 105, L"Exit");
}

// Repaints of an open popup menu, timed inside the menu's modal loop.
struct MenuRun {
    int repeats;
    Result result;
    bool done;
};
MenuRun* s_menuRun = NULL;

void CALLBACK MenuTick(HWND, UINT, UINT_PTR id, DWORD)
{
    ::KillTimer(NULL, id);
    HWND hPopup = ::FindWindowW(L"#32768", NULL);
    if (s_menuRun != NULL && hPopup != NULL && ::IsWindowVisible(hPopup)) {
        CWnd* pPopup = CWnd::FromHandle(hPopup);
        s_menuRun->result = bench::TimePaints(*pPopup, s_menuRun->repeats);
        s_menuRun->done = true;
    }
    ::EndMenu();
}

bool TimeOpenMenu(CWnd& owner, CMenu& menu, int repeats, Result& result)
{
    MenuRun run = { repeats, Result(), false };
    s_menuRun = &run;
    ::SetForegroundWindow(owner.m_hWnd);
    ::SetTimer(NULL, 0, 200, &MenuTick);
    menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RETURNCMD, 100, 100, &owner);
    s_menuRun = NULL;
    Pump();
    result = run.result;
    return run.done;
}

// One item as the platform asks for it: WM_MEASUREITEM's answer, then
// WM_DRAWITEM (highlighted) into a DC.
void MeasureAndDraw(AbstractMenu& menu, ULONG_PTR data, CDC& dc, bool measure, bool draw)
{
    MEASUREITEMSTRUCT mis = {};
    mis.CtlType = ODT_MENU;
    mis.itemID = 102;
    mis.itemData = data;
    mis.itemHeight = 19;
    if (measure)
        menu.MeasureItem(&mis);
    if (!draw)
        return;
    DRAWITEMSTRUCT dis = {};
    dis.CtlType = ODT_MENU;
    dis.itemID = 102;
    dis.itemAction = ODA_DRAWENTIRE;
    dis.itemState = ODS_SELECTED;
    dis.hDC = dc.m_hDC;
    dis.rcItem = CRect(0, 0, 200, (int)mis.itemHeight);
    dis.itemData = data;
    menu.DrawItem(&dis);
}

class Host : public CWnd
{
public:
    Host()
    {
        CreateEx(0, AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW), (HBRUSH)::GetStockObject(WHITE_BRUSH)),
                 L"bench", WS_POPUP | WS_VISIBLE, CRect(0, 0, 700, 300), NULL, 0);
    }
};

}  // namespace

int main(int argc, char** argv)
{
    int repeats = argc > 1 ? atoi(argv[1]) : 1000;
    if (repeats <= 0)
        repeats = 1000;
    if (!AfxWinInit(::GetModuleHandleW(NULL), NULL, ::GetCommandLineW(), SW_SHOW))
        return 1;

    Host host;
    CFont* font = CFont::FromHandle((HFONT)::GetStockObject(DEFAULT_GUI_FONT));
    VellumTabCtrl tabs;
    CTabCtrl platformTabs;
    const DWORD child = WS_CHILD | WS_VISIBLE;
    tabs.Create(child, CRect(10, 10, 310, 160), &host, 1);
    platformTabs.Create(child, CRect(320, 10, 620, 160), &host, 2);
    const wchar_t* names[] = { L"General", L"Details", L"Sharing", L"Security" };
    for (CTabCtrl* p : { (CTabCtrl*)&tabs, &platformTabs }) {
        p->SetFont(font);
        for (int i = 0; i < 4; ++i)
            p->InsertItem(i, names[i]);
        p->SetCurSel(1);
    }
    Pump();

    printf("tabsmenus_bench: %d runs each (median of 5 rounds), after warm-up\n", repeats);
    printf("%-30s %12s %12s %7s %10s %10s\n", "what", "skinned", "platform", "ratio", "gdi/run", "platform");

    Result skinnedTabs = bench::TimePaints(tabs, repeats);
    Result platformTabsResult = bench::TimePaints(platformTabs, repeats);
    Row("tab control 300x150 paint", skinnedTabs, &platformTabsResult);

    // One checked item measured and drawn by the skinned menu.
    VellumMenu skinned;
    BuildMenu(skinned);
    skinned.Vellum();
    CClientDC screen(NULL);
    CDC mem;
    CBitmap bitmap;
    mem.CreateCompatibleDC(&screen);
    bitmap.CreateCompatibleBitmap(&screen, 200, 30);
    CBitmap* pOld = mem.SelectObject(&bitmap);
    MENUITEMINFOW info = {};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_DATA;
    ::GetMenuItemInfoW(skinned.m_hMenu, 1, TRUE, &info);
    ULONG_PTR data = info.dwItemData;
    Result item = bench::TimeSteps(repeats * 5, [&]() { MeasureAndDraw(skinned, data, mem, true, true); });
    Result measureOnly = bench::TimeSteps(repeats * 5, [&]() { MeasureAndDraw(skinned, data, mem, true, false); });
    Result drawOnly = bench::TimeSteps(repeats * 5, [&]() { MeasureAndDraw(skinned, data, mem, false, true); });
    mem.SelectObject(pOld);

    // The same menu open on the screen, repainted whole: the skinned items
    // through WM_DRAWITEM against the platform drawing its own items.
    CMenu plain;
    BuildMenu(plain);
    Result skinnedMenu, platformMenu;
    bool opened = TimeOpenMenu(host, skinned, repeats / 2, skinnedMenu)
                  && TimeOpenMenu(host, plain, repeats / 2, platformMenu);
    int count = (int)plain.GetMenuItemCount();
    if (opened) {
        Result skinnedPer = skinnedMenu, platformPer = platformMenu;
        skinnedPer.seconds /= count;
        platformPer.seconds /= count;
        Row("menu item measure + draw", item, &platformPer);
        Row("open menu repaint (7 items)", skinnedMenu, &platformMenu);
        Row("  of which measuring", measureOnly, NULL);
        Row("  of which drawing (checked)", drawOnly, NULL);
    } else {
        Row("menu item measure + draw", item, NULL);
        printf("  (the popup menu could not be opened for the repaint figures)\n");
    }
    printf("menu item platform figure: the platform's own repaint of the open menu, per item\n");
    return 0;
}
