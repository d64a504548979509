// AbstractHeaderPainter  the drawing operations a skin supplies for a header
//                        control: items in their looks and the filler right
//                        of the last item
#pragma once

#include <afxwin.h>

class AFX_EXT_CLASS AbstractHeaderPainter
{
public:
    AbstractHeaderPainter();
    AbstractHeaderPainter(const AbstractHeaderPainter& other);
    AbstractHeaderPainter& operator=(const AbstractHeaderPainter& other);
    virtual ~AbstractHeaderPainter();

    // Items of a header with HDS_BUTTONS.
    virtual void DrawButtonNormal(CDC& dc, const RECT& rect, const CString& text, UINT format,
                                  bool disabled) = 0;
    virtual void DrawButtonHot(CDC& dc, const RECT& rect, const CString& text, UINT format) = 0;
    virtual void DrawButtonDown(CDC& dc, const RECT& rect, const CString& text, UINT format) = 0;
    virtual void DrawButtonNoItem(CDC& dc, const RECT& rect, bool disabled) = 0;
    // Items of a header without HDS_BUTTONS.
    virtual void DrawFlat(CDC& dc, const RECT& rect, const CString& text, UINT format, bool disabled) = 0;
    virtual void DrawFlatNoItem(CDC& dc, const RECT& rect, bool disabled) = 0;

protected:
    // The text, transparent, in the colour, 6 pixels inside the left and
    // right edges; the DC's colour and mode are restored.
    void drawText(CDC& dc, const RECT& rect, COLORREF color, const CString& text, UINT format);
    // The same, 2 pixels right and down (a pressed item).
    void drawDownText(CDC& dc, const RECT& rect, COLORREF color, const CString& text, UINT format);
};
