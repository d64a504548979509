#include "msgbox/VellumMessageBox.h"

#include "core/SkinBitmaps.h"
#include "msgbox/MessageBoxDialog.h"

int VellumMessageBox(const CString& text, const CString& caption, UINT type, CWnd* parent)
{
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
