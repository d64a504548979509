// afxdialogex.h - CDialogEx: a CDialog with a background colour of its own.
//
// Code generated for dialogs derives from CDialogEx and calls its base class (CDialogEx::OnInitDialog,
// CDialogEx::OnSysCommand, CDialogEx::OnPaint, CDialogEx::DoDataExchange); all of these are CDialog's.
#pragma once

#ifndef __AFXDIALOGEX_H__
#define __AFXDIALOGEX_H__

#include <afxwin.h>

class AFX_VMFC_API CDialogEx : public CDialog
{
    DECLARE_DYNAMIC(CDialogEx)
public:
    CDialogEx();
    explicit CDialogEx(UINT nIDTemplate, CWnd* pParent = NULL);
    explicit CDialogEx(LPCTSTR lpszTemplateName, CWnd* pParentWnd = NULL);
    virtual ~CDialogEx();

    // The client background (and the background of static controls, check boxes and radio buttons); without
    // a call, the platform's dialog colour.
    void SetBackgroundColor(COLORREF color, BOOL bRepaint = TRUE);

protected:
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);

    DECLARE_MESSAGE_MAP()

    CBrush m_brBkgr;        // the brush of SetBackgroundColor; none by default
    COLORREF m_clrBkgr;
};

#endif // __AFXDIALOGEX_H__
