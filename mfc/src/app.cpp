// CWinThread and CWinApp: the message loop with idle processing, the application object, AfxWinInit and
// AfxWinMain.
#include <afxwin.h>
#include <afxpriv.h>
#include <process.h>

#include "wndimpl.h"

/////////////////////////////////////////////////////////////////////////////
// Message pumping shared by the thread objects and the modal loops

BOOL AfxInternalPreTranslateMessage(MSG* pMsg)
{
    // From the target up to the main window; then, for a window outside the main window (a modeless dialog),
    // the main window itself.
    CWnd* pMainWnd = AfxGetMainWnd();
    HWND hWndMain = pMainWnd->GetSafeHwnd();
    if (CWnd::WalkPreTranslateTree(hWndMain, pMsg))
        return TRUE;
    // A message for the main window or one of its children has already passed it during the walk,
    // so these tests keep it from being offered twice. Thread messages have no window and are left
    // out too.
    if (pMainWnd != NULL && hWndMain != NULL && pMsg->hwnd != NULL && pMsg->hwnd != hWndMain &&
        !::IsChild(hWndMain, pMsg->hwnd))
        return pMainWnd->PreTranslateMessage(pMsg);
    return FALSE;
}

// Gives modal loops the same step as the main loop. With a thread object the work goes to its
// PumpMessage, so its own PreTranslateMessage is used; a thread without one pumps through the
// message slot of its thread state.
BOOL AFXAPI AfxPumpMessage()
{
    CWinThread* pThread = AfxGetThread();
    if (pThread != NULL)
        return pThread->PumpMessage();

    MSG* pMsg = &AfxGetThreadState()->m_msgCur;
    // GetMessageW returns 0 for WM_QUIT and -1 on an error; both end the loop.
    if (::GetMessageW(pMsg, NULL, 0, 0) <= 0)
        return FALSE;
    if (!AfxInternalPreTranslateMessage(pMsg)) {
        ::TranslateMessage(pMsg);
        ::DispatchMessageW(pMsg);
    }
    return TRUE;
}

// TRUE means that the message should start a new idle phase in CWinThread::Run.
BOOL AFXAPI AfxIsIdleMessage(MSG* pMsg)
{
    // A mouse move that does not move, a paint or the caret blink do not end an idle phase.
    _AFX_THREAD_STATE* pState = AfxGetThreadState();
    if (pMsg->message == WM_MOUSEMOVE || pMsg->message == WM_NCMOUSEMOVE) {
        // Windows can send mouse moves while the pointer rests. One with the same position and
        // message as the last is ignored; otherwise the new values are remembered for the next
        // comparison.
        if (pState->m_ptCursorLast.x == pMsg->pt.x && pState->m_ptCursorLast.y == pMsg->pt.y &&
            pMsg->message == pState->m_nMsgLast)
            return FALSE;
        pState->m_ptCursorLast = pMsg->pt;
        pState->m_nMsgLast = pMsg->message;
        return TRUE;
    }
    return pMsg->message != WM_PAINT && pMsg->message != 0x0118 /* WM_SYSTIMER */;
}

/////////////////////////////////////////////////////////////////////////////
// CWinThread

IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)

CWinThread::CWinThread()
    : m_pThreadParams(NULL), m_pfnThreadProc(NULL),
      m_pMainWnd(NULL), m_pActiveWnd(NULL), m_bAutoDelete(TRUE), m_hThread(NULL), m_nThreadID(0)
{
    // With a zeroed message, ExitInstance returns 0 if the thread ends before it has fetched one.
    ZeroMemory(&m_msgCur, sizeof(m_msgCur));
}

// Makes a worker thread: ThreadEntry calls pfnThreadProc instead of InitInstance and Run. pParam
// is handed on as it is and not freed here.
CWinThread::CWinThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam)
    : m_pThreadParams(pParam), m_pfnThreadProc(pfnThreadProc),
      m_pMainWnd(NULL), m_pActiveWnd(NULL), m_bAutoDelete(TRUE), m_hThread(NULL), m_nThreadID(0)
{
    ZeroMemory(&m_msgCur, sizeof(m_msgCur));
}

