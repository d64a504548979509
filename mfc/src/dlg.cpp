// CDialog: modal dialogs (DoModal with its modal loop) and modeless ones, from resources and from memory.
#include <afxwin.h>
#include <afxpriv.h>

#include "wndimpl.h"

// Creates dialogs from a resource or a template in memory and runs them modeless, through Create,
// or modal, through DoModal. Both ways meet in CreateDlgIndirect, which hooks window creation so
// that the object is attached to its window before WM_INITDIALOG. That message goes through
// HandleInitDialog and AfxDlgProc to OnInitDialog, which fills the controls, all before creation
// returns. DoModal disables the owner, loops until EndDialog stores a result, then enables the
// owner and destroys the window. OnOK reads the controls back before ending; OnCancel does not.
BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
    ON_MESSAGE(WM_INITDIALOG, HandleInitDialog)
END_MESSAGE_MAP()

IMPLEMENT_DYNAMIC(CDialog, CWnd)

void CDialog::CommonConstruct()
{
    // DoModal decides by which of these template fields is set, so they must start out empty.
    m_nIDHelp = 0;
    m_lpszTemplateName = NULL;
    m_hDialogTemplate = NULL;
    m_lpDialogTemplate = NULL;
    m_lpDialogInit = NULL;
    m_pParentWnd = NULL;
    m_hWndTop = NULL;
}

CDialog::CDialog()
{
    CommonConstruct();
}

CDialog::CDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd)
{
    CommonConstruct();
    m_pParentWnd = pParentWnd;
    m_lpszTemplateName = lpszTemplateName;
    // Only a numeric resource ID can serve as help ID; a dialog named by a string keeps 0.
    if (IS_INTRESOURCE(lpszTemplateName))
        m_nIDHelp = LOWORD((DWORD_PTR)lpszTemplateName);
}

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
{
    CommonConstruct();
    m_pParentWnd = pParentWnd;
    m_lpszTemplateName = MAKEINTRESOURCEW(nIDTemplate);
    m_nIDHelp = nIDTemplate;
}

CDialog::~CDialog()
{
    if (m_hWnd != NULL)
        DestroyWindow();
}

/////////////////////////////////////////////////////////////////////////////
// Creation

namespace {

// The template of a dialog resource, found through the resource search.
LPCDLGTEMPLATE LoadDialogTemplate(LPCTSTR lpszTemplateName, HINSTANCE* phInst)
{
    // The module that holds the resource is handed back too, because the dialog must be created
    // with that same instance.
    HINSTANCE hInst = AfxFindResourceHandle(lpszTemplateName, (LPCWSTR)RT_DIALOG);
    HRSRC hResource = ::FindResourceW(hInst, lpszTemplateName, (LPCWSTR)RT_DIALOG);
    HGLOBAL hTemplate = hResource != NULL ? ::LoadResource(hInst, hResource) : NULL;
    *phInst = hInst;
    return hTemplate != NULL ? (LPCDLGTEMPLATE)::LockResource(hTemplate) : NULL;
}

}  // namespace

INT_PTR CALLBACK AfxDlgProc(HWND hWnd, UINT message, WPARAM, LPARAM)
{
    if (message == WM_INITDIALOG) {
        // The lookup works only because the creation hook has already tied the object to this
        // handle.
        CDialog* pDlg = DYNAMIC_DOWNCAST(CDialog, CWnd::FromHandlePermanent(hWnd));
        return pDlg != NULL ? pDlg->OnInitDialog() : TRUE;
    }
    // FALSE leaves the message to the system's default dialog handling.
    return FALSE;
}

BOOL CDialog::CreateDlgIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd, HINSTANCE hInst)
{
    // Also catches a failed template lookup, and refuses to create a second window for the same
    // object.
    if (lpDialogTemplate == NULL || m_hWnd != NULL)
        return FALSE;
    if (hInst == NULL)
        hInst = AfxGetResourceHandle();
    AfxHookWindowCreate(this);
    HWND hWnd = ::CreateDialogIndirectParamW(hInst, lpDialogTemplate, pParentWnd->GetSafeHwnd(), &AfxDlgProc, 0);
    // With no window there will be no WM_NCDESTROY, so the final cleanup hook is called by hand.
    if (!AfxUnhookWindowCreate())
        PostNcDestroy();                // the dialog window was never made
    if (hWnd == NULL) {
        if (m_hWnd != NULL)
            DestroyWindow();
        return FALSE;
    }
    return TRUE;
}

BOOL CDialog::Create(LPCTSTR lpszTemplateName, CWnd* pParentWnd)
{
    // Must be set before creation, since OnInitDialog already reads it while the window is being
    // made.
    m_lpszTemplateName = lpszTemplateName;
    if (IS_INTRESOURCE(lpszTemplateName) && m_nIDHelp == 0)
        m_nIDHelp = LOWORD((DWORD_PTR)lpszTemplateName);
    if (pParentWnd == NULL)
        pParentWnd = AfxGetMainWnd();
    m_pParentWnd = pParentWnd;
    HINSTANCE hInst;
    LPCDLGTEMPLATE lpTemplate = LoadDialogTemplate(lpszTemplateName, &hInst);
    return CreateDlgIndirect(lpTemplate, pParentWnd, hInst);
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd)
{
    return Create(MAKEINTRESOURCEW(nIDTemplate), pParentWnd);
}

