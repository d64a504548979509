// The gallery: a host application of the library that shows every skinned
// control in its states, and writes screenshots for review.
#pragma once
#include <afxwin.h>
#include <afxcoll.h>

#include <stdint.h>
#include <vector>

#include <Vlm.h>
#include <frames/VellumDialog.h>

#include "resource.h"

// Pixels read from the screen: 32-bit BGRA, top-down.
struct Picture {
    Picture() : width(0), height(0) {}
    int width, height;
    std::vector<uint32_t> pixels;
};

// The gallery's own window: a skinned dialog with a menu bar.
class CGalleryDlg : public VellumDialog
{
public:
    CGalleryDlg(CWnd* pParent = NULL);
    virtual ~CGalleryDlg();

    enum { IDD = IDD_GALLERY };

    // The second snapshot: the dialog with an inactive frame above the
    // dialog with its "View" drop-down menu open.
    bool SaveInactiveAndMenuSnapshot(const CString& path);
    // Makes the dialog the active window for a snapshot.
    void ActivateForSnapshot();

protected:
    virtual BOOL OnInitDialog();
    afx_msg void OnDestroy();
#if _MFC_VER >= 0x0800
    afx_msg void OnTimer(UINT_PTR nIDEvent);
#else
    afx_msg void OnTimer(UINT nIDEvent);
#endif
    afx_msg void OnFileExit();
    afx_msg void OnViewGrid();
    afx_msg void OnViewMode(UINT nID);
    afx_msg void OnHelpAbout();
    DECLARE_MESSAGE_MAP()

private:
    enum { MENU_SHOT_TIMER = 77 };

    CObArray m_owned;        // controls created by the sections
    Picture* m_menuShot;     // where the open drop-down is recorded
    int m_menuShotStep;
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

// Dispatches the thread's messages for about the given time (Gallery.cpp).
void PumpFor(DWORD milliseconds);

// Snapshot support (Snapshot.cpp).
bool SaveWindowPng(CWnd* pWnd, const CString& path);
// The screen pixels of the window's rectangle (with whatever popups lie
// over it) as a PNG file.
bool SaveScreenPng(CWnd* pWnd, const CString& path);
bool SaveSkinSheetPng(const CString& path);

// The message box (MessageBoxSnapshots.cpp): a picture of a three-button box
// with an icon in the thread's language, and each button set shown in turn.
bool SaveMessageBoxSnapshot(const CString& path);
void ShowMessageBoxSets();
// The whole window (non-client area included) as the screen shows it.
bool GrabWindowPicture(CWnd* pWnd, Picture& picture);
// A rectangle of the screen.
bool GrabScreenPicture(const CRect& screenRect, Picture& picture);
// Pictures one above the other, left-aligned, on a neutral background.
bool SaveStackedPng(const CString& path, const Picture* pictures, int count);
