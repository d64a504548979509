// The owner-drawn menu bar of a skinned dialog: the conversion of the
// dialog's menu into owner-drawn items whose item data are their position
// paths, measuring, drawing and keyboard mnemonics of those items, and the
// menu-bar strip drawn with the non-client area. Members of AbstractDialog
// (frames/AbstractDialog.h).
#include "frames/AbstractDialog.h"

#include <afxstat_.h>

#include "core/DrawHelpers.h"
#include "menus/MenuHelpers.h"

namespace {

inline int Larger(int a, int b) { return a > b ? a : b; }

// The levels below the bar that item paths can name.
const int PATH_SUBLEVELS = 3;

// Whether the menu holds the other one as a submenu, at most `levels`
// levels down.
bool ContainsMenu(HMENU hParent, HMENU hMenu, int levels)
{
    int count = ::GetMenuItemCount(hParent);
    for (int p = 0; p < count && p < 0xFF; ++p) {
        HMENU hSub = ::GetSubMenu(hParent, p);
        if (hSub == NULL)
            continue;
        if (hSub == hMenu || (levels > 1 && ContainsMenu(hSub, hMenu, levels - 1)))
            return true;
    }
    return false;
}

// Whether an item that can be named by a path is not owner-drawn (inserted
// or changed since the menu was converted).
bool HasPlainItems(HMENU hMenu, int levels)
{
    int count = ::GetMenuItemCount(hMenu);
    for (int p = 0; p < count && p < 0xFF; ++p) {
        MENUITEMINFOW info;
        InitMenuItemInfo(info, MIIM_FTYPE | MIIM_SUBMENU);
        if (!::GetMenuItemInfoW(hMenu, (UINT)p, TRUE, &info))
            continue;
        if (!(info.fType & MFT_OWNERDRAW))
            return true;
        if (info.hSubMenu != NULL && levels > 0 && HasPlainItems(info.hSubMenu, levels - 1))
            return true;
    }
    return false;
}

}  // namespace

bool AbstractDialog::isBarMenu(HMENU hMenu)
{
    // The bar and its drop-downs are told from the menu handles (a bar the
    // host keeps in a CMenu object of its own is the bar too); any other menu
    // is a popup menu of the host, whose item data are not paths. A NULL
    // handle (no menu known) counts as the bar's.
    HMENU hBar = GetSafeHwnd() != NULL ? ::GetMenu(m_hWnd) : NULL;
    if (hBar == NULL)
        return false;
    return hMenu == NULL || hMenu == hBar || ContainsMenu(hBar, hMenu, PATH_SUBLEVELS);
}

void AbstractDialog::refreshDialogMenu()
{
    HMENU hBar = GetSafeHwnd() != NULL ? ::GetMenu(m_hWnd) : NULL;
    if (hBar == NULL || !::IsMenu(hBar)) {
        m_convertedMenu = NULL;
        return;
    }
    if (hBar == m_convertedMenu && !HasPlainItems(hBar, PATH_SUBLEVELS))
        return;
    // All over again: an inserted item moves the paths of those after it.
    UINT path = 0xFFFFFFFF;
    modifyDialogMenu(path, CMenu::FromHandle(hBar));
    m_convertedMenu = hBar;
}

BOOL AbstractDialog::IsTopLevelMenuItem(UINT itemData)
{
    return (itemData & 0xFFFFFF00) == 0xFFFFFF00;
}

BOOL AbstractDialog::modifyDialogMenu(UINT& path, CMenu* pMenu)
{
    if (pMenu == NULL || pMenu->GetSafeHmenu() == NULL)
        return FALSE;
    // Four levels fill the path; a fifth cannot be named and keeps the
    // platform's drawing.
    if ((path & 0xFF000000) != 0xFF000000)
        return FALSE;

    int count = (int)pMenu->GetMenuItemCount();
    path <<= 8;
    // Position 255 would read as an unused level.
    for (int p = 0; p < count && p < 0xFF; ++p) {
        path = (path & 0xFFFFFF00) | (UINT)p;

        CMenu* pSubMenu = pMenu->GetSubMenu(p);
        if (pSubMenu != NULL)
            modifyDialogMenu(path, pSubMenu);

        UINT id = pMenu->GetMenuItemID(p);

        UINT d = path;
        for (int level = 0; level < 3 && (d & 0xFF000000) == 0xFF000000; ++level)
            d = (d << 8) | 0xFF;
        d = ((d & 0xFF) << 24) | ((d & 0xFF00) << 8) | ((d >> 8) & 0xFF00) | (d >> 24);

        MENUITEMINFOW info;
        InitMenuItemInfo(info, MIIM_STATE | MIIM_FTYPE);
        BOOL haveInfo = ::GetMenuItemInfoW(pMenu->GetSafeHmenu(), (UINT)p, TRUE, &info);

        ::ModifyMenuW(pMenu->GetSafeHmenu(), (UINT)p, MF_BYPOSITION | MF_OWNERDRAW, id, (LPCWSTR)(UINT_PTR)d);

        if (haveInfo) {
            info.fType |= MFT_OWNERDRAW;
            info.fMask = MIIM_STATE | MIIM_FTYPE;
            ::SetMenuItemInfoW(pMenu->GetSafeHmenu(), (UINT)p, TRUE, &info);
        }
    }
    path = (path >> 8) | 0xFF000000;
    return TRUE;
}

