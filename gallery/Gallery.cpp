#include "Gallery.h"

#include <algorithm>
#include "GallerySections.h"

#include <shellapi.h>

// ---- section registry

static GallerySection* s_firstSection = NULL;

GallerySection::GallerySection(const wchar_t* name_, int order_, CSize size_, GalleryAddFn add_)
    : name(name_), order(order_), size(size_), add(add_), next(NULL)
{
    GallerySection** link = &s_firstSection;
    while (*link && (*link)->order <= order)
        link = &(*link)->next;
    next = *link;
    *link = this;
}

GallerySection* GallerySection::First()
{
    return s_firstSection;
}

// ---- the dialog

BEGIN_MESSAGE_MAP(CGalleryDlg, CDialog)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CGalleryDlg::CGalleryDlg(CWnd* pParent)
    : CDialog(IDD_GALLERY, pParent)
{
}

CGalleryDlg::~CGalleryDlg()
{
}

BOOL CGalleryDlg::OnInitDialog()
{
    CDialog::OnInitDialog();

    const int margin = 8;
    const int maxWidth = 1240;

    // The platform's own controls of the template stay in the top-left corner
    // for comparison; the sections follow below them, row by row.
    CRect platform(0, 0, 0, 0);
    if (CWnd* pGroup = GetDlgItem(IDC_PLATFORM_GROUP)) {
        pGroup->GetWindowRect(&platform);
        ScreenToClient(&platform);
    }
    int x = margin, y = platform.bottom + margin, rowHeight = 0, width = platform.right + margin;
    for (GallerySection* s = GallerySection::First(); s; s = s->next) {
        if (x > margin && x + s->size.cx > maxWidth) {
            x = margin;
            y += rowHeight + margin;
            rowHeight = 0;
        }
        CRect area(CPoint(x, y), s->size);
        s->add(this, area, m_owned);
        x += s->size.cx + margin;
        rowHeight = std::max(rowHeight, (int)s->size.cy);
        width = std::max(width, x);
    }
    int height = y + rowHeight + margin;

    // Grow the dialog to hold every section.
    CRect client, window;
    GetClientRect(&client);
    GetWindowRect(&window);
    int cx = window.Width() - client.Width() + std::max(width, (int)client.Width());
    int cy = window.Height() - client.Height() + std::max(height, (int)client.Height());
    SetWindowPos(NULL, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return TRUE;
}

void CGalleryDlg::OnDestroy()
{
    for (INT_PTR i = m_owned.GetSize() - 1; i >= 0; --i) {
        CWnd* pWnd = static_cast<CWnd*>(m_owned[i]);
        if (pWnd->GetSafeHwnd())
            pWnd->DestroyWindow();
        delete m_owned[i];
    }
    m_owned.RemoveAll();
    CDialog::OnDestroy();
}

// ---- the application

CGalleryApp theApp;

static void PumpFor(DWORD milliseconds)
{
    DWORD start = ::GetTickCount();
    while (::GetTickCount() - start < milliseconds) {
        ::MsgWaitForMultipleObjects(0, NULL, FALSE, 10, QS_ALLINPUT);
        MSG msg;
        while (::PeekMessageW(&msg, NULL, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
    }
}

BOOL CGalleryApp::InitInstance()
{
    CWinApp::InitInstance();

    int argc = 0;
    LPWSTR* argv = ::CommandLineToArgvW(::GetCommandLineW(), &argc);
    CString snapshot, skinSheet;
    for (int i = 1; argv && i + 1 < argc; ++i) {
        CString arg = argv[i];
        if (arg == L"--snapshot")
            snapshot = argv[++i];
        else if (arg == L"--skin-sheet")
            skinSheet = argv[++i];
    }
    if (argv)
        ::LocalFree(argv);

    int rc = 0;
    if (!skinSheet.IsEmpty() && !SaveSkinSheetPng(skinSheet))
        rc = 1;

    if (!snapshot.IsEmpty()) {
        CGalleryDlg dlg;
        if (dlg.Create(IDD_GALLERY)) {
            dlg.SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
            dlg.SetForegroundWindow();
            PumpFor(600);
            if (!SaveWindowPng(&dlg, snapshot))
                rc = 1;
            dlg.DestroyWindow();
        } else {
            rc = 1;
        }
    } else if (skinSheet.IsEmpty()) {
        CGalleryDlg dlg;
        m_pMainWnd = &dlg;
        dlg.DoModal();
        m_pMainWnd = NULL;
    }
    m_exitCode = rc;
    return FALSE;  // no message loop: AfxWinMain calls ExitInstance and ends
}

int CGalleryApp::ExitInstance()
{
    CWinApp::ExitInstance();
    return m_exitCode;
}
