// VellumButton  the skin's push button, drawn by VellumButtonPainter
#pragma once

#include "controls/buttons/AbstractButton.h"
#include "controls/buttons/VellumButtonPainter.h"

class AFX_EXT_CLASS VellumButton : public AbstractButton
{
public:
    VellumButton();
    virtual ~VellumButton();

protected:
    // The client rectangle inset by 2: the outline lies inside the frame.
    virtual void getFocusRect(const RECT& clientRect, RECT& focusRect);

    DECLARE_MESSAGE_MAP()

    VellumButtonPainter m_buttonPainter;
};
