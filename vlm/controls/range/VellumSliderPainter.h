// VellumSliderPainter  the skin's slider: the whole control a sunken box, no
//                      channel, a flat thumb with a grip across it, the
//                      focus outline
#pragma once

#include "controls/range/AbstractSliderPainter.h"

class AFX_EXT_CLASS VellumSliderPainter : public AbstractSliderPainter
{
public:
    VellumSliderPainter();
    VellumSliderPainter(const VellumSliderPainter& other);
    VellumSliderPainter& operator=(const VellumSliderPainter& other);
    virtual ~VellumSliderPainter();

    virtual void DrawVerticalBackGround(CDC& dc, const RECT& rect, bool disabled);
    virtual void DrawVerticalChannel(CDC& dc, const RECT& rect, bool disabled);
    virtual void DrawVerticalThumb(CDC& dc, const RECT& rect, bool disabled, bool pressed, bool hot);
    virtual void DrawHorizontalBackGround(CDC& dc, const RECT& rect, bool disabled);
    virtual void DrawHorizontalChannel(CDC& dc, const RECT& rect, bool disabled);
    virtual void DrawHorizontalThumb(CDC& dc, const RECT& rect, bool disabled, bool pressed, bool hot);
    virtual void DrawFocus(CDC& dc, const RECT& rect);

    // First identifiers of the two nine-part sets of the background.
    enum {
        BACKGROUND_SET = 13411,
        DISABLED_BACKGROUND_SET = 13420
    };

protected:
    // Frame, ring, body and grip; the grip runs across the thumb, as a
    // two-pixel bar in its middle.
    void drawThumb(CDC& dc, const RECT& rect, bool vertical, bool disabled, bool pressed, bool hot);
};
