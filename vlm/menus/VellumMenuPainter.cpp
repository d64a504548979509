/*
 * Picks the colours and glyphs of each item state and leaves text and glyph drawing to the base
 * class; only backgrounds and separators are drawn here directly.
 */
#include "menus/VellumMenuPainter.h"

#include "core/SkinPalette.h"

using SkinPalette::HIGHLIGHT;
using SkinPalette::WHITE;
using SkinPalette::BLACK;
using SkinPalette::DISABLED_TEXT;

void VellumMenuPainter::DrawItemBackGround(CDC& dc, const RECT& rect, bool selected)
{
    dc.FillSolidRect(&rect, selected ? HIGHLIGHT : WHITE);
}

void VellumMenuPainter::DrawCheckMark(CDC& dc, const RECT& rect, bool selected)
{
    // A selected item has the HIGHLIGHT background, so its mark is white; on the WHITE one it is
    // black.
    drawSymbol(dc, rect, DFCS_MENUCHECK, selected);
}

void VellumMenuPainter::DrawRadioMark(CDC& dc, const RECT& rect, bool selected)
{
    drawSymbol(dc, rect, DFCS_MENUBULLET, selected);
}

void VellumMenuPainter::DrawSeparator(CDC& dc, const RECT& rect)
{
    CPen pen;
    if (!pen.CreatePen(PS_SOLID, 1, HIGHLIGHT))
        return;
    // Integer division rounds down: top 10 and bottom 17 put the line at 13.
    int mid = (rect.top + rect.bottom) / 2;
    CPen* pOldPen = dc.SelectObject(&pen);
    dc.MoveTo(rect.left, mid);
    dc.LineTo(rect.right - 1, mid);
    // The old pen goes back before the local pen is destroyed at the end of the scope.
    dc.SelectObject(pOldPen);
}

void VellumMenuPainter::DrawItemText(CDC& dc, const RECT& rect, const CString& text, DRAWTEXTPARAMS& params)
{
    drawText(dc, rect, text, params, BLACK);
}

void VellumMenuPainter::DrawDisabledItemText(CDC& dc, const RECT& rect, const CString& text,
                                             DRAWTEXTPARAMS& params)
{
    drawText(dc, rect, text, params, DISABLED_TEXT);
}

void VellumMenuPainter::DrawSelectedItemText(CDC& dc, const RECT& rect, const CString& text,
                                             DRAWTEXTPARAMS& params)
{
    drawText(dc, rect, text, params, WHITE);
}
