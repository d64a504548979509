// AbstractDialogPainter  the drawing operations a skin supplies for a skinned
//                        dialog (AbstractDialog).
//
// Every rectangle given to DrawNonClient .. DrawTopMenuBarText is in window
// coordinates (origin at the top-left corner of the window rectangle).
#pragma once

#include <afxwin.h>

class AFX_EXT_CLASS AbstractDialogPainter
{
public:
    AbstractDialogPainter();
    AbstractDialogPainter(const AbstractDialogPainter& other);
    AbstractDialogPainter& operator=(const AbstractDialogPainter& other);
    virtual ~AbstractDialogPainter();

    // The client background; rect is the client rectangle at (0, 0).
    virtual void DrawClient(CDC& dc, const RECT& rect) = 0;
    // The frame; rect is the window rectangle at (0, 0).
    virtual void DrawNonClient(CDC& dc, const RECT& rect, bool active) = 0;
    virtual void DrawTitleBar(CDC& dc, const RECT& rect, bool active) = 0;
    // Caption buttons: pressed = held down with the cursor over it,
    // hot = under the cursor, active = the dialog is drawn active.
    virtual void DrawCloseButton(CDC& dc, const RECT& rect, bool pressed, bool hot, bool active) = 0;
    virtual void DrawHelpButton(CDC& dc, const RECT& rect, bool pressed, bool hot, bool active) = 0;
    virtual void DrawMaxButton(CDC& dc, const RECT& rect, bool pressed, bool hot, bool active) = 0;
    virtual void DrawMinButton(CDC& dc, const RECT& rect, bool pressed, bool hot, bool active) = 0;
    virtual void DrawRestoreButton(CDC& dc, const RECT& rect, bool pressed, bool hot, bool active) = 0;
    virtual void DrawTitleText(CDC& dc, const RECT& rect, const CString& text, bool active) = 0;
    // The menu bar strip and one menu-bar item; state in MF_ terms
    // (MF_GRAYED, MF_POPUP, MF_HILITE, MF_MOUSESELECT).
    virtual void DrawTopMenuBarBkgnd(CDC& dc, const RECT& rect, bool active) = 0;
    virtual void DrawTopMenuBarText(CDC& dc, const RECT& rect, const CString& text, UINT state, bool active) = 0;
    // One item of a drop-down menu: background and text (state ODS_ flags,
    // type MFT_ flags), or a separator.
    virtual void DrawMenuBarBkgnd(CDC& dc, const RECT& rect, UINT state) = 0;
    virtual void DrawMenuBarText(CDC& dc, const RECT& rect, const CString& text, UINT state, UINT type) = 0;
    virtual void DrawMenuBarSeparator(CDC& dc, const RECT& rect) = 0;
    // A caption button that cannot be used (its system command is greyed,
    // or its box style was removed after creation); button is
    // DFCS_CAPTIONCLOSE, DFCS_CAPTIONMIN, DFCS_CAPTIONMAX,
    // DFCS_CAPTIONRESTORE or DFCS_CAPTIONHELP. A painter without a disabled
    // look of its own gets the normal look.
    virtual void DrawDisabledButton(CDC& dc, const RECT& rect, UINT button, bool active);
};
