// VellumRadioButton         the skin's radio button (symbol 12 x 12, margin 6)
#pragma once

#include "controls/buttons/AbstractRadioCheckButton.h"
#include "controls/buttons/VellumRadioButtonPainter.h"

// The painter member is built after the base constructor has run, so it is handed over in the
// constructor body, not as a base argument.
class AFX_EXT_CLASS VellumRadioButton : public AbstractRadioCheckButton
{
public:
    VellumRadioButton();
    virtual ~VellumRadioButton();

protected:
    virtual void getFocusRect(CDC& dc, const RECT& clientRect, RECT& focusRect);

    DECLARE_MESSAGE_MAP()

    VellumRadioButtonPainter m_checkPainter;
};
