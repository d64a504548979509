// The gallery's tab controls (a hot tab, the selected tab with its focus
// mark, a disabled control, tabs scrolled by the platform's arrows), and two
// pictures of their own: a popup menu open with its submenu open, and a
// property sheet with each of its two pages.
#include "GallerySections.h"

#include <Vlm.h>

#include <algorithm>
#include <vector>

#include "Gallery.h"

namespace {

// Adds the sample tab controls to a gallery window and saves two pictures that need windows of
// their own. The tab path runs from GalleryAddTabs through AddTabs to PinnedTabs, which holds a
// hot tab and a focus mark still. The menu path blocks in TrackPopupMenu while a timer callback
// presses keys, grabs the screen and closes the menu, both sides sharing s_menuShot. The sheet
// path builds dialog templates in memory, shows them as pages of a modeless sheet and grabs the
// window once per page.
void GalleryAddTabs(CWnd* pParent, const CRect& area, CObArray& owned);
bool SaveMenuSnapshot(CWnd* pGallery, const CString& path);
bool SaveSheetSnapshot(CWnd* pGallery, const CString& path);

GallerySection s_tabs(L"Tabs", 60, CSize(560, 120), &GalleryAddTabs);
GallerySnapshot s_menu(L"menu", &SaveMenuSnapshot);
GallerySnapshot s_sheet(L"sheet", &SaveSheetSnapshot);

// ---- tab controls

// A tab control whose hot tab and focus mark are pinned for a still picture.
class PinnedTabs : public VellumTabCtrl
{
public:
    PinnedTabs() : m_focus(false) {}
    void Pin(int hot, bool focus)
    {
        // A negative index highlights nothing, and it does not clear a highlight set by an earlier
        // call.
        if (hot >= 0)
            HighlightItem(hot, TRUE);
        m_focus = focus;
        Invalidate();
    }

protected:
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
    {
        // Mouse messages stop here, so the real pointer passing over the control cannot change the
        // pinned look.
        if (message == WM_MOUSEMOVE || message == WM_MOUSELEAVE)
            return 0;
        LRESULT result = VellumTabCtrl::WindowProc(message, wParam, lParam);
        CRect item;
        // The mark goes on after the base class has painted, or that painting would cover it. With
        // no tab selected GetItemRect fails and nothing is drawn.
        if (message == WM_PAINT && m_focus && m_painter != NULL && GetItemRect(GetCurSel(), &item)) {
            CClientDC dc(this);
            CRect focus;
            getFocusRect(item, focus);
            m_painter->DrawFocus(dc, focus);
        }
        return result;
    }

private:
    bool m_focus;
};

PinnedTabs* AddTabs(CWnd* pParent, CObArray& owned, const CRect& rect, const wchar_t* const* names, int count,
                    int selected, DWORD style = 0)
{
    // The counter runs on across calls, so controls under the same parent get different ids.
    static UINT s_id = 6000;
    PinnedTabs* p = new PinnedTabs;
    p->Create(WS_CHILD | WS_VISIBLE | style, rect, pParent, s_id++);
    p->SetFont(pParent->GetFont());
    for (int i = 0; i < count; ++i)
        p->InsertItem(i, names[i]);
    p->SetCurSel(selected);
    // The array keeps the new control. The returned pointer serves to adjust it further, and the
    // caller must not delete it.
    owned.Add(p);
    return p;
}

void GalleryAddTabs(CWnd* pParent, const CRect& area, CObArray& owned)
{
    static const wchar_t* const names[] = { L"General", L"Hot tab", L"Focused" };
    // The three controls span 0-230, 240-400 and 410-560 from the left edge and are 110 high,
    // which fits the 560 by 120 given to s_tabs.
    CPoint o = area.TopLeft();
    // Selected "Focused" with its focus mark, "Hot tab" under the mouse.
    AddTabs(pParent, owned, CRect(o.x, o.y, o.x + 230, o.y + 110), names, 3, 2)->Pin(1, true);
    // Disabled.
    AddTabs(pParent, owned, CRect(o.x + 240, o.y, o.x + 400, o.y + 110), names, 2, 0, WS_DISABLED)->Pin(-1, false);
    // More tabs than fit: the platform's arrows, scrolled by one tab.
    static const wchar_t* const many[] = { L"Fonts", L"Colours", L"Layout", L"Printing", L"Paths", L"Network",
                                           L"Updates", L"Advanced" };
    PinnedTabs* pScrolled = AddTabs(pParent, owned, CRect(o.x + 410, o.y, o.x + 560, o.y + 110), many, 8, 1);
    pScrolled->Pin(-1, false);
    // The high word is the index of the first tab to show, so tab 1, the selected "Colours", moves
    // to the left edge.
    pScrolled->SendMessage(WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 1), 0);
}

