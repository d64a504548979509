/*
 * Decides how list rows look and paints them. For an owner-draw request DrawRowBackground has
 * RowLookOf gather style, item state and focus, ChooseRowLook turn them into one look, and then
 * fills the row; the returned look lets the caller pick a text colour. EraseRows fills the
 * background with the same stripe colours, so rows and background match when both count from the
 * same index.
 */
#include "controls/lists/ListRows_p.h"

#include "core/DrawHelpers.h"

#include <commctrl.h>

// Disabled wins over every other state and has no focus frame. A selected list view row without
// the focus falls back to its stripe unless LVS_SHOWSELALWAYS is set, while a list box keeps its
// selection colour.
RowLook ChooseRowLook(const RowState& state, bool& focusFrame)
{
    focusFrame = false;
    if (state.disabled)
        return ROW_DISABLED;
    if (state.selected) {
        if (state.listView) {
            if (state.hasFocus) {
                focusFrame = state.focusItem;
                return ROW_SELECTED;
            }
            return state.showSelAlways ? ROW_INACTIVE_SELECTION : ROW_STRIPE;
        }
        focusFrame = state.focusItem;
        return state.noSelection ? ROW_STRIPE : ROW_SELECTED;
    }
    focusFrame = state.focusItem && state.hasFocus;
    return ROW_STRIPE;
}

RowLook RowLookOf(CWnd& list, const DRAWITEMSTRUCT& item, bool listView, bool& focusFrame)
{
    const DWORD style = list.GetStyle();
    RowState state;
    state.disabled = (style & WS_DISABLED) != 0;
    state.selected = (item.itemState & ODS_SELECTED) != 0;
    state.focusItem = (item.itemState & ODS_FOCUS) != 0;
    state.hasFocus = ::GetFocus() == list.m_hWnd;
    state.listView = listView;
    // The class is checked first because the same style bit differs between them: 0x0008 is
    // LVS_SHOWSELALWAYS in a list view but LBS_MULTIPLESEL in a list box.
    state.noSelection = !listView && (style & LBS_NOSEL) != 0;
    state.showSelAlways = listView && (style & LVS_SHOWSELALWAYS) != 0;
    return ChooseRowLook(state, focusFrame);
}

COLORREF StripeColor(int index)
{
    return (index & 1) != 0 ? ListRowColors::ODD_ROW : ListRowColors::EVEN_ROW;
}

void FillRowBackground(CDC& dc, const RECT& rect, RowLook look, int index)
{
    COLORREF color = StripeColor(index);
    if (look == ROW_SELECTED)
        color = ListRowColors::SELECTED;
    else if (look == ROW_INACTIVE_SELECTION)
        color = ListRowColors::INACTIVE_SELECTION;
    else if (look == ROW_DISABLED)
        color = ListRowColors::DISABLED_BACKGROUND;
    dc.FillSolidRect(&rect, color);
}

void DrawRowFocus(CDC& dc, const RECT& rect, COLORREF color)
{
    DrawOutline(dc, rect, color);
}

RowLook DrawRowBackground(CDC& dc, CWnd& list, const DRAWITEMSTRUCT& item, bool listView)
{
    bool focusFrame = false;
    RowLook look = RowLookOf(list, item, listView, focusFrame);
    FillRowBackground(dc, item.rcItem, look, item.itemID);
    if (focusFrame)
        DrawRowFocus(dc, item.rcItem, ListRowColors::FOCUS_FRAME);
    return look;
}

void DrawRowText(CDC& dc, const RECT& rect, const CString& text, COLORREF color)
{
    DrawTextRestoring(dc, rect, text, DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS, color,
                      CLR_NONE);
}

void FillStripes(CDC& dc, const RECT& client, int top, int firstIndex, int height, bool clipLast)
{
    // A height of 0 would never move y on, and the loop below would not end.
    if (height < 1)
        height = LIST_ROW_HEIGHT;
    int index = firstIndex;
    // With top 0, height 18 and a client bottom of 50 the stripes start at 0, 18 and 36; the last
    // would end at 54 and is cut to 50 by clipLast.
    for (int y = top; y < client.bottom; y += height, ++index) {
        int bottom = y + height;
        if (clipLast && bottom > client.bottom)
            bottom = client.bottom;
        CRect stripe(client.left, y, client.right, bottom);
        dc.FillSolidRect(&stripe, StripeColor(index));
    }
}

void EraseRows(CDC& dc, CWnd& list, int top, int firstIndex, int height, bool clipLast)
{
    CRect client;
    list.GetClientRect(&client);
    if ((list.GetStyle() & WS_DISABLED) != 0) {
        dc.FillSolidRect(&client, ListRowColors::DISABLED_BACKGROUND);
        return;
    }
    FillStripes(dc, client, top, firstIndex < 0 ? 0 : firstIndex, height, clipLast);
}
