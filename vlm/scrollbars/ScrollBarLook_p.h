// The looks of the parts of a skinned scroll bar (arrow buttons, thumbs),
// from the behaviour flags of core/ControlLook.h: disabled, then pressed,
// then hot, else normal. Library-internal.
#pragma once

#include "core/ControlLook.h"

enum ScrollBarLook { SCROLLBAR_NORMAL, SCROLLBAR_HOT, SCROLLBAR_PRESSED, SCROLLBAR_DISABLED };

ScrollBarLook ScrollBarLookOf(UINT lookFlags);

// The flags of a painter call's three states.
UINT ScrollBarLookFlags(bool disabled, bool pressed, bool hot);
