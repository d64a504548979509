// CPropertyPage and CPropertySheet over the platform's PropertySheet.
//
// Attaching the objects: the sheet hooks window creation around its
// PropertySheet call, so the sheet window is attached to its object from its
// first message on (the object sees WM_NCCREATE and WM_CREATE, and its
// WM_INITDIALOG becomes OnInitDialog). Each page asks the platform for a
// creation callback (PSP_USECALLBACK): at PSPCB_CREATE, just before the page
// dialog is made, it hooks window creation for the page object.
#include <afxdlgs.h>
#include <afxcmn.h>
#include <afxpriv.h>

namespace {

// The sheet whose PropertySheet call is running on this thread (its
// PSCB_PRECREATE callback carries no window).
thread_local CPropertySheet* t_pSheetCreating = NULL;

const DWORD kDefaultSheetStyle = WS_SYSMENU | WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_CONTEXTHELP | WS_VISIBLE;
const DWORD kWizardFlags = PSH_WIZARD | PSH_WIZARD97;

// Template style words of a DLGTEMPLATE or DLGTEMPLATEEX.
void SetTemplateStyles(LPARAM lpTemplate, DWORD dwStyle, DWORD dwExStyle)
{
    if (!lpTemplate)
        return;
    WORD* words = reinterpret_cast<WORD*>(lpTemplate);
    DWORD* pStyle;
    DWORD* pExStyle;
    if (words[1] == 0xFFFF) {   // DLGTEMPLATEEX: version, signature, helpID, exStyle, style
        pExStyle = reinterpret_cast<DWORD*>(words + 4);
        pStyle = reinterpret_cast<DWORD*>(words + 6);
    } else {
        pStyle = reinterpret_cast<DWORD*>(words);
        pExStyle = reinterpret_cast<DWORD*>(words + 2);
    }
    // The font flags describe data that follows in the template: keep them.
    *pStyle = (*pStyle & DS_SHELLFONT) | dwStyle;
    *pExStyle = dwExStyle;
}

}  // namespace

/////////////////////////////////////////////////////////////////////////////
// CPropertyPage

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)

BEGIN_MESSAGE_MAP(CPropertyPage, CDialog)
END_MESSAGE_MAP()

CPropertyPage::CPropertyPage()
{
    CommonConstruct(NULL, 0, sizeof(PROPSHEETPAGE));
}

CPropertyPage::CPropertyPage(UINT nIDTemplate, UINT nIDCaption, DWORD dwSize)
{
    CommonConstruct(MAKEINTRESOURCE(nIDTemplate), nIDCaption, dwSize);
}

CPropertyPage::CPropertyPage(LPCTSTR lpszTemplateName, UINT nIDCaption, DWORD dwSize)
{
    CommonConstruct(lpszTemplateName, nIDCaption, dwSize);
}

CPropertyPage::~CPropertyPage() {}

void CPropertyPage::CommonConstruct(LPCTSTR lpszTemplateName, UINT nIDCaption, DWORD dwSize)
{
    memset(&m_psp, 0, sizeof(m_psp));
    // A size below this platform's first layout (such as the 32-bit one)
    // asks for that first layout.
    if (dwSize < PROPSHEETPAGE_V1_SIZE)
        dwSize = PROPSHEETPAGE_V1_SIZE;
    else if (dwSize > sizeof(PROPSHEETPAGE))
        dwSize = sizeof(PROPSHEETPAGE);
    m_psp.dwSize = dwSize;
    m_bFirstSetActive = TRUE;
    Construct(lpszTemplateName, nIDCaption);
}

void CPropertyPage::Construct(UINT nIDTemplate, UINT nIDCaption)
{
    Construct(MAKEINTRESOURCE(nIDTemplate), nIDCaption);
}

void CPropertyPage::Construct(LPCTSTR lpszTemplateName, UINT nIDCaption)
{
    m_lpszTemplateName = lpszTemplateName;
    if (IS_INTRESOURCE(lpszTemplateName))
        m_nIDHelp = (UINT)(UINT_PTR)lpszTemplateName;
    m_strCaption.Empty();
    if (nIDCaption != 0 && m_strCaption.LoadString(nIDCaption))
        m_psp.dwFlags |= PSP_USETITLE;
    else
        m_psp.dwFlags &= ~PSP_USETITLE;
}