void AbstractDialog::getMenuItemString(CMenu* pMenu, UINT itemData, CString& text)
{
    // At most four levels are encoded.
    for (int level = 0; level < 4 && pMenu != NULL; ++level) {
        if (IsTopLevelMenuItem(itemData)) {
            pMenu->GetMenuString(itemData & 0xFF, text, MF_BYPOSITION);
            return;
        }
        pMenu = pMenu->GetSubMenu((int)(itemData & 0xFF));
        itemData = (itemData >> 8) | 0xFF000000;
    }
}

CMenu* AbstractDialog::FindParentMenu(CMenu* pMenu, UINT nID)
{
    if (pMenu == NULL || pMenu->GetSafeHmenu() == NULL)
        return NULL;
    int count = (int)pMenu->GetMenuItemCount();
    for (int p = 0; p < count; ++p) {
        if (pMenu->GetMenuItemID(p) == nID)
            return pMenu;
        CMenu* pFound = FindParentMenu(pMenu->GetSubMenu(p), nID);
        if (pFound != NULL)
            return pFound;
    }
    return NULL;
}

void AbstractDialog::getMenuBarBkgndRect(HWND hWnd, HMENU hMenu, const RECT& windowRect, RECT& rect)
{
    if (hWnd == NULL || hMenu == NULL)
        return;
    RECT r;
    if (!::GetMenuItemRect(hWnd, hMenu, 0, &r))
        return;
    r.left = windowRect.left + ::GetSystemMetrics(SM_CYDLGFRAME);
    r.right = windowRect.right - ::GetSystemMetrics(SM_CYDLGFRAME);
    r.bottom += 1;
    ::OffsetRect(&r, -windowRect.left, -windowRect.top);
    rect = r;
}

void AbstractDialog::getMenuBarItemRect(HWND hWnd, HMENU hMenu, const RECT& windowRect, int nPos, RECT& rect)
{
    if (hWnd == NULL || hMenu == NULL)
        return;
    RECT r;
    if (!::GetMenuItemRect(hWnd, hMenu, (UINT)nPos, &r))
        return;
    ::OffsetRect(&r, -windowRect.left, -windowRect.top);
    rect = r;
}

void AbstractDialog::drawMenuBar(CDC& dc)
{
    if (m_painter == NULL || GetSafeHwnd() == NULL)
        return;
    HMENU hMenu = ::GetMenu(m_hWnd);
    if (hMenu == NULL || !::IsMenu(hMenu))
        return;
    CMenu* pMenu = CMenu::FromHandle(hMenu);

    CRect window;
    GetWindowRect(&window);
    CRect strip(0, 0, 0, 0);
    getMenuBarBkgndRect(m_hWnd, hMenu, window, strip);
    if (strip.IsRectEmpty())
        return;

    bool active = m_capPaint.IsActive();
    {
        MenuFontScope font(dc);
        m_painter->DrawTopMenuBarBkgnd(dc, strip, active);
        int count = (int)pMenu->GetMenuItemCount();
        for (int i = 0; i < count; ++i) {
            CRect item(0, 0, 0, 0);
            getMenuBarItemRect(m_hWnd, hMenu, window, i, item);
            CString text;
            pMenu->GetMenuString((UINT)i, text, MF_BYPOSITION);
            UINT state = pMenu->GetMenuState((UINT)i, MF_BYPOSITION);
            // For an item that opens a drop-down the high byte is the number
            // of items in it, not flags (128 items would read as MF_MOUSESELECT).
            if (state != (UINT)-1 && (state & MF_POPUP) != 0)
                state &= 0xFF;
            m_painter->DrawTopMenuBarText(dc, item, text, state, active);
        }
    }
}

