// VellumRadioButtonPainter  the skin's radio-button look: flat face, circle
//                           symbols, caption cells highlighted while hot or
//                           pressed
#pragma once

#include "controls/buttons/AbstractRadioCheckPainter.h"

class AFX_EXT_CLASS VellumRadioButtonPainter : public AbstractRadioCheckPainter
{
public:
    VellumRadioButtonPainter();
    VellumRadioButtonPainter(const VellumRadioButtonPainter& other);
    VellumRadioButtonPainter& operator=(const VellumRadioButtonPainter& other);
    virtual ~VellumRadioButtonPainter();

    virtual void DrawBackGround(CDC& dc, const RECT& rect, UINT state);
    virtual void DrawSymbol(CDC& dc, const RECT& rect, UINT state);
    virtual void DrawTextW(CDC& dc, const RECT& rect, const CString& text, UINT format, UINT state);
    virtual void DrawFocus(CDC& dc, const RECT& rect);

    // The symbol bitmap of a state code (0 to 11); 0 for any other code.
    static UINT SymbolId(UINT state);

private:
    COLORREF getTextColor(UINT state);
    COLORREF getBKColor(UINT state);
};
