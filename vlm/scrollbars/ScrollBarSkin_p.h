// What the skin's two scroll-bar painters share: the look chosen from the
// state flags, the shaft and corner fills, the thumb sets, the arrow-button
// cells and glyphs. Library-internal; the painters are the public face.
#pragma once

#include <afxwin.h>

namespace ScrollBarSkin {

// Line and face colours of the shafts, enabled and disabled.
const COLORREF LINE = RGB(116, 121, 128);
const COLORREF FACE = RGB(206, 212, 217);
const COLORREF DISABLED_LINE = RGB(195, 201, 205);
const COLORREF DISABLED_FACE = RGB(213, 219, 223);
const COLORREF CORNER = RGB(215, 221, 224);

enum Look { LOOK_NORMAL, LOOK_HOT, LOOK_PRESSED, LOOK_DISABLED };

// Disabled, then pressed, then hot, else normal.
Look LookOf(bool disabled, bool pressed, bool hot);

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
void DrawThumb(CDC& dc, const RECT& rect, bool vertical, Look look);
// The button's frame cells of the look. Enabled buttons are framed on two
// sides only; whiteOpenSides draws their other two sides white, otherwise
// they show the look's face.
void DrawButtonFrame(CDC& dc, const RECT& rect, Button button, Look look, bool whiteOpenSides);
// The arrow glyph of the button and look.
UINT GlyphId(Button button, Look look);

}  // namespace ScrollBarSkin
