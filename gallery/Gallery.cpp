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

static GallerySnapshot* s_firstSnapshot = NULL;

GallerySnapshot::GallerySnapshot(const wchar_t* suffix_, GallerySnapshotFn save_)
    : suffix(suffix_), save(save_), next(NULL)
{
    GallerySnapshot** link = &s_firstSnapshot;
    while (*link)
        link = &(*link)->next;
    *link = this;
}

GallerySnapshot* GallerySnapshot::First()
{
    return s_firstSnapshot;
}

// ---- message pumping

void PumpFor(DWORD milliseconds)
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

// ---- the dialog

BEGIN_MESSAGE_MAP(CGalleryDlg, VellumDialog)
    ON_WM_DESTROY()
    ON_WM_TIMER()
    ON_COMMAND(ID_FILE_EXIT, OnFileExit)
    ON_COMMAND(ID_VIEW_GRID, OnViewGrid)
    ON_COMMAND_RANGE(ID_VIEW_LARGE, ID_VIEW_LIST, OnViewMode)
    ON_COMMAND(ID_HELP_ABOUT, OnHelpAbout)
END_MESSAGE_MAP()

CGalleryDlg::CGalleryDlg(CWnd* pParent)
    : VellumDialog(IDD_GALLERY, pParent), m_menuShot(NULL), m_menuShotStep(0)
{
}

CGalleryDlg::~CGalleryDlg()
{
}

BOOL CGalleryDlg::OnInitDialog()
{
    VellumDialog::OnInitDialog();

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
    VellumDialog::OnDestroy();
}

void CGalleryDlg::OnFileExit()
{
    SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
}

void CGalleryDlg::OnViewGrid()
{
    if (CMenu* pMenu = GetMenu()) {
        UINT state = pMenu->GetMenuState(ID_VIEW_GRID, MF_BYCOMMAND);
        pMenu->CheckMenuItem(ID_VIEW_GRID, MF_BYCOMMAND | ((state & MF_CHECKED) ? MF_UNCHECKED : MF_CHECKED));
    }
}

void CGalleryDlg::OnViewMode(UINT nID)
{
    if (CMenu* pMenu = GetMenu())
        pMenu->CheckMenuRadioItem(ID_VIEW_LARGE, ID_VIEW_LIST, nID, MF_BYCOMMAND);
}

void CGalleryDlg::OnHelpAbout()
{
    SetWindowText(L"Vlm gallery & friends: a skinned dialog with a menu bar");
}

// The drop-down snapshot runs inside the menu's own modal loop, which
// dispatches this timer: first a key press selects an item of the open
// drop-down, then the screen is read and the menu closed.
#if _MFC_VER >= 0x0800
void CGalleryDlg::OnTimer(UINT_PTR nIDEvent)
#else
void CGalleryDlg::OnTimer(UINT nIDEvent)
#endif
{
    if (nIDEvent != MENU_SHOT_TIMER) {
        VellumDialog::OnTimer(nIDEvent);
        return;
    }
    if (m_menuShot == NULL) {
        KillTimer(MENU_SHOT_TIMER);
        return;
    }
    HWND hPopup = ::FindWindowW(L"#32768", NULL);
    if (m_menuShotStep++ == 0 && hPopup != NULL && ::IsWindowVisible(hPopup)) {
        // Down twice: past "Show grid" and the separator to "Large icons".
        ::PostMessageW(hPopup, WM_KEYDOWN, VK_DOWN, 0);
        ::PostMessageW(hPopup, WM_KEYDOWN, VK_DOWN, 0);
        return;
    }
    KillTimer(MENU_SHOT_TIMER);
    CRect area;
    GetWindowRect(&area);
    if (hPopup != NULL && ::IsWindowVisible(hPopup)) {
        CRect popup;
        ::GetWindowRect(hPopup, &popup);
        area.UnionRect(&area, &popup);
    }
    GrabScreenPicture(area, *m_menuShot);
    m_menuShot = NULL;
    ::EndMenu();
}

// Another top-level window beside the dialog, to take the activation.
static void CreateOtherWindow(CWnd& other, const CRect& window)
{
    CRect otherRect(window.right + 16, window.top, window.right + 16 + 240, window.top + 120);
    if (otherRect.right > ::GetSystemMetrics(SM_CXSCREEN))
        otherRect.OffsetRect(0, window.Height() + 16);
    other.CreateEx(0, AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW), (HBRUSH)(COLOR_WINDOW + 1)),
                   L"Another window", WS_OVERLAPPEDWINDOW | WS_VISIBLE, otherRect, NULL, 0);
    other.SetForegroundWindow();
    PumpFor(300);
}

