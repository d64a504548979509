/*
 * Packs a painter call's three states into flags and reduces them to one look; when several are
 * set, disabled beats pressed and pressed beats hot.
 */
#include "scrollbars/ScrollBarLook_p.h"

ScrollBarLook ScrollBarLookOf(UINT lookFlags)
{
    if (lookFlags & LOOK_FLAG_DISABLED)
        return SCROLLBAR_DISABLED;
    if (lookFlags & LOOK_FLAG_PRESSED)
        return SCROLLBAR_PRESSED;
    if (lookFlags & LOOK_FLAG_HOT)
        return SCROLLBAR_HOT;
    return SCROLLBAR_NORMAL;
}

UINT ScrollBarLookFlags(bool disabled, bool pressed, bool hot)
{
    return (disabled ? LOOK_FLAG_DISABLED : 0) | (pressed ? LOOK_FLAG_PRESSED : 0) | (hot ? LOOK_FLAG_HOT : 0);
}
