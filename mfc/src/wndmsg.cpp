// CWnd message dispatch: OnWndMsg and its message cracking, commands and notifications, reflection to the
// control that sent a message, and the default handlers that reflect or route owner-drawn menu items.
#include <afxwin.h>
#include <windowsx.h>

#include "wndimpl.h"

// Messages arrive in OnWndMsg, which sends commands and notifications to OnCommand and OnNotify
// and looks up the rest in the message maps, from the most derived class to the base. The
// signature stored in the entry found decides how wParam and lParam are unpacked. The handlers
// mapped here offer a control's message back to that control before calling Default. That
// reflection replays the message recorded for the thread, so it works only while AfxCallWndProc is
// handling that message.
BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
    ON_WM_DRAWITEM()
    ON_WM_MEASUREITEM()
    ON_WM_COMPAREITEM()
    ON_WM_DELETEITEM()
    ON_WM_CTLCOLOR()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_WM_PARENTNOTIFY()
    ON_WM_NCDESTROY()
END_MESSAGE_MAP()

namespace {

// Converts an entry's handler back to the type it was declared with.
template <class F>
inline F WndHandler(AFX_PMSG pfn)
{
    // The inner cast undoes the conversion to a CCmdTarget member, and the outer one restores the
    // exact signature. F must match the handler's declaration, since nothing checks it at run
    // time.
    return reinterpret_cast<F>(static_cast<AFX_PMSGW>(pfn));
}

inline CPoint PointOf(LPARAM lParam)
{
    // The coordinates are signed, so a point left of or above the client area stays negative while
    // the mouse is captured.
    return CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
}

const AFX_MSGMAP_ENTRY* FindWindowMessage(const AFX_MSGMAP* pMap, UINT nMsg)
{
    // A derived class is searched before its base, so its entry hides the base's entry for the
    // same message.
    for (; pMap != NULL; pMap = pMap->pfnGetBaseMap != NULL ? pMap->pfnGetBaseMap() : NULL) {
        // Numbers from 0xC000 up are handed out at run time by RegisterWindowMessage, so a
        // constant table cannot contain them.
        if (nMsg < 0xC000) {
            if (const AFX_MSGMAP_ENTRY* lpEntry = AfxFindMessageEntry(pMap->lpEntries, nMsg, 0, 0))
                return lpEntry;
        } else {
            // registered messages: the entry holds the address of the variable with the message's number
            for (const AFX_MSGMAP_ENTRY* lpEntry = pMap->lpEntries; lpEntry->nSig != AfxSig_end; ++lpEntry) {
                // In these entries nSig is not a signature but the address of a UINT, read at each
                // lookup.
                if (lpEntry->nMessage == 0xC000 && *(const UINT*)lpEntry->nSig == nMsg)
                    return lpEntry;
            }
        }
    }
    return NULL;
}

}  // namespace

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    LRESULT lResult = 0;

    // Commands and notifications return before the map lookup for plain messages, so an ON_MESSAGE
    // entry for WM_COMMAND or WM_NOTIFY is not reached. FALSE makes WindowProc go on to the
    // default processing.
    if (message == WM_COMMAND) {
        if (!OnCommand(wParam, lParam))
            return FALSE;
        if (pResult != NULL)
            *pResult = 1;
        return TRUE;
    }
    if (message == WM_NOTIFY) {
        NMHDR* pNMHDR = (NMHDR*)lParam;
        // OnNotify reads the header without a check of its own, so a missing header or sender is
        // turned away here.
        if (pNMHDR == NULL || pNMHDR->hwndFrom == NULL || !OnNotify(wParam, lParam, &lResult))
            return FALSE;
        if (pResult != NULL)
            *pResult = lResult;
        return TRUE;
    }

    // An entry for the message itself (ON_MESSAGE(WM_CTLCOLORLISTBOX, ...)) comes
    // first; otherwise the platform's WM_CTLCOLORxxx all reach the WM_CTLCOLOR
    // entry, with the kind in nCtlColor.
    UINT nMsg = message;
    UINT nCtlColor = 0;
    const AFX_MSGMAP_ENTRY* lpEntry = FindWindowMessage(GetMessageMap(), message);
    // The range runs from 0x132 to 0x138, so the kind is 0 to 6; for WM_CTLCOLORSTATIC it is 0x138
    // - 0x132 = 6.
    if (lpEntry == NULL && message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) {
        nCtlColor = message - WM_CTLCOLORMSGBOX;
        nMsg = WM_CTLCOLOR;
        lpEntry = FindWindowMessage(GetMessageMap(), nMsg);
    }
    if (lpEntry == NULL)
        return FALSE;

    AFX_PMSG pfn = lpEntry->pfn;
    // For a registered message nSig holds an address, so the handler is taken to have the general
    // form with wParam, lParam and a result.
    UINT_PTR nSig = lpEntry->nMessage == 0xC000 ? (UINT_PTR)AfxSig_l_w_l : lpEntry->nSig;
    // Handlers that return nothing leave the result at 0, except where a case sets TRUE. The
    // signature in the entry and the cast in its case have to agree, or the handler is called with
    // the wrong arguments.
    switch (nSig) {
    case AfxSig_l_w_l:
        lResult = (this->*WndHandler<LRESULT (CWnd::*)(WPARAM, LPARAM)>(pfn))(wParam, lParam);
        break;
    case AfxSig_v_v:
        (this->*WndHandler<void (CWnd::*)()>(pfn))();
        break;
    case AfxSig_u_v:
        lResult = (this->*WndHandler<UINT (CWnd::*)()>(pfn))();
        break;
    case AfxSig_i_CREATE:
        lResult = (this->*WndHandler<int (CWnd::*)(LPCREATESTRUCT)>(pfn))((LPCREATESTRUCT)lParam);
        break;
    case AfxSig_b_CREATE:
        lResult = (this->*WndHandler<BOOL (CWnd::*)(LPCREATESTRUCT)>(pfn))((LPCREATESTRUCT)lParam);
        break;
    // The CDC comes from FromHandle for the handle in wParam; a handler should not keep the
    // pointer after it returns.
    case AfxSig_b_D:
        lResult = (this->*WndHandler<BOOL (CWnd::*)(CDC*)>(pfn))(CDC::FromHandle((HDC)wParam));
        break;
    case AfxSig_v_b_NCCALC:
        (this->*WndHandler<void (CWnd::*)(BOOL, NCCALCSIZE_PARAMS*)>(pfn))((BOOL)wParam, (NCCALCSIZE_PARAMS*)lParam);
        break;
    case AfxSig_u_p:
        lResult = (this->*WndHandler<UINT (CWnd::*)(CPoint)>(pfn))(PointOf(lParam));
        break;
    case AfxSig_b_b:
        lResult = (this->*WndHandler<BOOL (CWnd::*)(BOOL)>(pfn))((BOOL)wParam);
        break;
    // The low word of wParam is the first argument, the high word is the flag, and lParam names
    // the other window, which may be NULL.
    case AfxSig_v_u_W_b:
        (this->*WndHandler<void (CWnd::*)(UINT, CWnd*, BOOL)>(pfn))(LOWORD(wParam), CWnd::FromHandle((HWND)lParam),
                                                                    (BOOL)HIWORD(wParam));
        break;
    case AfxSig_v_b_dw:
        (this->*WndHandler<void (CWnd::*)(BOOL, DWORD)>(pfn))((BOOL)wParam, (DWORD)lParam);
        break;
    case AfxSig_i_W_u_u:
        lResult = (this->*WndHandler<int (CWnd::*)(CWnd*, UINT, UINT)>(pfn))(CWnd::FromHandle((HWND)wParam),
                                                                             LOWORD(lParam), HIWORD(lParam));
        break;
    case AfxSig_v_u_p:
        (this->*WndHandler<void (CWnd::*)(UINT, CPoint)>(pfn))((UINT)wParam, PointOf(lParam));
        break;
    case AfxSig_v_u_u_u:
        (this->*WndHandler<void (CWnd::*)(UINT, UINT, UINT)>(pfn))((UINT)wParam, LOWORD(lParam), HIWORD(lParam));
        break;
    case AfxSig_v_W:
        // WM_CAPTURECHANGED names the window in lParam, the focus messages in wParam.
        (this->*WndHandler<void (CWnd::*)(CWnd*)>(pfn))(
            CWnd::FromHandle((HWND)(message == WM_CAPTURECHANGED ? lParam : (LPARAM)wParam)));
        break;
    case AfxSig_v_b:
        (this->*WndHandler<void (CWnd::*)(BOOL)>(pfn))((BOOL)wParam);
        break;
    case AfxSig_v_u_i_i:
        (this->*WndHandler<void (CWnd::*)(UINT, int, int)>(pfn))((UINT)wParam, (short)LOWORD(lParam),
                                                                 (short)HIWORD(lParam));
        break;
    // The handler may edit the rectangle in place through lParam; the TRUE result tells the
    // platform that the message was processed.
    case AfxSig_v_u_pr:
        (this->*WndHandler<void (CWnd::*)(UINT, LPRECT)>(pfn))((UINT)wParam, (LPRECT)lParam);
        lResult = TRUE;
        break;
    // The words are signed: 0xFFF6 in the low word arrives as -10, as for a window moved past the
    // left edge.
    case AfxSig_v_i_i:
        (this->*WndHandler<void (CWnd::*)(int, int)>(pfn))((short)LOWORD(lParam), (short)HIWORD(lParam));
        break;
    case AfxSig_v_b_u:
        (this->*WndHandler<void (CWnd::*)(BOOL, UINT)>(pfn))((BOOL)wParam, (UINT)lParam);
        break;
    case AfxSig_v_POS:
        (this->*WndHandler<void (CWnd::*)(WINDOWPOS*)>(pfn))((WINDOWPOS*)lParam);
        break;
    case AfxSig_v_u:
        (this->*WndHandler<void (CWnd::*)(UINT)>(pfn))((UINT)wParam);
        break;
    case AfxSig_b_W_u_u:
        lResult = (this->*WndHandler<BOOL (CWnd::*)(CWnd*, UINT, UINT)>(pfn))(CWnd::FromHandle((HWND)wParam),
                                                                              LOWORD(lParam), HIWORD(lParam));
        break;
    case AfxSig_v_u_l:
        (this->*WndHandler<void (CWnd::*)(UINT, LPARAM)>(pfn))((UINT)wParam, lParam);
        break;
    case AfxSig_v_M:
        (this->*WndHandler<void (CWnd::*)(CMenu*)>(pfn))(CMenu::FromHandle((HMENU)wParam));
        break;
    case AfxSig_v_M_u_b:
        (this->*WndHandler<void (CWnd::*)(CMenu*, UINT, BOOL)>(pfn))(CMenu::FromHandle((HMENU)wParam),
                                                                     LOWORD(lParam), (BOOL)HIWORD(lParam));
        break;
    // The menu is passed as a bare handle here, while the next case wraps it in a CMenu.
    case AfxSig_v_u_u_M:
        (this->*WndHandler<void (CWnd::*)(UINT, UINT, HMENU)>(pfn))(LOWORD(wParam), HIWORD(wParam), (HMENU)lParam);
        break;
    case AfxSig_l_u_u_M:
        lResult = (this->*WndHandler<LRESULT (CWnd::*)(UINT, UINT, CMenu*)>(pfn))(LOWORD(wParam), HIWORD(wParam),
                                                                                 CMenu::FromHandle((HMENU)lParam));
        break;
    // TRUE tells the sender that the item was dealt with; the measure and delete cases return it
    // for the same reason.
    case AfxSig_v_i_DRAW:
        (this->*WndHandler<void (CWnd::*)(int, LPDRAWITEMSTRUCT)>(pfn))((int)wParam, (LPDRAWITEMSTRUCT)lParam);
        lResult = TRUE;
        break;
    case AfxSig_v_i_MEASURE:
        (this->*WndHandler<void (CWnd::*)(int, LPMEASUREITEMSTRUCT)>(pfn))((int)wParam, (LPMEASUREITEMSTRUCT)lParam);
        lResult = TRUE;
        break;
    // The handler's value is the sort order itself, negative, zero or positive, so it is passed on
    // unchanged.
    case AfxSig_i_i_COMPARE:
        lResult = (this->*WndHandler<int (CWnd::*)(int, LPCOMPAREITEMSTRUCT)>(pfn))((int)wParam,
                                                                                    (LPCOMPAREITEMSTRUCT)lParam);
        break;
    case AfxSig_v_i_DELETE:
        (this->*WndHandler<void (CWnd::*)(int, LPDELETEITEMSTRUCT)>(pfn))((int)wParam, (LPDELETEITEMSTRUCT)lParam);
        lResult = TRUE;
        break;
    // The kind worked out before the switch is passed as the third argument, and the brush travels
    // back as the message result.
    case AfxSig_h_D_W_u:
        lResult = (LRESULT)(this->*WndHandler<HBRUSH (CWnd::*)(CDC*, CWnd*, UINT)>(pfn))(
            CDC::FromHandle((HDC)wParam), CWnd::FromHandle((HWND)lParam), nCtlColor);
        break;
    // For the window's own scroll bars lParam is 0 and the handler gets a NULL pointer. The
    // position has only 16 bits here.
    case AfxSig_v_u_u_SB:
        (this->*WndHandler<void (CWnd::*)(UINT, UINT, CScrollBar*)>(pfn))(
            LOWORD(wParam), HIWORD(wParam), (CScrollBar*)CWnd::FromHandle((HWND)lParam));
        break;
    // The high word is signed: one notch towards the user has 0xFF88 there, which arrives as -120.
    // The low word holds the key flags.
    case AfxSig_b_u_s_p:
        lResult = (this->*WndHandler<BOOL (CWnd::*)(UINT, short, CPoint)>(pfn))(LOWORD(wParam), (short)HIWORD(wParam),
                                                                                PointOf(lParam));
        break;
    case AfxSig_v_W_p:
        (this->*WndHandler<void (CWnd::*)(CWnd*, CPoint)>(pfn))(CWnd::FromHandle((HWND)wParam), PointOf(lParam));
        break;
    case AfxSig_v_MINMAX:
        (this->*WndHandler<void (CWnd::*)(MINMAXINFO*)>(pfn))((MINMAXINFO*)lParam);
        break;
    case AfxSig_v_u_s:
        (this->*WndHandler<void (CWnd::*)(UINT, LPCTSTR)>(pfn))((UINT)wParam, (LPCTSTR)lParam);
        break;
    case AfxSig_v_s:
        (this->*WndHandler<void (CWnd::*)(LPCTSTR)>(pfn))((LPCTSTR)lParam);
        break;
    case AfxSig_b_HELPINFO:
        lResult = (this->*WndHandler<BOOL (CWnd::*)(HELPINFO*)>(pfn))((HELPINFO*)lParam);
        break;
    case AfxSig_v_u_u:
        (this->*WndHandler<void (CWnd::*)(UINT, UINT)>(pfn))(LOWORD(wParam), HIWORD(wParam));
        break;
    case AfxSig_v_i_STYLE:
        (this->*WndHandler<void (CWnd::*)(int, LPSTYLESTRUCT)>(pfn))((int)wParam, (LPSTYLESTRUCT)lParam);
        break;
    case AfxSig_hc_v:
        lResult = (LRESULT)(this->*WndHandler<HCURSOR (CWnd::*)()>(pfn))();
        break;

    // reflected messages
    case AfxSig_h_D_u: {
        // This structure is packed by ReflectChildNotify, because a reflected colour message needs
        // the device context and the kind together in lParam.
        const AFX_CTLCOLOR* pCtl = (const AFX_CTLCOLOR*)lParam;
        HBRUSH hbr = (this->*WndHandler<HBRUSH (CWnd::*)(CDC*, UINT)>(pfn))(CDC::FromHandle(pCtl->hDC),
                                                                             pCtl->nCtlType);
        if (hbr == NULL)
            return FALSE;               // NULL: the parent handles the colours
        lResult = (LRESULT)hbr;
        break;
    }
    case AfxSig_v_DRAW:
        (this->*WndHandler<void (CWnd::*)(LPDRAWITEMSTRUCT)>(pfn))((LPDRAWITEMSTRUCT)lParam);
        lResult = TRUE;
        break;
    case AfxSig_v_MEASURE:
        (this->*WndHandler<void (CWnd::*)(LPMEASUREITEMSTRUCT)>(pfn))((LPMEASUREITEMSTRUCT)lParam);
        lResult = TRUE;
        break;
    case AfxSig_i_COMPARE:
        lResult = (this->*WndHandler<int (CWnd::*)(LPCOMPAREITEMSTRUCT)>(pfn))((LPCOMPAREITEMSTRUCT)lParam);
        break;
    case AfxSig_v_DELETE:
        (this->*WndHandler<void (CWnd::*)(LPDELETEITEMSTRUCT)>(pfn))((LPDELETEITEMSTRUCT)lParam);
        lResult = TRUE;
        break;
    // An unknown signature counts as not handled, so the message still gets its default
    // processing.
    default:
        return FALSE;
    }

    if (pResult != NULL)
        *pResult = lResult;
    return TRUE;
}

