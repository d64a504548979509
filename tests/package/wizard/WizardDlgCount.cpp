// WizardDlgCount.cpp : the counting of the dialog, shared by both builds
//

#include "pch.h"
#include "framework.h"
#include "Wizard.h"
#include "WizardDlg.h"

// Counts to 1000 on one or two worker threads that share the count under a mutex.

UINT AFX_CDECL CWizardDlg::CountThread(LPVOID pParam)
{
	CWizardDlg* pDlg = static_cast<CWizardDlg*>(pParam);
	int nThreads = pDlg->m_nRunning;
	for (int i = 0; i < 1000 / nThreads; i++)
	{
		CSingleLock lock(&pDlg->m_mutex, TRUE);
		pDlg->m_nCount++;
	}
	pDlg->PostMessage(WM_COUNT_DONE);
	return 0;
}

void CWizardDlg::OnBnClickedCount()
{
	if (m_nRunning != 0)
		return;
	m_nCount = 0;
	m_nRunning = IsDlgButtonChecked(IDC_TWO_THREADS) ? 2 : 1;
	for (int i = m_nRunning; i > 0; i--)
	{
		CWinThread* pThread = AfxBeginThread(CountThread, this, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
		VERIFY(pThread != nullptr);
		pThread->SetThreadPriority(THREAD_PRIORITY_BELOW_NORMAL);
		pThread->ResumeThread();
	}
	TRACE(_T("counting on %d threads\n"), m_nRunning);
}

LRESULT CWizardDlg::OnCountDone(WPARAM, LPARAM)
{
	CSingleLock lock(&m_mutex, TRUE);
	CString strResult;
	strResult.Format(_T("Counted %ld"), m_nCount);
	if (m_nCount == 1000)
		m_nRunning = 0;
	SetDlgItemText(IDC_RESULT, strResult);
	return 0;
}