CWinThread::~CWinThread()
{
    // The application object holds the pseudo handle of the main thread, which is not closed.
    if (m_hThread != NULL && m_hThread != ::GetCurrentThread())
        ::CloseHandle(m_hThread);
    m_hThread = NULL;
    AFX_MODULE_THREAD_STATE* pState = AfxGetModuleThreadState();
    // The object may be destroyed on a different thread, whose current object must stay
    // registered; hence the comparison.
    if (pState->m_pCurrentWinThread == this)
        pState->m_pCurrentWinThread = NULL;
}

namespace {

// The first function of every thread started by CWinThread::CreateThread.
unsigned __stdcall ThreadEntry(void* pParam)
{
    CWinThread* pThread = static_cast<CWinThread*>(pParam);
    // Registration comes before any user code, since AfxGetThread, AfxGetMainWnd and AfxEndThread
    // find the object through this pointer.
    AfxGetModuleThreadState()->m_pCurrentWinThread = pThread;
    UINT nResult;
    if (pThread->m_pfnThreadProc != NULL) {
        nResult = pThread->m_pfnThreadProc(pThread->m_pThreadParams);
    } else if (!pThread->InitInstance()) {
        // A failed InitInstance may have left a window behind; it is destroyed before ExitInstance
        // supplies the exit code.
        if (pThread->m_pMainWnd != NULL && pThread->m_pMainWnd->m_hWnd != NULL)
            pThread->m_pMainWnd->DestroyWindow();
        nResult = (UINT)pThread->ExitInstance();
    } else {
        nResult = (UINT)pThread->Run();
    }
    // Ends the thread here, and deletes the object if m_bAutoDelete is set, so pThread must not be
    // used after this call.
    AfxEndThread(nResult, TRUE);
    return nResult;     // not reached
}

}  // namespace

// One object stands for one thread: a second call fails while m_hThread is set. This also holds
// for the application object, whose constructor fills in the handle.
BOOL CWinThread::CreateThread(DWORD dwCreateFlags, UINT nStackSize, LPSECURITY_ATTRIBUTES lpSecurityAttrs)
{
    if (m_hThread != NULL)
        return FALSE;
    // The thread starts suspended so that the object is complete before it runs.
    unsigned nThreadID = 0;
    // _beginthreadex sets up the C runtime's data for the thread and pairs with _endthreadex in
    // AfxEndThread. The handle stays open until the destructor closes it.
    uintptr_t h = ::_beginthreadex(lpSecurityAttrs, nStackSize, &ThreadEntry, this, CREATE_SUSPENDED, &nThreadID);
    if (h == 0)
        return FALSE;
    m_hThread = (HANDLE)h;
    m_nThreadID = nThreadID;
    // From here on the local h is used and no member is touched, because a resumed thread may
    // finish and delete this object at once.
    if (!(dwCreateFlags & CREATE_SUSPENDED))
        ::ResumeThread((HANDLE)h);
    return TRUE;
}

// The value -1 is also what the Win32 function returns on failure, so a caller needs one test for
// both cases.
DWORD CWinThread::SuspendThread()
{
    return m_hThread != NULL ? ::SuspendThread(m_hThread) : (DWORD)-1;
}

DWORD CWinThread::ResumeThread()
{
    return m_hThread != NULL ? ::ResumeThread(m_hThread) : (DWORD)-1;
}

int CWinThread::GetThreadPriority()
{
    return m_hThread != NULL ? ::GetThreadPriority(m_hThread) : THREAD_PRIORITY_ERROR_RETURN;
}

BOOL CWinThread::SetThreadPriority(int nPriority)
{
    return m_hThread != NULL && ::SetThreadPriority(m_hThread, nPriority);
}

// The ID is 0 until CreateThread succeeds. Even then posting fails until the new thread has a
// message queue, which it gets with its first message call.
BOOL CWinThread::PostThreadMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return m_nThreadID != 0 && ::PostThreadMessageW(m_nThreadID, message, wParam, lParam);
}

