// CMenu: the HMENU map of the current thread and the menu wrappers.
#include <afxwin.h>

#include "handlemap.h"
#include "wndimpl.h"

namespace {

// The handle goes straight into the member, not through Attach, so a temporary wrapper never gets
// a permanent entry and never claims to own the menu.
CObject* NewTempMenu(HANDLE h)
{
    CMenu* pMenu = new CMenu;
    pMenu->m_hMenu = (HMENU)h;
    return pMenu;
}

void DeleteTempMenu(CObject* p)
{
    CMenu* pMenu = static_cast<CMenu*>(p);
    // Clear the handle before deleting: the destructor calls DestroyMenu, which would otherwise
    // destroy a menu that the temporary only borrowed.
    pMenu->m_hMenu = NULL;
    delete pMenu;
}

// One map per thread, so an object attached in one thread is not found from another; FromHandle
// there would make a temporary for the same menu.
thread_local CHandleMap* t_pMapHMENU = NULL;

}  // namespace

// Without bCreate the result is NULL until something in the thread has asked for creation, so
// callers that only look up must test it. Registration happens once, with creation, and lets
// AfxDeleteTempMaps empty the map.
AFX_VMFC_API CHandleMap* AFXAPI afxMapHMENU(BOOL bCreate)
{
    if (t_pMapHMENU == NULL && bCreate) {
        t_pMapHMENU = new CHandleMap(&NewTempMenu, &DeleteTempMenu);
        AfxRegisterTempMap(t_pMapHMENU);
    }
    return t_pMapHMENU;
}

IMPLEMENT_DYNCREATE(CMenu, CObject)

CMenu::CMenu() : m_hMenu(NULL)
{
}

// Destroys the menu still attached. Call Detach first if the menu must outlive this object.
CMenu::~CMenu()
{
    DestroyMenu();
}

// The result may be a temporary that the next DeleteTemp deletes, so don't keep the pointer across
// idle time.
CMenu* PASCAL CMenu::FromHandle(HMENU hMenu)
{
    if (hMenu == NULL)
        return NULL;
    return static_cast<CMenu*>(afxMapHMENU(TRUE)->FromHandle(hMenu));
}

CMenu* PASCAL CMenu::FromHandlePermanent(HMENU hMenu)
{
    // No bCreate here: a thread without a map has no permanent objects, so there is no need to
    // make one just to look.
    CHandleMap* pMap = afxMapHMENU();
    if (pMap == NULL || hMenu == NULL)
        return NULL;
    return static_cast<CMenu*>(pMap->LookupPermanent(hMenu));
}

void PASCAL CMenu::DeleteTempMap()
{
    if (CHandleMap* pMap = afxMapHMENU())
        pMap->DeleteTemp();
}

// Fails without changing anything if the handle is NULL, if this object already holds a menu, or
// if another object is the permanent wrapper of the handle. A handle thus has at most one
// permanent owner.
BOOL CMenu::Attach(HMENU hMenu)
{
    if (hMenu == NULL || m_hMenu != NULL)
        return FALSE;
    CHandleMap* pMap = afxMapHMENU(TRUE);
    CObject* pOther = pMap->LookupPermanent(hMenu);
    if (pOther != NULL && pOther != this)
        return FALSE;
    pMap->SetPermanent(hMenu, this);
    m_hMenu = hMenu;
    return TRUE;
}

HMENU CMenu::Detach()
{
    HMENU hMenu = m_hMenu;
    if (hMenu != NULL) {
        CHandleMap* pMap = afxMapHMENU();
        // Remove the entry only if it is ours. A temporary wrapper can be detached too, and must
        // not drop the entry of the object that owns the same handle.
        if (pMap != NULL && pMap->LookupPermanent(hMenu) == this)
            pMap->RemoveHandle(hMenu);
        m_hMenu = NULL;
    }
    return hMenu;
}

BOOL CMenu::CreateMenu() { return Attach(::CreateMenu()); }
BOOL CMenu::CreatePopupMenu() { return Attach(::CreatePopupMenu()); }

BOOL CMenu::LoadMenu(LPCTSTR lpszResourceName)
{
    HINSTANCE hInst = AfxFindResourceHandle(lpszResourceName, (LPCWSTR)RT_MENU);
    HMENU hMenu = ::LoadMenuW(hInst, lpszResourceName);
    // Attach refuses when this object already holds a menu. The freshly loaded one then has no
    // owner, so it is destroyed here to avoid a leak.
    if (hMenu != NULL && !Attach(hMenu)) {
        ::DestroyMenu(hMenu);
        return FALSE;
    }
    return hMenu != NULL;
}

BOOL CMenu::LoadMenu(UINT nIDResource) { return LoadMenu(MAKEINTRESOURCEW(nIDResource)); }

BOOL CMenu::LoadMenuIndirect(const void* lpMenuTemplate)
{
    HMENU hMenu = ::LoadMenuIndirectW(lpMenuTemplate);
    if (hMenu != NULL && !Attach(hMenu)) {
        ::DestroyMenu(hMenu);
        return FALSE;
    }
    return hMenu != NULL;
}

