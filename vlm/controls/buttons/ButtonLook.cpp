/*
 * Reduces a button's state flags to the one look its painter is to draw. ButtonLookFlags gathers
 * the flags; the push-button mapping turns them into an enum value, the check and radio mapping
 * into a state code.
 */
#include "controls/buttons/ButtonLook_p.h"

#include "controls/buttons/AbstractRadioCheckButton.h"
#include "core/ControlLook.h"

bool ButtonHasFocus(const CButton& button)
{
    return button.GetSafeHwnd() != NULL && (button.GetState() & BST_FOCUS) != 0;
}

UINT ButtonLookFlags(const CButton& button, bool hot, bool pressed)
{
    return LookFlagsOf(button, hot, pressed, ButtonHasFocus(button));
}

PushButtonLook PushButtonLookOf(UINT flags)
{
    if (flags & LOOK_FLAG_HOT)
        return (flags & LOOK_FLAG_PRESSED) ? PUSH_LOOK_DOWN : PUSH_LOOK_HOT;
    return (flags & LOOK_FLAG_DISABLED) ? PUSH_LOOK_DISABLED : PUSH_LOOK_NORMAL;
}

UINT RadioCheckLookOf(UINT flags)
{
    if (flags & LOOK_FLAG_PRESSED)
        return AbstractRadioCheckButton::LOOK_PRESSED;
    if (flags & LOOK_FLAG_HOT)
        return AbstractRadioCheckButton::LOOK_HOT;
    if (flags & LOOK_FLAG_DISABLED)
        return AbstractRadioCheckButton::LOOK_DISABLED;
    return AbstractRadioCheckButton::LOOK_NORMAL;
}

UINT RadioCheckStateOf(UINT flags, UINT check)
{
    if (check > 2)
        return 0;
    // A checked button that is both pressed and hot gives 4 * 1 + 1 = 5, because pressed is tested
    // before hot.
    return 4 * check + RadioCheckLookOf(flags);
}
