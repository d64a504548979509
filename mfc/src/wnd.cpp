// CWnd: the handle map, attaching and subclassing, creation with the creation hook, the window procedure,
// default processing, destruction, and AfxRegisterWndClass.
#include <afxwin.h>
#include <afxpriv.h>

#include <set>
#include <string>

#include "handlemap.h"
#include "wndimpl.h"

/////////////////////////////////////////////////////////////////////////////
// The HWND map of the current thread

namespace {

CObject* NewTempWnd(HANDLE h)
{
    CWnd* pWnd = new CWnd;
    // The handle is only borrowed: this object is not the permanent one for the window, so it must
    // not destroy it.
    pWnd->m_hWnd = (HWND)h;
    return pWnd;
}

void DeleteTempWnd(CObject* p)
{
    CWnd* pWnd = static_cast<CWnd*>(p);
    // With the handle cleared first, the destructor skips its window handling and the window lives
    // on.
    pWnd->m_hWnd = NULL;
    delete pWnd;
}

// The map belongs to one thread, so an object attached on one thread is not found by
// FromHandlePermanent on another.
thread_local CHandleMap* t_pMapHWND = NULL;

}  // namespace

AFX_VMFC_API CHandleMap* AFXAPI afxMapHWND(BOOL bCreate)
{
    if (t_pMapHWND == NULL && bCreate) {
        t_pMapHWND = new CHandleMap(&NewTempWnd, &DeleteTempWnd);
        AfxRegisterTempMap(t_pMapHWND);
    }
    return t_pMapHWND;
}

/////////////////////////////////////////////////////////////////////////////
// Construction, handle map

IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

const CWnd CWnd::wndTop(HWND_TOP);
const CWnd CWnd::wndBottom(HWND_BOTTOM);
const CWnd CWnd::wndTopMost(HWND_TOPMOST);
const CWnd CWnd::wndNoTopMost(HWND_NOTOPMOST);

CWnd::CWnd() : m_hWnd(NULL), m_nFlags(0), m_pfnSuper(NULL), m_nModalResult(0)
{
}

CWnd::CWnd(HWND hWnd) : m_hWnd(hWnd), m_nFlags(0), m_pfnSuper(NULL), m_nModalResult(0)
{
}

CWnd::~CWnd()
{
    // These four hold pseudo handles such as HWND_TOP, which name positions in the Z order and not
    // windows, so there is nothing to look up or destroy.
    if (this == &wndTop || this == &wndBottom || this == &wndTopMost || this == &wndNoTopMost)
        return;
    if (m_hWnd != NULL) {
        CHandleMap* pMap = afxMapHWND();
        // An object built from a bare HWND, or a temporary one, fails this test and leaves the
        // window alone. For the permanent one, messages sent by DestroyWindow now reach CWnd's own
        // virtuals, since the derived part is already gone; a derived PostNcDestroy that deletes
        // the object therefore does not run a second time.
        if (pMap != NULL && pMap->LookupPermanent(m_hWnd) == this) {
            // The window outlives its object: destroy it (WM_NCDESTROY detaches this object).
            ::DestroyWindow(m_hWnd);
            // If the destruction failed or did not pass through AfxWndProc, the map would keep a
            // pointer to a dead object without this.
            if (m_hWnd != NULL)
                Detach();
        }
    }
}

CWnd* PASCAL CWnd::FromHandle(HWND hWnd)
{
    if (hWnd == NULL)
        return NULL;
    // The result may be a temporary object that DeleteTempMap frees later, so callers should not
    // keep the pointer.
    return static_cast<CWnd*>(afxMapHWND(TRUE)->FromHandle(hWnd));
}

CWnd* PASCAL CWnd::FromHandlePermanent(HWND hWnd)
{
    CHandleMap* pMap = afxMapHWND();
    if (pMap == NULL || hWnd == NULL)
        return NULL;
    return static_cast<CWnd*>(pMap->LookupPermanent(hWnd));
}

void PASCAL CWnd::DeleteTempMap()
{
    if (CHandleMap* pMap = afxMapHWND())
        pMap->DeleteTemp();
}

BOOL CWnd::Attach(HWND hWndNew)
{
    // An object that already holds a window is refused, even for the same handle; it has to be
    // detached first.
    if (hWndNew == NULL || m_hWnd != NULL)
        return FALSE;
    CHandleMap* pMap = afxMapHWND(TRUE);
    CObject* pOther = pMap->LookupPermanent(hWndNew);
    if (pOther != NULL && pOther != this)
        return FALSE;               // one permanent object per window
    pMap->SetPermanent(hWndNew, this);
    m_hWnd = hWndNew;
    return TRUE;
}

