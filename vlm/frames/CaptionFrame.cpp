#include "frames/CaptionFrame.h"

#include <string.h>

#include "core/DrawHelpers.h"
#include "frames/AbstractDialog.h"
#include "frames/DialogCapPaintCallBack.h"
#include "menus/MenuHelpers.h"

namespace {

inline int Smaller(int a, int b) { return a < b ? a : b; }

}  // namespace

CaptionButtonCells::CaptionButtonCells(const RECT& caption, DWORD style, DWORD exStyle)
{
    int a = ::GetSystemMetrics(SM_CXSIZE);
    int b = ::GetSystemMetrics(SM_CYSIZE);
    int t = (style & WS_THICKFRAME) ? caption.top : caption.top - 1;
    CRect cell(caption.right - a, t + 2, caption.right, t + b - 2);
    hasClose = (style & WS_SYSMENU) != 0;
    close = cell;
    hasMaxHelp = (style & WS_MAXIMIZEBOX) != 0 || (exStyle & WS_EX_CONTEXTHELP) != 0;
    if (hasMaxHelp) {
        cell.OffsetRect(-a, 0);
        maxHelp = cell;
    }
    hasMin = (style & WS_MINIMIZEBOX) != 0;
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
    rect.left = fx;
    rect.right = (window.right - window.left) - fx;
    rect.top = fy;
    rect.bottom = fy + ::GetSystemMetrics(SM_CYCAPTION) - ::GetSystemMetrics(SM_CYBORDER);
}

UINT AFXAPI HitTestCaptionButtons(HWND hWnd, const RECT& caption, CPoint screenPoint)
{
    RECT window = { 0, 0, 0, 0 };
    ::GetWindowRect(hWnd, &window);
    CPoint point(screenPoint.x - window.left, screenPoint.y - window.top);
    DWORD style = (DWORD)::GetWindowLongW(hWnd, GWL_STYLE);
    CaptionButtonCells cells(caption, style, (DWORD)::GetWindowLongW(hWnd, GWL_EXSTYLE));
    if (cells.hasClose && cells.close.PtInRect(point))
        return HTCLOSE;
    if (cells.hasMaxHelp && cells.maxHelp.PtInRect(point))
        return (style & WS_MAXIMIZEBOX) ? HTMAXBUTTON : HTHELP;
    if (cells.hasMin && cells.minimize.PtInRect(point))
        return HTMINBUTTON;
    return HTNOWHERE;
}

namespace {

// The look of one caption button as the hook shows it.
struct ButtonState {
    bool pressed, hot, active;
    ButtonState(DialogCapPaintCallBack& hook, int nHitCode)
        : pressed(hook.GetDownType() == nHitCode), hot(hook.GetMouseOverType() == nHitCode), active(hook.IsActive())
    {
    }
};

}  // namespace

void AFXAPI DrawCaptionButtons(CDC& dc, HWND hWnd, const RECT& caption, AbstractDialogPainter& painter,
                               DialogCapPaintCallBack& hook, bool restoreWhenIconic)
{
    DWORD style = (DWORD)::GetWindowLongW(hWnd, GWL_STYLE);
    DWORD exStyle = (DWORD)::GetWindowLongW(hWnd, GWL_EXSTYLE);
    CaptionButtonCells cells(caption, style, exStyle);
    bool iconicRestore = restoreWhenIconic && ::IsIconic(hWnd);
    if (cells.hasClose) {
        ButtonState s(hook, HTCLOSE);
        painter.DrawCloseButton(dc, cells.close, s.pressed, s.hot, s.active);
    }
    if (cells.hasMaxHelp) {
        if ((style & WS_MAXIMIZEBOX) == 0) {
            ButtonState s(hook, HTHELP);
            painter.DrawHelpButton(dc, cells.maxHelp, s.pressed, s.hot, s.active);
        } else if (::IsZoomed(hWnd)) {
            ButtonState s(hook, iconicRestore ? HTMINBUTTON : HTMAXBUTTON);
            painter.DrawRestoreButton(dc, cells.maxHelp, s.pressed, s.hot, s.active);
        } else {
            ButtonState s(hook, HTMAXBUTTON);
            painter.DrawMaxButton(dc, cells.maxHelp, s.pressed, s.hot, s.active);
        }
    }
    if (cells.hasMin) {
        ButtonState s(hook, HTMINBUTTON);
        if (iconicRestore)
            painter.DrawRestoreButton(dc, cells.minimize, s.pressed, s.hot, s.active);
        else
            painter.DrawMinButton(dc, cells.minimize, s.pressed, s.hot, s.active);
    }
}

void AFXAPI DrawCaptionTitle(CDC& dc, HWND hWnd, const RECT& caption, int reservedRight, CFont& font,
                             AbstractDialogPainter& painter, bool active)
{
    CString title;
    CWnd::FromHandle(hWnd)->GetWindowText(title);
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
    client.OffsetRect(-window.left, -window.top);
    return client;
}

void AFXAPI InitCaptionMetrics(const CREATESTRUCT& cs, CFont& captionFont, bool replace, int& buttonWidth,
                               int& buttonCount)
{
    NONCLIENTMETRICSW ncm;
    GetNonClientMetrics(ncm);
    if (replace)
        captionFont.DeleteObject();
    if (captionFont.GetSafeHandle() == NULL)
        captionFont.CreateFontIndirect(&ncm.lfCaptionFont);

    buttonWidth = ncm.iCaptionWidth;
    buttonCount = (cs.style & WS_MINIMIZEBOX) ? 2 : 1;
    if (cs.style & WS_MAXIMIZEBOX)
        ++buttonCount;
    if (cs.dwExStyle & WS_EX_CONTEXTHELP)
        ++buttonCount;
}

void AFXAPI PlaceInWorkArea(CWnd& wnd, bool clampSize)
{
    if (wnd.GetSafeHwnd() == NULL)
        return;
    CRect window;
    wnd.GetWindowRect(&window);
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
    if (clampSize) {
        w = Smaller(w, ww);
        h = Smaller(h, wh);
    }
    int x = work.left + (ww - Smaller(w, ww)) / 2;
    int y = work.top + (wh - Smaller(h, wh)) / 2;
    wnd.MoveWindow(x, y, w, h, TRUE);
}
