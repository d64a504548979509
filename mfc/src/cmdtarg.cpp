// CCmdTarget: command routing through message maps; CCmdUI.
#include <afxwin.h>

// Routes a command, notification or UI update to a handler by searching the target's message map
// and then those of its base classes. OnCmdMsg splits the code into message and notification,
// AfxFindMessageEntry finds the entry, and DispatchCmdMsg casts the stored member pointer to the
// type its signature names and calls it. CCmdUI uses the same route to let a handler set the state
// of a menu item or control, and asks it a second time, without running anything, whether a
// command handler exists.
IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

CCmdTarget::CCmdTarget()
{
}

CCmdTarget::~CCmdTarget()
{
}

// The root of every map chain.
const AFX_MSGMAP* PASCAL CCmdTarget::GetThisMessageMap()
{
    // The AfxSig_end entry stops AfxFindMessageEntry, and the NULL base map stops the walk in
    // OnCmdMsg.
    static const AFX_MSGMAP_ENTRY _messageEntries[] = { { 0, 0, 0, 0, AfxSig_end, (AFX_PMSG)0 } };
    static const AFX_MSGMAP messageMap = { NULL, &_messageEntries[0] };
    return &messageMap;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const
{
    return GetThisMessageMap();
}

const AFX_MSGMAP_ENTRY* AFXAPI AfxFindMessageEntry(const AFX_MSGMAP_ENTRY* lpEntry, UINT nMsg, UINT nCode, UINT nID)
{
    for (; lpEntry != NULL && lpEntry->nSig != AfxSig_end; ++lpEntry) {
        // The ID range includes both ends, so an entry for 100 to 109 takes 105 and 109. The first
        // match wins, which makes the order within a map significant.
        if (lpEntry->nMessage == nMsg && lpEntry->nCode == nCode && nID >= lpEntry->nID && nID <= lpEntry->nLastID)
            return lpEntry;
    }
    return NULL;
}

namespace {

// Map entries store every handler as the same member pointer type. It must be cast back to the
// real signature before the call, and nSig is the only record of which one that is.
template <class F>
inline F CmdHandler(AFX_PMSG pfn)
{
    return reinterpret_cast<F>(pfn);
}

// TRUE means handled. Handlers that return BOOL can give FALSE to let the caller try elsewhere.
// pExtra is a CCmdUI for update entries and an AFX_NOTIFY for notification entries.
BOOL DispatchCmdMsg(CCmdTarget* pTarget, UINT nID, const AFX_MSGMAP_ENTRY* lpEntry, void* pExtra)
{
    AFX_PMSG pfn = lpEntry->pfn;
    AFX_NOTIFY* pNotify = (AFX_NOTIFY*)pExtra;
    switch (lpEntry->nSig) {
    case AfxSigCmd_v:
        (pTarget->*pfn)();
        return TRUE;
    case AfxSigCmd_b:
        return (pTarget->*CmdHandler<BOOL (CCmdTarget::*)()>(pfn))();
    case AfxSigCmd_RANGE:
        (pTarget->*CmdHandler<void (CCmdTarget::*)(UINT)>(pfn))(nID);
        return TRUE;
    case AfxSigCmd_EX:
        return (pTarget->*CmdHandler<BOOL (CCmdTarget::*)(UINT)>(pfn))(nID);
    case AfxSigCmdUI: {
        CCmdUI* pCmdUI = (CCmdUI*)pExtra;
        if (pCmdUI == NULL)
            return FALSE;
        // Cleared before the call, so an update counts as handled unless the handler sets the flag
        // again.
        pCmdUI->m_bContinueRouting = FALSE;
        (pTarget->*CmdHandler<void (CCmdTarget::*)(CCmdUI*)>(pfn))(pCmdUI);
        return !pCmdUI->m_bContinueRouting;
    }
    case AfxSigNotify_v:
        if (pNotify == NULL)
            return FALSE;
        (pTarget->*CmdHandler<void (CCmdTarget::*)(NMHDR*, LRESULT*)>(pfn))(pNotify->pNMHDR, pNotify->pResult);
        return TRUE;
    case AfxSigNotify_b:
        if (pNotify == NULL)
            return FALSE;
        return (pTarget->*CmdHandler<BOOL (CCmdTarget::*)(NMHDR*, LRESULT*)>(pfn))(pNotify->pNMHDR,
                                                                                   pNotify->pResult);
    case AfxSigNotify_RANGE:
        if (pNotify == NULL)
            return FALSE;
        (pTarget->*CmdHandler<void (CCmdTarget::*)(UINT, NMHDR*, LRESULT*)>(pfn))(nID, pNotify->pNMHDR,
                                                                                  pNotify->pResult);
        return TRUE;
    case AfxSigNotify_EX:
        if (pNotify == NULL)
            return FALSE;
        return (pTarget->*CmdHandler<BOOL (CCmdTarget::*)(UINT, NMHDR*, LRESULT*)>(pfn))(nID, pNotify->pNMHDR,
                                                                                         pNotify->pResult);
    default:
        return FALSE;
    }
}

}  // namespace

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // nCode: CN_UPDATE_COMMAND_UI, or MAKELONG(notification code, message) with message 0 for WM_COMMAND.
    UINT nMsg = 0;
    UINT nNotify = (UINT)nCode;
    // The update code is compared whole, before the split. Otherwise 0x004E0005 gives message 0x4E
    // (WM_NOTIFY) and code 5, while a plain 0 ends up as WM_COMMAND with code 0.
    if (nNotify != CN_UPDATE_COMMAND_UI) {
        nMsg = HIWORD(nNotify);
        nNotify = LOWORD(nNotify);
    }
    if (nMsg == 0)
        nMsg = WM_COMMAND;

    // GetMessageMap starts at the object's own class, so a derived entry hides one for the same
    // command in a base. The first match ends the search, even if its handler returns FALSE.
    for (const AFX_MSGMAP* pMap = GetMessageMap(); pMap != NULL;
         pMap = pMap->pfnGetBaseMap != NULL ? pMap->pfnGetBaseMap() : NULL) {
        const AFX_MSGMAP_ENTRY* lpEntry = AfxFindMessageEntry(pMap->lpEntries, nMsg, nNotify, nID);
        if (lpEntry == NULL)
            continue;
        // With pHandlerInfo the call is only a query: it reports the target and function without
        // running the handler.
        if (pHandlerInfo != NULL) {
            pHandlerInfo->pTarget = this;
            pHandlerInfo->pmf = lpEntry->pfn;
            return TRUE;
        }
        return DispatchCmdMsg(this, nID, lpEntry, pExtra);
    }
    return FALSE;
}