// ---- the popup menu

enum { ID_OPEN = 33001, ID_CHECKED, ID_RADIO, ID_GREYED, ID_EXIT, ID_ZOOM_IN, ID_ZOOM_OUT, ID_GRID, ID_GREYED_CHECKED,
       ID_DETAILS };

void SetRadio(CMenu& menu, UINT id)
{
    MENUITEMINFOW info = {};
    info.cbSize = sizeof(info);
    // With the type alone in the mask, the item's text and its checked state stay as they were.
    // The radio mark shows because both callers' items are also checked.
    info.fMask = MIIM_FTYPE;
    ::GetMenuItemInfoW(menu.m_hMenu, id, FALSE, &info);
    info.fType |= MFT_RADIOCHECK;
    ::SetMenuItemInfoW(menu.m_hMenu, id, FALSE, &info);
}

struct MenuShot {
    Picture* picture;
    int step;
};
// A timer callback has no argument for user data, so the shot is reached through this pointer.
// NULL means that no picture is pending.
MenuShot* s_menuShot = NULL;

// SendInput delivers to whichever window has the keyboard, so the gallery must be in the
// foreground before the menu opens.
void PostKey(WORD vk)
{
    INPUT in[2] = {};
    in[0].type = in[1].type = INPUT_KEYBOARD;
    in[0].ki.wVk = in[1].ki.wVk = vk;
    in[1].ki.dwFlags = KEYEVENTF_KEYUP;
    ::SendInput(2, in, sizeof(INPUT));
}

// Runs inside the menu's modal loop: down to "More", open its submenu, then
// read both open levels from the screen and close the menu.
void CALLBACK MenuShotTick(HWND, UINT, UINT_PTR id, DWORD)
{
    if (s_menuShot == NULL) {
        ::KillTimer(NULL, id);
        return;
    }
    // One step per tick: 0 to 5 press Down, 6 presses Right, 7 and 8 wait for the submenu to open
    // and paint, and 9 takes the picture, about 1.5 seconds after the start (10 ticks of 150 ms).
    int step = s_menuShot->step++;
    if (step < 6) {
        PostKey(VK_DOWN);
        return;
    }
    if (step == 6) {
        PostKey(VK_RIGHT);
        return;
    }
    if (step < 9)
        return;
    ::KillTimer(NULL, id);
    CRect area(0, 0, 0, 0);
    // Every open menu level is a top-level window of the class #32768. UnionRect ignores an empty
    // rectangle, so the zero start value does not stretch the area to the screen's corner.
    for (HWND h = ::FindWindowExW(NULL, NULL, L"#32768", NULL); h != NULL; h = ::FindWindowExW(NULL, h, L"#32768", NULL)) {
        if (!::IsWindowVisible(h))
            continue;
        CRect popup;
        ::GetWindowRect(h, &popup);
        area.UnionRect(&area, &popup);
    }
    area.InflateRect(8, 8);
    // The grab must come before EndMenu, which takes the popups off the screen and lets
    // TrackPopupMenu return.
    GrabScreenPicture(area, *s_menuShot->picture);
    s_menuShot = NULL;
    ::EndMenu();
}