HWND CWnd::Detach()
{
    HWND hWnd = m_hWnd;
    if (hWnd != NULL) {
        CHandleMap* pMap = afxMapHWND();
        // A second object may hold the same handle without owning the map entry, so the entry is
        // removed only when it points to this object.
        if (pMap != NULL && pMap->LookupPermanent(hWnd) == this)
            pMap->RemoveHandle(hWnd);
        m_hWnd = NULL;
    }
    return hWnd;
}

/////////////////////////////////////////////////////////////////////////////
// Subclassing

WNDPROC* CWnd::GetSuperWndProcAddr()
{
    // The base version gives the slot in this object. An override may supply another slot, which
    // InstallWndProc, UnsubclassWindow and DefWindowProc then use through this call.
    return &m_pfnSuper;
}

void CWnd::PreSubclassWindow()
{
}

void _AFX_WND_ACCESS::InstallWndProc(CWnd* pWnd, HWND hWnd)
{
    WNDPROC pfnOld = (WNDPROC)::SetWindowLongPtrW(hWnd, GWLP_WNDPROC, (LONG_PTR)&AfxWndProc);
    WNDPROC* lplpfn = pWnd->GetSuperWndProcAddr();
    // AfxWndProc must not end up in the slot: DefWindowProc would call it, it would call
    // WindowProc again, and the recursion would not end. A slot left NULL makes DefWindowProc fall
    // back on the system's default procedure.
    if (pfnOld != &AfxWndProc) {
        *lplpfn = pfnOld;
    } else if (*lplpfn == NULL) {
        // Already ours (an earlier object's window): fall back on the class's procedure.
        WNDPROC pfnClass = (WNDPROC)::GetClassLongPtrW(hWnd, GCLP_WNDPROC);
        *lplpfn = pfnClass != &AfxWndProc ? pfnClass : NULL;
    }
}

BOOL CWnd::SubclassWindow(HWND hWnd)
{
    // Attach comes last because it changes the map. It also has to precede InstallWndProc, or
    // messages would reach AfxWndProc with no object to be found and go to the system default
    // instead of the window's former procedure.
    if (hWnd == NULL || !::IsWindow(hWnd) || !Attach(hWnd))
        return FALSE;
    PreSubclassWindow();
    _AFX_WND_ACCESS::InstallWndProc(this, hWnd);
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent)
{
    HWND hParent = pParent->GetSafeHwnd();
    if (hParent == NULL)
        return FALSE;
    HWND hWndControl = ::GetDlgItem(hParent, nID);
    return hWndControl != NULL && SubclassWindow(hWndControl);
}

HWND CWnd::UnsubclassWindow()
{
    if (m_hWnd == NULL)
        return NULL;
    // The former procedure goes back while m_hWnd is still set, as Detach clears it. Emptying the
    // slot afterwards lets a later subclassing store a new procedure.
    WNDPROC* lplpfn = GetSuperWndProcAddr();
    if (*lplpfn != NULL)
        ::SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, (LONG_PTR)*lplpfn);
    *lplpfn = NULL;
    return Detach();
}

/////////////////////////////////////////////////////////////////////////////
// The creation hook

namespace {

BOOL IsImeWindow(HWND hWnd)
{
    WCHAR szClass[16];
    // A longer class name is cut to 15 characters, which still cannot compare equal to the three
    // of the IME class.
    int n = ::GetClassNameW(hWnd, szClass, 16);
    return n > 0 && ::lstrcmpiW(szClass, L"IME") == 0;
}

}  // namespace

LRESULT CALLBACK _AFX_WND_ACCESS::CbtFilterHook(int code, WPARAM wParam, LPARAM lParam)
{
    _AFX_THREAD_STATE* pState = AfxGetThreadState();
    // The platform calls this hook before it sends WM_NCCREATE and WM_CREATE, so an object
    // attached here sees both.
    if (code == HCBT_CREATEWND && pState->m_pWndInit != NULL) {
        HWND hWnd = (HWND)wParam;
        // The platform may create an IME window on the thread during the creation. It is passed
        // over, and the object stays pending for the window it is meant for.
        if (!IsImeWindow(hWnd)) {
            CWnd* pWndInit = pState->m_pWndInit;
            // Clearing this before the attach keeps child windows created during WM_CREATE from
            // taking the same object. It also tells AfxUnhookWindowCreate that the creation got
            // this far.
            pState->m_pWndInit = NULL;
            if (pWndInit->Attach(hWnd)) {
                pWndInit->PreSubclassWindow();
                InstallWndProc(pWndInit, hWnd);
                pState->m_pAlternateWndInit = pWndInit;
            }
        }
    }
    return ::CallNextHookEx(pState->m_hHookOldCbtFilter, code, wParam, lParam);
}

