/*
 * Watches a child's parent window and repaints the child's skinned scroll bars once a custom-draw
 * notification from it has been handled. HookParent attaches and detaches; WindowProc filters the
 * messages in between. The paint hook is only borrowed, so it must stay alive until HookParent is
 * called with NULL.
 */
#include "scrollbars/ScrollBarParent_p.h"

#include "scrollbars/AbstractScrollBarPaintHook.h"

#include <commctrl.h>

IMPLEMENT_DYNAMIC(ScrollBarParent, CSubclassWnd)

ScrollBarParent::ScrollBarParent()
    : m_hook(NULL), m_hWndChild(NULL)
{
}

ScrollBarParent::~ScrollBarParent()
{
    HookParent(NULL, NULL);
    // The handle was never attached: the object must not destroy the window.
    m_parent.m_hWnd = NULL;
}

BOOL ScrollBarParent::HookParent(CWnd* pChild, AbstractScrollBarPaintHook* pHook)
{
    if (pChild == NULL) {
        if (m_hWndChild != NULL) {
            // Unhooked while m_parent still carries the handle, since the hook was made through
            // that object.
            HookWindow(NULL);
            m_hWndChild = NULL;
            m_hook = NULL;
        }
        m_parent.m_hWnd = NULL;
        return TRUE;
    }
    HWND hChild = pChild->GetSafeHwnd();
    HWND hParent = hChild != NULL ? ::GetParent(hChild) : NULL;
    // Without a usable parent the result is TRUE as well, and an earlier attachment stays as it
    // was.
    if (hParent == NULL || !::IsWindow(hParent))
        return TRUE;
    if (m_hWndChild != NULL)
        HookParent(NULL, NULL);
    m_parent.m_hWnd = hParent;
    HookWindow(&m_parent);
    m_hWndChild = hChild;
    m_hook = pHook;
    return TRUE;
}

LRESULT ScrollBarParent::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NOTIFY && lParam != 0) {
        const NMHDR* pHeader = reinterpret_cast<const NMHDR*>(lParam);
        if (pHeader->hwndFrom == m_hWndChild && m_hWndChild != NULL && pHeader->code == (UINT)NM_CUSTOMDRAW) {
            // Copied to locals because this object may be gone after Default(); no member may be
            // read from there on.
            AbstractScrollBarPaintHook* pHook = m_hook;
            HWND hChild = m_hWndChild;
            LRESULT result = Default();
            // The handler may have destroyed the child, and with it the
            // object that owns the hook (and this one).
            if (pHook != NULL && ::IsWindow(hChild) && pHook->IsHooked())
                pHook->PaintScrollBars(false);
            return result;
        }
    }
    return CSubclassWnd::WindowProc(message, wParam, lParam);
}