BOOL CDialog::CreateIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd, void* lpDialogInit)
{
    if (pParentWnd == NULL)
        pParentWnd = AfxGetMainWnd();
    m_pParentWnd = pParentWnd;
    m_lpDialogInit = lpDialogInit;
    return CreateDlgIndirect(lpDialogTemplate, pParentWnd, NULL);
}

BOOL CDialog::CreateIndirect(HGLOBAL hDialogTemplate, CWnd* pParentWnd)
{
    // The lock is needed only during creation; the window does not use the template afterwards.
    LPCDLGTEMPLATE lpTemplate = hDialogTemplate != NULL ? (LPCDLGTEMPLATE)::GlobalLock(hDialogTemplate) : NULL;
    BOOL bResult = CreateIndirect(lpTemplate, pParentWnd, NULL);
    if (lpTemplate != NULL)
        ::GlobalUnlock(hDialogTemplate);
    return bResult;
}

/////////////////////////////////////////////////////////////////////////////
// Modal

BOOL CDialog::InitModalIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd, void* lpDialogInit)
{
    // Only the pointer is kept, so the template must stay valid until DoModal is done with it. The
    // other two sources are cleared because DoModal prefers them.
    m_lpDialogTemplate = lpDialogTemplate;
    m_hDialogTemplate = NULL;
    m_lpszTemplateName = NULL;
    m_pParentWnd = pParentWnd;
    m_lpDialogInit = lpDialogInit;
    return lpDialogTemplate != NULL;
}

BOOL CDialog::InitModalIndirect(HGLOBAL hDialogTemplate, CWnd* pParentWnd)
{
    m_hDialogTemplate = hDialogTemplate;
    m_lpDialogTemplate = NULL;
    m_lpszTemplateName = NULL;
    m_pParentWnd = pParentWnd;
    return hDialogTemplate != NULL;
}

HWND CDialog::PreModal()
{
    // The owner: the given parent, else the main window, else the active window; always a top-level window.
    CWnd* pOwner = CWnd::GetSafeOwner(m_pParentWnd, &m_hWndTop);
    HWND hWnd = pOwner->GetSafeHwnd();
    // With neither a parent nor a main window, the thread's active window becomes the owner, which
    // may still be NULL.
    if (hWnd == NULL) {
        hWnd = ::GetActiveWindow();
        m_hWndTop = hWnd;
    }
    return hWnd;
}

void CDialog::PostModal()
{
    m_hWndTop = NULL;
}

INT_PTR CDialog::DoModal()
{
    HINSTANCE hInst = AfxGetResourceHandle();
    LPCDLGTEMPLATE lpTemplate = m_lpDialogTemplate;
    BOOL bUnlock = FALSE;
    // A resource name wins over a memory handle, and a handle over a direct pointer.
    if (m_lpszTemplateName != NULL) {
        lpTemplate = LoadDialogTemplate(m_lpszTemplateName, &hInst);
    } else if (m_hDialogTemplate != NULL) {
        lpTemplate = (LPCDLGTEMPLATE)::GlobalLock(m_hDialogTemplate);
        bUnlock = lpTemplate != NULL;
    }
    // Leaves before the owner has been disabled, so there is nothing to undo.
    if (lpTemplate == NULL)
        return -1;

    HWND hWndParent = PreModal();
    BOOL bEnableParent = FALSE;
    // An owner that is already disabled, for instance by another modal dialog, is not touched and
    // so is not enabled by mistake at the end.
    if (hWndParent != NULL && hWndParent != ::GetDesktopWindow() && ::IsWindowEnabled(hWndParent)) {
        ::EnableWindow(hWndParent, FALSE);
        bEnableParent = TRUE;
    }

    // This is what the caller gets if creation fails and no other result is set.
    m_nModalResult = -1;
    m_nFlags |= WF_CONTINUEMODAL;       // cleared by EndDialog, even from OnInitDialog
    if (CreateDlgIndirect(lpTemplate, CWnd::FromHandle(hWndParent), hInst)) {
        // OnInitDialog has already run by now. If it ended the dialog, the flag is gone and the
        // loop is skipped.
        if (m_nFlags & WF_CONTINUEMODAL) {
            DWORD dwFlags = MLF_SHOWONIDLE;
            if (GetStyle() & DS_NOIDLEMSG)
                dwFlags |= MLF_NOIDLEMSG;
            RunModalLoop(dwFlags);
        }
        if (m_hWnd != NULL)
            ::SetWindowPos(m_hWnd, NULL, 0, 0, 0, 0,
                           SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
    }
    m_nFlags &= ~(WF_CONTINUEMODAL | WF_MODALLOOP);

    // Give the owner back its input and the activation before the dialog goes.
    if (bEnableParent)
        ::EnableWindow(hWndParent, TRUE);
    // A disabled window cannot be activated, so the owner is enabled first. If the user has moved
    // to another window, the activation stays there.
    if (hWndParent != NULL && m_hWnd != NULL && ::GetActiveWindow() == m_hWnd)
        ::SetActiveWindow(hWndParent);

    DestroyWindow();
    PostModal();
    if (bUnlock)
        ::GlobalUnlock(m_hDialogTemplate);
    // Read after the window is destroyed, so the object itself must survive DestroyWindow.
    return m_nModalResult;
}

void CDialog::EndDialog(int nResult)
{
    // WF_CONTINUEMODAL alone covers a call from OnInitDialog, before the loop has started. With
    // neither flag, as in a modeless dialog, the result is just stored.
    if (m_nFlags & (WF_MODALLOOP | WF_CONTINUEMODAL))
        EndModalLoop(nResult);
    else
        m_nModalResult = nResult;
    if (m_hWnd != NULL)
        ::EndDialog(m_hWnd, nResult);
}

/////////////////////////////////////////////////////////////////////////////
// Initialisation and the default buttons

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM)
{
    PreInitDialog();
    RECT rcBefore;
    ::GetWindowRect(m_hWnd, &rcBefore);
    // The rectangle is taken before and after this call, to see whether OnInitDialog moved or
    // resized the window.
    LRESULT lResult = Default();       // the dialog procedure calls OnInitDialog
    // A pop-up dialog that OnInitDialog did not place is centred on its owner.
    RECT rcAfter;
    if (m_hWnd != NULL && ::GetWindowRect(m_hWnd, &rcAfter) && ::EqualRect(&rcBefore, &rcAfter) &&
        !(GetStyle() & (WS_CHILD | DS_CENTER | DS_CENTERMOUSE)))
        CenterWindow();
    return lResult;
}

