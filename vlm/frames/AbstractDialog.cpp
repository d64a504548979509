#include "frames/AbstractDialog.h"

#include <afxpriv.h>
#include <afxstat_.h>
#include <string.h>

#include "core/DrawHelpers.h"

namespace {

inline int Smaller(int a, int b) { return a < b ? a : b; }
inline int Larger(int a, int b) { return a > b ? a : b; }

// NONCLIENTMETRICSW without iPaddedBorderWidth: the size every platform
// version accepts.
const UINT NONCLIENTMETRICS_SIZE = 500;

bool GetNonClientMetrics(NONCLIENTMETRICSW& ncm)
{
    memset(&ncm, 0, sizeof(ncm));
    ncm.cbSize = NONCLIENTMETRICS_SIZE;
    return ::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, NONCLIENTMETRICS_SIZE, &ncm, 0) != FALSE;
}

// The system menu font, built for one measuring or drawing step.
void CreateMenuFont(CFont& font)
{
    NONCLIENTMETRICSW ncm;
    if (GetNonClientMetrics(ncm))
        font.CreateFontIndirect(&ncm.lfMenuFont);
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

// ---- AbstractDialogPainter

AbstractDialogPainter::AbstractDialogPainter()
{
}

AbstractDialogPainter::AbstractDialogPainter(const AbstractDialogPainter&)
{
}

AbstractDialogPainter& AbstractDialogPainter::operator=(const AbstractDialogPainter&)
{
    return *this;
}

AbstractDialogPainter::~AbstractDialogPainter()
{
}

// ---- AbstractDialog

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
END_MESSAGE_MAP()

AbstractDialog::AbstractDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : CDialog(nIDTemplate, pParentWnd),
      m_buttonCount(0), m_buttonWidth(0), m_painter(NULL)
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
    if (m_captionFont.GetSafeHandle() == NULL)
        m_captionFont.CreateFontIndirect(&ncm.lfCaptionFont);

    m_buttonWidth = ncm.iCaptionWidth;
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
    CMenu* pMenu = GetMenu();
    if (pMenu != NULL) {
        UINT path = 0xFFFFFFFF;
        modifyDialogMenu(path, pMenu);
    }
    return TRUE;
}

