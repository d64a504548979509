/*
 * Tests disabled before hot, so a tab with both flags looks disabled.
 */
#include "controls/headers/TabLook.h"

TabLook AFXAPI TabLookOf(UINT lookFlags)
{
    if (lookFlags & LOOK_FLAG_DISABLED)
        return TAB_LOOK_DISABLED;
    if (lookFlags & LOOK_FLAG_HOT)
        return TAB_LOOK_HOT;
    return TAB_LOOK_NORMAL;
}
