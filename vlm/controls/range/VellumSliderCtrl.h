// VellumSliderCtrl  the skin's slider: the skin's painter and a thumb of 21
//                   pixels along the slider that spans it across
#pragma once

#include "controls/range/AbstractSliderCtrl.h"
#include "controls/range/VellumSliderPainter.h"

class AFX_EXT_CLASS VellumSliderCtrl : public AbstractSliderCtrl
{
    DECLARE_DYNAMIC(VellumSliderCtrl)
public:
    VellumSliderCtrl();
    virtual ~VellumSliderCtrl();

protected:
    // TBM_GETTHUMBRECT answers the skin's thumb; every WM_PAINT repaints the
    // whole control.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

    VellumSliderPainter m_sliderPainter;
};
