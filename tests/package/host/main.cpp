// Uses the installed package as a host application would: the class layer,
// the library's umbrella header, and a dialog of its own bound to the
// skinned classes (the README's example).
#include <afxwin.h>
#include <Vlm.h>

#include <cstdio>

#include "resource.h"

class CSettingsDlg : public VellumDialog
{
public:
    // The template number passed here is the one SkinnedDialogComesUp hands to Create, so both
    // must name IDD_SETTINGS.
    CSettingsDlg(CWnd* pParent = NULL) : VellumDialog(IDD_SETTINGS, pParent) {}

    VellumButton m_ok;
    VellumCheckBox m_autoSave;
    VellumStatic m_hint;
    VellumGroupBox m_group;

protected:
    virtual void DoDataExchange(CDataExchange* pDX)
    {
        VellumDialog::DoDataExchange(pDX);
        // Subclasses the control's window onto the member during the first exchange; the members
        // have no window handle before that.
        DDX_Control(pDX, IDOK, m_ok);
        DDX_Control(pDX, IDC_AUTOSAVE, m_autoSave);
        DDX_Control(pDX, IDC_HINT, m_hint);
        DDX_Control(pDX, IDC_GROUP, m_group);
    }
};

static bool SkinnedDialogComesUp()
{
    CSettingsDlg dlg;
    if (!dlg.Create(IDD_SETTINGS))
        return false;
    dlg.ShowWindow(SW_SHOW);
    dlg.UpdateWindow();
    // FromHandlePermanent never makes a temporary wrapper, so equality shows that the handle
    // belongs to this very member. It must be read before DestroyWindow, which detaches the
    // handles.
    bool bound = CWnd::FromHandlePermanent(dlg.m_ok.m_hWnd) == &dlg.m_ok
                 && CWnd::FromHandlePermanent(dlg.m_autoSave.m_hWnd) == &dlg.m_autoSave
                 && CWnd::FromHandlePermanent(dlg.m_hint.m_hWnd) == &dlg.m_hint
                 && CWnd::FromHandlePermanent(dlg.m_group.m_hWnd) == &dlg.m_group;
    dlg.DestroyWindow();
    return bound;
}

int main()
{
    // A console main has no MFC entry point to start the framework, so this must precede the other
    // MFC calls.
    if (!AfxWinInit(::GetModuleHandleW(NULL), NULL, ::GetCommandLineW(), SW_SHOW))
        return 1;
    CString text;
    text.Format(L"%s %d", L"package", 42);
    BOOL luna = VellumAPI::EnableLuna(false);
    bool dialog = SkinnedDialogComesUp();
    std::printf("%ls luna=%d dialog=%d\n", (LPCTSTR)text, luna, dialog);
    // Exit code 1 means the framework did not start, 2 that a later check failed.
    return text == L"package 42" && luna && dialog ? 0 : 2;
}
