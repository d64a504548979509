/*
 * Draws an edit's frame in one call: the outline and inside first, in colours chosen by its state,
 * then single pixels and thin strips that join the outline to the scroll bars. Which bars exist is
 * read from the attached edit's window style at each drawing. The edit is held as a bare pointer
 * that copies of the painter share, so it has to outlive its use here.
 */
#include "controls/lists/VellumEdit2Painter.h"

#include "core/SkinPalette.h"

VellumEdit2Painter::VellumEdit2Painter()
    : m_edit(NULL)
{
}

VellumEdit2Painter::VellumEdit2Painter(const VellumEdit2Painter& other)
    : AbstractEdit2Painter(other), m_edit(other.m_edit)
{
}

VellumEdit2Painter& VellumEdit2Painter::operator=(const VellumEdit2Painter& other)
{
    m_edit = other.m_edit;
    return *this;
}

VellumEdit2Painter::~VellumEdit2Painter()
{
}

void VellumEdit2Painter::SetVellumEdit2(CEdit* pEdit)
{
    m_edit = pEdit;
}

void VellumEdit2Painter::DrawEdge(CDC& dc, const RECT& rect, bool enabled, bool readOnly)
{
    const COLORREF line = enabled ? SkinPalette::FRAME : SkinPalette::DISABLED_FRAME;
    // A read-only edit keeps the enabled outline but gets the grey inside of a disabled one.
    const COLORREF fill = (enabled && !readOnly) ? ::GetSysColor(COLOR_WINDOW) : SkinPalette::FACE;

    CPen pen;
    CBrush brush;
    if (!pen.CreatePen(PS_SOLID, 1, line) || !brush.CreateSolidBrush(fill))
        return;
    CPen* pOldPen = dc.SelectObject(&pen);
    CBrush* pOldBrush = dc.SelectObject(&brush);
    dc.Rectangle(&rect);

    // Without an edit or its window the style counts as 0, which leaves the plain box.
    const DWORD style = m_edit != NULL && m_edit->GetSafeHwnd() != NULL ? m_edit->GetStyle() : 0;
    const bool vertical = (style & WS_VSCROLL) != 0;
    const bool horizontal = (style & WS_HSCROLL) != 0;
    if (vertical || horizontal) {
        // Right and bottom serve as width and height, so the rectangle has to start at 0,0.
        const int W = rect.right, H = rect.bottom;
        const int CXV = ::GetSystemMetrics(SM_CXVSCROLL), CYH = ::GetSystemMetrics(SM_CYHSCROLL);
        const int CYV = ::GetSystemMetrics(SM_CYVSCROLL), CXH = ::GetSystemMetrics(SM_CXHSCROLL);
        // The horizontal bar's height where the vertical bar's shaft ends,
        // the vertical bar's width where the horizontal bar's shaft ends.
        const int belowV = horizontal ? CYH : 0;
        const int besideH = vertical ? CXV : 0;
        // FillSolidRect changes the background colour of the device context, so it is put back at
        // the end.
        const COLORREF old = dc.GetBkColor();
        if (vertical) {
            dc.SetPixel(W - CXV - 2, 1, line);
            dc.SetPixel(W - CXV - 2, H - 2, line);
            // With W 200, H 100, both bars and all metrics 17, the pixels land at y 18 and y 64,
            // and the strip between them covers y 19 to 63.
            dc.SetPixel(W - 2, CYV + 1, line);
            dc.SetPixel(W - 2, H - CYV - belowV - 2, line);
            dc.FillSolidRect(W - 2, CYV + 2, 1, H - 2 * CYV - belowV - 4, SkinPalette::BUTTON_FACE);
        }
        if (horizontal) {
            dc.SetPixel(CXH + 1, H - 2, line);
            dc.SetPixel(W - CXH - besideH - 2, H - 2, line);
            dc.SetPixel(1, H - CYH - 2, line);
            dc.SetPixel(W - 2, H - CYH - 2, line);
            dc.FillSolidRect(CXH + 2, H - 2, W - 2 * CXH - besideH - 4, 1, SkinPalette::BUTTON_FACE);
        }
        if (vertical && horizontal) {
            // With both bars, these two strips close the corner where they meet.
            dc.FillSolidRect(W - 2, H - CYV - 1, 1, CYV, SkinPalette::FACE);
            dc.FillSolidRect(W - CXH - 1, H - 2, CXH, 1, SkinPalette::FACE);
        }
        dc.SetBkColor(old);
    }

    // The pen and brush must leave the device context before their destructors delete them.
    dc.SelectObject(pOldBrush);
    dc.SelectObject(pOldPen);
}
