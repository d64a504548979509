// The state records: one module state per process, the thread records per thread.
#include <afxwin.h>

AFX_MODULE_THREAD_STATE::AFX_MODULE_THREAD_STATE()
    : m_pCurrentWinThread(NULL), m_nTempMapLock(0)
{
}

// GetModuleHandleW(NULL) gives the handle of the file that started the process, so both handles
// name the executable until something else sets them.
AFX_MODULE_STATE::AFX_MODULE_STATE()
    : m_pCurrentWinApp(NULL),
      m_hCurrentInstanceHandle(::GetModuleHandleW(NULL)),
      m_hCurrentResourceHandle(::GetModuleHandleW(NULL)),
      m_lpszCurrentAppName(NULL),
      m_bDLL(FALSE),
      m_bSystem(FALSE),
      m_fRegisteredClasses(0),
      m_libraryList(NULL)
{
}

_AFX_THREAD_STATE::_AFX_THREAD_STATE()
    : m_pWndInit(NULL),
      m_pAlternateWndInit(NULL),
      m_hHookOldCbtFilter(NULL),
      m_ptCursorLast(-1, -1),
      m_nMsgLast(0),
      m_hTrackingWindow(NULL),
      m_hTrackingMenu(NULL),
      m_hLockoutNotifyWindow(NULL),
      m_nDisablePumpCount(0),
      m_bInMsgFilter(FALSE)
{
    // The initialiser list leaves these two out, so they are cleared here and hold no stale
    // handles.
    ZeroMemory(&m_lastSentMsg, sizeof(m_lastSentMsg));
    ZeroMemory(&m_msgCur, sizeof(m_msgCur));
}

namespace {

AFX_MODULE_STATE& ProcessModuleState()
{
    // Built on the first call, so static initialisers in other source files also get a constructed
    // state.
    static AFX_MODULE_STATE s_state;
    return s_state;
}

// These live and die with their thread, so a pointer to one must not be used after that thread
// ends.
thread_local AFX_MODULE_THREAD_STATE t_moduleThreadState;
thread_local _AFX_THREAD_STATE t_threadState;

}  // namespace

// The result depends on the calling thread, not on this object.
AFX_MODULE_THREAD_STATE* AFX_MODULE_STATE::GetThreadState() const
{
    return &t_moduleThreadState;
}

AFX_MODULE_STATE* AFXAPI AfxGetModuleState()
{
    return &ProcessModuleState();
}

AFX_MODULE_STATE* AFXAPI AfxGetAppModuleState()
{
    return &ProcessModuleState();
}

AFX_MODULE_THREAD_STATE* AFXAPI AfxGetModuleThreadState()
{
    return &t_moduleThreadState;
}

_AFX_THREAD_STATE* AFXAPI AfxGetThreadState()
{
    return &t_threadState;
}
