// The skinned message box in the gallery: a picture of a three-button box
// with an icon, and a tour of the six button sets. The button captions come
// in the language of the thread (the library's resource loader picks it), so
// a run under LC_ALL=ja_JP.UTF-8 shows the Japanese box.
#include "Gallery.h"

#include <msgbox/VellumMessageBox.h>

namespace {

// Control 13001 is the message text of the box's template.
const int MESSAGE_TEXT_ID = 13001;

struct BoxShot {
    CString path;
    int ticksVisible;
    int ticksWaiting;
    bool saved;
};
BoxShot* s_shot = NULL;

BOOL CALLBACK FindBoxProc(HWND hwnd, LPARAM param)
{
    if (::IsWindowVisible(hwnd) && ::GetDlgItem(hwnd, MESSAGE_TEXT_ID) != NULL) {
        *reinterpret_cast<HWND*>(param) = hwnd;
        return FALSE;
    }
    return TRUE;
}

HWND FindBox()
{
    HWND box = NULL;
    ::EnumThreadWindows(::GetCurrentThreadId(), FindBoxProc, reinterpret_cast<LPARAM>(&box));
    return box;
}

void EndBox(HWND box, int result)
{
    if (CDialog* pDialog = dynamic_cast<CDialog*>(CWnd::FromHandlePermanent(box)))
        pDialog->EndDialog(result);
}

// Runs inside the box's modal loop: once the box has been up for a few
// ticks (painted), its window is saved and the box closed.
void CALLBACK ShotTick(HWND, UINT, UINT_PTR, DWORD)
{
    if (s_shot == NULL)
        return;
    HWND box = FindBox();
    if (box == NULL) {
        ++s_shot->ticksWaiting;
        return;
    }
    CWnd* pBox = CWnd::FromHandle(box);
    if (++s_shot->ticksVisible < 3)
        return;
    s_shot->saved = SaveWindowPng(pBox, s_shot->path);
    s_shot = NULL;
    EndBox(box, IDCANCEL);
}

bool IsJapaneseUI()
{
    return PRIMARYLANGID(::GetUserDefaultUILanguage()) == LANG_JAPANESE;
}

}  // namespace

bool SaveMessageBoxSnapshot(const CString& path)
{
    CString text, caption;
    if (IsJapaneseUI()) {
        text = L"終了する前に \"Gallery.vlm\" への変更を保存しますか?\n"
               L"保存しない場合、変更は失われます。";
        caption = L"Vlm ギャラリー";
    } else {
        text = L"Do you want to save the changes to \"Gallery.vlm\" before closing?\n"
               L"Your changes are lost if you don't save them.";
        caption = L"Vlm gallery";
    }

    BoxShot shot;
    shot.path = path;
    shot.ticksVisible = 0;
    shot.ticksWaiting = 0;
    shot.saved = false;
    s_shot = &shot;
    // The box belongs to a host window that has the foreground, as in an
    // application: it comes up active, with the active frame.
    CWnd host;
    host.CreateEx(0, AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW), (HBRUSH)(COLOR_WINDOW + 1)),
                  L"Host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 640, 400), NULL, 0);
    host.SetForegroundWindow();
    UINT_PTR timer = ::SetTimer(NULL, 0, 150, ShotTick);
    VellumMessageBox(text, caption, MB_YESNOCANCEL | MB_ICONQUESTION, host.GetSafeHwnd() ? &host : NULL);
    ::KillTimer(NULL, timer);
    s_shot = NULL;
    if (host.GetSafeHwnd())
        host.DestroyWindow();
    return shot.saved;
}

void ShowMessageBoxSets()
{
    struct Sample {
        UINT type;
        const wchar_t* text;
    };
    const Sample samples[] = {
        {MB_OK | MB_ICONASTERISK, L"The gallery shows every skinned control.\n(MB_OK)"},
        {MB_OKCANCEL | MB_ICONQUESTION, L"Open the next box?\n(MB_OKCANCEL)"},
        {MB_ABORTRETRYIGNORE | MB_ICONHAND, L"The device is not ready.\n(MB_ABORTRETRYIGNORE)"},
        {MB_YESNOCANCEL | MB_ICONEXCLAMATION | MB_DEFBUTTON3, L"Save the changes?\n(MB_YESNOCANCEL, MB_DEFBUTTON3)"},
        {MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, L"Show the last two sets?\n(MB_YESNO, MB_DEFBUTTON2)"},
        {MB_RETRYCANCEL | MB_ICONHAND, L"The file is in use.\n(MB_RETRYCANCEL)"},
    };
    for (const Sample& sample : samples)
        VellumMessageBox(sample.text, L"", sample.type);
}
