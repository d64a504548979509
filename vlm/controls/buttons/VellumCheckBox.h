// VellumCheckBox         the skin's check box (symbol 20 x 16, margin 2)
#pragma once

#include "controls/buttons/AbstractRadioCheckButton.h"
#include "controls/buttons/VellumCheckBoxPainter.h"

// Holds its painter by value; the member is destroyed before the base part, so a base destructor
// must not draw through it.
class AFX_EXT_CLASS VellumCheckBox : public AbstractRadioCheckButton
{
public:
    VellumCheckBox();
    virtual ~VellumCheckBox();

protected:
    virtual void getFocusRect(CDC& dc, const RECT& clientRect, RECT& focusRect);

    DECLARE_MESSAGE_MAP()

    VellumCheckBoxPainter m_checkPainter;
};
