// VellumButtonPainter  the skin's push-button faces (nine-part frames) and
//                      focus outline
#pragma once

#include "controls/buttons/AbstractButtonPainter.h"

class AFX_EXT_CLASS VellumButtonPainter : public AbstractButtonPainter
{
public:
    VellumButtonPainter();
    VellumButtonPainter(const VellumButtonPainter& other);
    VellumButtonPainter& operator=(const VellumButtonPainter& other);
    virtual ~VellumButtonPainter();

    virtual void DrawNormal(CDC& dc, const RECT& rect, const CString& text);
    virtual void DrawDown(CDC& dc, const RECT& rect, const CString& text);
    virtual void DrawHot(CDC& dc, const RECT& rect, const CString& text);
    virtual void DrawDisable(CDC& dc, const RECT& rect, const CString& text);
    virtual void DrawFocus(CDC& dc, const RECT& rect);

    // First identifiers of the four nine-part sets.
    enum {
        NORMAL_SET = 13059,
        HOT_SET = 13068,
        DOWN_SET = 13077,
        DISABLE_SET = 13086
    };

protected:
    // Draw9 of the set starting at firstId over the rectangle, then the
    // caption: centred, or one pixel right and down for a pressed face.
    void drawFace(CDC& dc, const RECT& rect, UINT firstId, COLORREF textColor, const CString& text,
                  bool down);
};
