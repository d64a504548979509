// VellumTabPainter  the skin's tab control: grey tabs with a dark outline,
//                   the selected tab in the page's black-and-white frame
//                   opening into the grey page, an orange focus outline.
#pragma once

#include "controls/headers/AbstractTabPainter.h"

class AFX_EXT_CLASS VellumTabPainter : public AbstractTabPainter
{
public:
    VellumTabPainter();
    VellumTabPainter(const VellumTabPainter& other);
    VellumTabPainter& operator=(const VellumTabPainter& other);
    virtual ~VellumTabPainter();

    virtual void DrawTabBackGround(CDC& dc, const RECT& rect);
    virtual void DrawBackGround(CDC& dc, const RECT& rect, bool disabled);
    virtual void DrawItem(CDC& dc, const RECT& rect, const CString& text, bool highlighted, bool disabled);
    virtual void DrawSelectItem(CDC& dc, const RECT& rect, const CString& text, bool highlighted, bool disabled);
    virtual void DrawFocus(CDC& dc, const RECT& rect);

    // First identifiers of the page's nine-part sets.
    enum { PAGE_SET = 13475, PAGE_DISABLED_SET = 13484 };

private:
    void drawText(CDC& dc, const RECT& rect, const CString& text, bool disabled);
};
