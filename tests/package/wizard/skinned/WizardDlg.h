
// WizardDlg.h : header file
//

#pragma once

#include <Vlm.h>


// Posted by the counting threads to the dialog.
#define WM_COUNT_DONE (WM_APP + 1)

// CWizardDlg dialog
class CWizardDlg : public VellumDialog
{
// Construction
public:
	CWizardDlg(CWnd* pParent = nullptr);	// standard constructor

// Dialog Data
#ifdef AFX_DESIGN_TIME
	enum { IDD = IDD_WIZARD_DIALOG };
#endif

	protected:
	virtual void DoDataExchange(CDataExchange* pDX);	// DDX/DDV support


// Implementation
protected:
	HICON m_hIcon;

	// Generated message map functions
	virtual BOOL OnInitDialog();
	afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
	afx_msg void OnPaint();
	afx_msg HCURSOR OnQueryDragIcon();
	DECLARE_MESSAGE_MAP()
public:
	afx_msg void OnBnClickedCount();
	afx_msg LRESULT OnCountDone(WPARAM wParam, LPARAM lParam);

private:
	static UINT AFX_CDECL CountThread(LPVOID pParam);

	CMutex m_mutex;
	LONG m_nCount;
	int m_nRunning;
};
