#include "frames/VellumDialogPainter.h"

#include "core/BitmapDrawer.h"
#include "core/DrawHelpers.h"
#include "core/SkinBitmaps.h"
#include "menus/MenuGlyph.h"

namespace {

// The dialog's names for the skin's colours.
const COLORREF CLIENT_GREY = SkinPalette::FACE;
const COLORREF INACTIVE_GREY = SkinPalette::INACTIVE_CAPTION;
const COLORREF OUTLINE = SkinPalette::DIALOG_OUTLINE;
const COLORREF HIGHLIGHT = SkinPalette::HIGHLIGHT;
const COLORREF PRESSED_BLUE = SkinPalette::SELECTION_BLUE;
const COLORREF DISABLED_TEXT = SkinPalette::DISABLED_TEXT;
const COLORREF BLACK = SkinPalette::BLACK;
const COLORREF WHITE = SkinPalette::WHITE;

// Caption bar, frame and menu bar: black when active.
inline COLORREF barColor(bool active)
{
    return active ? BLACK : INACTIVE_GREY;
}

// Text on the bar: white when active.
inline COLORREF barTextColor(bool active)
{
    return active ? WHITE : BLACK;
}

// The four bitmaps of one caption button, in the order of its looks.
struct CaptionButtonLooks {
    UINT pressed, hot, active, inactive;
};

// The cell filled with the background colour of a caption-button bitmap,
// then the bitmap centred in it.
void drawCaptionBitmap(CDC& dc, const RECT& rect, COLORREF fill, UINT id)
{
    dc.FillSolidRect(&rect, fill);
    if (CBitmap* pBitmap = GetSkinBitmap(id))
        BitmapDrawer::DrawCenter(dc, rect, *pBitmap);
}

// The look of a caption button: the first true flag decides it.
void drawCaptionButton(CDC& dc, const RECT& rect, const CaptionButtonLooks& looks, bool pressed, bool hot,
                       bool active)
{
    COLORREF fill;
    UINT id;
    if (pressed) {
        fill = PRESSED_BLUE;
        id = looks.pressed;
    } else if (hot) {
        fill = HIGHLIGHT;
        id = looks.hot;
    } else if (active) {
        fill = BLACK;
        id = looks.active;
    } else {
        fill = INACTIVE_GREY;
        id = looks.inactive;
    }
    drawCaptionBitmap(dc, rect, fill, id);
}

// DrawTextEx in a colour, leaving the background mode as it is.
void drawMenuText(CDC& dc, const RECT& rect, const CString& text, UINT format, COLORREF color)
{
    DRAWTEXTPARAMS params;
    InitMenuTextParams(params);
    CRect rc(rect);
    COLORREF oldColor = dc.SetTextColor(color);
    dc.DrawTextEx(text, &rc, format, &params);
    dc.SetTextColor(oldColor);
}

// A horizontal one-pixel line from (left, y) to (right, y), right excluded,
// as a pen would draw it (from the right end back when right < left), as a
// fill; the DC's background colour is put back.
void drawHorizontalLine(CDC& dc, int left, int right, int y, COLORREF color)
{
    if (left == right)
        return;
    COLORREF oldBk = dc.GetBkColor();
    if (left < right)
        dc.FillSolidRect(left, y, right - left, 1, color);
    else
        dc.FillSolidRect(right + 1, y, left - right, 1, color);
    dc.SetBkColor(oldBk);
}

const CaptionButtonLooks CLOSE_LOOKS = {
    VellumDialogPainter::CLOSE_PRESSED, VellumDialogPainter::CLOSE_HOT,
    VellumDialogPainter::CLOSE_ACTIVE, VellumDialogPainter::CLOSE_INACTIVE };
const CaptionButtonLooks MAX_LOOKS = {
    VellumDialogPainter::MAX_PRESSED, VellumDialogPainter::MAX_HOT,
    VellumDialogPainter::MAX_ACTIVE, VellumDialogPainter::MAX_INACTIVE };
const CaptionButtonLooks MIN_LOOKS = {
    VellumDialogPainter::MIN_PRESSED, VellumDialogPainter::MIN_HOT,
    VellumDialogPainter::MIN_ACTIVE, VellumDialogPainter::MIN_INACTIVE };
const CaptionButtonLooks RESTORE_LOOKS = {
    VellumDialogPainter::RESTORE_PRESSED, VellumDialogPainter::RESTORE_HOT,
    VellumDialogPainter::RESTORE_ACTIVE, VellumDialogPainter::RESTORE_INACTIVE };
const CaptionButtonLooks HELP_LOOKS = {
    VellumDialogPainter::HELP_PRESSED, VellumDialogPainter::HELP_HOT,
    VellumDialogPainter::HELP_ACTIVE, VellumDialogPainter::HELP_INACTIVE };

// The disabled bitmaps of each caption button (DFCS_CAPTION...).
struct DisabledLook {
    UINT button, active, inactive;
};
const DisabledLook DISABLED_LOOKS[] = {
    {DFCS_CAPTIONCLOSE, VellumDialogPainter::CLOSE_DISABLED, VellumDialogPainter::CLOSE_DISABLED_INACTIVE},
    {DFCS_CAPTIONMIN, VellumDialogPainter::MIN_DISABLED, VellumDialogPainter::MIN_DISABLED_INACTIVE},
    {DFCS_CAPTIONMAX, VellumDialogPainter::MAX_DISABLED, VellumDialogPainter::MAX_DISABLED_INACTIVE},
    {DFCS_CAPTIONRESTORE, VellumDialogPainter::RESTORE_DISABLED, VellumDialogPainter::RESTORE_DISABLED_INACTIVE},
    {DFCS_CAPTIONHELP, VellumDialogPainter::HELP_DISABLED, VellumDialogPainter::HELP_DISABLED_INACTIVE},
};

}  // namespace

