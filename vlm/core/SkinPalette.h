// The skin's colours, by role. Every painter takes its fills, lines and text
// colours from here instead of writing RGB values of its own.
//
//   dc.FillSolidRect(&rect, SkinPalette::FACE);
//   DrawOutline(dc, rect, SkinPalette::FRAME);
//   DrawTextRestoring(dc, rect, text, format,
//                     disabled ? SkinPalette::DISABLED_TEXT : SkinPalette::TEXT, CLR_NONE);
//
// FRAME RGB(116, 121, 128) and INACTIVE_CAPTION RGB(116, 122, 128) differ in
// green on purpose: the first is the line of every control frame (push-button
// rims, group-box lines, edit strips), the second the caption bar of an
// inactive dialog. They are separate colours of the skin, not one grey
// written twice.
#pragma once

#include <afxwin.h>

namespace SkinPalette {

// Faces and fills
const COLORREF FACE = RGB(215, 221, 224);            // dialog client, statics, check/radio, group-box patch
const COLORREF BUTTON_FACE = RGB(206, 212, 217);     // normal face of push and spin buttons, headers, shafts
const COLORREF HOT_FACE = RGB(183, 193, 198);        // hot face of push and spin buttons, hot tabs
const COLORREF HOT_TEXT_BACK = RGB(197, 203, 209);   // behind the caption of a hot or pressed check/radio
const COLORREF DISABLED_SHAFT_FACE = RGB(213, 219, 223);  // shaft of a disabled scroll bar

// Lines and frames
const COLORREF FRAME = RGB(116, 121, 128);           // outer frame line, group-box line, edit strips
const COLORREF DISABLED_FRAME = RGB(195, 201, 205);  // the same lines when disabled
const COLORREF DIALOG_OUTLINE = RGB(170, 177, 187);  // one-pixel outline around a dialog window
const COLORREF BAND_LINE = RGB(129, 157, 160);       // line under the band of the second dialog skin

// Caption of a dialog
const COLORREF INACTIVE_CAPTION = RGB(116, 122, 128);  // caption bar of an inactive dialog

// Text
const COLORREF TEXT = RGB(0, 0, 0);
const COLORREF DISABLED_TEXT = RGB(172, 177, 179);
const COLORREF DISABLED_TEXT2 = RGB(204, 204, 204);  // disabled caption of the second push-button skin

// Accents
const COLORREF FOCUS = RGB(217, 183, 130);           // focus outline (one-pixel solid pen)
const COLORREF HIGHLIGHT = RGB(60, 78, 98);          // selected menu items, menu separators
const COLORREF SELECTION_BLUE = RGB(142, 223, 255);  // selected rows, progress cells, pressed caption buttons
const COLORREF ACCENT_ORANGE = RGB(229, 154, 44);    // check-box tick, checked radio fill

// Range controls
const COLORREF THUMB_HOT = RGB(79, 83, 87);          // body of a hot slider thumb
const COLORREF DISABLED_RING = RGB(223, 228, 230);   // inner ring of disabled slider boxes and thumbs

// Lists
const COLORREF EVEN_ROW = RGB(238, 239, 241);        // stripe of an even row (odd rows are WHITE)
const COLORREF LIST_DISABLED_BACK = RGB(184, 198, 204);  // disabled list; a list view's unfocused selection
const COLORREF LIST_FOCUS_FRAME = RGB(59, 177, 227);     // one-pixel frame of a list's focus item

const COLORREF BLACK = RGB(0, 0, 0);
const COLORREF WHITE = RGB(255, 255, 255);

}  // namespace SkinPalette

// The colour of the focus outline of every skinned control.
#define VLM_FOCUS_COLOR SkinPalette::FOCUS