void AbstractDialog::OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    if (lpMeasureItemStruct == NULL)
        return;
    // Items of popup menus the host shows itself go straight to the default
    // handling: when there is no menu bar, or while such a menu is tracked
    // from this dialog.
    CMenu* pMenu = GetMenu();
    _AFX_THREAD_STATE* pState = AfxGetThreadState();
    HMENU hTracked = (pState != NULL && pState->m_hTrackingWindow == m_hWnd) ? pState->m_hTrackingMenu : NULL;
    if (lpMeasureItemStruct->CtlType == ODT_MENU && isBarMenu(hTracked)) {
        UINT itemData = (UINT)lpMeasureItemStruct->itemData;
        CString text;
        getMenuItemString(pMenu, itemData, text);
        if (text.IsEmpty()) {
            lpMeasureItemStruct->itemWidth = 0;
            lpMeasureItemStruct->itemHeight = 7;
            return;
        }
        bool topLevel = IsTopLevelMenuItem(itemData) != FALSE;
        // Tab stops every iTabLength (10) average characters, as drawn.
        UINT format = DT_CALCRECT | DT_TABSTOP | DT_EXPANDTABS | DT_SINGLELINE | DT_VCENTER;
        if (topLevel)
            format |= DT_CENTER;

        CRect rect(0, 0, 0, 0);
        CDC* pDC = GetDC();
        if (pDC != NULL) {
            {
                MenuFontScope font(*pDC);
                DRAWTEXTPARAMS params;
                InitMenuTextParams(params);
                ::DrawTextExW(pDC->GetSafeHdc(), text.GetBuffer(text.GetLength() + 1), text.GetLength(),
                              &rect, format, &params);
                text.ReleaseBuffer();
            }
            ReleaseDC(pDC);
        }
        int width = rect.Width();
        if (!topLevel)
            width += ::GetSystemMetrics(SM_CXSMICON);
        lpMeasureItemStruct->itemWidth = (UINT)width;
        lpMeasureItemStruct->itemHeight = (UINT)Larger(rect.Height(), ::GetSystemMetrics(SM_CYSMICON));
    }
    CWnd::OnMeasureItem(nIDCtl, lpMeasureItemStruct);
}

LRESULT AbstractDialog::OnMenuChar(UINT nChar, UINT nFlags, CMenu* pMenu)
{
    CMenu* pBar = GetMenu();
    if (pMenu != NULL && pMenu->GetSafeHmenu() != NULL && !(nFlags & MF_SYSMENU)
        && isBarMenu(pMenu->GetSafeHmenu())) {
        const WCHAR wanted = (WCHAR)(UINT_PTR)::CharUpperW((LPWSTR)(UINT_PTR)(WCHAR)nChar);
        int count = (int)pMenu->GetMenuItemCount();
        for (int p = 0; p < count; ++p) {
            MENUITEMINFOW info;
            InitMenuItemInfo(info, MIIM_FTYPE | MIIM_DATA);
            if (!::GetMenuItemInfoW(pMenu->GetSafeHmenu(), (UINT)p, TRUE, &info) || !(info.fType & MFT_OWNERDRAW))
                continue;
            CString text;
            getMenuItemString(pBar, (UINT)info.dwItemData, text);
            // The mnemonic is the character after a single ampersand.
            for (int i = 0; i + 1 < text.GetLength(); ++i) {
                if (text[i] != L'&')
                    continue;
                WCHAR c = text[i + 1];
                if (c == L'&') {
                    ++i;
                    continue;
                }
                if ((WCHAR)(UINT_PTR)::CharUpperW((LPWSTR)(UINT_PTR)c) == wanted)
                    return MAKELRESULT(p, MNC_EXECUTE);
                break;
            }
        }
    }
    return CDialog::OnMenuChar(nChar, nFlags, pMenu);
}

void AbstractDialog::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    if (lpDrawItemStruct == NULL)
        return;
    CMenu* pMenu = GetMenu();
    if (lpDrawItemStruct->CtlType == ODT_MENU && isBarMenu((HMENU)lpDrawItemStruct->hwndItem)) {
        // Without a painter or a device context nothing can be drawn.
        if (m_painter == NULL || lpDrawItemStruct->hDC == NULL)
            return;
        bool foreground = ::GetForegroundWindow() == m_hWnd;
        UINT itemData = (UINT)lpDrawItemStruct->itemData;
        CString text;
        getMenuItemString(pMenu, itemData, text);
        CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
        CRect rect(lpDrawItemStruct->rcItem);
        UINT itemState = lpDrawItemStruct->itemState;

        {
            MenuFontScope font(*pDC);
            if (IsTopLevelMenuItem(itemData)) {
                UINT state = 0;
                if (itemState & ODS_HOTLIGHT)
                    state = MF_HILITE;
                else if (itemState & ODS_SELECTED)
                    state = (itemState & ODS_GRAYED) ? MF_MOUSESELECT : MF_HILITE;
                else if (itemState & ODS_GRAYED)
                    state = MF_GRAYED;
                m_painter->DrawTopMenuBarText(*pDC, rect, text, state, foreground);
            } else if (!text.IsEmpty()) {
                m_painter->DrawMenuBarBkgnd(*pDC, rect, itemState);
                CMenu* pParent = FindParentMenu(pMenu, lpDrawItemStruct->itemID);
                if (pParent != NULL) {
                    MENUITEMINFOW info;
                    InitMenuItemInfo(info, MIIM_FTYPE);
                    ::GetMenuItemInfoW(pParent->GetSafeHmenu(), lpDrawItemStruct->itemID, FALSE, &info);
                    m_painter->DrawMenuBarText(*pDC, rect, text, itemState, info.fType);
                }
            } else {
                m_painter->DrawMenuBarSeparator(*pDC, rect);
            }
        }
        if (!IsTopLevelMenuItem(itemData) && text.IsEmpty())
            return;
    }
    CWnd::OnDrawItem(nIDCtl, lpDrawItemStruct);
}
