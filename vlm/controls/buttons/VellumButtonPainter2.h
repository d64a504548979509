// VellumButtonPainter2  lighter push-button faces
#pragma once

#include "controls/buttons/VellumButtonPainter.h"

// Overrides the four faces but inherits DrawFocus and the drawFace helper, so outline and caption
// placement match the base.
class AFX_EXT_CLASS VellumButtonPainter2 : public VellumButtonPainter
{
public:
    VellumButtonPainter2();
    VellumButtonPainter2(const VellumButtonPainter2& other);
    VellumButtonPainter2& operator=(const VellumButtonPainter2& other);
    virtual ~VellumButtonPainter2();

    virtual void DrawNormal(CDC& dc, const RECT& rect, const CString& text);
    virtual void DrawDown(CDC& dc, const RECT& rect, const CString& text);
    virtual void DrawHot(CDC& dc, const RECT& rect, const CString& text);
    virtual void DrawDisable(CDC& dc, const RECT& rect, const CString& text);

    // These hide the base's enumerators of the same names. The sets run downwards here: normal
    // starts at 13466, nine above hot.
    enum {
        NORMAL_SET = 13466,
        HOT_SET = 13457,
        DOWN_SET = 13448,
        DISABLE_SET = 13439
    };
};