void AFXAPI AfxHookWindowCreate(CWnd* pWnd)
{
    _AFX_THREAD_STATE* pState = AfxGetThreadState();
    // When a handler of WM_CREATE creates a child, the hook is still in place and only the pending
    // object is replaced. The inner AfxUnhookWindowCreate removes the hook, and the outer one then
    // finds the handle NULL.
    if (pState->m_hHookOldCbtFilter == NULL) {
        pState->m_hHookOldCbtFilter =
            ::SetWindowsHookExW(WH_CBT, &_AFX_WND_ACCESS::CbtFilterHook, NULL, ::GetCurrentThreadId());
    }
    pState->m_pWndInit = pWnd;
}

BOOL AFXAPI AfxUnhookWindowCreate()
{
    _AFX_THREAD_STATE* pState = AfxGetThreadState();
    if (pState->m_hHookOldCbtFilter != NULL) {
        ::UnhookWindowsHookEx(pState->m_hHookOldCbtFilter);
        pState->m_hHookOldCbtFilter = NULL;
    }
    if (pState->m_pWndInit != NULL) {
        pState->m_pWndInit = NULL;
        return FALSE;                   // the hooked creation never happened
    }
    return TRUE;
}

/////////////////////////////////////////////////////////////////////////////
// Window classes

BOOL AFXAPI AfxRegisterClass(WNDCLASS* lpWndClass)
{
    WNDCLASSW wc;
    // A class already known under this name counts as success; its style and procedure are not
    // compared with the new ones.
    if (::GetClassInfoW(lpWndClass->hInstance, lpWndClass->lpszClassName, &wc))
        return TRUE;
    return ::RegisterClassW(lpWndClass) != 0;
}

LPCTSTR AFXAPI AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon)
{
    // The names stay valid for the life of the process (the set's nodes never move).
    static std::set<std::wstring> s_names;
    HINSTANCE hInst = AfxGetInstanceHandle();
    // The longest name fits: with 64-bit pointers it has 3 letters, 5 colons, 4 times 16 digits
    // and 8 digits of style, 80 characters and the terminator.
    WCHAR szName[96];
    if (hCursor == NULL && hbrBackground == NULL && hIcon == NULL)
        wsprintfW(szName, L"Afx:%p:%x", (void*)hInst, nClassStyle);
    else
        wsprintfW(szName, L"Afx:%p:%x:%p:%p:%p", (void*)hInst, nClassStyle, (void*)hCursor, (void*)hbrBackground,
                  (void*)hIcon);
    // The name spells out the arguments, so equal arguments give the same string. The insertion
    // then returns the existing node, and callers get the same pointer as before.
    const std::wstring& name = *s_names.insert(szName).first;

    WNDCLASSW wc;
    if (!::GetClassInfoW(hInst, name.c_str(), &wc)) {
        ZeroMemory(&wc, sizeof(wc));
        wc.style = nClassStyle;
        // Windows of this class start with the system's default procedure. The creation hook puts
        // AfxWndProc in front of it window by window, and InstallWndProc saves this one as the
        // procedure to fall back on.
        wc.lpfnWndProc = ::DefWindowProcW;
        wc.hInstance = hInst;
        wc.hIcon = hIcon;
        wc.hCursor = hCursor;
        wc.hbrBackground = hbrBackground;
        wc.lpszClassName = name.c_str();
        if (!::RegisterClassW(&wc))
            return NULL;
    }
    return name.c_str();
}

/////////////////////////////////////////////////////////////////////////////
// Creation and destruction

BOOL CWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    if (cs.lpszClass == NULL) {
        // The style is 8 | 2 | 1 = 0xb, which appears as "b" in the generated name. A system
        // colour is passed as a brush by adding 1, so that colour 0 is not mistaken for no brush.
        cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, ::LoadCursorW(NULL, (LPCWSTR)IDC_ARROW),
                                           (HBRUSH)(COLOR_WINDOW + 1));
        if (cs.lpszClass == NULL)
            return FALSE;
    }
    return TRUE;
}