/////////////////////////////////////////////////////////////////////////////
// Commands and notifications

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // For a control with ID 1001 that reports EN_CHANGE (0x300), wParam is 0x030003E9: the low
    // word gives 1001 and the high word the code.
    UINT nID = LOWORD(wParam);
    HWND hWndCtrl = (HWND)lParam;
    int nCode = HIWORD(wParam);
    if (hWndCtrl == NULL) {
        // a menu item or an accelerator
        if (nID == 0)
            return FALSE;
        // An accelerator has 1 in the high word and a menu item 0. Both are replaced by the same
        // code, so one map entry serves the two.
        nCode = CN_COMMAND;
    } else {
        if (AfxGetThreadState()->m_hLockoutNotifyWindow == m_hWnd)
            return TRUE;                // ignored while UpdateData runs
        // The control is asked before the parent, so a reflected entry in its map keeps the
        // parent's handler from running.
        if (ReflectLastMsg(hWndCtrl))
            return TRUE;                // the control handled its own notification
        // Tested after the reflection, so a control without an ID can still handle its own
        // notification.
        if (nID == 0)
            return FALSE;
    }
    // The call is virtual, so a derived class can route the command to other objects.
    return OnCmdMsg(nID, nCode, NULL, NULL);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult)
{
    NMHDR* pNMHDR = (NMHDR*)lParam;
    HWND hWndCtrl = pNMHDR->hwndFrom;
    // The result keeps the 0 that OnWndMsg started with, and neither the control nor the parent's
    // map sees the notification.
    if (AfxGetThreadState()->m_hLockoutNotifyWindow == m_hWnd)
        return TRUE;
    if (ReflectLastMsg(hWndCtrl, pResult))
        return TRUE;
    AFX_NOTIFY notify;
    notify.pResult = pResult;
    notify.pNMHDR = pNMHDR;
    // The high word marks the code as a notification and the low word keeps 16 bits of it:
    // NM_CLICK, which is -2, becomes 0x004EFFFE. A handler returns its value through pResult in
    // the structure.
    return OnCmdMsg((UINT)pNMHDR->idFrom, MAKELONG(pNMHDR->code, WM_NOTIFY), &notify, NULL);
}

