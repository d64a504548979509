// AbstractRadioCheckPainter  the drawing operations a skin supplies for
//                            check boxes and radio buttons
#pragma once

#include <afxwin.h>

class AFX_EXT_CLASS AbstractRadioCheckPainter
{
public:
    AbstractRadioCheckPainter();
    AbstractRadioCheckPainter(const AbstractRadioCheckPainter& other);
    AbstractRadioCheckPainter& operator=(const AbstractRadioCheckPainter& other);
    virtual ~AbstractRadioCheckPainter();

    // state is the state code: 4 x check state (0 unchecked, 1 checked,
    // 2 indeterminate) + look (0 normal, 1 pressed, 2 disabled, 3 hot).
    virtual void DrawBackGround(CDC& dc, const RECT& rect, UINT state) = 0;
    virtual void DrawSymbol(CDC& dc, const RECT& rect, UINT state) = 0;
    virtual void DrawTextW(CDC& dc, const RECT& rect, const CString& text, UINT format, UINT state) = 0;
    virtual void DrawFocus(CDC& dc, const RECT& rect) = 0;
};