void AbstractDialog::CenterWindowInMonitor()
{
    if (GetSafeHwnd() == NULL)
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
    return CDialog::WindowProc(message, wParam, lParam);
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
    rect.bottom = fy + ::GetSystemMetrics(SM_CYCAPTION) - ::GetSystemMetrics(SM_CYBORDER);
    if (::SendMessageW(m_hWnd, WM_GETICON, ICON_SMALL, 0) != 0) {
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

// The caption-button cells of a window of the given style.
struct ButtonCells {
    CRect close, maxHelp, minimize;
    bool hasClose, hasMaxHelp, hasMin;

    ButtonCells(const RECT& caption, DWORD style, DWORD exStyle)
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

void AbstractDialog::drawSystemButtons(CDC& dc, const RECT& captionRect)
{
    DWORD style = (DWORD)::GetWindowLongW(m_hWnd, GWL_STYLE);
    DWORD exStyle = (DWORD)::GetWindowLongW(m_hWnd, GWL_EXSTYLE);
    ButtonCells cells(captionRect, style, exStyle);
    if (cells.hasClose)
        drawCloseButton(dc, cells.close);
    if (cells.hasMaxHelp) {
        if (style & WS_MAXIMIZEBOX) {
            if (IsZoomed())
                drawRestoreButton(dc, cells.maxHelp);
            else
                drawMaxButton(dc, cells.maxHelp);
        } else {
            drawHelpButton(dc, cells.maxHelp);
        }
    }
    if (cells.hasMin) {
        if (IsIconic())
            drawRestoreButton(dc, cells.minimize);
        else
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

    OffscreenBuffer buffer(dc, bounds.Width(), bounds.Height());
    if (!buffer.IsReady())
        return;
    CDC& mem = buffer.GetDC();
    bool active = m_capPaint.IsActive();

    CRect caption;
    getCaptionRect(caption);
    m_painter->DrawNonClient(mem, bounds, active);
    m_painter->DrawTitleBar(mem, caption, active);
    drawMenuBar(mem);

    HICON hIcon = (HICON)::SendMessageW(m_hWnd, WM_GETICON, ICON_SMALL, 0);
    if (hIcon != NULL) {
        CRect icon;
        getIconRect(icon);
        ::DrawIconEx(mem.GetSafeHdc(), icon.left, icon.top, hIcon, icon.Width(), icon.Height(), 0, NULL, DI_NORMAL);
    }

    drawSystemButtons(mem, caption);

    CString title;
    GetWindowText(title);
    CRect titleRect(caption.left, caption.top, caption.right - m_buttonWidth * m_buttonCount, caption.bottom);
    {
        FontScope font(mem, &m_captionFont);
        m_painter->DrawTitleText(mem, titleRect, title, active);
    }

    dc.ExcludeClipRect(&client);
    // The scroll bars are the scroll bar hook's to paint.
    CRect vertical, horizontal;
    scrollBarScreenRects(m_hWnd, vertical, horizontal);
    if (!vertical.IsRectEmpty() && !horizontal.IsRectEmpty())
        dc.ExcludeClipRect(vertical.left - window.left, horizontal.top - window.top, vertical.right - window.left,
                           horizontal.bottom - window.top);
    vertical.OffsetRect(-window.left, -window.top);
    horizontal.OffsetRect(-window.left, -window.top);
    dc.ExcludeClipRect(&vertical);
    dc.ExcludeClipRect(&horizontal);
    buffer.CopyTo(dc, 0, 0);
}

namespace {

// The dialog whose own OnPaint is starting its paint cycle on this thread:
// the erase that BeginPaint sends is left to that cycle.
thread_local HWND t_paintingDialog = NULL;

}  // namespace

void AbstractDialog::OnPaint()
{
    HWND previous = t_paintingDialog;
    t_paintingDialog = m_hWnd;
    CPaintDC dc(this);
    t_paintingDialog = previous;
    if (m_painter == NULL)
        return;
    CRect client;
    GetClientRect(&client);
    OffscreenBuffer buffer(dc, client.Width(), client.Height());
    if (!buffer.IsReady())
        return;
    m_painter->DrawClient(buffer.GetDC(), client);
    buffer.CopyTo(dc, 0, 0);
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
    ButtonCells cells(caption, style, exStyle);
    if (cells.hasClose && cells.close.PtInRect(pt))
        return HTCLOSE;
    if (cells.hasMaxHelp && cells.maxHelp.PtInRect(pt))
        return (style & WS_MAXIMIZEBOX) ? HTMAXBUTTON : HTHELP;
    if (cells.hasMin && cells.minimize.PtInRect(pt))
        return HTMINBUTTON;

    UINT hit = (UINT)Default();
    if ((style & WS_MINIMIZEBOX) && !(style & WS_MAXIMIZEBOX) && hit == HTMINBUTTON)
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

// ---- menu bar

BOOL AbstractDialog::IsTopLevelMenuItem(UINT itemData)
{
    return (itemData & 0xFFFFFF00) == 0xFFFFFF00;
}

BOOL AbstractDialog::modifyDialogMenu(UINT& path, CMenu* pMenu)
{
    if (pMenu == NULL || pMenu->GetSafeHmenu() == NULL)
        return FALSE;
    // Four levels fill the path; a fifth cannot be named and keeps the
    // platform's drawing.
    if ((path & 0xFF000000) != 0xFF000000)
        return FALSE;

    int count = (int)pMenu->GetMenuItemCount();
    path <<= 8;
    // Position 255 would read as an unused level.
    for (int p = 0; p < count && p < 0xFF; ++p) {
        path = (path & 0xFFFFFF00) | (UINT)p;

        CMenu* pSubMenu = pMenu->GetSubMenu(p);
        if (pSubMenu != NULL)
            modifyDialogMenu(path, pSubMenu);

        UINT id = pMenu->GetMenuItemID(p);

        UINT d = path;
        for (int level = 0; level < 3 && (d & 0xFF000000) == 0xFF000000; ++level)
            d = (d << 8) | 0xFF;
        d = ((d & 0xFF) << 24) | ((d & 0xFF00) << 8) | ((d >> 8) & 0xFF00) | (d >> 24);

        MENUITEMINFOW info;
        memset(&info, 0, sizeof(info));
        info.cbSize = sizeof(info);
        info.fMask = MIIM_STATE | MIIM_FTYPE;
        BOOL haveInfo = ::GetMenuItemInfoW(pMenu->GetSafeHmenu(), (UINT)p, TRUE, &info);

        ::ModifyMenuW(pMenu->GetSafeHmenu(), (UINT)p, MF_BYPOSITION | MF_OWNERDRAW, id, (LPCWSTR)(UINT_PTR)d);

        if (haveInfo) {
            info.fType |= MFT_OWNERDRAW;
            info.fMask = MIIM_STATE | MIIM_FTYPE;
            ::SetMenuItemInfoW(pMenu->GetSafeHmenu(), (UINT)p, TRUE, &info);
        }
    }
    path = (path >> 8) | 0xFF000000;
    return TRUE;
}

void AbstractDialog::getMenuItemString(CMenu* pMenu, UINT itemData, CString& text)
{
    // At most four levels are encoded.
    for (int level = 0; level < 4 && pMenu != NULL; ++level) {
        if (IsTopLevelMenuItem(itemData)) {
            pMenu->GetMenuString(itemData & 0xFF, text, MF_BYPOSITION);
            return;
        }
        pMenu = pMenu->GetSubMenu((int)(itemData & 0xFF));
        itemData = (itemData >> 8) | 0xFF000000;
    }
}

CMenu* AbstractDialog::FindParentMenu(CMenu* pMenu, UINT nID)
{
    if (pMenu == NULL || pMenu->GetSafeHmenu() == NULL)
        return NULL;
    int count = (int)pMenu->GetMenuItemCount();
    for (int p = 0; p < count; ++p) {
        if (pMenu->GetMenuItemID(p) == nID)
            return pMenu;
        CMenu* pFound = FindParentMenu(pMenu->GetSubMenu(p), nID);
        if (pFound != NULL)
            return pFound;
    }
    return NULL;
}

void AbstractDialog::getMenuBarBkgndRect(HWND hWnd, HMENU hMenu, const RECT& windowRect, RECT& rect)
{
    if (hWnd == NULL || hMenu == NULL)
        return;
    RECT r;
    if (!::GetMenuItemRect(hWnd, hMenu, 0, &r))
        return;
    r.left = windowRect.left + ::GetSystemMetrics(SM_CYDLGFRAME);
    r.right = windowRect.right - ::GetSystemMetrics(SM_CYDLGFRAME);
    r.bottom += 1;
    ::OffsetRect(&r, -windowRect.left, -windowRect.top);
    rect = r;
}

void AbstractDialog::getMenuBarItemRect(HWND hWnd, HMENU hMenu, const RECT& windowRect, int nPos, RECT& rect)
{
    if (hWnd == NULL || hMenu == NULL)
        return;
    RECT r;
    if (!::GetMenuItemRect(hWnd, hMenu, (UINT)nPos, &r))
        return;
    ::OffsetRect(&r, -windowRect.left, -windowRect.top);
    rect = r;
}

void AbstractDialog::drawMenuBar(CDC& dc)
{
    if (m_painter == NULL || GetSafeHwnd() == NULL)
        return;
    HMENU hMenu = ::GetMenu(m_hWnd);
    if (hMenu == NULL || !::IsMenu(hMenu))
        return;
    CMenu* pMenu = CMenu::FromHandle(hMenu);

    CRect window;
    GetWindowRect(&window);
    CRect strip(0, 0, 0, 0);
    getMenuBarBkgndRect(m_hWnd, hMenu, window, strip);
    if (strip.IsRectEmpty())
        return;

    CFont font;
    CreateMenuFont(font);
    bool active = m_capPaint.IsActive();
    {
        FontScope scope(dc, &font);
        m_painter->DrawTopMenuBarBkgnd(dc, strip, active);
        int count = (int)pMenu->GetMenuItemCount();
        for (int i = 0; i < count; ++i) {
            CRect item(0, 0, 0, 0);
            getMenuBarItemRect(m_hWnd, hMenu, window, i, item);
            CString text;
            pMenu->GetMenuString((UINT)i, text, MF_BYPOSITION);
            UINT state = pMenu->GetMenuState((UINT)i, MF_BYPOSITION);
            // For an item that opens a drop-down the high byte is the number
            // of items in it, not flags (128 items would read as MF_MOUSESELECT).
            if (state != (UINT)-1 && (state & MF_POPUP) != 0)
                state &= 0xFF;
            m_painter->DrawTopMenuBarText(dc, item, text, state, active);
        }
    }
    font.DeleteObject();
}

void AbstractDialog::OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    if (lpMeasureItemStruct == NULL)
        return;
    // Items of popup menus the host shows itself (menu objects of their own)
    // go straight to the default handling: when there is no menu bar, or
    // while such a menu is tracked from this dialog.
    CMenu* pMenu = GetMenu();
    _AFX_THREAD_STATE* pState = AfxGetThreadState();
    bool hostPopup = pState != NULL && pState->m_hTrackingWindow == m_hWnd
                     && CMenu::FromHandlePermanent(pState->m_hTrackingMenu) != NULL;
    if (lpMeasureItemStruct->CtlType == ODT_MENU && pMenu != NULL && !hostPopup) {
        UINT itemData = (UINT)lpMeasureItemStruct->itemData;
        CString text;
        getMenuItemString(pMenu, itemData, text);
        if (text.IsEmpty()) {
            lpMeasureItemStruct->itemWidth = 0;
            lpMeasureItemStruct->itemHeight = 7;
            return;
        }
        bool topLevel = IsTopLevelMenuItem(itemData) != FALSE;
        UINT format = DT_CALCRECT | DT_NOCLIP | DT_EXPANDTABS | DT_SINGLELINE | DT_VCENTER;
        if (topLevel)
            format |= DT_CENTER;

        CRect rect(0, 0, 0, 0);
        CDC* pDC = GetDC();
        if (pDC != NULL) {
            CFont font;
            CreateMenuFont(font);
            {
                FontScope scope(*pDC, &font);
                DRAWTEXTPARAMS params;
                InitMenuTextParams(params);
                ::DrawTextExW(pDC->GetSafeHdc(), text.GetBuffer(text.GetLength() + 1), text.GetLength(),
                              &rect, format, &params);
                text.ReleaseBuffer();
            }
            font.DeleteObject();
            ReleaseDC(pDC);
        }
        int width = rect.Width();
        if (!topLevel)
            width += ::GetSystemMetrics(SM_CXSMICON);
        lpMeasureItemStruct->itemWidth = (UINT)width;
        lpMeasureItemStruct->itemHeight = (UINT)Larger(rect.Height(), ::GetSystemMetrics(SM_CYSMICON));
    }
    CWnd::OnMeasureItem(nIDCtl, lpMeasureItemStruct);
}

LRESULT AbstractDialog::OnMenuChar(UINT nChar, UINT nFlags, CMenu* pMenu)
{
    CMenu* pBar = GetMenu();
    // A menu with an object of its own (a popup menu of the host) is not one
    // of the bar's: its item data are not paths.
    if (pBar != NULL && pMenu != NULL && pMenu->GetSafeHmenu() != NULL && !(nFlags & MF_SYSMENU)
        && CMenu::FromHandlePermanent(pMenu->GetSafeHmenu()) == NULL) {
        const WCHAR wanted = (WCHAR)(UINT_PTR)::CharUpperW((LPWSTR)(UINT_PTR)(WCHAR)nChar);
        int count = (int)pMenu->GetMenuItemCount();
        for (int p = 0; p < count; ++p) {
            MENUITEMINFOW info;
            memset(&info, 0, sizeof(info));
            info.cbSize = sizeof(info);
            info.fMask = MIIM_FTYPE | MIIM_DATA;
            if (!::GetMenuItemInfoW(pMenu->GetSafeHmenu(), (UINT)p, TRUE, &info) || !(info.fType & MFT_OWNERDRAW))
                continue;
            CString text;
            getMenuItemString(pBar, (UINT)info.dwItemData, text);
            // The mnemonic is the character after a single ampersand.
            for (int i = 0; i + 1 < text.GetLength(); ++i) {
                if (text[i] != L'&')
                    continue;
                WCHAR c = text[i + 1];
                if (c == L'&') {
                    ++i;
                    continue;
                }
                if ((WCHAR)(UINT_PTR)::CharUpperW((LPWSTR)(UINT_PTR)c) == wanted)
                    return MAKELRESULT(p, MNC_EXECUTE);
                break;
            }
        }
    }
    return CDialog::OnMenuChar(nChar, nFlags, pMenu);
}

void AbstractDialog::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    if (lpDrawItemStruct == NULL)
        return;
    CMenu* pMenu = GetMenu();
    // A menu with an object of its own (a popup menu of the host) draws itself.
    if (lpDrawItemStruct->CtlType == ODT_MENU && pMenu != NULL
        && CMenu::FromHandlePermanent((HMENU)lpDrawItemStruct->hwndItem) == NULL) {
        // Without a painter or a device context nothing can be drawn.
        if (m_painter == NULL || lpDrawItemStruct->hDC == NULL)
            return;
        bool foreground = ::GetForegroundWindow() == m_hWnd;
        UINT itemData = (UINT)lpDrawItemStruct->itemData;
        CString text;
        getMenuItemString(pMenu, itemData, text);
        CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
        CRect rect(lpDrawItemStruct->rcItem);
        UINT itemState = lpDrawItemStruct->itemState;

        CFont font;
        CreateMenuFont(font);
        {
            FontScope scope(*pDC, &font);
            if (IsTopLevelMenuItem(itemData)) {
                UINT state = 0;
                if (itemState & ODS_HOTLIGHT)
                    state = MF_HILITE;
                else if (itemState & ODS_SELECTED)
                    state = (itemState & ODS_GRAYED) ? MF_MOUSESELECT : MF_HILITE;
                else if (itemState & ODS_GRAYED)
                    state = MF_GRAYED;
                m_painter->DrawTopMenuBarText(*pDC, rect, text, state, foreground);
            } else if (!text.IsEmpty()) {
                m_painter->DrawMenuBarBkgnd(*pDC, rect, itemState);
                CMenu* pParent = FindParentMenu(pMenu, lpDrawItemStruct->itemID);
                if (pParent != NULL) {
                    MENUITEMINFOW info;
                    memset(&info, 0, sizeof(info));
                    info.cbSize = sizeof(info);
                    info.fMask = MIIM_FTYPE;
                    ::GetMenuItemInfoW(pParent->GetSafeHmenu(), lpDrawItemStruct->itemID, FALSE, &info);
                    m_painter->DrawMenuBarText(*pDC, rect, text, itemState, info.fType);
                }
            } else {
                m_painter->DrawMenuBarSeparator(*pDC, rect);
            }
        }
        font.DeleteObject();
        if (!IsTopLevelMenuItem(itemData) && text.IsEmpty())
            return;
    }
    CWnd::OnDrawItem(nIDCtl, lpDrawItemStruct);
}