namespace {

// Common end of both AfxBeginThread forms. It takes over the object: if the thread can't be
// created, Delete frees it, unless m_bAutoDelete was cleared.
CWinThread* StartThread(CWinThread* pThread, int nPriority, UINT nStackSize, DWORD dwCreateFlags,
                        LPSECURITY_ATTRIBUTES lpSecurityAttrs)
{
    if (pThread == NULL)
        return NULL;
    // Suspension is forced whatever the caller asked for, so that the priority is set before the
    // first instruction runs. The caller's own flag then decides about the resume.
    if (!pThread->CreateThread(dwCreateFlags | CREATE_SUSPENDED, nStackSize, lpSecurityAttrs)) {
        pThread->Delete();
        return NULL;
    }
    pThread->SetThreadPriority(nPriority);
    // Once resumed, an auto-deleting object may be gone at any time: it is not touched again.
    if (!(dwCreateFlags & CREATE_SUSPENDED))
        pThread->ResumeThread();
    // To keep using this pointer, a caller starts the thread suspended, clears m_bAutoDelete and
    // then resumes it.
    return pThread;
}

}  // namespace

CWinThread* AFXAPI AfxBeginThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam, int nPriority, UINT nStackSize,
                                  DWORD dwCreateFlags, LPSECURITY_ATTRIBUTES lpSecurityAttrs)
{
    if (pfnThreadProc == NULL)
        return NULL;
    return StartThread(new CWinThread(pfnThreadProc, pParam), nPriority, nStackSize, dwCreateFlags,
                       lpSecurityAttrs);
}

CWinThread* AFXAPI AfxBeginThread(CRuntimeClass* pThreadClass, int nPriority, UINT nStackSize, DWORD dwCreateFlags,
                                  LPSECURITY_ATTRIBUTES lpSecurityAttrs)
{
    // The class check is what makes the static_cast below valid. A NULL from CreateObject is
    // caught in StartThread.
    if (pThreadClass == NULL || !pThreadClass->IsDerivedFrom(RUNTIME_CLASS(CWinThread)))
        return NULL;
    CWinThread* pThread = static_cast<CWinThread*>(pThreadClass->CreateObject());
    return StartThread(pThread, nPriority, nStackSize, dwCreateFlags, lpSecurityAttrs);
}

// Ends the calling thread and does not return. _endthreadex does not unwind the stack, so
// destructors of local objects in the callers are not run.
void AFXAPI AfxEndThread(UINT nExitCode, BOOL bDelete)
{
    AFX_MODULE_THREAD_STATE* pState = AfxGetModuleThreadState();
    CWinThread* pThread = pState->m_pCurrentWinThread;
    // The application object is neither deleted nor unregistered here, as it is a global that
    // outlives this call.
    if (pThread != NULL && pThread != AfxGetApp()) {
        if (bDelete)
            pThread->Delete();
        pState->m_pCurrentWinThread = NULL;
    }
    AfxDeleteTempMaps();
    ::_endthreadex(nExitCode);
}

CWnd* CWinThread::GetMainWnd()
{
    if (m_pActiveWnd != NULL)
        return m_pActiveWnd;
    return m_pMainWnd;
}

// The base version refuses to run: a thread class that does not override it goes straight to
// ExitInstance.
BOOL CWinThread::InitInstance()
{
    return FALSE;
}

int CWinThread::ExitInstance()
{
    // After WM_QUIT this is the exit code that was given to PostQuitMessage.
    return (int)m_msgCur.wParam;
}

BOOL CWinThread::PreTranslateMessage(MSG* pMsg)
{
    return AfxInternalPreTranslateMessage(pMsg);
}

BOOL CWinThread::ProcessMessageFilter(int, LPMSG)
{
    return FALSE;
}

BOOL CWinThread::PumpMessage()
{
    if (::GetMessageW(&m_msgCur, NULL, 0, 0) <= 0)
        return FALSE;
    // The copy is made before dispatching, so handlers find the current message in the thread
    // state whichever loop fetched it.
    AfxGetThreadState()->m_msgCur = m_msgCur;
    if (!PreTranslateMessage(&m_msgCur)) {
        ::TranslateMessage(&m_msgCur);
        ::DispatchMessageW(&m_msgCur);
    }
    return TRUE;
}

BOOL CWinThread::IsIdleMessage(MSG* pMsg)
{
    return AfxIsIdleMessage(pMsg);
}

