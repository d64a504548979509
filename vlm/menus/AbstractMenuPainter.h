// AbstractMenuPainter  the drawing steps of one owner-drawn popup-menu item,
//                      with the item-text and menu-glyph drawing that every
//                      menu painter shares.
#pragma once

#include <afxwin.h>

class AFX_EXT_CLASS AbstractMenuPainter
{
public:
    AbstractMenuPainter();
    AbstractMenuPainter(const AbstractMenuPainter& other);
    AbstractMenuPainter& operator=(const AbstractMenuPainter& other);
    virtual ~AbstractMenuPainter();

    virtual void DrawItemBackGround(CDC& dc, const RECT& rect, bool selected) = 0;
    // The mark strip at the left edge of a checked item.
    virtual void DrawCheckMark(CDC& dc, const RECT& rect, bool selected) = 0;
    virtual void DrawRadioMark(CDC& dc, const RECT& rect, bool selected) = 0;
    virtual void DrawSeparator(CDC& dc, const RECT& rect) = 0;
    virtual void DrawItemText(CDC& dc, const RECT& rect, const CString& text, DRAWTEXTPARAMS& params) = 0;
    virtual void DrawDisabledItemText(CDC& dc, const RECT& rect, const CString& text, DRAWTEXTPARAMS& params) = 0;
    virtual void DrawSelectedItemText(CDC& dc, const RECT& rect, const CString& text, DRAWTEXTPARAMS& params) = 0;

protected:
    // The text on one line, vertically centred, SM_CXMENUCHECK right of the
    // rectangle's left edge, in one colour and without a background box.
    void drawText(CDC& dc, const RECT& rect, const CString& text, DRAWTEXTPARAMS& params, COLORREF color);
    // A DFCS_ menu glyph of the platform scaled to the rectangle, black or
    // white, leaving the pixels around it untouched.
    void drawSymbol(CDC& dc, const RECT& rect, UINT glyph, bool white);
};
