// VellumStaticPainter  flat face, black text (grey when disabled)
#pragma once

#include "controls/static/AbstractStaticPainter.h"

class AFX_EXT_CLASS VellumStaticPainter : public AbstractStaticPainter
{
public:
    VellumStaticPainter();
    VellumStaticPainter(const VellumStaticPainter& other);
    VellumStaticPainter& operator=(const VellumStaticPainter& other);
    virtual ~VellumStaticPainter();

    // Fills the whole rectangle, whatever the value of disabled.
    virtual void DrawBackGround(CDC& dc, const RECT& rect, bool disabled);
    // The format holds the DT_ flags that AbstractStatic derives from the control's style;
    // disabled only selects the text colour.
    virtual void DrawTextW(CDC& dc, const RECT& rect, const CString& text, UINT format, bool disabled);
};