void CPropertyPage::PreparePage(PROPSHEETPAGE& psp)
{
    memset(&psp, 0, sizeof(psp));
    memcpy(&psp, &m_psp, m_psp.dwSize);
    psp.dwSize = m_psp.dwSize;
    if (!(psp.dwFlags & PSP_DLGINDIRECT)) {
        // The module that holds the template: the current resource module,
        // then the extension modules.
        psp.hInstance = AfxFindResourceHandle(m_lpszTemplateName, RT_DIALOG);
        psp.pszTemplate = m_lpszTemplateName;
    }
    if (psp.dwFlags & PSP_USETITLE) {
        if (!m_strCaption.IsEmpty())
            psp.pszTitle = m_strCaption;
    }
    psp.dwFlags |= PSP_USECALLBACK;
    psp.pfnCallback = &CPropertyPage::PageCallback;
    psp.pfnDlgProc = &CPropertyPage::PageDlgProc;
    psp.lParam = (LPARAM)this;
}

UINT CALLBACK CPropertyPage::PageCallback(HWND, UINT message, LPPROPSHEETPAGE ppsp)
{
    if (message == PSPCB_CREATE && ppsp) {
        CPropertyPage* pPage = reinterpret_cast<CPropertyPage*>(ppsp->lParam);
        if (pPage && pPage->m_hWnd == NULL) {
            pPage->m_bFirstSetActive = TRUE;
            AfxHookWindowCreate(pPage);
        }
    }
    return 1;   // PSPCB_CREATE: go on creating the page; the others ignore it
}

INT_PTR CALLBACK CPropertyPage::PageDlgProc(HWND hWnd, UINT message, WPARAM, LPARAM lParam)
{
    if (message != WM_INITDIALOG)
        return FALSE;
    // The creation hook has attached the page, whose map sends WM_INITDIALOG
    // on to the dialog procedure (here): the hook is done with, and the
    // page's OnInitDialog answers.
    AfxUnhookWindowCreate();
    CPropertyPage* pPage = DYNAMIC_DOWNCAST(CPropertyPage, CWnd::FromHandlePermanent(hWnd));
    if (pPage == NULL) {
        // The platform did not call the creation callback: attach the page now.
        LPPROPSHEETPAGE ppsp = reinterpret_cast<LPPROPSHEETPAGE>(lParam);
        pPage = ppsp ? reinterpret_cast<CPropertyPage*>(ppsp->lParam) : NULL;
        if (pPage == NULL || pPage->m_hWnd != NULL || !pPage->SubclassWindow(hWnd))
            return TRUE;
    }
    return pPage->OnInitDialog();
}

CPropertySheet* CPropertyPage::GetParentSheet()
{
    HWND hParent = ::GetParent(m_hWnd);
    return DYNAMIC_DOWNCAST(CPropertySheet, CWnd::FromHandlePermanent(hParent));
}

void CPropertyPage::CancelToClose()
{
    HWND hParent = ::GetParent(m_hWnd);
    if (hParent)
        ::SendMessage(hParent, PSM_CANCELTOCLOSE, 0, 0);
}

void CPropertyPage::SetModified(BOOL bChanged)
{
    HWND hParent = ::GetParent(m_hWnd);
    if (hParent)
        ::SendMessage(hParent, bChanged ? PSM_CHANGED : PSM_UNCHANGED, (WPARAM)m_hWnd, 0);
}

LRESULT CPropertyPage::QuerySiblings(WPARAM wParam, LPARAM lParam)
{
    HWND hParent = ::GetParent(m_hWnd);
    return hParent ? ::SendMessage(hParent, PSM_QUERYSIBLINGS, wParam, lParam) : 0;
}

BOOL CPropertyPage::OnSetActive()
{
    // The first activation follows OnInitDialog, which has filled the
    // controls already.
    if (m_bFirstSetActive)
        m_bFirstSetActive = FALSE;
    else
        UpdateData(FALSE);
    return TRUE;
}

BOOL CPropertyPage::OnKillActive()
{
    return UpdateData(TRUE);
}

BOOL CPropertyPage::OnApply()
{
    OnOK();
    return TRUE;
}

void CPropertyPage::OnReset()
{
    OnCancel();
}

// A page never ends a dialog: the sheet owns OK and Cancel.
void CPropertyPage::OnOK() {}
void CPropertyPage::OnCancel() {}

