// VellumButton2  the push button drawn by VellumButtonPainter2
#pragma once

#include "controls/buttons/AbstractButton.h"
#include "controls/buttons/VellumButtonPainter2.h"

// Holds its painter by value, so no separate clean-up is needed. DECLARE_DYNAMIC lets IsKindOf
// tell this class from other buttons.
class AFX_EXT_CLASS VellumButton2 : public AbstractButton
{
    DECLARE_DYNAMIC(VellumButton2)
public:
    VellumButton2();
    virtual ~VellumButton2();

protected:
    virtual void getFocusRect(const RECT& clientRect, RECT& focusRect);

    DECLARE_MESSAGE_MAP()

    VellumButtonPainter2 m_buttonPainter;
};
