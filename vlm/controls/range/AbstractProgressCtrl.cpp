/*
 * Paints a progress bar through a painter object while the platform control keeps the range and
 * position. WM_PAINT and WM_PRINTCLIENT both lead to drawAll, which lays down the background and
 * then a row of cells or one smooth bar, as the window's styles ask. The geometry methods turn the
 * position into rectangles inside the margins given at construction, and the painter sees only
 * those rectangles. Without a painter, drawAll is not run and the frame is left alone.
 */
#include "controls/range/AbstractProgressCtrl.h"

#include "core/HiddenDefault.h"
#include "core/PaintCycle.h"

IMPLEMENT_DYNAMIC(AbstractProgressCtrl, CProgressCtrl)

BEGIN_MESSAGE_MAP(AbstractProgressCtrl, CProgressCtrl)
    ON_WM_PAINT()
    ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
    ON_WM_NCPAINT()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

AbstractProgressCtrl::AbstractProgressCtrl(int marginX, int marginY)
    : m_marginX(marginX), m_marginY(marginY), m_painter(NULL)
{
}

AbstractProgressCtrl::~AbstractProgressCtrl()
{
}

void AbstractProgressCtrl::SetPainter(AbstractProgressPainter* painter)
{
    // Only the pointer is kept, so the painter has to live as long as the control can still paint.
    // The control is not repainted here.
    m_painter = painter;
}

LRESULT AbstractProgressCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case PBM_SETPOS:
    case PBM_DELTAPOS:
    case PBM_STEPIT:
    case PBM_SETRANGE:
    case PBM_SETRANGE32:
        // The platform invalidates only the strip its own bar changes, and
        // its cells are not ours: ask for the whole picture before it
        // updates, so that the one paint it may run at once shows the new
        // position everywhere.
        InvalidateWhole(*this);
        break;
    }
    return CProgressCtrl::WindowProc(message, wParam, lParam);
}

BOOL AbstractProgressCtrl::OnEraseBkgnd(CDC*)
{
    // Nothing is erased because drawAll covers the background itself; erasing first would flicker.
    return TRUE;
}

void AbstractProgressCtrl::OnPaint()
{
    MemberPaint<AbstractProgressCtrl> target(*this, &AbstractProgressCtrl::drawAll);
    // The forwarders use the painter without testing it, so drawAll may be passed on only when
    // there is one.
    PaintBuffered(*this, m_painter != NULL ? &target : NULL);
}

LRESULT AbstractProgressCtrl::OnPrintClient(WPARAM wParam, LPARAM)
{
    MemberPaint<AbstractProgressCtrl> target(*this, &AbstractProgressCtrl::drawAll);
    // WM_PRINTCLIENT brings the target device context in its first parameter.
    PrintClient(*this, (HDC)wParam, m_painter != NULL ? &target : NULL);
    return 0;
}

void AbstractProgressCtrl::drawAll(CDC& dc, const CRect& clientRect)
{
    // The order matters: the cells or the bar lie on top of the background.
    drawBackGround(dc, clientRect);
    drawCells(dc, clientRect);
}

void AbstractProgressCtrl::OnNcPaint()
{
    if (m_painter == NULL)
        return;
    CDC* pDC = CDC::FromHandle(::GetWindowDC(m_hWnd));
    if (pDC == NULL)
        return;
    CRect window;
    GetWindowRect(&window);
    // A window device context has its origin at the window's top left corner, so the screen
    // rectangle is shifted to 0,0.
    window.OffsetRect(-window.left, -window.top);
    m_painter->DrawEdge(*pDC, window);
    ::ReleaseDC(m_hWnd, pDC->m_hDC);
}

// ---- forwarders

void AbstractProgressCtrl::drawBackGround(CDC& dc, const RECT& rect)
{
    // This and the forwarders below rely on their callers having checked for a painter.
    m_painter->DrawBackGround(dc, rect);
}

void AbstractProgressCtrl::drawVerticalFillCell(CDC& dc, const RECT& rect)
{
    m_painter->DrawVerticalFillCell(dc, rect);
}

