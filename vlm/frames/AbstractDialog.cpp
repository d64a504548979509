#include "frames/AbstractDialog.h"

#include <afxpriv.h>
#include <string.h>

#include "core/DrawHelpers.h"
#include "core/PaintCycle.h"
#include "menus/MenuHelpers.h"

namespace {

inline int Smaller(int a, int b) { return a < b ? a : b; }

// A window with the caption bar (WS_CAPTION is two bits: WS_BORDER and
// WS_DLGFRAME).
inline bool HasCaption(DWORD style)
{
    return (style & WS_CAPTION) == WS_CAPTION;
}

// A tool window has the small caption and small caption buttons, no icon.
inline bool IsToolWindow(DWORD exStyle)
{
    return (exStyle & WS_EX_TOOLWINDOW) != 0;
}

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

    NONCLIENTMETRICSW ncm;
    GetNonClientMetrics(ncm);
    const bool tool = IsToolWindow(lpCreateStruct->dwExStyle);
    if (m_captionFont.GetSafeHandle() == NULL)
        m_captionFont.CreateFontIndirect(tool ? &ncm.lfSmCaptionFont : &ncm.lfCaptionFont);

    m_buttonWidth = tool ? ncm.iSmCaptionWidth : ncm.iCaptionWidth;
    // A minimize or maximize box removed later keeps its place, disabled.
    m_boxStyles = (DWORD)lpCreateStruct->style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
    m_buttonCount = (lpCreateStruct->style & WS_MINIMIZEBOX) ? 2 : 1;
    if (lpCreateStruct->style & WS_MAXIMIZEBOX)
        ++m_buttonCount;
    if (lpCreateStruct->dwExStyle & WS_EX_CONTEXTHELP)
        ++m_buttonCount;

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
    if (GetSafeHwnd() == NULL || (GetStyle() & WS_CHILD) != 0)
        return;
    CRect window;
    GetWindowRect(&window);
    int w = window.Width();
    int h = window.Height();

    HMONITOR hMonitor = ::MonitorFromRect(&window, MONITOR_DEFAULTTONEAREST);
    MONITORINFO info;
    memset(&info, 0, sizeof(info));
    info.cbSize = sizeof(info);
    if (hMonitor == NULL || !::GetMonitorInfoW(hMonitor, &info))
        return;
    const RECT& work = info.rcWork;
    int ww = work.right - work.left;
    int wh = work.bottom - work.top;
    int x = work.left + (ww - Smaller(w, ww)) / 2;
    int y = work.top + (wh - Smaller(h, wh)) / 2;
    MoveWindow(x, y, w, h, TRUE);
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
    CRect window;
    GetWindowRect(&window);
    DWORD style = (DWORD)::GetWindowLongW(m_hWnd, GWL_STYLE);
    int fx, fy;
    if (style & WS_THICKFRAME) {
        fx = ::GetSystemMetrics(SM_CXFRAME);
        fy = ::GetSystemMetrics(SM_CYFRAME);
    } else {
        fx = ::GetSystemMetrics(SM_CXDLGFRAME);
        fy = ::GetSystemMetrics(SM_CYDLGFRAME);
    }
    rect.left = fx;
    rect.right = window.Width() - fx;
    rect.top = fy;
    const bool tool = IsToolWindow((DWORD)::GetWindowLongW(m_hWnd, GWL_EXSTYLE));
    rect.bottom = fy + ::GetSystemMetrics(tool ? SM_CYSMCAPTION : SM_CYCAPTION) - ::GetSystemMetrics(SM_CYBORDER);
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

namespace {

// The caption-button cells of a window of the given style. Without a
// caption there are none. A tool window's cells have the small button size,
// centred in its small caption. A minimize or maximize box of the creation
// style (boxStyles) keeps its cell when the style loses it but keeps the
// other box.
struct ButtonCells {
    CRect close, maxHelp, minimize;
    bool hasClose, hasMaxHelp, hasMin;
    bool maxInCell;     // the maximize/help cell holds maximize (or restore)

