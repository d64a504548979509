// VellumSpinButtonCtrl  the skin's spin button
#pragma once

#include "controls/range/AbstractSpinButtonCtrl.h"
#include "controls/range/VellumSpinButtonPainter.h"

class AFX_EXT_CLASS VellumSpinButtonCtrl : public AbstractSpinButtonCtrl
{
    DECLARE_DYNAMIC(VellumSpinButtonCtrl)
public:
    VellumSpinButtonCtrl();
    virtual ~VellumSpinButtonCtrl();

protected:
    // The constructor hands its address to the base class, so it is a member and lives as long as
    // this control does.
    VellumSpinButtonPainter m_spinPainter;
};