void CWnd::CalcWindowRect(LPRECT lpClientRect, UINT nAdjustType)
{
    // The styles come from the window itself, so it must exist by now. No room is added for a menu
    // bar, because the menu argument is FALSE.
    DWORD dwExStyle = GetExStyle();
    if (nAdjustType == adjustBorder)
        dwExStyle &= ~WS_EX_CLIENTEDGE;
    ::AdjustWindowRectEx(lpClientRect, GetStyle(), FALSE, dwExStyle);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, int x, int y,
                    int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam)
{
    if (m_hWnd != NULL)
        return FALSE;
    CREATESTRUCTW cs;
    cs.dwExStyle = dwExStyle;
    cs.lpszClass = lpszClassName;
    cs.lpszName = lpszWindowName;
    cs.style = dwStyle;
    cs.x = x;
    cs.y = y;
    cs.cx = nWidth;
    cs.cy = nHeight;
    cs.hwndParent = hWndParent;
    cs.hMenu = nIDorHMenu;
    cs.hInstance = AfxGetInstanceHandle();
    cs.lpCreateParams = lpParam;

    // An override may change any field of cs, so the creation below reads cs and not the
    // parameters. On refusal PostNcDestroy runs, and an object that deletes itself there is gone
    // when the caller sees FALSE.
    if (!PreCreateWindow(cs)) {
        PostNcDestroy();
        return FALSE;
    }

    AfxHookWindowCreate(this);
    HWND hWnd = ::CreateWindowExW(cs.dwExStyle, cs.lpszClass, cs.lpszName, cs.style, cs.x, cs.y, cs.cx, cs.cy,
                                  cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
    // Once the hook has attached the object, a creation refused in WM_CREATE ends with
    // WM_NCDESTROY, which has already run PostNcDestroy; calling it again here would delete a
    // self-deleting object twice. From here on only the local hWnd is used, as the object may be
    // gone.
    if (!AfxUnhookWindowCreate())
        PostNcDestroy();                // the window was never attached
    return hWnd != NULL;
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                    CWnd* pParentWnd, UINT nID, LPVOID lpParam)
{
    // The rectangle becomes a position and a size: (10, 20, 110, 70) gives x 10, y 20, width 100
    // and height 50. For a child window the platform takes the menu argument as the control's ID.
    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, pParentWnd->GetSafeHwnd(), (HMENU)(UINT_PTR)nID, lpParam);
}

BOOL CWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                  UINT nID, CCreateContext* pContext)
{
    // WS_POPUP and WS_CHILD exclude each other, so the first is removed. The context reaches
    // WM_CREATE through lpCreateParams.
    return CreateEx(0, lpszClassName, lpszWindowName, (dwStyle & ~WS_POPUP) | WS_CHILD, rect, pParentWnd, nID,
                    (LPVOID)pContext);
}

BOOL CWnd::DestroyWindow()
{
    if (m_hWnd == NULL)
        return FALSE;
    CHandleMap* pMap = afxMapHWND();
    // Ownership is noted before the call, because afterwards a permanent object may have deleted
    // itself and its members must not be read.
    BOOL bPermanent = pMap != NULL && pMap->LookupPermanent(m_hWnd) == this;
    HWND hWnd = m_hWnd;
    BOOL bResult = ::DestroyWindow(hWnd);
    // A permanent object was detached at WM_NCDESTROY (and may be gone); a temporary one lets go here.
    if (!bPermanent)
        Detach();
    return bResult;
}

void CWnd::PostNcDestroy()
{
}

// Default handling of WM_NCDESTROY: let the window's own procedure see it, put that procedure back, detach the
// object, then PostNcDestroy (which may delete the object).
void _AFX_WND_ACCESS::FinishNcDestroy(CWnd* pWnd)
{
    HWND hWnd = pWnd->m_hWnd;
    // If other code has subclassed the window since, its procedure is the current one and stays,
    // as replacing it would cut that code out of the chain.
    if (hWnd != NULL && (WNDPROC)::GetWindowLongPtrW(hWnd, GWLP_WNDPROC) == &AfxWndProc) {
        WNDPROC* lplpfn = pWnd->GetSuperWndProcAddr();
        if (*lplpfn != NULL)
            ::SetWindowLongPtrW(hWnd, GWLP_WNDPROC, (LONG_PTR)*lplpfn);
    }
    // A window destroyed while its modal loop runs (by its owner's destruction, say) ends that loop, as the
    // platform's dialog loop does: with 0 unless a result was given.
    if ((pWnd->m_nFlags & (WF_MODALLOOP | WF_CONTINUEMODAL)) == (WF_MODALLOOP | WF_CONTINUEMODAL))
        pWnd->EndModalLoop(0);
    // With the handle cleared, a PostNcDestroy that deletes the object does not make the
    // destructor destroy the window again. pWnd must not be used after that call.
    pWnd->Detach();
    pWnd->PostNcDestroy();
}

