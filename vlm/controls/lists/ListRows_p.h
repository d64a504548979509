// The rows of the skinned list box and list view, shared by both:
//   ListRowColors     the colours of stripes, selection, focus frame and text
//   ChooseRowLook     the one mapping from item state and focus to a row's look
//   FillRowBackground the background of one row in its look
//   DrawRowFocus      the one-pixel focus frame of a row
//   DrawRowText       an item text on its row, without a background box
//   FillStripes       the alternating stripes of the background
#pragma once

#include <afxwin.h>

#include "core/SkinPalette.h"

namespace ListRowColors {
const COLORREF EVEN_ROW = SkinPalette::EVEN_ROW;
const COLORREF ODD_ROW = SkinPalette::WHITE;
const COLORREF DISABLED_BACKGROUND = SkinPalette::LIST_DISABLED_BACK;
const COLORREF DISABLED_TEXT = SkinPalette::DISABLED_TEXT;
const COLORREF SELECTED = SkinPalette::SELECTION_BLUE;
const COLORREF FOCUS_FRAME = SkinPalette::LIST_FOCUS_FRAME;
const COLORREF TEXT = SkinPalette::TEXT;
// A list view's selection while another window has the focus (LVS_SHOWSELALWAYS).
const COLORREF INACTIVE_SELECTION = SkinPalette::LIST_DISABLED_BACK;
}

// The fixed height of the rows of both list classes.
const int LIST_ROW_HEIGHT = 18;

enum RowLook {
    ROW_STRIPE,             // the stripe of the item's index
    ROW_SELECTED,           // the selection colour
    ROW_INACTIVE_SELECTION, // a list view's selection without the focus
    ROW_DISABLED            // the disabled fill, disabled text
};

struct RowState {
    bool disabled;          // the control has WS_DISABLED
    bool selected;          // ODS_SELECTED
    bool focusItem;         // ODS_FOCUS
    bool hasFocus;          // the control is the focus window
    bool listView;          // a list view (selection follows the focus)
    bool noSelection;       // a list box with LBS_NOSEL
    bool showSelAlways;     // a list view with LVS_SHOWSELALWAYS
};

// The look of a row; focusFrame tells whether the focus frame goes around it.
RowLook ChooseRowLook(const RowState& state, bool& focusFrame);
// The same for an owner-draw request of a list box or list view, from the
// control's style, the item state and the keyboard focus.
RowLook RowLookOf(CWnd& list, const DRAWITEMSTRUCT& item, bool listView, bool& focusFrame);

COLORREF StripeColor(int index);
void FillRowBackground(CDC& dc, const RECT& rect, RowLook look, int index);
void DrawRowFocus(CDC& dc, const RECT& rect, COLORREF color);
// The background of an owner-draw request in the look RowLookOf gives, with
// the focus frame where it belongs; returns the look.
RowLook DrawRowBackground(CDC& dc, CWnd& list, const DRAWITEMSTRUCT& item, bool listView);
// DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS, transparent.
void DrawRowText(CDC& dc, const RECT& rect, const CString& text, COLORREF color);
// Stripes of the given height over the width of client from top down, the
// first in the colour of firstIndex; with clipLast the last one ends at the
// client's bottom. A height below 1 is taken as LIST_ROW_HEIGHT.
void FillStripes(CDC& dc, const RECT& client, int top, int firstIndex, int height, bool clipLast);
// The background of a list: the disabled fill over the client area of a
// disabled list, stripes (as FillStripes) otherwise.
void EraseRows(CDC& dc, CWnd& list, int top, int firstIndex, int height, bool clipLast);
