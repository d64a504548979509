#include "frames/AbstractDialog.h"

#include <afxpriv.h>
#include <string.h>

#include "core/DrawHelpers.h"
#include "core/PaintCycle.h"
#include "frames/CaptionFrame.h"
#include "menus/MenuHelpers.h"

namespace {

inline int Smaller(int a, int b) { return a < b ? a : b; }

// The icon of the caption: the small icon, else the big one (drawn at the
// small size).
HICON CaptionIconOf(HWND hWnd)
{
    HICON hIcon = (HICON)::SendMessageW(hWnd, WM_GETICON, ICON_SMALL, 0);
    if (hIcon == NULL)
        hIcon = (HICON)::SendMessageW(hWnd, WM_GETICON, ICON_BIG, 0);
    return hIcon;
}

// Whether the window, or one of its parents, is the desktop's program manager.
bool isDesktopWindow(HWND hWnd)
{
    for (HWND h = hWnd; h != NULL; h = ::GetParent(h)) {
        WCHAR buffer[16];
        buffer[0] = 0;
        if (::GetWindowTextW(h, buffer, 16) != 0 && wcsncmp(buffer, L"Program Manager", 16) == 0) {
            buffer[0] = 0;
            if (::GetClassNameW(h, buffer, 16) != 0 && wcsncmp(buffer, L"Progman", 7) == 0)
                return true;
        }
    }
    return false;
}

// Repaints a top-level window of another application that overlaps the
// dialog and lies above it in the Z order.
BOOL CALLBACK redrawOverlappingProc(HWND hWnd, LPARAM lParam)
{
    HWND hDialog = (HWND)lParam;
    if (hDialog == NULL)
        return FALSE;
    for (HWND h = hDialog; h != NULL; h = ::GetWindow(h, GW_HWNDNEXT)) {
        if (h == hWnd)
            return TRUE;
    }
    if (hWnd == NULL || isDesktopWindow(hWnd))
        return TRUE;
    LONG style = ::GetWindowLongW(hWnd, GWL_STYLE);
    if ((style & WS_CHILD) != 0 || (style & WS_VISIBLE) == 0)
        return TRUE;

    RECT windowRect, dialogRect, overlap;
    ::GetWindowRect(hWnd, &windowRect);
    ::GetWindowRect(hDialog, &dialogRect);
    if (::IntersectRect(&overlap, &windowRect, &dialogRect)) {
        ::ScreenToClient(hWnd, reinterpret_cast<POINT*>(&overlap.left));
        ::ScreenToClient(hWnd, reinterpret_cast<POINT*>(&overlap.right));
        ::RedrawWindow(hWnd, &overlap, NULL,
                       RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
    }
    return TRUE;
}

}  // namespace

BEGIN_MESSAGE_MAP(AbstractDialog, CDialog)
    ON_WM_CREATE()
    ON_WM_NCPAINT()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_NCACTIVATE()
    ON_WM_NCHITTEST()
    ON_WM_MEASUREITEM()
    ON_WM_DRAWITEM()
    ON_WM_MENUCHAR()
    ON_WM_HELPINFO()
    ON_MESSAGE(WM_KICKIDLE, OnKickIdle)
    ON_MESSAGE(WM_CHANGEUISTATE, OnChangeUIState)
    ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
END_MESSAGE_MAP()

AbstractDialog::AbstractDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : CDialog(nIDTemplate, pParentWnd),
      m_buttonCount(0), m_buttonWidth(0), m_painter(NULL), m_boxStyles(0), m_convertedMenu(NULL)
{
}

AbstractDialog::~AbstractDialog()
{
    m_captionFont.DeleteObject();
}

void AbstractDialog::SetPainter(AbstractDialogPainter* painter)
{
    m_painter = painter;
}

void AbstractDialog::DoDataExchange(CDataExchange*)
{
}

void AbstractDialog::PaintCallBack(void* pThis)
{
    if (pThis != NULL)
        static_cast<AbstractDialog*>(pThis)->OnNcPaint();
}

int AbstractDialog::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (Default() == -1)
        return -1;

