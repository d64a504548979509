#include "pch.h"
#include "Resource.h"
#include "SelfTest.h"

#include <stdio.h>

namespace {

CWinThread* g_pDriver = nullptr;
volatile LONG g_failures = 0;
FILE* g_log = nullptr;

void Check(bool ok, const char* what)
{
    if (!ok)
        InterlockedIncrement(&g_failures);
    if (g_log != nullptr) {
        fprintf(g_log, "%s %s\n", ok ? "ok  " : "FAIL", what);
        fflush(g_log);
    }
}

// The visible dialog of that caption, waiting up to five seconds.
HWND WaitForDialog(LPCWSTR caption)
{
    for (int i = 0; i < 100; i++) {
        HWND h = ::FindWindowW(L"#32770", caption);
        if (h != NULL && ::IsWindowVisible(h))
            return h;
        ::Sleep(50);
    }
    return NULL;
}

bool WaitUntilGone(LPCWSTR caption)
{
    for (int i = 0; i < 100; i++) {
        if (::FindWindowW(L"#32770", caption) == NULL)
            return true;
        ::Sleep(50);
    }
    return false;
}

CString ItemText(HWND hDlg, int nID)
{
    WCHAR sz[128] = L"";
    ::SendDlgItemMessageW(hDlg, nID, WM_GETTEXT, 128, (LPARAM)sz);
    return CString(sz);
}

COLORREF ClientPixel(HWND hWnd, int x, int y)
{
    HDC hdc = ::GetDC(hWnd);
    COLORREF c = ::GetPixel(hdc, x, y);
    ::ReleaseDC(hWnd, hdc);
    return c;
}

UINT AFX_CDECL Drive(LPVOID)
{
    HWND hMain = WaitForDialog(L"Wizard");
    Check(hMain != NULL, "the main dialog shows");
    if (hMain == NULL) {
        // Nothing to close: the program cannot end by itself.
        FinishSelfTest();
        ::ExitProcess(4);
    }
    ::Sleep(300);

    // The background of the client area: the platform's dialog colour, or
    // the skin's grey once ported.
#ifdef WIZARD_SKINNED
    const COLORREF background = RGB(215, 221, 224);
#else
    const COLORREF background = ::GetSysColor(COLOR_BTNFACE);
#endif
    Check(ClientPixel(hMain, 4, 4) == background, "client background");
#ifdef WIZARD_SKINNED
    // The check box shows the skin's box (its fill), bound by the one call.
    HWND hCheck = ::GetDlgItem(hMain, IDC_TWO_THREADS);
    RECT rc;
    ::GetClientRect(hCheck, &rc);
    Check(ClientPixel(hCheck, 2 + 3, (rc.bottom - 16) / 2 + 3) == RGB(235, 238, 240), "skinned check box");
#endif

    Check(::SendMessageW(hMain, WM_QUERYDRAGICON, 0, 0) != 0, "the drag icon is the application's icon");

    // Count on two threads under one mutex.
    ::PostMessageW(hMain, WM_COMMAND, MAKEWPARAM(IDC_COUNT, BN_CLICKED), (LPARAM)::GetDlgItem(hMain, IDC_COUNT));
    bool counted = false;
    for (int i = 0; i < 100 && !counted; i++) {
        counted = ItemText(hMain, IDC_RESULT) == L"Counted 1000";
        if (!counted)
            ::Sleep(50);
    }
    Check(counted, "the worker threads counted to 1000");

    // The About box from the system menu.
    ::PostMessageW(hMain, WM_SYSCOMMAND, IDM_ABOUTBOX, 0);
    HWND hAbout = WaitForDialog(L"About Wizard");
    Check(hAbout != NULL, "the About box opens");
    if (hAbout != NULL) {
        Check(ItemText(hAbout, IDC_COPYRIGHT) == L"Copyright \u00A9 2026", "text of the UTF-16 script");
        ::PostMessageW(hAbout, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), (LPARAM)::GetDlgItem(hAbout, IDOK));
        Check(WaitUntilGone(L"About Wizard"), "the About box closes");
    }

    CString mark;
    Check(mark.LoadString(IDS_RC2_MARK) && mark == L"from the rc2 file", "string of the included .rc2");

    ::PostMessageW(hMain, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), (LPARAM)::GetDlgItem(hMain, IDOK));
    return 0;
}

}  // namespace

void StartSelfTest()
{
    g_log = _wfopen(L"selftest.log", L"w");
    g_pDriver = AfxBeginThread(Drive, nullptr, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
    if (g_pDriver == nullptr) {
        Check(false, "the driver thread starts");
        return;
    }
    g_pDriver->m_bAutoDelete = FALSE;
    g_pDriver->ResumeThread();
}

int FinishSelfTest()
{
    if (g_pDriver != nullptr) {
        Check(::WaitForSingleObject(g_pDriver->m_hThread, 20000) == WAIT_OBJECT_0, "the driver ends");
        delete g_pDriver;
        g_pDriver = nullptr;
    }
    if (g_log != nullptr)
        fclose(g_log);
    return g_failures == 0 ? 0 : 3;
}
