// VellumComboBoxPainter  the skin's combo box: white band, one-pixel grey
//                        frame, a drop-down button of nine-part frames and
//                        arrow glyphs in four looks
#pragma once

#include "controls/lists/AbstractComboBoxPainter.h"

class AFX_EXT_CLASS VellumComboBoxPainter : public AbstractComboBoxPainter
{
public:
    VellumComboBoxPainter();
    VellumComboBoxPainter(const VellumComboBoxPainter& other);
    VellumComboBoxPainter& operator=(const VellumComboBoxPainter& other);
    virtual ~VellumComboBoxPainter();

    virtual void DrawBackGround(CDC& dc, const RECT& rect, bool disabled);
    virtual void DrawDropDownButton(CDC& dc, const RECT& rect, bool disabled, bool pressed, bool hot);
    virtual void DrawEdge(CDC& dc, const RECT& rect, bool disabled);

private:
    void drawNormalDropDownButton(CDC& dc, const RECT& rect);
    void drawHotDropDownButton(CDC& dc, const RECT& rect);
    void drawDownDropDownButton(CDC& dc, const RECT& rect);
    void drawDisableDropDownButton(CDC& dc, const RECT& rect);
    void drawButton(CDC& dc, const RECT& rect, UINT frameSet, UINT glyph);
};