bool SaveMenuSnapshot(CWnd* pGallery, const CString& path)
{
    VellumMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, ID_OPEN, L"Open\tCtrl+O");
    menu.AppendMenu(MF_STRING | MF_CHECKED, ID_CHECKED, L"Checked item");
    menu.AppendMenu(MF_STRING | MF_CHECKED, ID_RADIO, L"Radio item");
    menu.AppendMenu(MF_STRING | MF_GRAYED, ID_GREYED, L"Greyed item");
    menu.AppendMenu(MF_SEPARATOR);
    CMenu sub;
    sub.CreatePopupMenu();
    sub.AppendMenu(MF_STRING, ID_ZOOM_IN, L"Zoom in");
    sub.AppendMenu(MF_STRING, ID_ZOOM_OUT, L"Zoom out");
    sub.AppendMenu(MF_SEPARATOR);
    sub.AppendMenu(MF_STRING | MF_CHECKED, ID_GRID, L"Show grid");
    sub.AppendMenu(MF_STRING | MF_CHECKED | MF_GRAYED, ID_GREYED_CHECKED, L"Greyed and checked");
    sub.AppendMenu(MF_STRING | MF_CHECKED, ID_DETAILS, L"Details view");
    SetRadio(sub, ID_DETAILS);
    // SetRadio needs the submenu's handle, so it runs before Detach. From here the parent menu
    // owns the handle and destroys it with itself.
    menu.AppendMenu(MF_POPUP, (UINT_PTR)sub.Detach(), L"More");
    menu.AppendMenu(MF_STRING, ID_EXIT, L"Exit");
    SetRadio(menu, ID_RADIO);
    menu.Vellum();

    pGallery->SetForegroundWindow();
    PumpFor(200);
    Picture picture;
    MenuShot shot = { &picture, 0 };
    s_menuShot = &shot;
    CRect window;
    pGallery->GetWindowRect(&window);
    // A timer without a window is dispatched by the menu's own message loop, so it keeps ticking
    // while TrackPopupMenu blocks.
    UINT_PTR timer = ::SetTimer(NULL, 0, 150, &MenuShotTick);
    menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RETURNCMD, window.left + 60, window.top + 80, pGallery);
    ::KillTimer(NULL, timer);
    // The shot lives on this stack frame. The pointer is cleared here too, for a menu that closed
    // before step 9; the picture is then empty and the result is false.
    s_menuShot = NULL;
    PumpFor(200);
    return !picture.pixels.empty() && SaveStackedPng(path, &picture, 1);
}

// ---- the property sheet

// A dialog template in memory: a page with a caption and a few controls.
class PageTemplate
{
public:
    PageTemplate(const wchar_t* caption, short cx, short cy)
    {
        DLGTEMPLATE t = {};
        t.style = DS_SETFONT | WS_CHILD | WS_DISABLED | WS_CAPTION;
        t.cx = cx;
        t.cy = cy;
        append(&t, sizeof(t));
        word(0);   // no menu
        word(0);   // default class
        text(caption);
        word(8);
        text(L"MS Shell Dlg");
        // An offset survives growth of the vector, where a pointer into it would not.
        m_countOffset = offsetof(DLGTEMPLATE, cdit);
    }
    void Add(WORD atom, const wchar_t* title, DWORD style, short x, short y, short cx, short cy, WORD id)
    {
        // Each item must start on a 4-byte boundary. After the caption "General" the header is 66
        // bytes long, so two zero bytes bring the first item to 68.
        align();
        DLGITEMTEMPLATE item = {};
        item.style = style | WS_CHILD | WS_VISIBLE;
        item.x = x;
        item.y = y;
        item.cx = cx;
        item.cy = cy;
        item.id = id;
        append(&item, sizeof(item));
        // This marker says that the class follows as a number and not as a string.
        word(0xFFFF);
        word(atom);
        text(title);
        word(0);
        WORD* count = reinterpret_cast<WORD*>(&m_bytes[m_countOffset]);
        ++*count;
    }
    const void* Data() const { return m_bytes.data(); }

private:
    void append(const void* p, size_t n)
    {
        const BYTE* b = static_cast<const BYTE*>(p);
        m_bytes.insert(m_bytes.end(), b, b + n);
    }
    void word(WORD w) { append(&w, sizeof(w)); }
    void text(const wchar_t* s) { append(s, (wcslen(s) + 1) * sizeof(wchar_t)); }
    void align()
    {
        while (m_bytes.size() % 4)
            m_bytes.push_back(0);
    }
    std::vector<BYTE> m_bytes;
    size_t m_countOffset;
};