void CCmdTarget::BeginWaitCursor()
{
    ::SetCursor(::LoadCursorW(NULL, (LPCWSTR)IDC_WAIT));
}

void CCmdTarget::EndWaitCursor()
{
    ::SetCursor(::LoadCursorW(NULL, (LPCWSTR)IDC_ARROW));
}

void CCmdTarget::RestoreWaitCursor()
{
    BeginWaitCursor();
}

/////////////////////////////////////////////////////////////////////////////
// CCmdUI

CCmdUI::CCmdUI()
    : m_nID(0), m_nIndex(0), m_pMenu(NULL), m_pSubMenu(NULL), m_pOther(NULL), m_bEnableChanged(FALSE),
      m_bContinueRouting(FALSE), m_nIndexMax(0), m_pParentMenu(NULL)
{
}

void CCmdUI::Enable(BOOL bOn)
{
    if (m_pMenu != NULL) {
        if (m_pSubMenu == NULL)
            ::EnableMenuItem(m_pMenu->m_hMenu, m_nIndex, MF_BYPOSITION | (bOn ? MF_ENABLED : (MF_DISABLED | MF_GRAYED)));
    } else if (m_pOther != NULL && m_pOther->m_hWnd != NULL) {
        // Move the focus away from a control about to be disabled.
        if (!bOn && ::GetFocus() == m_pOther->m_hWnd) {
            // A disabled window that kept the focus would swallow the keyboard input; the parent
            // dialog is asked to move to the next control.
            HWND hParent = ::GetParent(m_pOther->m_hWnd);
            if (hParent != NULL)
                ::SendMessageW(hParent, WM_NEXTDLGCTL, 0, FALSE);
        }
        ::EnableWindow(m_pOther->m_hWnd, bOn);
    }
    // Set even if nothing was changed, because it tells DoUpdate that the handler has decided the
    // state itself.
    m_bEnableChanged = TRUE;
}

void CCmdUI::SetCheck(int nCheck)
{
    if (m_pMenu != NULL) {
        if (m_pSubMenu == NULL)
            ::CheckMenuItem(m_pMenu->m_hMenu, m_nIndex, MF_BYPOSITION | (nCheck ? MF_CHECKED : MF_UNCHECKED));
    } else if (m_pOther != NULL && m_pOther->m_hWnd != NULL) {
        // Only controls that report themselves as buttons get BM_SETCHECK, since its number can
        // mean something else to other window classes.
        if (::SendMessageW(m_pOther->m_hWnd, WM_GETDLGCODE, 0, 0) & DLGC_BUTTON)
            ::SendMessageW(m_pOther->m_hWnd, BM_SETCHECK, nCheck, 0);
    }
}

void CCmdUI::SetRadio(BOOL bOn)
{
    SetCheck(bOn ? 1 : 0);
}

void CCmdUI::SetText(LPCTSTR lpszText)
{
    if (lpszText == NULL)
        lpszText = L"";
    if (m_pMenu != NULL) {
        if (m_pSubMenu != NULL)
            return;
        // ModifyMenuW replaces all flags of the item, so the present check, grey and break flags
        // are read first and passed back in.
        UINT nState = ::GetMenuState(m_pMenu->m_hMenu, m_nIndex, MF_BYPOSITION) &
                      (MF_CHECKED | MF_DISABLED | MF_GRAYED | MF_MENUBARBREAK | MF_MENUBREAK);
        ::ModifyMenuW(m_pMenu->m_hMenu, m_nIndex, MF_BYPOSITION | MF_STRING | nState, m_nID, lpszText);
    } else if (m_pOther != NULL && m_pOther->m_hWnd != NULL) {
        CString strOld;
        m_pOther->GetWindowText(strOld);
        // Updates recur at idle time, so an unchanged text is not set again; that avoids needless
        // repainting.
        if (strOld != lpszText)
            m_pOther->SetWindowText(lpszText);
    }
}

BOOL CCmdUI::DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler)
{
    if (pTarget == NULL || m_nID == 0 || LOWORD(m_nID) == 0xFFFF)
        return TRUE;                    // separators and static items have no state
    m_bEnableChanged = FALSE;
    BOOL bResult = pTarget->OnCmdMsg(m_nID, (int)CN_UPDATE_COMMAND_UI, this, NULL);
    // If no handler called Enable, the item follows the existence of a command handler: with one
    // it is enabled, without one it is greyed. Passing info keeps this second OnCmdMsg from
    // executing the command.
    if (bDisableIfNoHndler && !m_bEnableChanged) {
        AFX_CMDHANDLERINFO info;
        info.pTarget = NULL;
        info.pmf = NULL;
        BOOL bHandler = pTarget->OnCmdMsg(m_nID, CN_COMMAND, this, &info);
        Enable(bHandler);
    }
    return bResult;
}
