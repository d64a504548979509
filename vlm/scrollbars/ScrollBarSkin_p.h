// What the skin's two scroll-bar painters share: the look chosen from the
// state flags, the shaft and corner fills, the thumb sets, the arrow-button
// cells and glyphs. Library-internal; the painters are the public face.
#pragma once

#include "scrollbars/ScrollBarLook_p.h"

namespace ScrollBarSkin {

// The look of a painter call's states.
inline ScrollBarLook LookOf(bool disabled, bool pressed, bool hot)
{
    return ScrollBarLookOf(ScrollBarLookFlags(disabled, pressed, hot));
}

enum Button { BUTTON_LEFT, BUTTON_RIGHT, BUTTON_UP, BUTTON_DOWN };

// First identifiers of the four nine-part button frame sets.
enum {
    BUTTON_NORMAL_SET = 13134,
    BUTTON_DISABLED_SET = 13143,
    BUTTON_PRESSED_SET = 13152,
    BUTTON_HOT_SET = 13161
};

// The whole bar in the line colour, then all of it but the line (the left
// column of a vertical bar, the top row of a horizontal one) in the face.
void DrawShaft(CDC& dc, const RECT& rect, bool disabled, bool vertical);
// The corner face with a line down its left and along its top edge.
void DrawCorner(CDC& dc, const RECT& rect, bool disabled);
// The thumb's nine-part set of the look.
void DrawThumb(CDC& dc, const RECT& rect, bool vertical, ScrollBarLook look);
// The button's frame cells of the look. Enabled buttons are framed on two
// sides only; whiteOpenSides draws their other two sides white, otherwise
// they show the look's face.
void DrawButtonFrame(CDC& dc, const RECT& rect, Button button, ScrollBarLook look, bool whiteOpenSides);
// The arrow glyph of the button and look.
UINT GlyphId(Button button, ScrollBarLook look);

// What sets the two skins apart.
struct Variant {
    int glyphShift;         // glyphs sit this far off the button's centre
    int thumbExtra;         // thumbs reach this far beyond their rectangle across the bar
    bool whiteOpenSides;    // the unframed sides of arrow buttons are white (else the face)
};

// A whole arrow button: its frame cells, then its glyph in the glyph
// rectangle of the variant.
void DrawButton(CDC& dc, const RECT& rect, Button button, bool disabled, bool pressed, bool hot,
                const Variant& variant);
// The rectangle the glyph of a button is centred in.
CRect GlyphRect(const RECT& button, Button which, int shift);
// A thumb of the variant.
void DrawThumb(CDC& dc, const RECT& rect, bool vertical, bool disabled, bool pressed, bool hot,
               const Variant& variant);
// The bitmap centred at its own size in the rectangle.
void DrawCentred(CDC& dc, const RECT& rect, UINT bitmapId);

}  // namespace ScrollBarSkin