const WORD BUTTON = 0x0080, STATIC = 0x0082;

// A page of the picture: its controls skinned in one call.
class GalleryPage : public VellumPropertyPage
{
public:
    explicit GalleryPage(const PageTemplate& tmpl) : VellumPropertyPage(0)
    {
        // The flag makes the sheet read the template from memory. The page keeps a bare pointer
        // into it, so the template must outlive the page and get no further Add.
        m_psp.dwFlags |= PSP_DLGINDIRECT;
        m_psp.pResource = static_cast<LPCDLGTEMPLATE>(tmpl.Data());
    }
protected:
    virtual BOOL OnInitDialog()
    {
        VellumPropertyPage::OnInitDialog();
        VellumSubclassDlgItems(this);
        CheckDlgButton(201, BST_CHECKED);
        CheckRadioButton(203, 204, 203);
        return TRUE;
    }
};

bool SaveSheetSnapshot(CWnd* pGallery, const CString& path)
{
    PageTemplate general(L"General", 220, 120);
    general.Add(STATIC, L"Settings of the skinned property sheet.", SS_LEFT, 7, 7, 200, 10, 200);
    general.Add(BUTTON, L"Show the toolbar", BS_AUTOCHECKBOX | WS_TABSTOP, 7, 24, 120, 12, 201);
    general.Add(BUTTON, L"Compact view", BS_AUTOCHECKBOX | WS_TABSTOP, 7, 40, 120, 12, 202);
    // WS_GROUP opens the radio group here, and the one on "Reset" ends it, so the arrow keys move
    // between these two buttons.
    general.Add(BUTTON, L"Large icons", BS_AUTORADIOBUTTON | WS_GROUP, 7, 60, 120, 12, 203);
    general.Add(BUTTON, L"Small icons", BS_AUTORADIOBUTTON, 7, 76, 120, 12, 204);
    general.Add(BUTTON, L"Reset", BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP, 7, 98, 50, 14, 205);
    PageTemplate details(L"Details", 220, 120);
    details.Add(BUTTON, L"Location", BS_GROUPBOX, 7, 7, 206, 50, 300);
    details.Add(STATIC, L"Second page of the sheet, in the face grey.", SS_LEFT, 14, 22, 190, 10, 301);
    details.Add(STATIC, L"Static text on the page", SS_LEFT, 14, 36, 190, 10, 302);
    details.Add(BUTTON, L"Browse...", BS_PUSHBUTTON | WS_TABSTOP, 7, 66, 60, 14, 303);

    GalleryPage one(general), two(details);
    VellumPropertySheet sheet(L"Skinned property sheet", pGallery);
    sheet.AddPage(&one);
    sheet.AddPage(&two);
    if (!sheet.Create(pGallery))
        return false;
    for (int id : { IDOK, IDCANCEL, ID_APPLY_NOW, IDHELP })
        if (CWnd* p = sheet.GetDlgItem(id))
            p->ShowWindow(SW_SHOW);
    one.SetModified(TRUE);
    sheet.SetForegroundWindow();
    PumpFor(400);

    Picture pictures[2];
    bool ok = GrabWindowPicture(&sheet, pictures[0]);
    sheet.SetActivePage(1);
    PumpFor(400);
    // The grab stands before "&& ok" so that the second page is still captured when the first grab
    // failed.
    ok = GrabWindowPicture(&sheet, pictures[1]) && ok;
    sheet.DestroyWindow();
    PumpFor(100);
    return ok && SaveStackedPng(path, pictures, 2);
}

}  // namespace
