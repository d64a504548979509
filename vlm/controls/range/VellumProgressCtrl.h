// VellumProgressCtrl  the skin's progress bar: margins of 2, the skin's
//                     painter, and Animation() for the host to step the glow
#pragma once

#include "controls/range/AbstractProgressCtrl.h"
#include "controls/range/VellumProgressPainter.h"

class AFX_EXT_CLASS VellumProgressCtrl : public AbstractProgressCtrl
{
    DECLARE_DYNAMIC(VellumProgressCtrl)
public:
    VellumProgressCtrl();
    virtual ~VellumProgressCtrl();

    // Steps the glow of a continuous bar by one frame. Nothing repaints: the
    // host invalidates the control (or sets a position) afterwards.
    void Animation();

protected:
    VellumProgressPainter m_progressPainter;
};