/////////////////////////////////////////////////////////////////////////////
// Reflection

BOOL PASCAL CWnd::ReflectLastMsg(HWND hWndChild, LRESULT* pResult)
{
    // A temporary object is a plain CWnd with no handlers of the control's class, so only a
    // permanent one is asked.
    CWnd* pWnd = CWnd::FromHandlePermanent(hWndChild);
    if (pWnd == NULL)
        return FALSE;
    return pWnd->SendChildNotifyLastMsg(pResult);
}

BOOL CWnd::SendChildNotifyLastMsg(LRESULT* pResult)
{
    // This object is the control, but the message is the one its parent is handling. The record
    // must therefore still be that of the parent's message when this runs.
    const MSG& msg = AfxGetThreadState()->m_lastSentMsg;
    return OnChildNotify(msg.message, msg.wParam, msg.lParam, pResult);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // A control may override this to see the messages sent to its parent. When it returns TRUE it
    // should also set the result, because some callers read that without giving it a value first.
    return ReflectChildNotify(message, wParam, lParam, pResult);
}

BOOL CWnd::ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    switch (message) {
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_PARENTNOTIFY:
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_DELETEITEM:
    case WM_COMPAREITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
        // Adding the base keeps a reflected message apart from the same message sent to the
        // control itself. Naming CWnd::OnWndMsg bypasses an override of that method, but the
        // control's own map is still searched because GetMessageMap is virtual.
        return CWnd::OnWndMsg(WM_REFLECT_BASE + message, wParam, lParam, pResult);

    case WM_COMMAND: {
        int nCode = HIWORD(wParam);
        // Reflected entries are looked up under ID 0, since the control needs no ID to recognise
        // itself. Naming CCmdTarget bypasses an OnCmdMsg override that would route the command to
        // other objects.
        if (CCmdTarget::OnCmdMsg(0, MAKELONG(nCode, WM_REFLECT_BASE + WM_COMMAND), NULL, NULL)) {
            if (pResult != NULL)
                *pResult = 1;
            return TRUE;
        }
        return FALSE;
    }

    case WM_NOTIFY: {
        NMHDR* pNMHDR = (NMHDR*)lParam;
        if (pNMHDR == NULL)
            return FALSE;
        AFX_NOTIFY notify;
        // Handlers write their result through the pointer, so they get a local to write to when
        // the caller wants no result.
        LRESULT lDummy = 0;
        notify.pResult = pResult != NULL ? pResult : &lDummy;
        notify.pNMHDR = pNMHDR;
        return CCmdTarget::OnCmdMsg(0, MAKELONG(pNMHDR->code, WM_REFLECT_BASE + WM_NOTIFY), &notify, NULL);
    }

    default:
        if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) {
            AFX_CTLCOLOR ctl;
            ctl.hDC = (HDC)wParam;
            ctl.hWnd = m_hWnd;
            ctl.nCtlType = message - WM_CTLCOLORMSGBOX;
            // FALSE comes back when the control has no entry or its handler returned a NULL brush;
            // the parent's OnCtlColor then goes on to Default.
            return CWnd::OnWndMsg(WM_REFLECT_BASE + WM_CTLCOLOR, 0, (LPARAM)&ctl, pResult);
        }
        return FALSE;
    }
}