BOOL CWinThread::OnIdle(LONG lCount)
{
    if (lCount <= 0) {
        // Command UI of the main window and its children.
        CWnd* pMainWnd = m_pMainWnd;
        // A hidden main window needs no refreshed command state, so both updates are skipped. The
        // first call below serves the window itself, the second its descendants.
        if (pMainWnd != NULL && pMainWnd->m_hWnd != NULL && pMainWnd->IsWindowVisible()) {
            AfxCallWndProc(pMainWnd, pMainWnd->m_hWnd, WM_IDLEUPDATECMDUI, TRUE, 0);
            pMainWnd->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE);
        }
    }
    // The temporary objects of the handle maps are not kept across idle times.
    AfxDeleteTempMaps();
    // TRUE asks for another idle call. Count 0 updates the command UI and returns TRUE; count 1
    // only clears the temporary objects and returns FALSE, which ends the phase.
    return lCount < 1;
}

int CWinThread::Run()
{
    BOOL bIdle = TRUE;
    LONG lIdleCount = 0;
    for (;;) {
        // PM_NOREMOVE leaves the message for PumpMessage to fetch. On an empty queue OnIdle runs
        // with 0 and 1, then bIdle turns FALSE and PumpMessage blocks in GetMessageW without using
        // the processor.
        while (bIdle && !::PeekMessageW(&m_msgCur, NULL, 0, 0, PM_NOREMOVE)) {
            if (!OnIdle(lIdleCount++))
                bIdle = FALSE;
        }
        do {
            // The only way out of the loop, taken on WM_QUIT or a failed GetMessageW.
            if (!PumpMessage())
                return ExitInstance();
            if (IsIdleMessage(&m_msgCur)) {
                bIdle = TRUE;
                lIdleCount = 0;
            }
        } while (::PeekMessageW(&m_msgCur, NULL, 0, 0, PM_NOREMOVE));
    }
}

// An object with m_bAutoDelete set must come from new, and no member may be used after this call.
void CWinThread::Delete()
{
    if (m_bAutoDelete)
        delete this;
}

/////////////////////////////////////////////////////////////////////////////
// CWinApp

IMPLEMENT_DYNAMIC(CWinApp, CWinThread)

CWinApp::CWinApp(LPCTSTR lpszAppName)
    : m_hInstance(NULL),
      m_lpCmdLine(NULL),
      m_nCmdShow(SW_SHOWNORMAL),
      m_pszAppName(NULL),
      m_pszExeName(NULL),
      m_pszHelpFilePath(NULL),
      m_pszProfileName(NULL),
      m_pszRegistryKey(NULL),
      m_dwRestartManagerSupportFlags(0)
{
    if (lpszAppName != NULL) {
        m_strAppName = lpszAppName;
        // Points into the buffer of m_strAppName, so it must be set again whenever that string
        // changes.
        m_pszAppName = m_strAppName;
    }
    // The application object is a global and was not made with new, so Delete must leave it alone.
    m_bAutoDelete = FALSE;
    m_hThread = ::GetCurrentThread();
    m_nThreadID = ::GetCurrentThreadId();
    // Registering in the constructor lets AfxWinMain find the object before anything is
    // initialised. The object must be constructed on the main thread, because the thread state and
    // ID are taken from the caller.
    AfxGetModuleState()->m_pCurrentWinApp = this;
    AfxGetModuleThreadState()->m_pCurrentWinThread = this;
}

CWinApp::~CWinApp()
{
    AFX_MODULE_STATE* pState = AfxGetModuleState();
    if (pState->m_pCurrentWinApp == this) {
        pState->m_pCurrentWinApp = NULL;
        // The name points into a string of this object and would dangle after its destruction.
        pState->m_lpszCurrentAppName = NULL;
    }
}

