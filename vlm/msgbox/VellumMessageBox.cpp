#include "msgbox/VellumMessageBox.h"

#include "core/SkinBitmaps.h"
#include "msgbox/MessageBoxDialog.h"

#include <vector>

namespace {

// Disables every enabled top-level window of the thread and keeps them, to
// enable them again when the box is gone (MB_TASKMODAL without an owner).
BOOL CALLBACK DisableThreadWindowProc(HWND hWnd, LPARAM lParam)
{
    if (::IsWindowEnabled(hWnd)) {
        ::EnableWindow(hWnd, FALSE);
        reinterpret_cast<std::vector<HWND>*>(lParam)->push_back(hWnd);
    }
    return TRUE;
}

}  // namespace

int VellumMessageBox(const CString& text, const CString& caption, UINT type, CWnd* parent)
{
    std::vector<HWND> disabled;
    HWND hActive = ::GetActiveWindow();
    const bool taskModal = (type & MB_TASKMODAL) != 0 && (parent == NULL || parent->GetSafeHwnd() == NULL);
    if (taskModal)
        ::EnumThreadWindows(::GetCurrentThreadId(), DisableThreadWindowProc, (LPARAM)&disabled);

    // The box's template, captions and bitmaps live in this library; the
    // dialog hands the caller's module back once they are loaded.
    HINSTANCE hCallerResources = AfxGetResourceHandle();
    SetSavedResourceHandle(hCallerResources);
    AfxSetResourceHandle(GetLibraryModuleHandle());

    int result;
    {
        MessageBoxDialog dialog(text, caption, type, parent);
        result = (int)dialog.DoModal();
        AfxSetResourceHandle(hCallerResources);
    }

    if (taskModal) {
        for (size_t i = 0; i < disabled.size(); ++i) {
            if (::IsWindow(disabled[i]))
                ::EnableWindow(disabled[i], TRUE);
        }
        // The box could hand the activation to none of them while they were
        // disabled: it goes back to the window that had it.
        if (hActive != NULL && ::IsWindow(hActive) && ::GetActiveWindow() != hActive)
            ::SetActiveWindow(hActive);
    }
    return result;
}

int VellumMessageBox(UINT textId, const CString& caption, UINT type, CWnd* parent)
{
    CString text;
    text.LoadString(textId);
    return VellumMessageBox(text, caption, type, parent);
}

int VellumMessageBox(const CString& text, const CString& caption, UINT type)
{
    return VellumMessageBox(text, caption, type, NULL);
}

int VellumMessageBox(UINT textId, const CString& caption, UINT type)
{
    return VellumMessageBox(textId, caption, type, NULL);
}
