#include "menus/AbstractMenu.h"

#include "core/DrawHelpers.h"
#include "menus/MenuHelpers.h"

namespace {

// Deeper nesting is left to the platform's drawing (it also ends the walk of
// a menu that contains itself).
const int MAX_MENU_DEPTH = 64;

// The flags an item is drawn with, from its GetMenuState answer: none for an
// item that could not be read; for an item that opens a submenu the high
// byte is its number of items, not flags (two items would read as a radio
// mark).
UINT itemLook(UINT state)
{
    if (state == 0xFFFFFFFF)
        return 0;
    if ((state & MF_POPUP) != 0)
        state &= 0xFF;
    return state;
}

}  // namespace

AbstractMenu::AbstractMenu()
    : m_painter(NULL), m_root(this), m_depth(0)
{
    NONCLIENTMETRICSW ncm;
    if (GetNonClientMetrics(ncm))
        m_font.CreateFontIndirect(&ncm.lfMenuFont);
    InitMenuTextParams(m_drawTextParams);
}

AbstractMenu::~AbstractMenu()
{
    for (INT_PTR i = 0; i < m_subMenus.GetSize(); ++i)
        delete m_subMenus[i];
    m_subMenus.RemoveAll();
    for (INT_PTR i = 0; i < m_menuData.GetSize(); ++i)
        delete m_menuData[i];
    m_menuData.RemoveAll();
    m_font.DeleteObject();
}

void AbstractMenu::setPainter(AbstractMenuPainter* painter)
{
    m_painter = painter;
}

bool AbstractMenu::isSeparator(const MenuData& data) const
{
    return data.m_text.IsEmpty();
}

AbstractMenu::MenuData* AbstractMenu::findMenuData(ULONG_PTR itemData) const
{
    const CArray<MenuData*, MenuData*>& all = m_root->m_menuData;
    for (INT_PTR i = 0; i < all.GetSize(); ++i)
        if ((ULONG_PTR)all[i] == itemData)
            return all[i];
    return NULL;
}

AbstractMenu* AbstractMenu::findSubMenu(HMENU hMenu) const
{
    if (m_root->m_hMenu == hMenu)
        return m_root;
    const CArray<AbstractMenu*, AbstractMenu*>& all = m_root->m_subMenus;
    for (INT_PTR i = 0; i < all.GetSize(); ++i)
        if (all[i]->m_hMenu == hMenu)
            return all[i];
    return NULL;
}

void AbstractMenu::Vellum()
{
    // Only a root converts: a submenu object's items belong to its root.
    if (m_root != this)
        return;
    // Objects of submenus the host has destroyed since the last conversion
    // let go of their dead handles (a new menu may get the same value).
    for (INT_PTR i = m_subMenus.GetSize() - 1; i >= 0; --i) {
        AbstractMenu* pSub = m_subMenus[i];
        if (pSub->m_hMenu == NULL || !::IsMenu(pSub->m_hMenu)) {
            pSub->Detach();
            delete pSub;
            m_subMenus.RemoveAt(i);
        }
    }
    changeToOwnerDraw(this);
}