    InitCaptionMetrics(*lpCreateStruct, m_captionFont, false, m_buttonWidth, m_buttonCount);
    // A minimize or maximize box removed later keeps its place, disabled.
    m_boxStyles = (DWORD)lpCreateStruct->style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
    m_capPaint.Install(this, &AbstractDialog::PaintCallBack);
    if (lpCreateStruct->style & (WS_VSCROLL | WS_HSCROLL))
        m_scrollBarHook.HookWindow(this);
    return 0;
}

BOOL AbstractDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    CenterWindowInMonitor();
    refreshDialogMenu();
    return TRUE;
}

void AbstractDialog::CenterWindowInMonitor()
{
    // A child dialog (a page or panel embedded in another window) stays
    // where its parent puts it.
    PlaceInWorkArea(*this, false);
}

LRESULT AbstractDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_ACTIVATEAPP && !wParam)
        ::EnumThreadWindows((DWORD)lParam, redrawOverlappingProc, (LPARAM)GetSafeHwnd());
    // A menu set with SetMenu (the frame is recalculated for it, as after
    // DrawMenuBar) is converted before the platform measures its bar.
    if (message == WM_NCCALCSIZE)
        refreshDialogMenu();
    LRESULT result = CDialog::WindowProc(message, wParam, lParam);
    // Items the host inserted or changed, also in its own handler of these,
    // are converted before the platform measures the menu it opens.
    if ((message == WM_INITMENU || message == WM_INITMENUPOPUP) && ::IsWindow(m_hWnd))
        refreshDialogMenu();
    return result;
}

// ---- geometry

void AbstractDialog::getCaptionRect(RECT& rect)
{
    GetCaptionBarRect(m_hWnd, rect);
    const bool tool = IsToolWindow((DWORD)::GetWindowLongW(m_hWnd, GWL_EXSTYLE));
    if (!tool && CaptionIconOf(m_hWnd) != NULL) {
        int s = Smaller(::GetSystemMetrics(SM_CXSIZE), ::GetSystemMetrics(SM_CYSIZE));
        rect.left += s + 6;
    } else {
        rect.left += 3;
    }
}

void AbstractDialog::getIconRect(RECT& rect)
{
    RECT caption;
    getCaptionRect(caption);
    int b = ::GetSystemMetrics(SM_CYSIZE);
    int s = Smaller(::GetSystemMetrics(SM_CXSIZE), b);
    int d = (b - s) / 2;
    rect.left = 6;
    rect.top = caption.top + d + 1;
    rect.right = s + 4;
    rect.bottom = caption.top + d + s - 1;
}

void AbstractDialog::drawSystemButtons(CDC& dc, const RECT& captionRect)
{
    DrawCaptionButtons(dc, m_hWnd, captionRect, m_boxStyles, *m_painter, m_capPaint, true);
}

// ---- painting

void AbstractDialog::OnNcPaint()
{
    if (m_painter == NULL || GetSafeHwnd() == NULL || !::IsWindow(m_hWnd))
        return;

    CWindowDC dc(this);
    CRect window;
    GetWindowRect(&window);
    CRect client = ClientRectInWindow(m_hWnd);
    CRect bounds(0, 0, window.Width(), window.Height());

    // The whole window is drawn off-screen; the client area is left alone,
    // and so are the scroll bars, which are the scroll bar hook's to paint.
    dc.ExcludeClipRect(&client);
    CRect vertical, horizontal;
    scrollBarScreenRects(m_hWnd, vertical, horizontal);
    if (!vertical.IsRectEmpty() && !horizontal.IsRectEmpty())
        dc.ExcludeClipRect(vertical.left - window.left, horizontal.top - window.top, vertical.right - window.left,
                           horizontal.bottom - window.top);
    vertical.OffsetRect(-window.left, -window.top);
    horizontal.OffsetRect(-window.left, -window.top);
    dc.ExcludeClipRect(&vertical);
    dc.ExcludeClipRect(&horizontal);
    MemberPaint<AbstractDialog> picture(*this, &AbstractDialog::drawNonClient);
    DrawBuffered(dc, bounds, &picture);
}