VellumDialogPainter::VellumDialogPainter()
{
}

VellumDialogPainter::VellumDialogPainter(const VellumDialogPainter& other)
    : AbstractDialogPainter(other)
{
}

VellumDialogPainter& VellumDialogPainter::operator=(const VellumDialogPainter&)
{
    return *this;
}

VellumDialogPainter::~VellumDialogPainter()
{
}

void VellumDialogPainter::DrawClient(CDC& dc, const RECT& rect)
{
    dc.FillSolidRect(&rect, CLIENT_GREY);
}

void VellumDialogPainter::DrawNonClient(CDC& dc, const RECT& rect, bool active)
{
    // What Rectangle draws with a one-pixel pen in the outline colour and a
    // brush of the bar colour, made of fills: the inside, then the outline.
    CRect frame(rect);
    frame.NormalizeRect();
    // One pixel wide or high, only the outline's line shows; a single pixel
    // shows nothing.
    if (frame.Width() < 1 || frame.Height() < 1 || (frame.Width() == 1 && frame.Height() == 1))
        return;
    if (frame.Width() > 2 && frame.Height() > 2) {
        COLORREF oldBk = dc.GetBkColor();
        dc.FillSolidRect(frame.left + 1, frame.top + 1, frame.Width() - 2, frame.Height() - 2, barColor(active));
        dc.SetBkColor(oldBk);
    }
    DrawOutline(dc, frame, OUTLINE);
}

void VellumDialogPainter::DrawTitleBar(CDC& dc, const RECT& rect, bool active)
{
    dc.FillSolidRect(&rect, barColor(active));
}

void VellumDialogPainter::DrawCloseButton(CDC& dc, const RECT& rect, bool pressed, bool hot, bool active)
{
    drawCaptionButton(dc, rect, CLOSE_LOOKS, pressed, hot, active);
}

void VellumDialogPainter::DrawHelpButton(CDC& dc, const RECT& rect, bool pressed, bool hot, bool active)
{
    drawCaptionButton(dc, rect, HELP_LOOKS, pressed, hot, active);
}

void VellumDialogPainter::DrawMaxButton(CDC& dc, const RECT& rect, bool pressed, bool hot, bool active)
{
    drawCaptionButton(dc, rect, MAX_LOOKS, pressed, hot, active);
}

void VellumDialogPainter::DrawMinButton(CDC& dc, const RECT& rect, bool pressed, bool hot, bool active)
{
    drawCaptionButton(dc, rect, MIN_LOOKS, pressed, hot, active);
}

void VellumDialogPainter::DrawRestoreButton(CDC& dc, const RECT& rect, bool pressed, bool hot, bool active)
{
    drawCaptionButton(dc, rect, RESTORE_LOOKS, pressed, hot, active);
}

