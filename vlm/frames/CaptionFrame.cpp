/*
 * Computes the caption layout in window coordinates and uses it for both drawing and hit testing,
 * so a button reacts where it is painted. Callers take the bar from GetCaptionBarRect, may shift
 * its left edge, and pass it on; CaptionButtonCells then derives the cells from its right edge and
 * the window styles. The font and button sizes from InitCaptionMetrics at creation feed
 * DrawCaptionTitle later. PlaceInWorkArea stands apart and only positions a window.
 */
#include "frames/CaptionFrame.h"

#include <string.h>

#include "core/DrawHelpers.h"
#include "frames/AbstractDialogPainter.h"
#include "frames/DialogCapPaintCallBack.h"
#include "menus/MenuHelpers.h"

namespace {

inline int Smaller(int a, int b) { return a < b ? a : b; }

}  // namespace

// Cells are laid from the right edge leftwards, each present one moving the shared rectangle on.
// With a = 36 and caption.right = 400, close spans 364 to 400, maximize 328 to 364 and minimize
// 294 to 330. Without a caption all flags stay false and the rectangles must not be used.
CaptionButtonCells::CaptionButtonCells(const RECT& caption, DWORD style, DWORD exStyle, DWORD boxStyles)
    : hasClose(false), hasMaxHelp(false), hasMin(false), maxInCell(false)
{
    if (!HasCaption(style))
        return;
    const bool tool = IsToolWindow(exStyle);
    int a = ::GetSystemMetrics(tool ? SM_CXSMSIZE : SM_CXSIZE);
    int b = ::GetSystemMetrics(tool ? SM_CYSMSIZE : SM_CYSIZE);
    CRect cell;
    if (tool) {
        // Centres a cell of height b - 4 in the bar: with the caption from 3 to 22 and b = 19, the
        // cell runs from 5 to 20.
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
    // Maximize and help share one place and maximize wins; maxInCell tells drawing and hit testing
    // which of the two is there.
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

void AFXAPI GetCaptionBarRect(HWND hWnd, RECT& rect)
{
    RECT window = { 0, 0, 0, 0 };
    ::GetWindowRect(hWnd, &window);
    DWORD style = (DWORD)::GetWindowLongW(hWnd, GWL_STYLE);
    int fx, fy;
    if (style & WS_THICKFRAME) {
        fx = ::GetSystemMetrics(SM_CXFRAME);
        fy = ::GetSystemMetrics(SM_CYFRAME);
    } else {
        fx = ::GetSystemMetrics(SM_CXDLGFRAME);
        fy = ::GetSystemMetrics(SM_CYDLGFRAME);
    }
    const bool tool = IsToolWindow((DWORD)::GetWindowLongW(hWnd, GWL_EXSTYLE));
    rect.left = fx;
    rect.right = (window.right - window.left) - fx;
    rect.top = fy;
    // With a frame of 3, a caption metric of 23 and a border of 1, the bar runs from 3 to 25.
    rect.bottom = fy + ::GetSystemMetrics(tool ? SM_CYSMCAPTION : SM_CYCAPTION) - ::GetSystemMetrics(SM_CYBORDER);
}

// The point must be in window coordinates like the cells, not in screen coordinates. HTNOWHERE
// means only that no button was hit, which lets the caller fall back to the default hit test.
UINT AFXAPI HitTestCaptionCells(const CaptionButtonCells& cells, CPoint point)
{
    if (cells.hasClose && cells.close.PtInRect(point))
        return HTCLOSE;
    if (cells.hasMaxHelp && cells.maxHelp.PtInRect(point))
        return cells.maxInCell ? HTMAXBUTTON : HTHELP;
    if (cells.hasMin && cells.minimize.PtInRect(point))
        return HTMINBUTTON;
    return HTNOWHERE;
}

namespace {

// The disabled glyph of a button that has no disabled look (restore).
const int NO_DISABLED_LOOK = -1;

// One caption button: the disabled look (a DFCS_CAPTION glyph) when the hook
// says it cannot be used, else pressed, hot and active as the hook
// shows it, through the painter's operation for that button.
typedef void (AbstractDialogPainter::*ButtonDraw)(CDC&, const RECT&, bool, bool, bool);

void drawButton(CDC& dc, const RECT& rect, int nHitCode, int disabledGlyph, ButtonDraw draw,
                AbstractDialogPainter& painter, DialogCapPaintCallBack& hook)
{
    // A restore button skips this test and keeps its normal look even when the hook reports its
    // command as disabled.
    if (disabledGlyph != NO_DISABLED_LOOK && !hook.IsButtonEnabled(nHitCode)) {
        painter.DrawDisabledButton(dc, rect, (UINT)disabledGlyph, hook.IsActive());
        return;
    }
    (painter.*draw)(dc, rect, hook.GetDownType() == nHitCode, hook.GetMouseOverType() == nHitCode, hook.IsActive());
}

}  // namespace

void AFXAPI DrawCaptionButtons(CDC& dc, HWND hWnd, const RECT& caption, DWORD boxStyles,
                               AbstractDialogPainter& painter, DialogCapPaintCallBack& hook, bool restoreWhenIconic)
{
    // The styles are read afresh at each drawing, so boxes removed after creation take effect;
    // boxStyles adds a box only while the other one remains.
    DWORD style = (DWORD)::GetWindowLongW(hWnd, GWL_STYLE);
    DWORD exStyle = (DWORD)::GetWindowLongW(hWnd, GWL_EXSTYLE);
    CaptionButtonCells cells(caption, style, exStyle, boxStyles);
    const bool iconic = restoreWhenIconic && ::IsIconic(hWnd);
    if (cells.hasClose)
        drawButton(dc, cells.close, HTCLOSE, DFCS_CAPTIONCLOSE, &AbstractDialogPainter::DrawCloseButton, painter, hook);
    if (cells.hasMaxHelp) {
        if (!cells.maxInCell)
            drawButton(dc, cells.maxHelp, HTHELP, DFCS_CAPTIONHELP, &AbstractDialogPainter::DrawHelpButton, painter,
                       hook);
        else if (::IsZoomed(hWnd))
            drawButton(dc, cells.maxHelp, iconic ? HTMINBUTTON : HTMAXBUTTON, NO_DISABLED_LOOK,
                       &AbstractDialogPainter::DrawRestoreButton, painter, hook);
        else
            drawButton(dc, cells.maxHelp, HTMAXBUTTON, DFCS_CAPTIONMAX, &AbstractDialogPainter::DrawMaxButton, painter,
                       hook);
    }
    if (cells.hasMin) {
        // The restore glyph takes the minimize cell but keeps HTMINBUTTON, so pressed and hot
        // still match what the hit test returns there.
        if (iconic)
            drawButton(dc, cells.minimize, HTMINBUTTON, NO_DISABLED_LOOK, &AbstractDialogPainter::DrawRestoreButton, painter, hook);
        else
            drawButton(dc, cells.minimize, HTMINBUTTON, DFCS_CAPTIONMIN, &AbstractDialogPainter::DrawMinButton,
                       painter, hook);
    }
}

void AFXAPI DrawCaptionTitle(CDC& dc, HWND hWnd, const RECT& caption, int reservedRight, CFont& font,
                             AbstractDialogPainter& painter, bool active)
{
    CString title;
    CWnd::FromHandle(hWnd)->GetWindowText(title);
    // Keeps the title clear of the buttons: a caption ending at 397 with 3 buttons of 36 reserved
    // gives a title ending at 289.
    CRect titleRect(caption.left, caption.top, caption.right - reservedRight, caption.bottom);
    FontScope scope(dc, &font);
    painter.DrawTitleText(dc, titleRect, title, active);
}

CRect AFXAPI ClientRectInWindow(HWND hWnd)
{
    CRect window, client;
    ::GetWindowRect(hWnd, &window);
    ::GetClientRect(hWnd, &client);
    ::ClientToScreen(hWnd, reinterpret_cast<POINT*>(&client.left));
    ::ClientToScreen(hWnd, reinterpret_cast<POINT*>(&client.right));
    // Both corners are in screen coordinates here; a window at (100, 50) with its client origin at
    // (108, 81) yields (8, 31).
    client.OffsetRect(-window.left, -window.top);
    return client;
}

void AFXAPI InitCaptionMetrics(const CREATESTRUCT& cs, CFont& captionFont, bool replace, int& buttonWidth,
                               int& buttonCount)
{
    NONCLIENTMETRICSW ncm;
    GetNonClientMetrics(ncm);
    const bool tool = IsToolWindow(cs.dwExStyle);
    if (replace)
        captionFont.DeleteObject();
    // Without replace an existing font is kept, since a CFont that already holds a handle cannot
    // take a new one.
    if (captionFont.GetSafeHandle() == NULL)
        captionFont.CreateFontIndirect(tool ? &ncm.lfSmCaptionFont : &ncm.lfCaptionFont);

    buttonWidth = tool ? ncm.iSmCaptionWidth : ncm.iCaptionWidth;
    // Starts at 1 for the close button; minimize, maximize and help each add one, so a window with
    // both boxes gets 3.
    buttonCount = (cs.style & WS_MINIMIZEBOX) ? 2 : 1;
    if (cs.style & WS_MAXIMIZEBOX)
        ++buttonCount;
    if (cs.dwExStyle & WS_EX_CONTEXTHELP)
        ++buttonCount;
}

void AFXAPI PlaceInWorkArea(CWnd& wnd, bool clampSize)
{
    if (wnd.GetSafeHwnd() == NULL || (wnd.GetStyle() & WS_CHILD) != 0)
        return;
    CRect window;
    wnd.GetWindowRect(&window);
    int w = window.Width();
    int h = window.Height();

    HMONITOR hMonitor = ::MonitorFromRect(&window, MONITOR_DEFAULTTONEAREST);
    MONITORINFO info;
    memset(&info, 0, sizeof(info));
    // GetMonitorInfoW fails unless cbSize is set first.
    info.cbSize = sizeof(info);
    if (hMonitor == NULL || !::GetMonitorInfoW(hMonitor, &info))
        return;
    const RECT& work = info.rcWork;
    int ww = work.right - work.left;
    int wh = work.bottom - work.top;
    if (clampSize) {
        w = Smaller(w, ww);
        h = Smaller(h, wh);
    }
    // Limiting the size to the work area keeps the offset from going negative: in a width of 1920,
    // a window of 800 starts 560 from the left edge and one of 2000 starts at the edge itself.
    int x = work.left + (ww - Smaller(w, ww)) / 2;
    int y = work.top + (wh - Smaller(h, wh)) / 2;
    wnd.MoveWindow(x, y, w, h, TRUE);
}