/////////////////////////////////////////////////////////////////////////////
// Default handlers that reflect

void CWnd::OnDrawItem(int, LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    if (lpDrawItemStruct->CtlType == ODT_MENU) {
        // For a menu item the platform puts the menu handle in hwndItem, so it must not be treated
        // as a window.
        CMenu* pMenu = CMenu::FromHandlePermanent((HMENU)lpDrawItemStruct->hwndItem);
        if (pMenu != NULL) {
            pMenu->DrawItem(lpDrawItemStruct);
            return;
        }
    } else if (ReflectLastMsg(lpDrawItemStruct->hwndItem)) {
        return;
    }
    Default();
}

void CWnd::OnMeasureItem(int, LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    if (lpMeasureItemStruct->CtlType == ODT_MENU) {
        // The menu being tracked from this window, else the window's menu bar.
        _AFX_THREAD_STATE* pState = AfxGetThreadState();
        HMENU hMenu = NULL;
        // The measure structure carries an item ID but no menu handle, so the menu has to be found
        // first. A child window is left out of the second choice because its menu slot holds the
        // control's ID.
        if (pState->m_hTrackingWindow == m_hWnd)
            hMenu = pState->m_hTrackingMenu;
        else if (!(GetStyle() & WS_CHILD))
            hMenu = ::GetMenu(m_hWnd);
        CMenu* pMenu = hMenu != NULL ? AfxFindPopupMenuFromID(hMenu, lpMeasureItemStruct->itemID) : NULL;
        if (pMenu != NULL) {
            // The CMenu writes the size straight into the platform's structure, so nothing is
            // copied back here.
            pMenu->MeasureItem(lpMeasureItemStruct);
            return;
        }
    } else {
        // For a control the structure has an ID but no window handle, so the child is looked up.
        // It can answer only if it already has a permanent object when this message arrives.
        HWND hWndChild = ::GetDlgItem(m_hWnd, lpMeasureItemStruct->CtlID);
        if (hWndChild != NULL && ReflectLastMsg(hWndChild))
            return;
    }
    Default();
}

