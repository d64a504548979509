#include "core/SubclassWnd.h"

#include <afxcoll.h>

namespace {

// From a window handle to its newest hook. Created on first use, destroyed
// by static destruction at process exit.
CMapPtrToPtr& HookRegistry()
{
    static CMapPtrToPtr registry(10);
    return registry;
}

CSubclassWnd* NewestHookOf(HWND hWnd)
{
    void* pHook = NULL;
    if (!HookRegistry().Lookup(hWnd, pHook))
        return NULL;
    return static_cast<CSubclassWnd*>(pHook);
}

}  // namespace

IMPLEMENT_DYNAMIC(CSubclassWnd, CObject)

CSubclassWnd::CSubclassWnd()
    : m_hookedWnd(NULL), m_oldWndProc(NULL), m_nextHook(NULL)
{
}

CSubclassWnd::~CSubclassWnd()
{
    // Leaving a pointer to this object in the registry would hand the next
    // message of the window to freed memory.
    if (IsHooked())
        HookWindow(NULL);
}

BOOL CSubclassWnd::HookWindow(CWnd* pWnd)
{
    if (pWnd == NULL) {
        if (IsHooked())
            Unhook(m_hookedWnd->m_hWnd);
        return TRUE;
    }

    HWND hWnd = pWnd->GetSafeHwnd();
    if (hWnd == NULL || !::IsWindow(hWnd))
        return TRUE;
    if (IsHooked())
        Unhook(m_hookedWnd->m_hWnd);

    m_nextHook = NewestHookOf(hWnd);
    HookRegistry().SetAt(hWnd, this);
    if (m_nextHook != NULL) {
        m_oldWndProc = m_nextHook->m_oldWndProc;
    } else {
        m_oldWndProc = reinterpret_cast<WNDPROC>(
            ::SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SubclassWndProc)));
    }
    m_hookedWnd = pWnd;
    return TRUE;
}

void CSubclassWnd::Unhook(HWND hWnd)
{
    CSubclassWnd* pNewest = NewestHookOf(hWnd);
    if (pNewest == this) {
        if (m_nextHook != NULL) {
            HookRegistry().SetAt(hWnd, m_nextHook);
        } else {
            HookRegistry().RemoveKey(hWnd);
            if (::IsWindow(hWnd))
                ::SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_oldWndProc));
        }
    } else {
        for (CSubclassWnd* pHook = pNewest; pHook != NULL; pHook = pHook->m_nextHook) {
            if (pHook->m_nextHook == this) {
                pHook->m_nextHook = m_nextHook;
                break;
            }
        }
    }
    // m_nextHook and m_oldWndProc keep their values until the next hooking:
    // a hook that unhooks itself while it handles a message still passes
    // that message on to the next older hook or the replaced procedure.
    m_hookedWnd = NULL;
}

BOOL CSubclassWnd::IsHooked() const
{
    return m_hookedWnd != NULL;
}

LRESULT CSubclassWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    HWND hWnd;
    if (IsHooked()) {
        hWnd = m_hookedWnd->m_hWnd;
    } else {
        // Unhooked while it handles a message: the message is still the
        // window's (the current-message record names it). A window destroyed
        // meanwhile, or a hook never hooked, has nowhere to pass it.
        hWnd = AfxGetThreadState()->m_lastSentMsg.hwnd;
        if (m_oldWndProc == NULL || hWnd == NULL || !::IsWindow(hWnd))
            return 0;
    }
    if (m_nextHook != NULL)
        return m_nextHook->WindowProc(message, wParam, lParam);
    return ::CallWindowProcW(m_oldWndProc, hWnd, message, wParam, lParam);
}

LRESULT CSubclassWnd::Default()
{
    const MSG& msg = AfxGetThreadState()->m_lastSentMsg;
    return CSubclassWnd::WindowProc(msg.message, msg.wParam, msg.lParam);
}

BOOL CSubclassWnd::ScreenToWindow(LPRECT lpRect)
{
    if (lpRect == NULL || !IsHooked() || !::IsWindow(m_hookedWnd->m_hWnd))
        return FALSE;
    CRect window;
    m_hookedWnd->GetWindowRect(&window);
    m_hookedWnd->ScreenToClient(&window);
    m_hookedWnd->ScreenToClient(lpRect);
    ::OffsetRect(lpRect, -window.left, -window.top);
    return TRUE;
}

BOOL CSubclassWnd::ScreenToWindow(LPPOINT lpPoint)
{
    if (lpPoint == NULL || !IsHooked() || !::IsWindow(m_hookedWnd->m_hWnd))
        return FALSE;
    CRect window;
    m_hookedWnd->GetWindowRect(&window);
    m_hookedWnd->ScreenToClient(&window);
    ::ScreenToClient(m_hookedWnd->m_hWnd, lpPoint);
    lpPoint->x -= window.left;
    lpPoint->y -= window.top;
    return TRUE;
}

LRESULT CALLBACK SubclassWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    MSG& current = AfxGetThreadState()->m_lastSentMsg;
    const MSG saved = current;
    current.hwnd = hWnd;
    current.message = message;
    current.wParam = wParam;
    current.lParam = lParam;

    LRESULT result = 0;
    CSubclassWnd* pHook = NewestHookOf(hWnd);
    if (pHook == NULL) {
        result = ::DefWindowProcW(hWnd, message, wParam, lParam);
    } else if (message == WM_NCDESTROY) {
        // Every hook leaves before the previous procedure sees the message,
        // the newest first; the last one puts that procedure back.
        WNDPROC oldWndProc = pHook->m_oldWndProc;
        while ((pHook = NewestHookOf(hWnd)) != NULL)
            pHook->Unhook(hWnd);
        result = ::CallWindowProcW(oldWndProc, hWnd, message, wParam, lParam);
    } else {
        result = pHook->WindowProc(message, wParam, lParam);
    }

    current = saved;
    return result;
}