void AbstractMenu::changeToOwnerDraw(AbstractMenu* pMenu)
{
    if (pMenu == NULL || pMenu->m_hMenu == NULL || !::IsMenu(pMenu->m_hMenu) || m_depth >= MAX_MENU_DEPTH)
        return;
    ++m_depth;
    HMENU hMenu = pMenu->m_hMenu;
    for (int p = 0; p < ::GetMenuItemCount(hMenu); ++p) {
        MENUITEMINFOW info;
        InitMenuItemInfo(info, MIIM_FTYPE | MIIM_DATA);
        bool converted = ::GetMenuItemInfoW(hMenu, (UINT)p, TRUE, &info) && (info.fType & MFT_OWNERDRAW) != 0
                         && findMenuData(info.dwItemData) != NULL;
        if (!converted) {
            CString text;
            pMenu->GetMenuString((UINT)p, text, MF_BYPOSITION);
            UINT id = pMenu->GetMenuItemID(p);
            UINT state = pMenu->GetMenuState((UINT)p, MF_BYPOSITION);
            MenuData* pData = new MenuData(text, itemLook(state));
            m_menuData.Add(pData);

            UINT flags = MF_BYPOSITION | MF_OWNERDRAW;
            if (isSeparator(*pData))
                flags |= MF_DISABLED;
            // An item that opens a submenu keeps its submenu. Its identifier
            // becomes the submenu's handle, as the platform gives popup items:
            // WM_MEASUREITEM names the item only by identifier, and the class
            // library finds the menu object of a popup item by that handle.
            UINT newId = id;
            if (id == 0xFFFFFFFF) {
                HMENU hOpens = ::GetSubMenu(hMenu, p);
                newId = hOpens != NULL ? (UINT)(UINT_PTR)hOpens : 0;
            }
            ::ModifyMenuW(hMenu, (UINT)p, flags, newId, (LPCWSTR)pData);
            if (!isSeparator(*pData) && (pData->m_state & MF_GRAYED) != 0)
                ::EnableMenuItem(hMenu, (UINT)p, MF_BYPOSITION | MF_DISABLED | MF_GRAYED);
        }

        HMENU hSub = ::GetSubMenu(hMenu, p);
        if (hSub == NULL)
            continue;
        AbstractMenu* pSub = findSubMenu(hSub);
        if (pSub == NULL) {
            // A submenu that another object already represents stays as it is.
            if (CMenu::FromHandlePermanent(hSub) != NULL)
                continue;
            pSub = createNewMenu();
            if (pSub == NULL)
                continue;
            if (!pSub->Attach(hSub)) {
                delete pSub;
                continue;
            }
            pSub->m_root = this;
            m_subMenus.Add(pSub);
        } else if (pSub == this) {
            continue;   // the menu contains itself
        }
        changeToOwnerDraw(pSub);
    }
    --m_depth;
}

void AbstractMenu::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    if (lpMeasureItemStruct == NULL)
        return;
    MenuData* pData = findMenuData(lpMeasureItemStruct->itemData);
    if (pData == NULL)
        return;

    int menuHeight = ::GetSystemMetrics(SM_CYMENU);
    lpMeasureItemStruct->itemHeight = (UINT)(isSeparator(*pData) ? menuHeight / 2 : menuHeight);

    CRect rect(0, 0, 0, 0);
    CWnd* pDesktop = CWnd::GetDesktopWindow();
    CDC* pDC = pDesktop != NULL ? pDesktop->GetDC() : NULL;
    if (pDC != NULL) {
        {
            FontScope font(*pDC, &m_font);
            CString text(pData->m_text);
            pDC->DrawTextEx(text, &rect, DT_CALCRECT | DT_NOCLIP | DT_EXPANDTABS | DT_SINGLELINE | DT_VCENTER,
                            &m_drawTextParams);
        }
        pDesktop->ReleaseDC(pDC);
    }
    lpMeasureItemStruct->itemWidth = (UINT)(rect.Width() + ::GetSystemMetrics(SM_CXMENUCHECK));
}

void AbstractMenu::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    if (lpDrawItemStruct == NULL || lpDrawItemStruct->hDC == NULL || m_painter == NULL)
        return;
    MenuData* pData = findMenuData(lpDrawItemStruct->itemData);
    if (pData == NULL)
        return;

    bool separator = isSeparator(*pData);
    bool selected = (lpDrawItemStruct->itemState & ODS_SELECTED) != 0
                    && (lpDrawItemStruct->itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) != 0 && !separator;
    CDC& dc = *CDC::FromHandle(lpDrawItemStruct->hDC);
    const RECT& item = lpDrawItemStruct->rcItem;
    int checkWidth = ::GetSystemMetrics(SM_CXMENUCHECK);

    m_painter->DrawItemBackGround(dc, item, selected);
    if ((pData->m_state & MF_CHECKED) != 0) {
        CRect mark(item);
        mark.right = mark.left + checkWidth;
        if ((pData->m_state & MFT_RADIOCHECK) != 0)
            m_painter->DrawRadioMark(dc, mark, selected);
        else
            m_painter->DrawCheckMark(dc, mark, selected);
    }
    if (separator) {
        m_painter->DrawSeparator(dc, item);
        return;
    }

    CRect textRect(item);
    textRect.left = item.left + checkWidth - 7;
    if ((pData->m_state & MF_GRAYED) != 0)
        m_painter->DrawDisabledItemText(dc, textRect, pData->m_text, m_drawTextParams);
    else if (selected)
        m_painter->DrawSelectedItemText(dc, textRect, pData->m_text, m_drawTextParams);
    else
        m_painter->DrawItemText(dc, textRect, pData->m_text, m_drawTextParams);
}