void AbstractProgressCtrl::drawVerticalNormalCell(CDC& dc, const RECT& rect)
{
    m_painter->DrawVerticalNormalCell(dc, rect);
}

void AbstractProgressCtrl::drawVerticalSmoothBar(CDC& dc, const RECT& rect)
{
    m_painter->DrawVerticalSmoothBar(dc, rect);
}

void AbstractProgressCtrl::drawHorizontalFillCell(CDC& dc, const RECT& rect)
{
    m_painter->DrawHorizontalFillCell(dc, rect);
}

void AbstractProgressCtrl::drawHorizontalNormalCell(CDC& dc, const RECT& rect)
{
    m_painter->DrawHorizontalNormalCell(dc, rect);
}

void AbstractProgressCtrl::drawHorizontalSmoothBar(CDC& dc, const RECT& rect)
{
    m_painter->DrawHorizontalSmoothBar(dc, rect);
}

// ---- geometry

int AbstractProgressCtrl::getFilledExtent(int extent)
{
    // Scales the position to pixels, rounding down. In a range of -50 to 150, position 50 is 100
    // of 200 steps, so an extent of 120 gives 60.
    int lower = 0, upper = 0;
    GetRange(lower, upper);
    int position = (int)SendMessage(PBM_GETPOS, 0, 0);
    // 64-bit arithmetic: a 32-bit range times the extent does not fit in
    // an int, nor does the span of a range from below zero to far above.
    LONGLONG span = (LONGLONG)upper - lower;
    // An empty or reversed range counts as nothing filled; this also keeps the division below from
    // a zero divisor.
    if (span <= 0 || extent <= 0)
        return 0;
    LONGLONG offset = (LONGLONG)position - lower;
    if (offset <= 0)
        return 0;
    if (offset >= span)
        return extent;
    return (int)((LONGLONG)extent * offset / span);
}

void AbstractProgressCtrl::getHorizontalCellRect(int index, int pitch, int height, const RECT& clientRect,
                                                 RECT& cellRect)
{
    const int width = clientRect.right - clientRect.left;
    // Each cell gives up its first m_marginX pixels as the gap to its neighbour. With pitch 9 and
    // margin 2, cell 0 spans 2 to 9 and cell 1 spans 11 to 18.
    cellRect.left = index * pitch + m_marginX;
    cellRect.right = (index + 1) * pitch;
    // The last cell is cut at the right margin and can turn inside out: at width 100, cell 11
    // would start at 101 and end at 98. The caller skips such a cell.
    if (cellRect.right > width - m_marginX)
        cellRect.right = width - m_marginX;
    cellRect.top = m_marginY;
    cellRect.bottom = height - m_marginY;
}

void AbstractProgressCtrl::getVerticalCellRect(int index, int width, int pitch, const RECT& clientRect,
                                               RECT& cellRect)
{
    const int height = clientRect.bottom - clientRect.top;
    cellRect.left = m_marginX;
    cellRect.right = width - m_marginX;
    // Cells count upwards from the bottom. With height 100, pitch 9 and margin 2, cell 0 spans 91
    // to 98 and cell 1 spans 82 to 89.
    cellRect.bottom = height - index * pitch - m_marginY;
    cellRect.top = height - (index + 1) * pitch;
    if (cellRect.top < m_marginY)
        cellRect.top = m_marginY;
}

void AbstractProgressCtrl::getHorizontalSmoothBarRect(const RECT& clientRect, RECT& barRect)
{
    const int width = clientRect.right - clientRect.left;
    const int height = clientRect.bottom - clientRect.top;
    barRect.left = m_marginX;
    barRect.top = m_marginY;
    barRect.bottom = height - m_marginY;
    // The filled part is measured over the whole width and then cut at the margin. At width 100
    // and margin 2, half way ends at 52, and 99 filled pixels end at 98 instead of 101. Nothing
    // filled gives an empty rectangle.
    barRect.right = m_marginX + getFilledExtent(width);
    if (barRect.right > width - m_marginX)
        barRect.right = width - m_marginX;
}

