/*
 * Packs a painter call's state arguments into look flags and picks one look from them by priority.
 */
#include "controls/range/RangeLook_p.h"

#include "core/ControlLook.h"

UINT RangeLookFlags(bool disabled, bool pressed, bool hot)
{
    return (disabled ? LOOK_FLAG_DISABLED : 0) | (pressed ? LOOK_FLAG_PRESSED : 0) | (hot ? LOOK_FLAG_HOT : 0);
}

RangeLook SliderThumbLookOf(UINT lookFlags)
{
    if (lookFlags & LOOK_FLAG_DISABLED)
        return RANGE_DISABLED;
    if (lookFlags & LOOK_FLAG_PRESSED)
        return RANGE_PRESSED;
    if (lookFlags & LOOK_FLAG_HOT)
        return RANGE_HOT;
    return RANGE_NORMAL;
}

// Hot outranks pressed, unlike for the thumb. AbstractSpinButtonCtrl never passes both as true, so
// its pressed button still gives RANGE_PRESSED.
RangeLook SpinButtonLookOf(UINT lookFlags)
{
    if (lookFlags & LOOK_FLAG_DISABLED)
        return RANGE_DISABLED;
    if (lookFlags & LOOK_FLAG_HOT)
        return RANGE_HOT;
    if (lookFlags & LOOK_FLAG_PRESSED)
        return RANGE_PRESSED;
    return RANGE_NORMAL;
}
