/*
 * Drives the running application from a second thread and turns what it sees into an exit code.
 * StartSelfTest has to run before the modal dialog, since the driver finds that dialog by its
 * caption and then works it with messages, pixel reads and text reads. Each step goes through
 * Check, which both threads use and which feeds the shared failure count and log. The driver's
 * last act is to press OK, which ends the dialog and lets the main thread reach FinishSelfTest,
 * where it waits for the driver and closes the log.
 */
#include "pch.h"
#include "Resource.h"
#include "SelfTest.h"

#include <stdio.h>

namespace {

// Owned by this code, since auto-delete is off: FinishSelfTest deletes it after the wait. Null
// when no driver was started.
CWinThread* g_pDriver = nullptr;
volatile LONG g_failures = 0;
FILE* g_log = nullptr;

void Check(bool ok, const char* what)
{
    if (!ok)
        InterlockedIncrement(&g_failures);
    // A log that could not be opened does not hide failures, as they are counted first. The flush
    // keeps finished lines if the process ends abruptly.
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
        // The window exists before it is shown, so finding it is not enough.
        if (h != NULL && ::IsWindowVisible(h))
            return h;
        ::Sleep(50);
    }
    return NULL;
}

// Gives up after 100 tries of 50 ms; a hidden dialog with the caption still counts as present.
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
    // The size includes the terminator, so at most 127 characters come back.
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

// With WIZARD_SHOTS set, the window as the screen shows it goes to NAME.bmp.
void SaveShot(HWND hWnd, LPCWSTR name)
{
    if (_wgetenv(L"WIZARD_SHOTS") == nullptr)
        return;
    RECT rc;
    ::GetWindowRect(hWnd, &rc);
    int w = rc.right - rc.left, h = rc.bottom - rc.top;
    HDC hScreen = ::GetDC(NULL);
    HDC hMem = ::CreateCompatibleDC(hScreen);
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
    bi.bmiHeader.biWidth = w;
    // A positive height means bottom-up rows, the order a BMP file stores, so the pixels can be
    // written out unchanged.
    bi.bmiHeader.biHeight = h;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 24;
    void* pBits = nullptr;
    HBITMAP hBmp = ::CreateDIBSection(hScreen, &bi, DIB_RGB_COLORS, &pBits, NULL, 0);
    if (hMem != NULL && hBmp != NULL) {
        HGDIOBJ hOld = ::SelectObject(hMem, hBmp);
        ::BitBlt(hMem, 0, 0, w, h, hScreen, rc.left, rc.top, SRCCOPY);
        ::SelectObject(hMem, hOld);
        // Rows are padded to four bytes: a width of 101 takes 303 bytes, rounded up to 304.
        DWORD cbImage = (DWORD)(((w * 3 + 3) & ~3) * h);
        BITMAPFILEHEADER bf = {};
        bf.bfType = 0x4D42;
        // 24-bit images have no colour table, so the pixels follow the two headers directly.
        bf.bfOffBits = sizeof(bf) + sizeof(bi.bmiHeader);
        bf.bfSize = bf.bfOffBits + cbImage;
        CString file;
#ifdef WIZARD_SKINNED
        file.Format(L"%s_skinned.bmp", name);
#else
        file.Format(L"%s_plain.bmp", name);
#endif
        FILE* f = _wfopen(file, L"wb");
        if (f != nullptr) {
            fwrite(&bf, sizeof(bf), 1, f);
            fwrite(&bi.bmiHeader, sizeof(bi.bmiHeader), 1, f);
            fwrite(pBits, cbImage, 1, f);
            fclose(f);
        }
    }
    if (hBmp != NULL)
        ::DeleteObject(hBmp);
    if (hMem != NULL)
        ::DeleteDC(hMem);
    ::ReleaseDC(NULL, hScreen);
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
    // The box is taken as 16 pixels high and vertically centred; the sample lies 3 pixels inside
    // it. A client height of 24 gives the point (5, 7).
    Check(ClientPixel(hCheck, 2 + 3, (rc.bottom - 16) / 2 + 3) == RGB(235, 238, 240), "skinned check box");
#endif

    Check(::SendMessageW(hMain, WM_QUERYDRAGICON, 0, 0) != 0, "the drag icon is the application's icon");

    // Count on two threads under one mutex.
    ::PostMessageW(hMain, WM_COMMAND, MAKEWPARAM(IDC_COUNT, BN_CLICKED), (LPARAM)::GetDlgItem(hMain, IDC_COUNT));
    // With two threads the first completion can show a smaller count, so the text is polled until
    // it reaches 1000.
    bool counted = false;
    for (int i = 0; i < 100 && !counted; i++) {
        counted = ItemText(hMain, IDC_RESULT) == L"Counted 1000";
        if (!counted)
            ::Sleep(50);
    }
    Check(counted, "the worker threads counted to 1000");
    ::Sleep(200);
    SaveShot(hMain, L"wizard");

    // The About box from the system menu.
    ::PostMessageW(hMain, WM_SYSCOMMAND, IDM_ABOUTBOX, 0);
    // The command was posted because a sent one would not return until the modal box closed, and
    // this thread is what closes it.
    HWND hAbout = WaitForDialog(L"About Wizard");
    Check(hAbout != NULL, "the About box opens");
    if (hAbout != NULL) {
        Check(ItemText(hAbout, IDC_COPYRIGHT) == L"Copyright \u00A9 2026", "text of the UTF-16 script");
        ::Sleep(300);
        SaveShot(hAbout, L"about");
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
    // Starts suspended so that auto-delete is off before the thread can run; otherwise a finished
    // thread would delete the object that FinishSelfTest still uses.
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
    // A driver that outlasts the 20 second wait counts as a failure too, so it also gives 3.
    return g_failures == 0 ? 0 : 3;
}
