// The gallery: a host application of the library that shows every skinned
// control in its states, and writes screenshots for review.
#pragma once
#include <afxwin.h>
#include <afxcoll.h>

#include "resource.h"

class CGalleryDlg : public CDialog
{
public:
    CGalleryDlg(CWnd* pParent = NULL);
    virtual ~CGalleryDlg();

    enum { IDD = IDD_GALLERY };

protected:
    virtual BOOL OnInitDialog();
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    CObArray m_owned;  // controls created by the sections
};

class CGalleryApp : public CWinApp
{
public:
    CGalleryApp() : m_exitCode(0) {}
    virtual BOOL InitInstance();
    virtual int ExitInstance();

private:
    int m_exitCode;
};

// Snapshot support (Snapshot.cpp).
bool SaveWindowPng(CWnd* pWnd, const CString& path);
bool SaveSkinSheetPng(const CString& path);
