// The looks of the moving parts of the range controls (slider thumbs, spin
// buttons), from look flags (core/ControlLook.h). Library-internal.
#pragma once

#include <afxwin.h>

enum RangeLook { RANGE_NORMAL, RANGE_HOT, RANGE_PRESSED, RANGE_DISABLED };

// The look flags of a painter call's state arguments.
UINT RangeLookFlags(bool disabled, bool pressed, bool hot);

// A slider thumb: disabled, then pressed, then hot, then normal.
RangeLook SliderThumbLookOf(UINT lookFlags);
// A spin button: disabled, then hot, then pressed, then normal.
RangeLook SpinButtonLookOf(UINT lookFlags);