// A window that became active while its process had no foreground window
// is told it is inactive (WM_NCACTIVATE FALSE) under Wine, and nothing
// corrects that when it becomes the foreground window. Passing the
// activation through another window gives the dialog the real sequence.
void CGalleryDlg::ActivateForSnapshot()
{
    CRect window;
    GetWindowRect(&window);
    {
        CWnd other;
        CreateOtherWindow(other, window);
        other.DestroyWindow();
    }
    SetForegroundWindow();
    PumpFor(300);
}

bool CGalleryDlg::SaveInactiveAndMenuSnapshot(const CString& path)
{
    CRect window;
    GetWindowRect(&window);

    // Another top-level window takes the activation: the frame turns grey.
    Picture pictures[2];
    {
        CWnd other;
        CreateOtherWindow(other, window);
        UpdateWindow();
        bool grabbed = GrabWindowPicture(this, pictures[0]);
        other.DestroyWindow();
        if (!grabbed)
            return false;
    }

    // Active again, with the drop-down of "View" opened by a click on it.
    SetForegroundWindow();
    PumpFor(300);
    CMenu* pMenu = GetMenu();
    CRect item;
    if (pMenu == NULL || !::GetMenuItemRect(m_hWnd, pMenu->GetSafeHmenu(), 1, &item))
        return false;
    CPoint click = item.CenterPoint();
    ::SetCursorPos(click.x, click.y);
    m_menuShot = &pictures[1];
    m_menuShotStep = 0;
    SetTimer(MENU_SHOT_TIMER, 400, NULL);
    // Returns when the menu closes (or at once if it could not open).
    SendMessage(WM_NCLBUTTONDOWN, HTMENU, MAKELPARAM(click.x, click.y));
    for (int i = 0; i < 20 && m_menuShot != NULL; ++i)
        PumpFor(100);
    KillTimer(MENU_SHOT_TIMER);
    m_menuShot = NULL;
    PumpFor(200);
    if (pictures[1].pixels.empty())
        return false;
    return SaveStackedPng(path, pictures, 2);
}

// ---- the application

CGalleryApp theApp;

BOOL CGalleryApp::InitInstance()
{
    CWinApp::InitInstance();

    int argc = 0;
    LPWSTR* argv = ::CommandLineToArgvW(::GetCommandLineW(), &argc);
    CString snapshot, inactiveSnapshot, skinSheet, msgboxSnapshot;
    bool msgboxSets = false;
    for (int i = 1; argv && i < argc; ++i)
        if (CString(argv[i]) == L"--msgbox-sets")
            msgboxSets = true;
    for (int i = 1; argv && i + 1 < argc; ++i) {
        CString arg = argv[i];
        if (arg == L"--snapshot")
            snapshot = argv[++i];
        else if (arg == L"--snapshot-inactive")
            inactiveSnapshot = argv[++i];
        else if (arg == L"--skin-sheet")
            skinSheet = argv[++i];
        else if (arg == L"--msgbox-snapshot")
            msgboxSnapshot = argv[++i];
    }
    if (argv)
        ::LocalFree(argv);
    // The second picture goes next to the first unless named: NAME-inactive.png;
    // the sections' own pictures always go next to it: NAME-suffix.png.
    CString stem = snapshot;
    if (stem.GetLength() > 4 && stem.Right(4).CompareNoCase(L".png") == 0)
        stem = stem.Left(stem.GetLength() - 4);
    if (!snapshot.IsEmpty() && inactiveSnapshot.IsEmpty())
        inactiveSnapshot = stem + L"-inactive.png";

    int rc = 0;
    if (!skinSheet.IsEmpty() && !SaveSkinSheetPng(skinSheet))
        rc = 1;
    if (!msgboxSnapshot.IsEmpty() && !SaveMessageBoxSnapshot(msgboxSnapshot))
        rc = 1;
    if (msgboxSets)
        ShowMessageBoxSets();

    if (!snapshot.IsEmpty()) {
        CGalleryDlg dlg;
        if (dlg.Create(IDD_GALLERY)) {
            dlg.SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
            dlg.ActivateForSnapshot();
            PumpFor(300);
            // From the screen, so that popups the sections open over the
            // dialog (a combo box's list) are in the picture.
            if (!SaveScreenPng(&dlg, snapshot))
                rc = 1;
            if (!dlg.SaveInactiveAndMenuSnapshot(inactiveSnapshot))
                rc = 1;
            for (GallerySnapshot* shot = GallerySnapshot::First(); shot; shot = shot->next) {
                if (!shot->save(&dlg, stem + L"-" + shot->suffix + L".png"))
                    rc = 1;
            }
            dlg.DestroyWindow();
        } else {
            rc = 1;
        }
    } else if (skinSheet.IsEmpty() && msgboxSnapshot.IsEmpty() && !msgboxSets) {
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
