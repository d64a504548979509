// AbstractComboBoxPainter  the drawing operations a skin supplies for a combo
//                          box: the band around the text area, the frame and
//                          the drop-down button
#pragma once

#include <afxwin.h>

class AFX_EXT_CLASS AbstractComboBoxPainter
{
public:
    AbstractComboBoxPainter();
    AbstractComboBoxPainter(const AbstractComboBoxPainter& other);
    AbstractComboBoxPainter& operator=(const AbstractComboBoxPainter& other);
    virtual ~AbstractComboBoxPainter();

    virtual void DrawBackGround(CDC& dc, const RECT& rect, bool disabled) = 0;
    virtual void DrawDropDownButton(CDC& dc, const RECT& rect, bool disabled, bool pressed, bool hot) = 0;
    virtual void DrawEdge(CDC& dc, const RECT& rect, bool disabled) = 0;
};