    ButtonCells(const RECT& caption, DWORD style, DWORD exStyle, DWORD boxStyles)
        : hasClose(false), hasMaxHelp(false), hasMin(false), maxInCell(false)
    {
        if (!HasCaption(style))
            return;
        const bool tool = IsToolWindow(exStyle);
        int a = ::GetSystemMetrics(tool ? SM_CXSMSIZE : SM_CXSIZE);
        int b = ::GetSystemMetrics(tool ? SM_CYSMSIZE : SM_CYSIZE);
        CRect cell;
        if (tool) {
            int top = caption.top + ((caption.bottom - caption.top) - (b - 4)) / 2;
            cell.SetRect(caption.right - a, top, caption.right, top + b - 4);
        } else {
            int t = (style & WS_THICKFRAME) ? caption.top : caption.top - 1;
            cell.SetRect(caption.right - a, t + 2, caption.right, t + b - 2);
        }
        // As on the platform, the boxes go together: one of them removed
        // while the other stays is shown disabled; both removed, neither.
        DWORD boxes = style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
        if (boxes != 0)
            boxes |= boxStyles;
        hasClose = (style & WS_SYSMENU) != 0;
        close = cell;
        maxInCell = (boxes & WS_MAXIMIZEBOX) != 0;
        hasMaxHelp = maxInCell || (exStyle & WS_EX_CONTEXTHELP) != 0;
        if (hasMaxHelp) {
            cell.OffsetRect(-a, 0);
            maxHelp = cell;
        }
        hasMin = (boxes & WS_MINIMIZEBOX) != 0;
        if (hasMin) {
            cell.OffsetRect(-(a - 2), 0);
            minimize = cell;
        }
    }
};

}  // namespace

void AbstractDialog::getSystemButtonState(int nHitCode, bool& pressed, bool& hot, bool& active)
{
    pressed = m_capPaint.GetDownType() == nHitCode;
    hot = m_capPaint.GetMouseOverType() == nHitCode;
    active = m_capPaint.IsActive();
}

void AbstractDialog::drawCloseButton(CDC& dc, const RECT& rect)
{
    bool pressed, hot, active;
    getSystemButtonState(HTCLOSE, pressed, hot, active);
    m_painter->DrawCloseButton(dc, rect, pressed, hot, active);
}

void AbstractDialog::drawHelpButton(CDC& dc, const RECT& rect)
{
    bool pressed, hot, active;
    getSystemButtonState(HTHELP, pressed, hot, active);
    m_painter->DrawHelpButton(dc, rect, pressed, hot, active);
}

void AbstractDialog::drawMaxButton(CDC& dc, const RECT& rect)
{
    bool pressed, hot, active;
    getSystemButtonState(HTMAXBUTTON, pressed, hot, active);
    m_painter->DrawMaxButton(dc, rect, pressed, hot, active);
}

void AbstractDialog::drawMinButton(CDC& dc, const RECT& rect)
{
    bool pressed, hot, active;
    getSystemButtonState(HTMINBUTTON, pressed, hot, active);
    m_painter->DrawMinButton(dc, rect, pressed, hot, active);
}

void AbstractDialog::drawRestoreButton(CDC& dc, const RECT& rect)
{
    bool pressed, hot, active;
    getSystemButtonState(IsIconic() ? HTMINBUTTON : HTMAXBUTTON, pressed, hot, active);
    m_painter->DrawRestoreButton(dc, rect, pressed, hot, active);
}

bool AbstractDialog::drawDisabledButton(CDC& dc, const RECT& rect, int nHitCode, UINT button)
{
    if (m_capPaint.IsButtonEnabled(nHitCode))
        return false;
    m_painter->DrawDisabledButton(dc, rect, button, m_capPaint.IsActive());
    return true;
}

void AbstractDialog::drawSystemButtons(CDC& dc, const RECT& captionRect)
{
    DWORD style = (DWORD)::GetWindowLongW(m_hWnd, GWL_STYLE);
    DWORD exStyle = (DWORD)::GetWindowLongW(m_hWnd, GWL_EXSTYLE);
    ButtonCells cells(captionRect, style, exStyle, m_boxStyles);
    if (cells.hasClose && !drawDisabledButton(dc, cells.close, HTCLOSE, DFCS_CAPTIONCLOSE))
        drawCloseButton(dc, cells.close);
    if (cells.hasMaxHelp) {
        if (cells.maxInCell) {
            if (IsZoomed())
                drawRestoreButton(dc, cells.maxHelp);
            else if (!drawDisabledButton(dc, cells.maxHelp, HTMAXBUTTON, DFCS_CAPTIONMAX))
                drawMaxButton(dc, cells.maxHelp);
        } else if (!drawDisabledButton(dc, cells.maxHelp, HTHELP, DFCS_CAPTIONHELP)) {
            drawHelpButton(dc, cells.maxHelp);
        }
    }
    if (cells.hasMin) {
        if (IsIconic())
            drawRestoreButton(dc, cells.minimize);
        else if (!drawDisabledButton(dc, cells.minimize, HTMINBUTTON, DFCS_CAPTIONMIN))
            drawMinButton(dc, cells.minimize);
    }
}

// ---- painting

void AbstractDialog::OnNcPaint()
{
    if (m_painter == NULL || GetSafeHwnd() == NULL || !::IsWindow(m_hWnd))
        return;

    CWindowDC dc(this);
    CRect window;
    GetWindowRect(&window);
    CRect client;
    GetClientRect(&client);
    ClientToScreen(&client);
    client.OffsetRect(-window.left, -window.top);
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

        CString title;
        GetWindowText(title);
        CRect titleRect(caption.left, caption.top, caption.right - m_buttonWidth * m_buttonCount, caption.bottom);
        FontScope font(mem, &m_captionFont);
        m_painter->DrawTitleText(mem, titleRect, title, active);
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
    ButtonCells cells(caption, style, exStyle, m_boxStyles);
    if (cells.hasClose && cells.close.PtInRect(pt))
        return HTCLOSE;
    if (cells.hasMaxHelp && cells.maxHelp.PtInRect(pt))
        return cells.maxInCell ? HTMAXBUTTON : HTHELP;
    if (cells.hasMin && cells.minimize.PtInRect(pt))
        return HTMINBUTTON;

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