BOOL CPropertyPage::OnQueryCancel() { return TRUE; }
LRESULT CPropertyPage::OnWizardBack() { return 0; }
LRESULT CPropertyPage::OnWizardNext() { return 0; }
BOOL CPropertyPage::OnWizardFinish() { return TRUE; }

BOOL CPropertyPage::PreTranslateMessage(MSG* pMsg)
{
    // Dialog keys (Tab, Enter, Esc, mnemonics) belong to the sheet, whose
    // PreTranslateMessage sees the message next.
    return CWnd::PreTranslateMessage(pMsg);
}

BOOL CPropertyPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    NMHDR* pNMHDR = reinterpret_cast<NMHDR*>(lParam);
    // A map entry of the derived class comes first.
    if (CDialog::OnNotify(wParam, lParam, pResult))
        return TRUE;
    if (pNMHDR == NULL || pNMHDR->hwndFrom != ::GetParent(m_hWnd))
        return FALSE;

    LRESULT result;
    switch (pNMHDR->code) {
    case PSN_SETACTIVE:
        result = OnSetActive() ? 0 : -1;
        break;
    case PSN_KILLACTIVE:
        result = !OnKillActive();
        break;
    case PSN_APPLY:
        result = OnApply() ? PSNRET_NOERROR : PSNRET_INVALID_NOCHANGEPAGE;
        break;
    case PSN_RESET:
        OnReset();
        result = 0;
        break;
    case PSN_QUERYCANCEL:
        result = !OnQueryCancel();
        break;
    case PSN_WIZNEXT:
        result = OnWizardNext();
        break;
    case PSN_WIZBACK:
        result = OnWizardBack();
        break;
    case PSN_WIZFINISH:
        // The platform reads TRUE as "stay open".
        result = !OnWizardFinish();
        break;
    case PSN_HELP:
        SendMessage(WM_COMMAND, ID_HELP);
        result = 0;
        break;
    default:
        return FALSE;
    }
    if (pResult)
        *pResult = result;
    // A dialog procedure's result travels in DWLP_MSGRESULT.
    ::SetWindowLongPtr(m_hWnd, DWLP_MSGRESULT, result);
    return TRUE;
}

/////////////////////////////////////////////////////////////////////////////
// CPropertySheet

IMPLEMENT_DYNAMIC(CPropertySheet, CWnd)

BEGIN_MESSAGE_MAP(CPropertySheet, CWnd)
    ON_MESSAGE(WM_INITDIALOG, HandleInitDialog)
    ON_WM_CLOSE()
    ON_WM_SYSCOMMAND()
END_MESSAGE_MAP()

CPropertySheet::CPropertySheet()
{
    CommonConstruct(NULL, 0);
}

CPropertySheet::CPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
{
    CommonConstruct(pParentWnd, iSelectPage);
    m_strCaption.LoadString(nIDCaption);
}

CPropertySheet::CPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
{
    CommonConstruct(pParentWnd, iSelectPage);
    m_strCaption = pszCaption;
}

