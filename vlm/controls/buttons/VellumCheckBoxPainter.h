// VellumCheckBoxPainter  the skin's check-box look: flat face, box symbols,
//                        caption cells highlighted while hot or pressed
#pragma once

#include "controls/buttons/AbstractRadioCheckPainter.h"

class AFX_EXT_CLASS VellumCheckBoxPainter : public AbstractRadioCheckPainter
{
public:
    VellumCheckBoxPainter();
    VellumCheckBoxPainter(const VellumCheckBoxPainter& other);
    VellumCheckBoxPainter& operator=(const VellumCheckBoxPainter& other);
    virtual ~VellumCheckBoxPainter();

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