void AbstractProgressCtrl::getVerticalSmoothBarRect(const RECT& clientRect, RECT& barRect)
{
    const int width = clientRect.right - clientRect.left;
    const int height = clientRect.bottom - clientRect.top;
    barRect.left = m_marginX;
    barRect.right = width - m_marginX;
    barRect.bottom = height - m_marginY;
    // The bar grows upwards from the bottom margin: at height 100 and margin 2, half way puts its
    // top at 48.
    barRect.top = barRect.bottom - getFilledExtent(height);
    if (barRect.top < m_marginY)
        barRect.top = m_marginY;
}

// ---- drawing steps

void AbstractProgressCtrl::drawCells(CDC& dc, const RECT& clientRect)
{
    // Read at each drawing, so a style changed at run time takes effect with the next paint.
    const DWORD style = GetStyle();
    const bool vertical = (style & PBS_VERTICAL) != 0;
    if ((style & PBS_SMOOTH) != 0) {
        if (vertical)
            drawVerticalSmooth(dc, clientRect);
        else
            drawHorizontalSmooth(dc, clientRect);
    } else {
        if (vertical)
            drawVerticalCells(dc, clientRect);
        else
            drawHorizontalCells(dc, clientRect);
    }
}

// A cell or bar squeezed to nothing (or turned inside out, where the margins
// leave less room than a cell needs) is not drawn: stretched, it would
// mirror over the trough's frame.
void AbstractProgressCtrl::drawHorizontalCells(CDC& dc, const RECT& clientRect)
{
    const int width = clientRect.right - clientRect.left;
    const int height = clientRect.bottom - clientRect.top;
    // The pitch follows from the height, so cells keep their proportions: a height of 16 gives 9.
    const int pitch = height * 9 / 16;
    if (pitch <= 0)
        return;  // too low for a cell: the trough alone
    // Rounded up, so that a partial cell at the end is included: width 100 and pitch 9 give 12.
    const int count = (width + pitch - 1) / pitch;
    // Also rounded up: one filled pixel already lights the first cell, and 50 of 100 pixels at
    // pitch 9 light 6.
    int filled = (getFilledExtent(width) + pitch - 1) / pitch;
    if (filled > count)
        filled = count;
    for (int i = 0; i < count; ++i) {
        CRect cell;
        getHorizontalCellRect(i, pitch, height, clientRect, cell);
        // IsRectEmpty is also true for a rectangle whose sides have crossed.
        if (cell.IsRectEmpty())
            continue;
        if (i < filled)
            drawHorizontalFillCell(dc, cell);
        else
            drawHorizontalNormalCell(dc, cell);
    }
}

void AbstractProgressCtrl::drawVerticalCells(CDC& dc, const RECT& clientRect)
{
    const int width = clientRect.right - clientRect.left;
    const int height = clientRect.bottom - clientRect.top;
    // Here the width sets the pitch, and the cells are counted along the height.
    const int pitch = width * 9 / 16;
    if (pitch <= 0)
        return;  // too narrow for a cell: the trough alone
    const int count = (height + pitch - 1) / pitch;
    int filled = (getFilledExtent(height) + pitch - 1) / pitch;
    if (filled > count)
        filled = count;
    for (int i = 0; i < count; ++i) {
        CRect cell;
        getVerticalCellRect(i, width, pitch, clientRect, cell);
        if (cell.IsRectEmpty())
            continue;
        // Index 0 is the lowest cell, so the filled ones rise from the bottom.
        if (i < filled)
            drawVerticalFillCell(dc, cell);
        else
            drawVerticalNormalCell(dc, cell);
    }
}

void AbstractProgressCtrl::drawHorizontalSmooth(CDC& dc, const RECT& clientRect)
{
    CRect bar;
    getHorizontalSmoothBarRect(clientRect, bar);
    // At the lower end of the range the bar has no width, and the background stays alone.
    if (!bar.IsRectEmpty())
        drawHorizontalSmoothBar(dc, bar);
}

void AbstractProgressCtrl::drawVerticalSmooth(CDC& dc, const RECT& clientRect)
{
    CRect bar;
    getVerticalSmoothBarRect(clientRect, bar);
    if (!bar.IsRectEmpty())
        drawVerticalSmoothBar(dc, bar);
}