void AbstractDialog::drawNonClient(CDC& mem, const CRect& bounds)
{
    bool active = m_capPaint.IsActive();

    CRect caption;
    getCaptionRect(caption);
    m_painter->DrawNonClient(mem, bounds, active);
    // Without a caption: the frame and the menu bar only.
    const bool captioned = HasCaption((DWORD)::GetWindowLongW(m_hWnd, GWL_STYLE));
    if (captioned)
        m_painter->DrawTitleBar(mem, caption, active);
    drawMenuBar(mem);
    if (captioned) {
        HICON hIcon = IsToolWindow((DWORD)::GetWindowLongW(m_hWnd, GWL_EXSTYLE)) ? NULL : CaptionIconOf(m_hWnd);
        if (hIcon != NULL) {
            CRect icon;
            getIconRect(icon);
            ::DrawIconEx(mem.GetSafeHdc(), icon.left, icon.top, hIcon, icon.Width(), icon.Height(), 0, NULL,
                         DI_NORMAL);
        }

        drawSystemButtons(mem, caption);
        DrawCaptionTitle(mem, m_hWnd, caption, m_buttonWidth * m_buttonCount, m_captionFont, *m_painter, active);
    }
}

void AbstractDialog::drawClient(CDC& dc, const CRect& client)
{
    m_painter->DrawClient(dc, client);
}

namespace {

// The dialog whose own OnPaint is starting its paint cycle on this thread:
// the erase that BeginPaint sends is left to that cycle.
thread_local HWND t_paintingDialog = NULL;

}  // namespace

void AbstractDialog::OnPaint()
{
    // The erase that BeginPaint sends inside the cycle is left to it.
    HWND previous = t_paintingDialog;
    t_paintingDialog = m_hWnd;
    MemberPaint<AbstractDialog> picture(*this, &AbstractDialog::drawClient);
    PaintBuffered(*this, m_painter != NULL ? &picture : NULL);
    t_paintingDialog = previous;
}

LRESULT AbstractDialog::OnPrintClient(WPARAM wParam, LPARAM)
{
    MemberPaint<AbstractDialog> picture(*this, &AbstractDialog::drawClient);
    PrintClient(*this, (HDC)wParam, m_painter != NULL ? &picture : NULL);
    return 0;
}

BOOL AbstractDialog::OnEraseBkgnd(CDC* pDC)
{
    // A paint cycle other than OnPaint's (a derived OnPaint that passes the
    // message to the platform) would leave the client unpainted: the erase
    // draws the background then.
    if (t_paintingDialog != m_hWnd && m_painter != NULL && pDC != NULL) {
        CRect client;
        GetClientRect(&client);
        // The host paints on with this DC: it gets it back as it was.
        int saved = pDC->SaveDC();
        m_painter->DrawClient(*pDC, client);
        pDC->RestoreDC(saved);
    }
    return TRUE;
}

BOOL AbstractDialog::OnNcActivate(BOOL)
{
    return (BOOL)Default();
}

#if _MFC_VER >= 0x0800
LRESULT AbstractDialog::OnNcHitTest(CPoint point)
#else
UINT AbstractDialog::OnNcHitTest(CPoint point)
#endif
{
    CRect window;
    GetWindowRect(&window);
    CPoint pt(point.x - window.left, point.y - window.top);

    DWORD style = (DWORD)::GetWindowLongW(m_hWnd, GWL_STYLE);
    DWORD exStyle = (DWORD)::GetWindowLongW(m_hWnd, GWL_EXSTYLE);
    CRect caption;
    getCaptionRect(caption);
    UINT button = HitTestCaptionCells(CaptionButtonCells(caption, style, exStyle, m_boxStyles), pt);
    if (button != HTNOWHERE)
        return button;

    UINT hit = (UINT)Default();
    if ((style & WS_MINIMIZEBOX) && !(style & WS_MAXIMIZEBOX) && hit == HTMINBUTTON)
        hit = HTCAPTION;
    // The platform's larger buttons of a tool window reach beyond the small
    // skinned cells: there it is caption.
    if (IsToolWindow(exStyle) && (hit == HTCLOSE || hit == HTMAXBUTTON || hit == HTMINBUTTON || hit == HTHELP))
        hit = HTCAPTION;
    return hit;
}

BOOL AbstractDialog::OnHelpInfo(HELPINFO*)
{
    return TRUE;
}

LRESULT AbstractDialog::OnKickIdle(WPARAM, LPARAM)
{
    UpdateDialogControls(this, FALSE);
    return 0;
}

LRESULT AbstractDialog::OnChangeUIState(WPARAM, LPARAM)
{
    return 0;
}
