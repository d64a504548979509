// CDialogEx: CDialog with an optional background colour.
#include <afxdialogex.h>

IMPLEMENT_DYNAMIC(CDialogEx, CDialog)

BEGIN_MESSAGE_MAP(CDialogEx, CDialog)
    ON_WM_ERASEBKGND()
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CDialogEx::CDialogEx()
    : m_clrBkgr((COLORREF)-1)
{
}

CDialogEx::CDialogEx(UINT nIDTemplate, CWnd* pParent)
    : CDialog(nIDTemplate, pParent), m_clrBkgr((COLORREF)-1)
{
}

CDialogEx::CDialogEx(LPCTSTR lpszTemplateName, CWnd* pParentWnd)
    : CDialog(lpszTemplateName, pParentWnd), m_clrBkgr((COLORREF)-1)
{
}

CDialogEx::~CDialogEx()
{
}

void CDialogEx::SetBackgroundColor(COLORREF color, BOOL bRepaint)
{
    // The old brush goes first, because Attach inside CreateSolidBrush asserts that the object
    // holds no handle. Passing (COLORREF)-1 therefore leaves no brush at all, which both handlers
    // below take as a request for the default look.
    m_brBkgr.DeleteObject();
    m_clrBkgr = color;
    if (color != (COLORREF)-1)
        m_brBkgr.CreateSolidBrush(color);
    if (bRepaint && GetSafeHwnd() != NULL) {
        Invalidate();
        UpdateWindow();
    }
}

BOOL CDialogEx::OnEraseBkgnd(CDC* pDC)
{
    if (m_brBkgr.GetSafeHandle() == NULL || pDC == NULL)
        return CDialog::OnEraseBkgnd(pDC);
    CRect rect;
    GetClientRect(&rect);
    pDC->FillRect(&rect, &m_brBkgr);
    // TRUE tells Windows that the background has been erased.
    return TRUE;
}

HBRUSH CDialogEx::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    if (m_brBkgr.GetSafeHandle() != NULL && pDC != NULL &&
        (nCtlColor == CTLCOLOR_DLG || nCtlColor == CTLCOLOR_STATIC || nCtlColor == CTLCOLOR_BTN)) {
        // Text is drawn over its own background colour, so that must match the brush, or labels
        // would stand in differently coloured boxes.
        pDC->SetBkColor(m_clrBkgr);
        return (HBRUSH)m_brBkgr.GetSafeHandle();
    }
    return CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
}
