// VellumProgressPainter  the skin's progress bar: a nine-part trough, flat
//                        filled cells, a continuous bar drawn as one frame of
//                        a 60-frame glow, a white one-pixel frame
#pragma once

#include "controls/range/AbstractProgressPainter.h"

class AFX_EXT_CLASS VellumProgressPainter : public AbstractProgressPainter
{
public:
    VellumProgressPainter();
    VellumProgressPainter(const VellumProgressPainter& other);
    VellumProgressPainter& operator=(const VellumProgressPainter& other);
    virtual ~VellumProgressPainter();

    virtual void DrawBackGround(CDC& dc, const RECT& rect);
    virtual void DrawVerticalFillCell(CDC& dc, const RECT& rect);
    virtual void DrawVerticalNormalCell(CDC& dc, const RECT& rect);
    virtual void DrawVerticalSmoothBar(CDC& dc, const RECT& rect);
    virtual void DrawHorizontalFillCell(CDC& dc, const RECT& rect);
    virtual void DrawHorizontalNormalCell(CDC& dc, const RECT& rect);
    virtual void DrawHorizontalSmoothBar(CDC& dc, const RECT& rect);
    virtual void DrawEdge(CDC& dc, const RECT& rect);

    // The next glow frame, for both orientations: 0, 1, ..., 59, 0, ...
    void Animation();

    enum {
        FRAME_COUNT = 60,
        TROUGH_SET = 13395          // nine-part set of the trough
    };

protected:
    CBitmap* m_horizontalFrames[FRAME_COUNT];   // 240 x 14 each
    CBitmap* m_verticalFrames[FRAME_COUNT];     // 14 x 240 each
    int m_frameIndex;                           // the frame drawn next

private:
    void copyFrom(const VellumProgressPainter& other);
};