BOOL CMenu::DestroyMenu()
{
    if (m_hMenu == NULL)
        return FALSE;
    // Detach runs first, so the map entry is gone before the handle dies and a later menu that
    // reuses its value cannot find this object.
    return ::DestroyMenu(Detach());
}

// An item that opens no submenu gives a NULL handle and so a NULL result.
CMenu* CMenu::GetSubMenu(int nPos) const { return CMenu::FromHandle(::GetSubMenu(m_hMenu, nPos)); }
UINT CMenu::GetMenuItemCount() const { return (UINT)::GetMenuItemCount(m_hMenu); }
UINT CMenu::GetMenuItemID(int nPos) const { return ::GetMenuItemID(m_hMenu, nPos); }
UINT CMenu::GetMenuState(UINT nID, UINT nFlags) const { return ::GetMenuState(m_hMenu, nID, nFlags); }
int CMenu::GetMenuString(UINT nIDItem, LPTSTR lpString, int nMaxCount, UINT nFlags) const
{
    return ::GetMenuStringW(m_hMenu, nIDItem, lpString, nMaxCount, nFlags);
}
int CMenu::GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const
{
    // The first call only measures, without the terminating null. For the text "Open" it gives 4,
    // so the buffer gets 5 characters and the second call copies 4.
    int nLen = ::GetMenuStringW(m_hMenu, nIDItem, NULL, 0, nFlags);
    if (nLen <= 0) {
        rString.Empty();
        return 0;
    }
    LPWSTR p = rString.GetBuffer(nLen + 1);
    int n = ::GetMenuStringW(m_hMenu, nIDItem, p, nLen + 1, nFlags);
    rString.ReleaseBuffer(n);
    return n;
}
BOOL CMenu::GetMenuItemInfo(UINT uItem, LPMENUITEMINFO lpMenuItemInfo, BOOL fByPos)
{
    return ::GetMenuItemInfoW(m_hMenu, uItem, fByPos, lpMenuItemInfo);
}
BOOL CMenu::SetMenuItemInfo(UINT uItem, LPMENUITEMINFO lpMenuItemInfo, BOOL fByPos)
{
    return ::SetMenuItemInfoW(m_hMenu, uItem, fByPos, lpMenuItemInfo);
}
BOOL CMenu::GetMenuInfo(LPMENUINFO lpcmi) const { return ::GetMenuInfo(m_hMenu, lpcmi); }
BOOL CMenu::SetMenuInfo(LPCMENUINFO lpcmi) { return ::SetMenuInfo(m_hMenu, lpcmi); }

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem)
{
    return ::AppendMenuW(m_hMenu, nFlags, nIDNewItem, lpszNewItem);
}
BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, const CBitmap* pBmp)
{
    // With MF_BITMAP the API reads the string argument as a bitmap handle, hence the cast.
    return ::AppendMenuW(m_hMenu, nFlags | MF_BITMAP, nIDNewItem, (LPCWSTR)pBmp->GetSafeHandle());
}
BOOL CMenu::InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem)
{
    return ::InsertMenuW(m_hMenu, nPosition, nFlags, nIDNewItem, lpszNewItem);
}
BOOL CMenu::InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, const CBitmap* pBmp)
{
    return ::InsertMenuW(m_hMenu, nPosition, nFlags | MF_BITMAP, nIDNewItem, (LPCWSTR)pBmp->GetSafeHandle());
}
BOOL CMenu::InsertMenuItem(UINT uItem, LPMENUITEMINFO lpMenuItemInfo, BOOL fByPos)
{
    return ::InsertMenuItemW(m_hMenu, uItem, fByPos, lpMenuItemInfo);
}
BOOL CMenu::ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem)
{
    return ::ModifyMenuW(m_hMenu, nPosition, nFlags, nIDNewItem, lpszNewItem);
}
BOOL CMenu::ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, const CBitmap* pBmp)
{
    return ::ModifyMenuW(m_hMenu, nPosition, nFlags | MF_BITMAP, nIDNewItem, (LPCWSTR)pBmp->GetSafeHandle());
}
// RemoveMenu leaves the item's submenu alive, while DeleteMenu below destroys it as well.
BOOL CMenu::RemoveMenu(UINT nPosition, UINT nFlags) { return ::RemoveMenu(m_hMenu, nPosition, nFlags); }
BOOL CMenu::DeleteMenu(UINT nPosition, UINT nFlags) { return ::DeleteMenu(m_hMenu, nPosition, nFlags); }
BOOL CMenu::SetMenuItemBitmaps(UINT nPosition, UINT nFlags, const CBitmap* pBmpUnchecked, const CBitmap* pBmpChecked)
{
    // The menu does not take ownership of the bitmaps; they must stay valid while the items use
    // them.
    return ::SetMenuItemBitmaps(m_hMenu, nPosition, nFlags, (HBITMAP)pBmpUnchecked->GetSafeHandle(),
                                (HBITMAP)pBmpChecked->GetSafeHandle());
}

