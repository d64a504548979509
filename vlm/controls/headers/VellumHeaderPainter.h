// VellumHeaderPainter  the skin's header items: small nine-part frames of
//                      one- and two-pixel pieces around a flat centre
#pragma once

#include "controls/headers/AbstractHeaderPainter.h"

// Has no fields: the method called and its arguments decide the whole picture, so one painter can
// draw item after item in different states, and copying it transfers nothing.
class AFX_EXT_CLASS VellumHeaderPainter : public AbstractHeaderPainter
{
public:
    VellumHeaderPainter();
    VellumHeaderPainter(const VellumHeaderPainter& other);
    VellumHeaderPainter& operator=(const VellumHeaderPainter& other);
    virtual ~VellumHeaderPainter();

    virtual void DrawButtonNormal(CDC& dc, const RECT& rect, const CString& text, UINT format, bool disabled);
    virtual void DrawButtonHot(CDC& dc, const RECT& rect, const CString& text, UINT format);
    virtual void DrawButtonDown(CDC& dc, const RECT& rect, const CString& text, UINT format);
    virtual void DrawButtonNoItem(CDC& dc, const RECT& rect, bool disabled);
    // Flat items have no hot or pressed variant; they take the normal or disabled button look.
    virtual void DrawFlat(CDC& dc, const RECT& rect, const CString& text, UINT format, bool disabled);
    virtual void DrawFlatNoItem(CDC& dc, const RECT& rect, bool disabled);
};