int CWnd::OnCompareItem(int, LPCOMPAREITEMSTRUCT lpCompareItemStruct)
{
    // Left without a value on purpose of use: it is read only when the control reports the message
    // as handled.
    LRESULT lResult;
    if (ReflectLastMsg(lpCompareItemStruct->hwndItem, &lResult))
        return (int)lResult;
    return (int)Default();
}

void CWnd::OnDeleteItem(int, LPDELETEITEMSTRUCT lpDeleteItemStruct)
{
    // The control gets the chance to free what belongs to its item; otherwise the default
    // procedure sees the message.
    if (ReflectLastMsg(lpDeleteItemStruct->hwndItem))
        return;
    Default();
}

HBRUSH CWnd::OnCtlColor(CDC*, CWnd* pWnd, UINT)
{
    LRESULT lResult;
    // The kind is not passed on from here, because the reflection works it out again from the
    // recorded message number.
    if (pWnd != NULL && pWnd->m_hWnd != NULL && ReflectLastMsg(pWnd->m_hWnd, &lResult))
        return (HBRUSH)lResult;
    return (HBRUSH)Default();
}

void CWnd::OnHScroll(UINT, UINT, CScrollBar*)
{
    // The handle is taken from the recorded message, so no object is needed for it. It is NULL for
    // the window's own scroll bars, which have no control to reflect to and go to Default.
    HWND hWndCtrl = (HWND)AfxGetThreadState()->m_lastSentMsg.lParam;
    if (hWndCtrl != NULL && ReflectLastMsg(hWndCtrl))
        return;
    Default();
}

void CWnd::OnVScroll(UINT, UINT, CScrollBar*)
{
    // As for horizontal scrolling, a control such as a slider sees the message before the default
    // procedure does.
    HWND hWndCtrl = (HWND)AfxGetThreadState()->m_lastSentMsg.lParam;
    if (hWndCtrl != NULL && ReflectLastMsg(hWndCtrl))
        return;
    Default();
}

void CWnd::OnParentNotify(UINT message, LPARAM lParam)
{
    // lParam is a child's handle only for these two events; for mouse clicks it holds coordinates.
    // The event sits in the low word because the high word carries the child's ID.
    if ((LOWORD(message) == WM_CREATE || LOWORD(message) == WM_DESTROY) && lParam != 0 &&
        ReflectLastMsg((HWND)lParam))
        return;
    Default();
}

BOOL CWnd::OnHelpInfo(HELPINFO*)
{
    return (BOOL)Default();
}