UINT CMenu::CheckMenuItem(UINT nIDCheckItem, UINT nCheck) { return ::CheckMenuItem(m_hMenu, nIDCheckItem, nCheck); }
UINT CMenu::EnableMenuItem(UINT nIDEnableItem, UINT nEnable)
{
    return ::EnableMenuItem(m_hMenu, nIDEnableItem, nEnable);
}
BOOL CMenu::CheckMenuRadioItem(UINT nIDFirst, UINT nIDLast, UINT nIDItem, UINT nFlags)
{
    return ::CheckMenuRadioItem(m_hMenu, nIDFirst, nIDLast, nIDItem, nFlags);
}
BOOL CMenu::HiliteMenuItem(CWnd* pWnd, UINT nIDHiliteItem, UINT nHilite)
{
    return ::HiliteMenuItem(pWnd->GetSafeHwnd(), m_hMenu, nIDHiliteItem, nHilite);
}
BOOL CMenu::SetDefaultItem(UINT uItem, BOOL fByPos) { return ::SetMenuDefaultItem(m_hMenu, uItem, fByPos); }
// The API takes fByPos before the flags, the reverse of this method. Both are integers, so the
// compiler would not catch a swap.
UINT CMenu::GetDefaultItem(UINT gmdiFlags, BOOL fByPos) { return ::GetMenuDefaultItem(m_hMenu, fByPos, gmdiFlags); }

namespace {

// Records the menu tracked from a window for WM_MEASUREITEM routing while TrackPopupMenu runs.
class CTrackingScope
{
public:
    CTrackingScope(HWND hWnd, HMENU hMenu) : m_pState(AfxGetThreadState())
    {
        // Keep the previous pair, since tracking can nest: if a handler tracks menu B while A is
        // open, the state goes from A to B and back to A.
        m_hOldWnd = m_pState->m_hTrackingWindow;
        m_hOldMenu = m_pState->m_hTrackingMenu;
        m_pState->m_hTrackingWindow = hWnd;
        m_pState->m_hTrackingMenu = hMenu;
    }
    ~CTrackingScope()
    {
        m_pState->m_hTrackingWindow = m_hOldWnd;
        m_pState->m_hTrackingMenu = m_hOldMenu;
    }

private:
    _AFX_THREAD_STATE* m_pState;
    HWND m_hOldWnd;
    HMENU m_hOldMenu;
};

}  // namespace

BOOL CMenu::TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT lpRect)
{
    HWND hWnd = pWnd->GetSafeHwnd();
    CTrackingScope scope(hWnd, m_hMenu);
    // The call returns only when the menu closes, so the scope covers the whole tracking. With
    // TPM_RETURNCMD the result is the chosen command ID, not just TRUE or FALSE.
    return ::TrackPopupMenu(m_hMenu, nFlags, x, y, 0, hWnd, lpRect);
}

BOOL CMenu::TrackPopupMenuEx(UINT fuFlags, int x, int y, CWnd* pWnd, LPTPMPARAMS lptpm)
{
    HWND hWnd = pWnd->GetSafeHwnd();
    CTrackingScope scope(hWnd, m_hMenu);
    return ::TrackPopupMenuEx(m_hMenu, fuFlags, x, y, hWnd, lptpm);
}

void CMenu::DrawItem(LPDRAWITEMSTRUCT)
{
    // owner-drawn menus override this
}

void CMenu::MeasureItem(LPMEASUREITEMSTRUCT)
{
    // owner-drawn menus override this
}

/////////////////////////////////////////////////////////////////////////////

namespace {

// Depth-first search for the item nID. Returns the permanent CMenu nearest above it: with only the
// menu bar attached, an item in its File popup yields the bar's object; if the popup is attached
// too, the popup's object wins.
CMenu* FindPopupMenuFromID(HMENU hMenu, UINT nID, CMenu* pPermanentAncestor)
{
    CMenu* pOwn = CMenu::FromHandlePermanent(hMenu);
    CMenu* pNearest = pOwn != NULL ? pOwn : pPermanentAncestor;
    int nCount = ::GetMenuItemCount(hMenu);
    for (int i = 0; i < nCount; i++) {
        HMENU hSub = ::GetSubMenu(hMenu, i);
        if (hSub != NULL) {
            // An item that opens a submenu has no command ID of its own, so the low 32 bits of the
            // submenu handle are compared instead.
            if ((UINT)(UINT_PTR)hSub == nID && pNearest != NULL)
                return pNearest;
            if (CMenu* pFound = FindPopupMenuFromID(hSub, nID, pNearest))
                return pFound;
        } else if (::GetMenuItemID(hMenu, i) == nID && pNearest != NULL) {
            // A match with no permanent wrapper above it does not end the search; the loop goes on
            // to later items.
            return pNearest;
        }
    }
    return NULL;
}

}  // namespace

// Starts with no ancestor, so the result is NULL when no menu on the path to the item is attached
// to a CMenu in this thread, even if the item exists.
CMenu* AfxFindPopupMenuFromID(HMENU hMenu, UINT nID)
{
    return hMenu != NULL ? FindPopupMenuFromID(hMenu, nID, NULL) : NULL;
}
