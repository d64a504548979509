// wndimpl.h - internals shared by the window, dialog and application sources of the layer.
#pragma once

#include <afxwin.h>

// Access to the protected parts of CWnd/CDialog for the layer's own procedures and hooks.
struct _AFX_WND_ACCESS
{
    static void InstallWndProc(CWnd* pWnd, HWND hWnd);         // AfxWndProc in front of the window's procedure
    static void FinishNcDestroy(CWnd* pWnd);                   // restore the procedure, detach, PostNcDestroy
    static LRESULT CALLBACK CbtFilterHook(int code, WPARAM wParam, LPARAM lParam);
    static BOOL InitDialog(CDialog* pDlg) { return pDlg->OnInitDialog(); }
};

// The CMenu of the menu (or one of its popups) holding item nID that has a permanent object; NULL if none.
CMenu* AfxFindPopupMenuFromID(HMENU hMenu, UINT nID);

// The thread's own pre-translation when no CWinThread object exists (walks the target's parents).
BOOL AfxInternalPreTranslateMessage(MSG* pMsg);
