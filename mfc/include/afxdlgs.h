// Property sheets over the platform's PropertySheet:
//   CPropertyPage    one page: a child dialog created by the sheet, attached to
//                    its object when the platform creates it, so that its
//                    message map and OnInitDialog work; PSN_ notifications
//                    become OnSetActive, OnKillActive, OnApply, ...
//   CPropertySheet   the sheet: modeless (Create) or modal (DoModal, with a
//                    modal loop that sends WM_KICKIDLE). Its object is attached
//                    to the sheet window when the window is created: it receives
//                    WM_CREATE, then OnInitDialog for the sheet's WM_INITDIALOG.
#pragma once

#ifndef __AFXDLGS_H__
#define __AFXDLGS_H__

#include <afxwin.h>
#include <afxcoll.h>
#include <commctrl.h>
#include <prsht.h>

class CPropertySheet;
class CTabCtrl;

// Command identifiers of the sheet's buttons (as the platform numbers them).
#ifndef ID_APPLY_NOW
#define ID_APPLY_NOW    0x3021
#define ID_WIZBACK      0x3023
#define ID_WIZNEXT      0x3024
#define ID_WIZFINISH    0x3025
#endif
#ifndef ID_HELP
#define ID_HELP         0xE146
#endif

/////////////////////////////////////////////////////////////////////////////
// CPropertyPage

class AFX_VMFC_API CPropertyPage : public CDialog
{
    DECLARE_DYNAMIC(CPropertyPage)
public:
    CPropertyPage();
    explicit CPropertyPage(UINT nIDTemplate, UINT nIDCaption = 0, DWORD dwSize = sizeof(PROPSHEETPAGE));
    explicit CPropertyPage(LPCTSTR lpszTemplateName, UINT nIDCaption = 0, DWORD dwSize = sizeof(PROPSHEETPAGE));
    void Construct(UINT nIDTemplate, UINT nIDCaption = 0);
    void Construct(LPCTSTR lpszTemplateName, UINT nIDCaption = 0);
    virtual ~CPropertyPage();

    // The page's description for the platform. Besides a resource template
    // (found through AfxFindResourceHandle), a page may use a template in
    // memory: set PSP_DLGINDIRECT in m_psp.dwFlags and m_psp.pResource.
    PROPSHEETPAGE m_psp;

    void CancelToClose();
    void SetModified(BOOL bChanged = TRUE);
    LRESULT QuerySiblings(WPARAM wParam, LPARAM lParam);

    virtual BOOL OnSetActive();
    virtual BOOL OnKillActive();
    virtual BOOL OnApply();
    virtual void OnReset();
    virtual void OnOK();
    virtual void OnCancel();
    virtual BOOL OnQueryCancel();
    virtual LRESULT OnWizardBack();
    virtual LRESULT OnWizardNext();
    virtual BOOL OnWizardFinish();

    virtual BOOL PreTranslateMessage(MSG* pMsg);

protected:
    CString m_strCaption;
    BOOL m_bFirstSetActive;

    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    CPropertySheet* GetParentSheet();

    DECLARE_MESSAGE_MAP()

private:
    void CommonConstruct(LPCTSTR lpszTemplateName, UINT nIDCaption, DWORD dwSize);
    // The page's PROPSHEETPAGE as handed to the platform: template, caption,
    // dialog procedure and creation callback filled in.
    void PreparePage(PROPSHEETPAGE& psp);
    static UINT CALLBACK PageCallback(HWND hWnd, UINT message, LPPROPSHEETPAGE ppsp);
    static INT_PTR CALLBACK PageDlgProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

    friend class CPropertySheet;
};

/////////////////////////////////////////////////////////////////////////////
// CPropertySheet

class AFX_VMFC_API CPropertySheet : public CWnd
{
    DECLARE_DYNAMIC(CPropertySheet)
public:
    CPropertySheet();
    explicit CPropertySheet(UINT nIDCaption, CWnd* pParentWnd = NULL, UINT iSelectPage = 0);
    explicit CPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd = NULL, UINT iSelectPage = 0);
    void Construct(UINT nIDCaption, CWnd* pParentWnd = NULL, UINT iSelectPage = 0);
    void Construct(LPCTSTR pszCaption, CWnd* pParentWnd = NULL, UINT iSelectPage = 0);
    virtual ~CPropertySheet();

    // Modeless: returns once the sheet exists. The default style is
    // WS_SYSMENU | WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_CONTEXTHELP |
    // WS_VISIBLE, the default extended style WS_EX_DLGMODALFRAME; the OK,
    // Cancel, Apply and Help buttons of a modeless sheet are hidden.
    virtual BOOL Create(CWnd* pParentWnd = NULL, DWORD dwStyle = (DWORD)-1, DWORD dwExStyle = 0);
    // Modal: IDOK, IDCANCEL (or ID_WIZFINISH for a wizard), or the code given
    // to EndDialog; -1 if the sheet could not be created.
    virtual INT_PTR DoModal();

    PROPSHEETHEADER m_psh;

    int GetPageCount() const;
    CPropertyPage* GetActivePage() const;
    int GetActiveIndex() const;
    CPropertyPage* GetPage(int nPage) const;
    int GetPageIndex(CPropertyPage* pPage);
    BOOL SetActivePage(int nPage);
    BOOL SetActivePage(CPropertyPage* pPage);
    void SetTitle(LPCTSTR lpszText, UINT nStyle = 0);
    CTabCtrl* GetTabControl() const;

    void SetWizardMode();
    void SetFinishText(LPCTSTR lpszText);
    void SetWizardButtons(DWORD dwFlags);
    void EnableStackedTabs(BOOL bStacked);

    void AddPage(CPropertyPage* pPage);
    void RemovePage(CPropertyPage* pPage);
    void RemovePage(int nPage);
    BOOL PressButton(int nButton);
    void EndDialog(int nEndID);
    void MapDialogRect(LPRECT lpRect) const;

    virtual BOOL OnInitDialog();
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    virtual BOOL ContinueModal();
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);

protected:
    CPtrArray m_pages;          // CPropertyPage*, not owned
    CString m_strCaption;
    CWnd* m_pParentWnd;
    BOOL m_bStacked;
    BOOL m_bModeless;
    DWORD m_dwCreateStyle;      // the styles given to Create, put into the template
    DWORD m_dwCreateExStyle;

    afx_msg LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
    afx_msg void OnClose();
    afx_msg void OnSysCommand(UINT nID, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    void CommonConstruct(CWnd* pParentWnd, UINT iSelectPage);
    // Creates the sheet window (PSH_MODELESS) with this object attached.
    BOOL CreateSheet(HWND hWndParent);
    static int CALLBACK SheetCallback(HWND hWnd, UINT message, LPARAM lParam);

    int m_nCloseID;                 // the last closing button clicked (IDOK, IDCANCEL, ID_WIZFINISH)
    BOOL m_bEndDialog;              // EndDialog gave the result
};

#endif // __AFXDLGS_H__