void VellumDialogPainter::DrawDisabledButton(CDC& dc, const RECT& rect, UINT button, bool active)
{
    // The bitmaps lie on the bar's colour.
    for (size_t i = 0; i < sizeof(DISABLED_LOOKS) / sizeof(DISABLED_LOOKS[0]); ++i) {
        const DisabledLook& look = DISABLED_LOOKS[i];
        if (look.button == button) {
            drawCaptionBitmap(dc, rect, barColor(active), active ? look.active : look.inactive);
            return;
        }
    }
}

void VellumDialogPainter::DrawTitleText(CDC& dc, const RECT& rect, const CString& text, bool active)
{
    // Left-aligned, vertically centred, cut with an ellipsis; an ampersand
    // is shown as it is.
    DrawTextRestoring(dc, rect, text, DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS,
                      barTextColor(active), CLR_NONE);
}

void VellumDialogPainter::DrawTopMenuBarBkgnd(CDC& dc, const RECT& rect, bool active)
{
    dc.FillSolidRect(&rect, barColor(active));
    // The outline two pixels above the strip, over the caption bar.
    drawHorizontalLine(dc, rect.left, rect.right, rect.top - 2, OUTLINE);
}

void VellumDialogPainter::DrawTopMenuBarText(CDC& dc, const RECT& rect, const CString& text, UINT state,
                                             bool active)
{
    COLORREF fill = barColor(active);
    COLORREF color = barTextColor(active);
    CRect fillRect(rect), textRect(rect);
    if ((state & MF_GRAYED) != 0 && active) {
        color = DISABLED_TEXT;
    } else if ((state & MF_MOUSESELECT) != 0) {
        color = DISABLED_TEXT;
        fill = HIGHLIGHT;
    } else if ((state & MF_HILITE) != 0) {
        fill = HIGHLIGHT;
        if ((state & MF_POPUP) != 0) {
            // The drop-down is open: the item looks pushed in.
            textRect.SetRect(rect.left + 3, rect.top + 2, rect.right - 1, rect.bottom - 1);
            fillRect.SetRect(rect.left + 2, rect.top + 1, rect.right - 1, rect.bottom - 1);
        } else {
            fillRect.DeflateRect(1, 1);
        }
    }
    dc.FillSolidRect(&fillRect, fill);
    // Tab stops every iTabLength (10) average characters.
    drawMenuText(dc, textRect, text, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_EXPANDTABS | DT_TABSTOP, color);
}

void VellumDialogPainter::DrawMenuBarBkgnd(CDC& dc, const RECT& rect, UINT state)
{
    // Exactly selected: a selected item with further flags is filled again
    // by DrawMenuBarText.
    dc.FillSolidRect(&rect, state == ODS_SELECTED ? HIGHLIGHT : WHITE);
}

void VellumDialogPainter::DrawMenuBarText(CDC& dc, const RECT& rect, const CString& text, UINT state, UINT type)
{
    bool selected = (state & ODS_SELECTED) != 0;
    dc.FillSolidRect(&rect, selected ? HIGHLIGHT : WHITE);

    COLORREF color = (state & ODS_GRAYED) != 0 ? DISABLED_TEXT : (selected ? WHITE : BLACK);
    CRect textRect(rect);
    textRect.left += ::GetSystemMetrics(SM_CXSMICON);
    drawMenuText(dc, textRect, text, DT_VCENTER | DT_SINGLELINE | DT_EXPANDTABS | DT_TABSTOP, color);

    if ((state & ODS_CHECKED) != 0)
        drawSymbol(dc, rect, (type & MFT_RADIOCHECK) != 0 ? DFCS_MENUBULLET : DFCS_MENUCHECK, selected);
}

void VellumDialogPainter::DrawMenuBarSeparator(CDC& dc, const RECT& rect)
{
    dc.FillSolidRect(&rect, WHITE);
    drawHorizontalLine(dc, rect.left, rect.right, rect.top + (rect.bottom - rect.top) / 2, DISABLED_TEXT);
}

void VellumDialogPainter::drawSymbol(CDC& dc, const RECT& rect, UINT glyph, bool white)
{
    CRect area(rect);
    area.right = area.left + ::GetSystemMetrics(SM_CXSMICON);
    DrawMenuGlyph(dc, area, glyph, white);
}