void CWnd::OnNcDestroy()
{
    Default();
    _AFX_WND_ACCESS::FinishNcDestroy(this);
}

/////////////////////////////////////////////////////////////////////////////
// The window procedure

WNDPROC AFXAPI AfxGetAfxWndProc()
{
    return &AfxWndProc;
}

LRESULT AFXAPI AfxCallWndProc(CWnd* pWnd, HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    _AFX_THREAD_STATE* pState = AfxGetThreadState();
    // Handlers often send further messages. Saving the record by value and restoring it at the end
    // lets Default in the outer handler still find its own message after a nested one.
    MSG oldState = pState->m_lastSentMsg;
    pState->m_lastSentMsg.hwnd = hWnd;
    pState->m_lastSentMsg.message = nMsg;
    pState->m_lastSentMsg.wParam = wParam;
    pState->m_lastSentMsg.lParam = lParam;

    // The object may be deleted in here during WM_NCDESTROY. The test that follows compares the
    // pointer with the map entry before anything reads through it.
    LRESULT lResult = pWnd->WindowProc(nMsg, wParam, lParam);

    // A handler of WM_NCDESTROY that did not call the default one: finish the detaching here.
    if (nMsg == WM_NCDESTROY && CWnd::FromHandlePermanent(hWnd) == pWnd)
        _AFX_WND_ACCESS::FinishNcDestroy(pWnd);

    pState->m_lastSentMsg = oldState;
    return lResult;
}

LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    // Answered before the lookup, so a window run by this procedure says so even without an
    // object.
    if (nMsg == WM_QUERYAFXWNDPROC)
        return 1;
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    // This covers messages that arrive before the attach or after the detach.
    if (pWnd == NULL || pWnd->m_hWnd != hWnd)
        return ::DefWindowProcW(hWnd, nMsg, wParam, lParam);
    return AfxCallWndProc(pWnd, hWnd, nMsg, wParam, lParam);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT lResult = 0;
    if (!OnWndMsg(message, wParam, lParam, &lResult))
        lResult = DefWindowProc(message, wParam, lParam);
    return lResult;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The object's own slot is tried first. The virtual one matters when a class overrides
    // GetSuperWndProcAddr and keeps the procedure elsewhere.
    if (m_pfnSuper != NULL)
        return ::CallWindowProcW(m_pfnSuper, m_hWnd, message, wParam, lParam);
    WNDPROC* lplpfn = GetSuperWndProcAddr();
    if (lplpfn != NULL && *lplpfn != NULL)
        return ::CallWindowProcW(*lplpfn, m_hWnd, message, wParam, lParam);
    return ::DefWindowProcW(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default()
{
    // The parameters come from the thread's record of the message, so changes a handler made to
    // its own arguments have no effect here. Calling this outside message handling would replay an
    // old message.
    const MSG& msg = AfxGetThreadState()->m_lastSentMsg;
    return DefWindowProc(msg.message, msg.wParam, msg.lParam);
}

const MSG* PASCAL CWnd::GetCurrentMessage()
{
    _AFX_THREAD_STATE* pState = AfxGetThreadState();
    // Time and position are filled in only on request. The casts keep the sign: a low word of
    // 0xFFF6 becomes -10, a point left of the primary monitor. The returned record is shared and
    // is overwritten by the next message sent to an attached window.
    DWORD dwPos = ::GetMessagePos();
    pState->m_lastSentMsg.time = ::GetMessageTime();
    pState->m_lastSentMsg.pt.x = (short)LOWORD(dwPos);
    pState->m_lastSentMsg.pt.y = (short)HIWORD(dwPos);
    return &pState->m_lastSentMsg;
}

BOOL CWnd::PreTranslateMessage(MSG*)
{
    return FALSE;
}

BOOL PASCAL CWnd::WalkPreTranslateTree(HWND hWndStop, MSG* pMsg)
{
    // The walk starts at the target and goes outward. GetParent returns the owner for an owned
    // popup, so the walk can pass from a popup to its owner; a NULL hWndStop lets it run to the
    // top.
    for (HWND hWnd = pMsg->hwnd; hWnd != NULL; hWnd = ::GetParent(hWnd)) {
        // A window without a permanent object is passed over, but its parents still get their
        // turn.
        CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
        if (pWnd != NULL && pWnd->PreTranslateMessage(pMsg))
            return TRUE;
        // Tested after the call above, so the stop window itself also sees the message.
        if (hWnd == hWndStop)
            break;
    }
    return FALSE;
}