BOOL CDialog::OnInitDialog()
{
    BOOL bDlgInit = m_lpszTemplateName != NULL ? ExecuteDlgInit(m_lpszTemplateName) : ExecuteDlgInit(m_lpDialogInit);
    // If either step fails, the dialog ends with -1, and DoModal returns that without entering its
    // loop.
    if (!bDlgInit || !UpdateData(FALSE)) {
        EndDialog(-1);
        return FALSE;
    }
    return TRUE;                        // the system sets the focus
}

void CDialog::OnOK()
{
    // When a value is rejected the dialog stays open, with the focus on the control that failed.
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

// Skips UpdateData, so the variables keep the values they had.
void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

BOOL CDialog::PreTranslateMessage(MSG* pMsg)
{
    if ((pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST) ||
        (pMsg->message >= WM_MOUSEFIRST && pMsg->message <= WM_MOUSELAST)) {
        // Limited to this dialog and its descendants. IsDialogMessageW handles Tab, Enter and
        // Escape and dispatches the message itself, so after TRUE it must not be dispatched again.
        if (m_hWnd != NULL && (pMsg->hwnd == m_hWnd || ::IsChild(m_hWnd, pMsg->hwnd)))
            return ::IsDialogMessageW(m_hWnd, pMsg);
    }
    return FALSE;
}

BOOL CDialog::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The dialog's own handlers come first; the thread object sees only what they leave.
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    // Commands (not notifications) the dialog does not handle go to the thread object.
    if ((nCode != CN_COMMAND && (UINT)nCode != CN_UPDATE_COMMAND_UI) || nID == 0 || nID >= 0xF000)
        return FALSE;
    CWinThread* pThread = AfxGetThread();
    return pThread != NULL && pThread->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

/////////////////////////////////////////////////////////////////////////////
// Operations

void CDialog::MapDialogRect(LPRECT lpRect) const { ::MapDialogRect(m_hWnd, lpRect); }
// With lParam 0, wParam is a direction: 0 moves to the next control, nonzero to the previous one.
void CDialog::NextDlgCtrl() const { ::SendMessageW(m_hWnd, WM_NEXTDLGCTL, 0, 0); }
void CDialog::PrevDlgCtrl() const { ::SendMessageW(m_hWnd, WM_NEXTDLGCTL, 1, 0); }
// With a nonzero lParam, wParam is the control's handle. Unlike a plain SetFocus, the message also
// keeps the default button's border up to date.
void CDialog::GotoDlgCtrl(CWnd* pWndCtrl)
{
    HWND hWndCtrl = pWndCtrl->GetSafeHwnd();
    if (hWndCtrl != NULL)
        ::SendMessageW(m_hWnd, WM_NEXTDLGCTL, (WPARAM)hWndCtrl, 1);
}
void CDialog::SetDefID(UINT nID) { ::SendMessageW(m_hWnd, DM_SETDEFID, nID, 0); }
// The ID is in the low word, with DC_HASDEFID in the high word; the result is 0 if there is no
// default button.
DWORD CDialog::GetDefID() const { return (DWORD)::SendMessageW(m_hWnd, DM_GETDEFID, 0, 0); }
