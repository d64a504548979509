#include "controls/range/VellumSliderPainter.h"

#include "core/DrawHelpers.h"

namespace {

struct ThumbColors {
    COLORREF frame, ring, body;
};

// By look: disabled, pressed, hot, normal; the first that applies wins.
const ThumbColors DISABLED_THUMB = { RGB(172, 177, 179), RGB(223, 228, 230), RGB(195, 201, 205) };
const ThumbColors PRESSED_THUMB = { RGB(0, 0, 0), RGB(255, 255, 255), RGB(0, 0, 0) };
const ThumbColors HOT_THUMB = { RGB(0, 0, 0), RGB(255, 255, 255), RGB(79, 83, 87) };
const ThumbColors NORMAL_THUMB = { RGB(0, 0, 0), RGB(255, 255, 255), RGB(116, 121, 128) };

const ThumbColors& thumbColors(bool disabled, bool pressed, bool hot)
{
    if (disabled)
        return DISABLED_THUMB;
    if (pressed)
        return PRESSED_THUMB;
    if (hot)
        return HOT_THUMB;
    return NORMAL_THUMB;
}

// A rectangle squeezed to nothing is not filled: turned inside out it would
// paint outside the thumb.
void fill(CDC& dc, const CRect& rect, COLORREF color)
{
    if (!rect.IsRectEmpty())
        dc.FillSolidRect(&rect, color);
}

}  // namespace

VellumSliderPainter::VellumSliderPainter()
{
}

VellumSliderPainter::VellumSliderPainter(const VellumSliderPainter& other)
    : AbstractSliderPainter(other)
{
}

VellumSliderPainter& VellumSliderPainter::operator=(const VellumSliderPainter&)
{
    return *this;
}

VellumSliderPainter::~VellumSliderPainter()
{
}

void VellumSliderPainter::DrawVerticalBackGround(CDC& dc, const RECT& rect, bool disabled)
{
    DrawHorizontalBackGround(dc, rect, disabled);
}

void VellumSliderPainter::DrawVerticalChannel(CDC&, const RECT&, bool)
{
    // No channel: the box is the track.
}

void VellumSliderPainter::DrawVerticalThumb(CDC& dc, const RECT& rect, bool disabled, bool pressed, bool hot)
{
    drawThumb(dc, rect, true, disabled, pressed, hot);
}

void VellumSliderPainter::DrawHorizontalBackGround(CDC& dc, const RECT& rect, bool disabled)
{
    DrawNinePart(dc, rect, disabled ? DISABLED_BACKGROUND_SET : BACKGROUND_SET);
}

void VellumSliderPainter::DrawHorizontalChannel(CDC&, const RECT&, bool)
{
    // No channel: the box is the track.
}

void VellumSliderPainter::DrawHorizontalThumb(CDC& dc, const RECT& rect, bool disabled, bool pressed, bool hot)
{
    drawThumb(dc, rect, false, disabled, pressed, hot);
}

void VellumSliderPainter::DrawFocus(CDC& dc, const RECT& rect)
{
    DrawFocusOutline(dc, rect);
}

void VellumSliderPainter::drawThumb(CDC& dc, const RECT& rect, bool vertical, bool disabled, bool pressed,
                                    bool hot)
{
    const ThumbColors& colors = thumbColors(disabled, pressed, hot);
    CRect outer(rect);
    CRect ring(outer);
    ring.DeflateRect(1, 1);
    CRect body(ring);
    body.DeflateRect(1, 1);
    CRect grip(ring);
    if (vertical) {
        const int middle = (ring.top + ring.bottom) / 2;
        grip.top = middle - 1;
        grip.bottom = middle + 1;
    } else {
        const int middle = (ring.left + ring.right) / 2;
        grip.left = middle - 1;
        grip.right = middle + 1;
    }
    if (outer.IsRectEmpty())
        return;
    fill(dc, outer, colors.frame);
    fill(dc, ring, colors.ring);
    fill(dc, body, colors.body);
    if (!ring.IsRectEmpty())
        fill(dc, grip, colors.ring);
}
