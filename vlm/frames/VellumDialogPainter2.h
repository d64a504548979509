// VellumDialogPainter2  the skin's dialog painter with a white band of 52
//                       pixels under a one-pixel line along the bottom of
//                       the client area
#pragma once

#include "frames/VellumDialogPainter.h"

class AFX_EXT_CLASS VellumDialogPainter2 : public VellumDialogPainter
{
public:
    VellumDialogPainter2();
    VellumDialogPainter2(const VellumDialogPainter2& other);
    VellumDialogPainter2& operator=(const VellumDialogPainter2& other);
    virtual ~VellumDialogPainter2();

    virtual void DrawClient(CDC& dc, const RECT& rect);

    // Height of the white band and of the band with its line above it.
    enum { BAND_HEIGHT = 52, BAND_WITH_LINE = 53 };
};