void CPropertySheet::Construct(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
{
    CommonConstruct(pParentWnd, iSelectPage);
    m_strCaption.LoadString(nIDCaption);
}

void CPropertySheet::Construct(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
{
    CommonConstruct(pParentWnd, iSelectPage);
    m_strCaption = pszCaption;
}

void CPropertySheet::CommonConstruct(CWnd* pParentWnd, UINT iSelectPage)
{
    memset(&m_psh, 0, sizeof(m_psh));
    m_psh.dwSize = sizeof(m_psh);
    m_psh.dwFlags = PSH_PROPSHEETPAGE;
    m_psh.nStartPage = iSelectPage;
    m_pParentWnd = pParentWnd;
    m_bStacked = TRUE;
    m_bModeless = FALSE;
    m_dwCreateStyle = 0;
    m_dwCreateExStyle = 0;
    m_nCloseID = 0;
    m_bEndDialog = FALSE;
}

CPropertySheet::~CPropertySheet() {}

int CALLBACK CPropertySheet::SheetCallback(HWND, UINT message, LPARAM lParam)
{
    CPropertySheet* pSheet = t_pSheetCreating;
    if (message == PSCB_PRECREATE && pSheet && pSheet->m_bModeless && pSheet->m_dwCreateStyle != 0)
        SetTemplateStyles(lParam, pSheet->m_dwCreateStyle, pSheet->m_dwCreateExStyle);
    return 0;
}

BOOL CPropertySheet::CreateSheet(HWND hWndParent)
{
    if (m_hWnd != NULL)
        return FALSE;
    AfxInitCommonControls();

    // The pages' descriptions, one after the other, each of its own size.
    int nPages = GetPageCount();
    size_t total = 0;
    for (int i = 0; i < nPages; ++i)
        total += GetPage(i)->m_psp.dwSize;
    BYTE* pData = new BYTE[total ? total : 1];
    memset(pData, 0, total ? total : 1);
    BYTE* p = pData;
    for (int i = 0; i < nPages; ++i) {
        PROPSHEETPAGE psp;
        GetPage(i)->PreparePage(psp);
        memcpy(p, &psp, psp.dwSize);
        p += psp.dwSize;
    }

    PROPSHEETHEADER psh = m_psh;
    psh.dwSize = sizeof(psh);
    psh.dwFlags &= ~(PSH_PROPSHEETPAGE | PSH_MODELESS | PSH_USECALLBACK);
    psh.dwFlags |= PSH_PROPSHEETPAGE | PSH_MODELESS | PSH_USECALLBACK;
    psh.pfnCallback = &CPropertySheet::SheetCallback;
    psh.hwndParent = hWndParent;
    if (psh.hInstance == NULL)
        psh.hInstance = AfxGetResourceHandle();
    if (!(psh.dwFlags & PSH_USEPSTARTPAGE) && (int)psh.nStartPage >= nPages)
        psh.nStartPage = 0;
    psh.pszCaption = m_strCaption;
    psh.nPages = nPages;
    psh.ppsp = reinterpret_cast<LPCPROPSHEETPAGE>(pData);

    CPropertySheet* pPrev = t_pSheetCreating;
    t_pSheetCreating = this;
    AfxHookWindowCreate(this);
    INT_PTR r = ::PropertySheet(&psh);
    AfxUnhookWindowCreate();
    t_pSheetCreating = pPrev;
    delete[] pData;

    HWND hWnd = (r == -1 || r == 0) ? NULL : (HWND)r;
    if (hWnd == NULL || !::IsWindow(hWnd)) {
        if (m_hWnd != NULL && !::IsWindow(m_hWnd))
            Detach();
        return FALSE;
    }
    if (m_hWnd == NULL)
        SubclassWindow(hWnd);   // the creation hook missed the window
    return m_hWnd != NULL;
}

BOOL CPropertySheet::Create(CWnd* pParentWnd, DWORD dwStyle, DWORD dwExStyle)
{
    m_bModeless = TRUE;
    m_bEndDialog = FALSE;
    m_nCloseID = 0;
    m_dwCreateStyle = dwStyle == (DWORD)-1 ? kDefaultSheetStyle : dwStyle;
    m_dwCreateExStyle = dwExStyle == 0 ? WS_EX_DLGMODALFRAME : dwExStyle;
    if (pParentWnd != NULL)
        m_pParentWnd = pParentWnd;
    HWND hWndParent = m_pParentWnd ? m_pParentWnd->GetSafeHwnd() : NULL;
    return CreateSheet(hWndParent);
}

INT_PTR CPropertySheet::DoModal()
{
    if (m_hWnd != NULL)
        return -1;
    m_bModeless = FALSE;
    m_bEndDialog = FALSE;
    m_nCloseID = 0;
    m_dwCreateStyle = 0;
    m_dwCreateExStyle = 0;

    // As for a modal dialog: the owner is disabled while the sheet runs.
    HWND hWndTop = NULL;
    CWnd* pOwner = CWnd::GetSafeOwner(m_pParentWnd, &hWndTop);
    HWND hWndParent = pOwner ? pOwner->m_hWnd : NULL;
    BOOL bEnableParent = FALSE;
    if (hWndParent && hWndParent != ::GetDesktopWindow() && ::IsWindowEnabled(hWndParent)) {
        ::EnableWindow(hWndParent, FALSE);
        bEnableParent = TRUE;
    }

    INT_PTR nResult = -1;
    if (CreateSheet(hWndParent)) {
        RunModalLoop(MLF_SHOWONIDLE);
        if (m_bEndDialog)
            nResult = m_nModalResult;
        else if (m_hWnd != NULL && ::IsWindow(m_hWnd))
            // The sheet tells whether it ended by accepting (OK, Finish, or a
            // PSBTN_ press) or by cancelling.
            nResult = PropSheet_GetResult(m_hWnd) > 0 ? ((m_psh.dwFlags & kWizardFlags) ? ID_WIZFINISH : IDOK)
                                                      : IDCANCEL;
        else
            nResult = m_nCloseID != 0 ? m_nCloseID : IDCANCEL;
    }

    if (bEnableParent)
        ::EnableWindow(hWndParent, TRUE);
    if (hWndParent != NULL && m_hWnd != NULL && ::GetActiveWindow() == m_hWnd)
        ::SetActiveWindow(hWndParent);
    if (m_hWnd != NULL)
        DestroyWindow();
    if (hWndTop != NULL && ::IsWindow(hWndTop))
        ::EnableWindow(hWndTop, TRUE);
    return nResult;
}

BOOL CPropertySheet::ContinueModal()
{
    if (!CWnd::ContinueModal())
        return FALSE;
    // A sheet created with PSH_MODELESS stays open after OK or Cancel; it
    // signals the end by having no current page any more.
    if (m_hWnd == NULL || !::IsWindow(m_hWnd))
        return FALSE;
    return PropSheet_GetCurrentPageHwnd(m_hWnd) != NULL;
}

void CPropertySheet::EndDialog(int nEndID)
{
    m_bEndDialog = TRUE;
    EndModalLoop(nEndID);
    if (m_bModeless)
        DestroyWindow();
}

LRESULT CPropertySheet::HandleInitDialog(WPARAM, LPARAM)
{
    return OnInitDialog();
}

BOOL CPropertySheet::OnInitDialog()
{
    // The platform's own initialisation builds the tab control, the buttons
    // and the first page.
    BOOL bResult = (BOOL)Default();

    if (m_bModeless && !(m_psh.dwFlags & kWizardFlags) && !(GetStyle() & WS_CHILD)) {
        static const int s_buttons[] = {IDOK, IDCANCEL, ID_APPLY_NOW, IDHELP};
        for (int id : s_buttons) {
            HWND hButton = ::GetDlgItem(m_hWnd, id);
            if (hButton != NULL)
                ::ShowWindow(hButton, SW_HIDE);
        }
    }
    if (!m_bStacked) {
        HWND hTab = PropSheet_GetTabControl(m_hWnd);
        if (hTab != NULL)
            CWnd::ModifyStyle(hTab, TCS_MULTILINE, TCS_SINGLELINE, 0);
    }
    return bResult;
}

BOOL CPropertySheet::PreTranslateMessage(MSG* pMsg)
{
    if (CWnd::PreTranslateMessage(pMsg))
        return TRUE;
    if (m_hWnd == NULL || pMsg == NULL)
        return FALSE;
    if (pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST)
        return FALSE;
    if (pMsg->hwnd != m_hWnd && !::IsChild(m_hWnd, pMsg->hwnd))
        return FALSE;
    return (BOOL)::SendMessage(m_hWnd, PSM_ISDIALOGMESSAGE, 0, (LPARAM)pMsg);
}

BOOL CPropertySheet::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // Remember which closing button was pressed: the modal result when the
    // sheet ends by itself.
    if (HIWORD(wParam) == BN_CLICKED) {
        UINT nID = LOWORD(wParam);
        if (nID == IDOK || nID == IDCANCEL || nID == ID_WIZFINISH)
            m_nCloseID = (int)nID;
    }
    return CWnd::OnCommand(wParam, lParam);
}

void CPropertySheet::OnClose()
{
    m_nCloseID = IDCANCEL;
    Default();
}

void CPropertySheet::OnSysCommand(UINT nID, LPARAM)
{
    if ((nID & 0xFFF0) == SC_CLOSE)
        m_nCloseID = IDCANCEL;
    Default();
}

int CPropertySheet::GetPageCount() const
{
    return (int)m_pages.GetSize();
}

CPropertyPage* CPropertySheet::GetPage(int nPage) const
{
    if (nPage < 0 || nPage >= GetPageCount())
        return NULL;
    return static_cast<CPropertyPage*>(m_pages.GetAt(nPage));
}

int CPropertySheet::GetPageIndex(CPropertyPage* pPage)
{
    for (int i = 0; i < GetPageCount(); ++i)
        if (GetPage(i) == pPage)
            return i;
    return -1;
}

int CPropertySheet::GetActiveIndex() const
{
    if (m_hWnd == NULL)
        return (int)m_psh.nStartPage;
    HWND hPage = PropSheet_GetCurrentPageHwnd(m_hWnd);
    for (int i = 0; i < GetPageCount(); ++i)
        if (hPage != NULL && GetPage(i)->m_hWnd == hPage)
            return i;
    return hPage != NULL ? (int)::SendMessage(m_hWnd, PSM_HWNDTOINDEX, (WPARAM)hPage, 0) : -1;
}

CPropertyPage* CPropertySheet::GetActivePage() const
{
    return GetPage(GetActiveIndex());
}

BOOL CPropertySheet::SetActivePage(int nPage)
{
    if (nPage < 0 || nPage >= GetPageCount())
        return FALSE;
    if (m_hWnd == NULL) {
        m_psh.nStartPage = nPage;
        return TRUE;
    }
    BOOL ok = (BOOL)::SendMessage(m_hWnd, PSM_SETCURSEL, nPage, 0);
    AfxUnhookWindowCreate();    // in case the page's creation failed after its callback
    return ok;
}

BOOL CPropertySheet::SetActivePage(CPropertyPage* pPage)
{
    return SetActivePage(GetPageIndex(pPage));
}

void CPropertySheet::SetTitle(LPCTSTR lpszText, UINT nStyle)
{
    m_strCaption = lpszText;
    m_psh.dwFlags = (m_psh.dwFlags & ~PSH_PROPTITLE) | (nStyle & PSH_PROPTITLE);
    if (m_hWnd != NULL)
        ::SendMessage(m_hWnd, PSM_SETTITLE, nStyle, (LPARAM)(LPCTSTR)m_strCaption);
}

CTabCtrl* CPropertySheet::GetTabControl() const
{
    if (m_hWnd == NULL)
        return NULL;
    return (CTabCtrl*)CWnd::FromHandle(PropSheet_GetTabControl(m_hWnd));
}

void CPropertySheet::SetWizardMode()
{
    m_psh.dwFlags |= PSH_WIZARD;
}

void CPropertySheet::SetFinishText(LPCTSTR lpszText)
{
    if (m_hWnd != NULL)
        ::SendMessage(m_hWnd, PSM_SETFINISHTEXT, 0, (LPARAM)lpszText);
}

void CPropertySheet::SetWizardButtons(DWORD dwFlags)
{
    if (m_hWnd != NULL)
        ::SendMessage(m_hWnd, PSM_SETWIZBUTTONS, 0, dwFlags);
}

void CPropertySheet::EnableStackedTabs(BOOL bStacked)
{
    m_bStacked = bStacked;
}

void CPropertySheet::AddPage(CPropertyPage* pPage)
{
    if (pPage == NULL)
        return;
    m_pages.Add(pPage);
    if (m_hWnd == NULL)
        return;
    PROPSHEETPAGE psp;
    pPage->PreparePage(psp);
    HPROPSHEETPAGE hPage = ::CreatePropertySheetPage(&psp);
    if (hPage == NULL || !::SendMessage(m_hWnd, PSM_ADDPAGE, 0, (LPARAM)hPage)) {
        if (hPage != NULL)
            ::DestroyPropertySheetPage(hPage);
        m_pages.RemoveAt(m_pages.GetSize() - 1);
    }
}

void CPropertySheet::RemovePage(CPropertyPage* pPage)
{
    int nPage = GetPageIndex(pPage);
    if (nPage >= 0)
        RemovePage(nPage);
}

void CPropertySheet::RemovePage(int nPage)
{
    if (nPage < 0 || nPage >= GetPageCount())
        return;
    if (m_hWnd != NULL)
        ::SendMessage(m_hWnd, PSM_REMOVEPAGE, nPage, 0);
    m_pages.RemoveAt(nPage);
}

BOOL CPropertySheet::PressButton(int nButton)
{
    if (m_hWnd == NULL)
        return FALSE;
    ::SendMessage(m_hWnd, PSM_PRESSBUTTON, nButton, 0);
    return TRUE;
}

void CPropertySheet::MapDialogRect(LPRECT lpRect) const
{
    ::MapDialogRect(m_hWnd, lpRect);
}
