// VellumScrollBarPainter  the skin's scroll bars: two-pixel framed arrow buttons
//                          with white open sides, flat shafts, framed thumbs
#pragma once

#include "scrollbars/AbstractScrollBarPainter.h"

class AFX_EXT_CLASS VellumScrollBarPainter : public AbstractScrollBarPainter
{
public:
    VellumScrollBarPainter();
    VellumScrollBarPainter(const VellumScrollBarPainter& other);
    VellumScrollBarPainter& operator=(const VellumScrollBarPainter& other);
    virtual ~VellumScrollBarPainter();

    virtual void DrawLeftButton(CDC& dc, const RECT& rect, bool disabled, bool pressed, bool hot);
    virtual void DrawRightButton(CDC& dc, const RECT& rect, bool disabled, bool pressed, bool hot);
    virtual void DrawUpButton(CDC& dc, const RECT& rect, bool disabled, bool pressed, bool hot);
    virtual void DrawDownButton(CDC& dc, const RECT& rect, bool disabled, bool pressed, bool hot);
    virtual void DrawVerticalShaft(CDC& dc, const RECT& rect, bool disabled);
    virtual void DrawHorizontalShaft(CDC& dc, const RECT& rect, bool disabled);
    virtual void DrawVerticalThumb(CDC& dc, const RECT& rect, bool disabled, bool pressed, bool hot);
    virtual void DrawHorizontalThumb(CDC& dc, const RECT& rect, bool disabled, bool pressed, bool hot);
    virtual void DrawScrollBarCorner(CDC& dc, const RECT& rect, bool disabled);

private:
    // The glyph of the given identifier in its place on a button.
    void drawLeftSymbol(CDC& dc, const RECT& rect, UINT bitmapId);
    void drawRightSymbol(CDC& dc, const RECT& rect, UINT bitmapId);
    void drawUpSymbol(CDC& dc, const RECT& rect, UINT bitmapId);
    void drawDownSymbol(CDC& dc, const RECT& rect, UINT bitmapId);
    // The full nine-part button frame set of a look over the rectangle.
    void drawButtonBackgroundNormal(CDC& dc, const RECT& rect);
    void drawButtonBackgroundHot(CDC& dc, const RECT& rect);
    void drawButtonBackgroundDown(CDC& dc, const RECT& rect);
    void drawButtonBackgroundDisable(CDC& dc, const RECT& rect);
    // The bitmap centred at its own size in the rectangle.
    void drawCentering(CDC& dc, const RECT& rect, UINT bitmapId);
};
