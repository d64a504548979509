// VellumDialogPainter  the skin's dialog frame: black (active) or grey
//                      (inactive) frame and caption bar with an outline,
//                      bitmap caption buttons, the title, the menu bar and
//                      its drop-down items, a grey client area. Also the
//                      painter of the skinned property sheets and pages.
#pragma once

#include "frames/AbstractDialog.h"

class AFX_EXT_CLASS VellumDialogPainter : public AbstractDialogPainter
{
public:
    VellumDialogPainter();
    VellumDialogPainter(const VellumDialogPainter& other);
    VellumDialogPainter& operator=(const VellumDialogPainter& other);
    virtual ~VellumDialogPainter();

    virtual void DrawClient(CDC& dc, const RECT& rect);
    virtual void DrawNonClient(CDC& dc, const RECT& rect, bool active);
    virtual void DrawTitleBar(CDC& dc, const RECT& rect, bool active);
    virtual void DrawCloseButton(CDC& dc, const RECT& rect, bool pressed, bool hot, bool active);
    virtual void DrawHelpButton(CDC& dc, const RECT& rect, bool pressed, bool hot, bool active);
    virtual void DrawMaxButton(CDC& dc, const RECT& rect, bool pressed, bool hot, bool active);
    virtual void DrawMinButton(CDC& dc, const RECT& rect, bool pressed, bool hot, bool active);
    virtual void DrawRestoreButton(CDC& dc, const RECT& rect, bool pressed, bool hot, bool active);
    virtual void DrawTitleText(CDC& dc, const RECT& rect, const CString& text, bool active);
    virtual void DrawTopMenuBarBkgnd(CDC& dc, const RECT& rect, bool active);
    virtual void DrawTopMenuBarText(CDC& dc, const RECT& rect, const CString& text, UINT state, bool active);
    virtual void DrawMenuBarBkgnd(CDC& dc, const RECT& rect, UINT state);
    virtual void DrawMenuBarText(CDC& dc, const RECT& rect, const CString& text, UINT state, UINT type);
    virtual void DrawMenuBarSeparator(CDC& dc, const RECT& rect);
    virtual void DrawDisabledButton(CDC& dc, const RECT& rect, UINT button, bool active);

    // A menu glyph of the platform (DFCS_MENUCHECK, DFCS_MENUBULLET...) in an
    // area SM_CXSMICON wide and as high as the rectangle, at its top-left
    // corner: black, or white when white is true; the rest stays untouched.
    void drawSymbol(CDC& dc, const RECT& rect, UINT glyph, bool white);

    // Bitmaps of one caption button: pressed, hot, normal active, normal
    // inactive (ids of the skin).
    enum {
        CLOSE_PRESSED = 13268, CLOSE_HOT = 13269, CLOSE_ACTIVE = 13270, CLOSE_INACTIVE = 13284,
        MAX_PRESSED = 13272, MAX_HOT = 13273, MAX_ACTIVE = 13274, MAX_INACTIVE = 13286,
        MIN_PRESSED = 13276, MIN_HOT = 13277, MIN_ACTIVE = 13278, MIN_INACTIVE = 13288,
        RESTORE_PRESSED = 13280, RESTORE_HOT = 13281, RESTORE_ACTIVE = 13282, RESTORE_INACTIVE = 13289,
        HELP_PRESSED = 13629, HELP_HOT = 13630, HELP_ACTIVE = 13631, HELP_INACTIVE = 13633
    };
    // Bitmaps of the disabled caption buttons: on the active bar, on the
    // inactive bar.
    enum {
        CLOSE_DISABLED = 13267, CLOSE_DISABLED_INACTIVE = 13283,
        MAX_DISABLED = 13271, MAX_DISABLED_INACTIVE = 13285,
        MIN_DISABLED = 13275, MIN_DISABLED_INACTIVE = 13287,
        RESTORE_DISABLED = 13279, RESTORE_DISABLED_INACTIVE = 13290,
        HELP_DISABLED = 13628, HELP_DISABLED_INACTIVE = 13632
    };
};