// Needs the instance handle in the module state, so AfxWinInit calls it after storing that handle.
void CWinApp::SetCurrentHandles()
{
    AFX_MODULE_STATE* pState = AfxGetModuleState();
    m_hInstance = pState->m_hCurrentInstanceHandle;

    WCHAR szPath[MAX_PATH];
    DWORD n = ::GetModuleFileNameW(m_hInstance, szPath, MAX_PATH);
    // A path that is too long gives n == MAX_PATH; the index is then held to the last element, so
    // the write stays inside the array.
    szPath[n < MAX_PATH ? n : MAX_PATH - 1] = 0;
    LPWSTR pName = szPath;
    for (LPWSTR p = szPath; *p != 0; ++p) {
        if (*p == L'\\' || *p == L'/')
            pName = p + 1;
    }
    LPWSTR pDot = NULL;
    // Only the last dot after the last separator is cut: C:\Apps\tool.v2.exe leaves tool.v2, and a
    // dot in a folder name is not considered.
    for (LPWSTR p = pName; *p != 0; ++p) {
        if (*p == L'.')
            pDot = p;
    }
    if (pDot != NULL)
        *pDot = 0;
    m_strExeName = pName;
    m_pszExeName = m_strExeName;

    // A name given to the constructor takes precedence over both sources below.
    if (m_pszAppName == NULL) {
        // The application's title string (AFX_IDS_APP_TITLE), else the executable's name.
        CString strTitle;
        if (AfxFindStringResourceHandle(0xE000) != NULL && strTitle.LoadString(0xE000) && !strTitle.IsEmpty())
            m_strAppName = strTitle;
        else
            m_strAppName = m_strExeName;
        m_pszAppName = m_strAppName;
    }
    pState->m_lpszCurrentAppName = m_pszAppName;
}

// AfxWinMain calls this before InitInstance; FALSE skips the run and leaves the return code at -1.
BOOL CWinApp::InitApplication()
{
    return TRUE;
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::ExitInstance()
{
    return (int)m_msgCur.wParam;
}

void CWinApp::SetRegistryKey(LPCTSTR lpszRegistryKey)
{
    if (lpszRegistryKey == NULL)
        return;
    m_strRegistryKey = lpszRegistryKey;
    m_pszRegistryKey = m_strRegistryKey;
    // The profile name is copied now, so the application name must already be known; a later
    // change to it is not followed. A NULL key returns above and keeps the earlier settings.
    m_strProfileName = m_pszAppName != NULL ? m_pszAppName : L"";
    m_pszProfileName = m_strProfileName;
}

void CWinApp::SetRegistryKey(UINT nIDRegistryKey)
{
    CString strKey;
    if (strKey.LoadString(nIDRegistryKey))
        SetRegistryKey((LPCTSTR)strKey);
}

void CWinApp::LoadStdProfileSettings(UINT)
{
}

void CWinApp::OnHelp()
{
}

void CWinApp::OnHelpFinder()
{
}

void CWinApp::OnHelpIndex()
{
}

void CWinApp::OnContextHelp()
{
}

void AFXAPI AfxEnableControlContainer()
{
}

int CWinApp::Run()
{
    // An application without a main window (a dialog application whose dialog has closed) has nothing to run.
    if (m_pMainWnd == NULL)
        ::PostQuitMessage(0);
    // Posting WM_QUIT instead of returning keeps the normal way out, through the loop and
    // ExitInstance.
    return CWinThread::Run();
}

BOOL CWinApp::OnIdle(LONG lCount)
{
    return CWinThread::OnIdle(lCount);
}

int CWinApp::DoMessageBox(LPCTSTR lpszPrompt, UINT nType, UINT)
{
    CWnd* pOwner = CWnd::GetSafeOwner(NULL, NULL);
    HWND hWndOwner = pOwner->GetSafeHwnd();
    // Without an owner from the class layer, the thread's active window is used so that the box
    // still blocks some window.
    if (hWndOwner == NULL)
        hWndOwner = ::GetActiveWindow();
    return ::MessageBoxW(hWndOwner, lpszPrompt, m_pszAppName != NULL ? m_pszAppName : L"", nType);
}

HICON CWinApp::LoadIcon(LPCTSTR lpszResourceName) const
{
    // The search is for the group resource, because that carries the name or ID; LoadIconW then
    // picks the fitting image from the group.
    return ::LoadIconW(AfxFindResourceHandle(lpszResourceName, (LPCWSTR)RT_GROUP_ICON), lpszResourceName);
}
HICON CWinApp::LoadIcon(UINT nIDResource) const { return LoadIcon(MAKEINTRESOURCEW(nIDResource)); }
// A NULL instance selects the predefined system icons.
HICON CWinApp::LoadStandardIcon(LPCTSTR lpszIconName) const { return ::LoadIconW(NULL, lpszIconName); }
HCURSOR CWinApp::LoadCursor(LPCTSTR lpszResourceName) const
{
    return ::LoadCursorW(AfxFindResourceHandle(lpszResourceName, (LPCWSTR)RT_GROUP_CURSOR), lpszResourceName);
}
HCURSOR CWinApp::LoadCursor(UINT nIDResource) const { return LoadCursor(MAKEINTRESOURCEW(nIDResource)); }
HCURSOR CWinApp::LoadStandardCursor(LPCTSTR lpszCursorName) const { return ::LoadCursorW(NULL, lpszCursorName); }

/////////////////////////////////////////////////////////////////////////////
// Globals

CWinApp* AFXAPI AfxGetApp()
{
    return AfxGetModuleState()->m_pCurrentWinApp;
}

CWinThread* AFXAPI AfxGetThread()
{
    return AfxGetModuleThreadState()->m_pCurrentWinThread;
}

CWnd* AFXAPI AfxGetMainWnd()
{
    CWinThread* pThread = AfxGetThread();
    return pThread != NULL ? pThread->GetMainWnd() : NULL;
}

LPCTSTR AFXAPI AfxGetAppName()
{
    LPCTSTR lpsz = AfxGetModuleState()->m_lpszCurrentAppName;
    return lpsz != NULL ? lpsz : L"";
}

// Works without an application object too, as during construction or destruction of globals; the
// box then belongs to the active window.
int AFXAPI AfxMessageBox(LPCTSTR lpszText, UINT nType, UINT nIDHelp)
{
    CWinApp* pApp = AfxGetApp();
    if (pApp != NULL)
        return pApp->DoMessageBox(lpszText, nType, nIDHelp);
    return ::MessageBoxW(::GetActiveWindow(), lpszText, AfxGetAppName(), nType);
}

int AFXAPI AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp)
{
    CString str;
    str.LoadString(nIDPrompt);
    // A help ID of -1 stands for none given, and the prompt's string ID takes its place.
    return AfxMessageBox(str, nType, nIDHelp == (UINT)-1 ? nIDPrompt : nIDHelp);
}

