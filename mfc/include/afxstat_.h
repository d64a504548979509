// afxstat_.h - the state records of the class layer.
//
//   AFX_MODULE_STATE          one per process (an extension DLL shares its host's): the current application,
//                             instance and resource handles, the chain of extension modules
//   AFX_MODULE_THREAD_STATE   per thread: the current CWinThread
//   _AFX_THREAD_STATE         per thread: window creation hook, current message, record of the message being
//                             dispatched (m_lastSentMsg), popup-menu tracking
//
// The records are created on first use; AfxGetModuleState, AfxGetModuleThreadState and AfxGetThreadState never
// answer NULL.
#pragma once

#include <afx.h>

class CWinApp;
class CWinThread;
class CWnd;
class CDynLinkLibrary;

/////////////////////////////////////////////////////////////////////////////
// Per-thread part of the module state

class AFX_VMFC_API AFX_MODULE_THREAD_STATE
{
public:
    AFX_MODULE_THREAD_STATE();

    CWinThread* m_pCurrentWinThread;    // the thread object of this thread (the application on the main thread)
    int m_nTempMapLock;                 // mirrors AfxLockTempMaps nesting as seen by this thread
};

/////////////////////////////////////////////////////////////////////////////
// Module state: one per process

class AFX_VMFC_API AFX_MODULE_STATE
{
public:
    AFX_MODULE_STATE();

    CWinApp* m_pCurrentWinApp;              // set by the CWinApp constructor
    HINSTANCE m_hCurrentInstanceHandle;     // set by AfxWinInit (else the process's executable)
    HINSTANCE m_hCurrentResourceHandle;     // AfxGetResourceHandle / AfxSetResourceHandle
    LPCTSTR m_lpszCurrentAppName;           // CWinApp::m_pszAppName once AfxWinInit ran
    BYTE m_bDLL;                            // FALSE: the state of an executable
    BYTE m_bSystem;                         // FALSE: searched before the system modules
    DWORD m_fRegisteredClasses;             // window classes registered by the layer

    // Extension modules, newest first; linked through CDynLinkLibrary::m_pNextDLL.
    CDynLinkLibrary* m_libraryList;

    // The per-thread part of this module state (the current thread's record).
    AFX_MODULE_THREAD_STATE* GetThreadState() const;
};

AFX_VMFC_API AFX_MODULE_STATE* AFXAPI AfxGetModuleState();
AFX_VMFC_API AFX_MODULE_STATE* AFXAPI AfxGetAppModuleState();
AFX_VMFC_API AFX_MODULE_THREAD_STATE* AFXAPI AfxGetModuleThreadState();

// There is one module state; switching is a no-op kept for code written against the shared DLL.
#define AFX_MANAGE_STATE(p) ((void)(p))

/////////////////////////////////////////////////////////////////////////////
// Thread state

class AFX_VMFC_API _AFX_THREAD_STATE
{
public:
    _AFX_THREAD_STATE();

    // Window creation hook (AfxHookWindowCreate): the object that gets the next window created on this thread.
    CWnd* m_pWndInit;
    CWnd* m_pAlternateWndInit;          // the last window attached by the hook
    HHOOK m_hHookOldCbtFilter;          // the thread's CBT hook while a creation is hooked

    // The message being dispatched by AfxWndProc (saved and restored around every message).
    MSG m_lastSentMsg;

    // The message last retrieved by a message loop of this thread, and mouse-move filtering.
    MSG m_msgCur;
    CPoint m_ptCursorLast;
    UINT m_nMsgLast;

    // Popup menu being tracked (CMenu::TrackPopupMenu), for WM_MEASUREITEM routing.
    HWND m_hTrackingWindow;
    HMENU m_hTrackingMenu;

    HWND m_hLockoutNotifyWindow;        // control notifications to this window are ignored (UpdateData)
    int m_nDisablePumpCount;            // > 0 while a pump must not run
    BOOL m_bInMsgFilter;
};

AFX_VMFC_API _AFX_THREAD_STATE* AFXAPI AfxGetThreadState();
