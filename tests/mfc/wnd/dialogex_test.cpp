// CDialogEx and the start-up objects of generated programs: the background
// colour reaches the client area and the static controls; without one the
// dialog looks like a CDialog; the visual and shell managers are harmless.
#include <gtest/gtest.h>

#include <afxcontrolbars.h>
#include <afxdialogex.h>

#include "VlmTest.h"

namespace {

const UINT IDD_EX = 101;

class CExDlg : public CDialogEx
{
public:
    CExDlg() : CDialogEx(IDD_EX) {}
};

vlmtest::Image ShownClient(CDialogEx& dlg)
{
    dlg.SetWindowPos(&CWnd::wndTop, 40, 40, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
    dlg.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    vlmtest::PumpFor(100);
    return vlmtest::GrabClient(dlg.m_hWnd);
}

}  // namespace

TEST(DialogEx, BackgroundColourOfClientAndStatics)
{
    const COLORREF green = RGB(20, 160, 60);
    CExDlg dlg;
    ASSERT_TRUE(dlg.Create(IDD_EX));
    EXPECT_TRUE(dlg.IsKindOf(RUNTIME_CLASS(CDialog)));
    CWnd* pLabel = dlg.GetWindow(GW_CHILD);
    ASSERT_TRUE(pLabel != NULL);

    vlmtest::Image plain = ShownClient(dlg);
    CRect all(0, 0, plain.Width(), plain.Height());
    EXPECT_EQ(plain.Count(all, green), 0);
    EXPECT_GT(plain.Count(all, ::GetSysColor(COLOR_BTNFACE)), all.Width() * all.Height() / 2);

    dlg.SetBackgroundColor(green);
    vlmtest::Image coloured = ShownClient(dlg);
    CRect label;
    pLabel->GetWindowRect(&label);
    dlg.ScreenToClient(&label);
    EXPECT_TRUE(coloured.IsUniform(CRect(0, label.bottom, all.right, all.bottom), green));
    // Behind the label's text too: the colour reaches it through WM_CTLCOLORSTATIC.
    EXPECT_GT(coloured.Count(label, green), label.Width() * label.Height() / 2);
    EXPECT_EQ(coloured.Count(label, ::GetSysColor(COLOR_BTNFACE)), 0);

    // One brush, replaced by the next colour: no GDI objects pile up.
    vlmtest::GdiLeakProbe probe;
    for (int i = 0; i < 50; ++i)
        dlg.SetBackgroundColor(RGB(i, 100, 100), FALSE);
    EXPECT_LE(probe.Growth(), 2);
    dlg.DestroyWindow();
}

TEST(DialogEx, StartUpObjectsOfGeneratedPrograms)
{
    CShellManager* pShellManager = new CShellManager;
    CMFCVisualManager::SetDefaultManager(RUNTIME_CLASS(CMFCVisualManagerWindows));
    CMFCVisualManager* pManager = CMFCVisualManager::GetInstance();
    ASSERT_TRUE(pManager != NULL);
    EXPECT_TRUE(pManager->IsKindOf(RUNTIME_CLASS(CMFCVisualManagerWindows)));
    // A class that is no visual manager gives the default one.
    CMFCVisualManager::SetDefaultManager(RUNTIME_CLASS(CObject));
    EXPECT_EQ(CMFCVisualManager::GetInstance()->GetRuntimeClass(), RUNTIME_CLASS(CMFCVisualManager));
    delete pShellManager;

    AfxEnableControlContainer();
    // The test program has no application object of its own: this one stands for it.
    ASSERT_EQ(AfxGetApp(), nullptr);
    {
        CWinApp app(L"Ex");
        ASSERT_EQ(AfxGetApp(), &app);
        app.m_dwRestartManagerSupportFlags = AFX_RESTART_MANAGER_SUPPORT_RESTART;
        app.SetRegistryKey(L"Local AppWizard-Generated Applications");
        EXPECT_STREQ(app.m_pszRegistryKey, L"Local AppWizard-Generated Applications");
        EXPECT_STREQ(app.m_pszProfileName, L"Ex");
        app.LoadStdProfileSettings();
        app.OnHelp();
    }
    EXPECT_EQ(AfxGetApp(), nullptr);
}
