// AbstractTabPainter  the drawing steps of a skinned tab control: the strip
//                     behind the tabs, the page below them, one tab, the
//                     selected tab and the focus mark.
#pragma once

#include <afxwin.h>

class AFX_EXT_CLASS AbstractTabPainter
{
public:
    AbstractTabPainter();
    AbstractTabPainter(const AbstractTabPainter& other);
    AbstractTabPainter& operator=(const AbstractTabPainter& other);
    virtual ~AbstractTabPainter();

    // The strip from the top of the control to the bottom of the tabs.
    virtual void DrawTabBackGround(CDC& dc, const RECT& rect) = 0;
    // The page frame and area below the tabs; disabled: the control is.
    virtual void DrawBackGround(CDC& dc, const RECT& rect, bool disabled) = 0;
    // A tab that is not the selected one; highlighted: under the mouse.
    virtual void DrawItem(CDC& dc, const RECT& rect, const CString& text, bool highlighted, bool disabled) = 0;
    // The selected tab, drawn after the others so that it overlaps them.
    virtual void DrawSelectItem(CDC& dc, const RECT& rect, const CString& text, bool highlighted,
                                bool disabled) = 0;
    virtual void DrawFocus(CDC& dc, const RECT& rect) = 0;
};
