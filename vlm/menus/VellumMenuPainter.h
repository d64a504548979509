// VellumMenuPainter  the skin's popup-menu items: white items with black
//                    text, highlighted items white on dark blue-grey, grey
//                    text for greyed items, one-pixel separator lines.
//                    Used inside VellumMenu only.
#pragma once

#include "menus/AbstractMenuPainter.h"

class VellumMenuPainter : public AbstractMenuPainter
{
public:
    virtual void DrawItemBackGround(CDC& dc, const RECT& rect, bool selected);
    virtual void DrawCheckMark(CDC& dc, const RECT& rect, bool selected);
    virtual void DrawRadioMark(CDC& dc, const RECT& rect, bool selected);
    virtual void DrawSeparator(CDC& dc, const RECT& rect);
    virtual void DrawItemText(CDC& dc, const RECT& rect, const CString& text, DRAWTEXTPARAMS& params);
    virtual void DrawDisabledItemText(CDC& dc, const RECT& rect, const CString& text, DRAWTEXTPARAMS& params);
    virtual void DrawSelectedItemText(CDC& dc, const RECT& rect, const CString& text, DRAWTEXTPARAMS& params);
};