BOOL AFXAPI AfxWinInit(HINSTANCE hInstance, HINSTANCE, LPTSTR lpCmdLine, int nCmdShow)
{
    AFX_MODULE_STATE* pState = AfxGetModuleState();
    if (hInstance == NULL)
        hInstance = ::GetModuleHandleW(NULL);
    // Both handles must be stored before SetCurrentHandles, which reads the instance for the
    // executable's path and may load the title string.
    pState->m_hCurrentInstanceHandle = hInstance;
    pState->m_hCurrentResourceHandle = hInstance;
    AfxInitCommonControls();

    CWinApp* pApp = AfxGetApp();
    if (pApp != NULL) {
        pApp->m_lpCmdLine = lpCmdLine;
        pApp->m_nCmdShow = nCmdShow;
        pApp->SetCurrentHandles();
    }
    return TRUE;
}

void AFXAPI AfxWinTerm()
{
    AfxDeleteTempMaps();
    _AFX_THREAD_STATE* pState = AfxGetThreadState();
    if (pState->m_hHookOldCbtFilter != NULL) {
        ::UnhookWindowsHookEx(pState->m_hHookOldCbtFilter);
        pState->m_hHookOldCbtFilter = NULL;
    }
}

int AFXAPI AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPTSTR lpCmdLine, int nCmdShow)
{
    int nReturnCode = -1;
    CWinThread* pThread = AfxGetThread();
    CWinApp* pApp = AfxGetApp();

    // The order of the tests matters: AfxWinInit fills in handles and names before InitApplication
    // can use them. If any test fails, -1 is returned.
    if (AfxWinInit(hInstance, hPrevInstance, lpCmdLine, nCmdShow) && pThread != NULL &&
        (pApp == NULL || pApp->InitApplication())) {
        if (!pThread->InitInstance()) {
            if (pThread->m_pMainWnd != NULL && pThread->m_pMainWnd->m_hWnd != NULL)
                pThread->m_pMainWnd->DestroyWindow();
            nReturnCode = pThread->ExitInstance();
        } else {
            nReturnCode = pThread->Run();
        }
    }
    // Reached on every path above, so the hook and the temporary objects are released even if
    // initialisation failed.
    AfxWinTerm();
    return nReturnCode;
}
