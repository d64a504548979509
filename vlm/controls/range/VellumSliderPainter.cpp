/*
 * Draws the slider's box as a nine-part bitmap and its thumb as nested flat rectangles with a grip
 * line across the middle. Both orientations share the background and drawThumb; only the direction
 * of the grip differs. The state arguments become a single look, which selects a row of the colour
 * table, and the object itself keeps no state.
 */
#include "controls/range/VellumSliderPainter.h"

#include "controls/range/RangeLook_p.h"
#include "core/DrawHelpers.h"
#include "core/SkinPalette.h"

namespace {

// One look's colours from the outside in. The ring colour is also used for the grip line.
struct ThumbColors {
    COLORREF frame, ring, body;
};

// By RangeLook: normal, hot, pressed, disabled.
const ThumbColors THUMB_COLORS[4] = {
    { SkinPalette::BLACK, SkinPalette::WHITE, SkinPalette::FRAME },
    { SkinPalette::BLACK, SkinPalette::WHITE, SkinPalette::THUMB_HOT },
    { SkinPalette::BLACK, SkinPalette::WHITE, SkinPalette::BLACK },
    { SkinPalette::DISABLED_TEXT, SkinPalette::DISABLED_RING, SkinPalette::DISABLED_FRAME },
};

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
    // The look is used directly as an index, so the rows of THUMB_COLORS must stay in the order of
    // the RangeLook enum.
    const ThumbColors& colors = THUMB_COLORS[SliderThumbLookOf(RangeLookFlags(disabled, pressed, hot))];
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
        // A thumb from x = 10 to 31 has a ring from 11 to 30, so the middle is 20 and the grip
        // covers the two columns 19 and 20.
        const int middle = (ring.left + ring.right) / 2;
        grip.left = middle - 1;
        grip.right = middle + 1;
    }
    if (outer.IsRectEmpty())
        return;
    // Painted from the outside in: each fill leaves a one-pixel border of the one before, so
    // another order would hide the inner parts.
    fill(dc, outer, colors.frame);
    fill(dc, ring, colors.ring);
    fill(dc, body, colors.body);
    // The grip is two pixels wide whatever the ring's size, so the test in fill() would not stop
    // it. A thumb from x = 4 to 6 has an empty ring at 5, but its grip would still run from 4 to 6
    // over the frame.
    if (!ring.IsRectEmpty())
        fill(dc, grip, colors.ring);
}
