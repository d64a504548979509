// The flags-to-look mappings of the button family (see core/ControlLook.h).
// Library-internal.
#pragma once

#include <afxwin.h>

enum PushButtonLook {
    PUSH_LOOK_NORMAL,
    PUSH_LOOK_HOT,
    PUSH_LOOK_DOWN,
    PUSH_LOOK_DISABLED
};

// Hot and pressed: down; hot: hot; otherwise normal, or disabled for a
// disabled button. A press whose pointer has left shows the normal face; a
// disabled button that is still hot shows the hot face.
PushButtonLook PushButtonLookOf(UINT lookFlags);

// The look part of a check-box or radio-button state code: pressed 1, hot 3,
// normal 0, disabled 2, in that order of precedence.
UINT RadioCheckLookOf(UINT lookFlags);

// The state code 4 x check + look; 0 for a check state above 2.
UINT RadioCheckStateOf(UINT lookFlags, UINT check);

// Whether the button has the keyboard focus, from the button's own BST_FOCUS
// state (which its default processing of WM_SETFOCUS and WM_KILLFOCUS keeps)
// rather than from a question to the window manager on every paint.
bool ButtonHasFocus(const CButton& button);

// The look flags of a button: hot and pressed as given, its focus as above.
UINT ButtonLookFlags(const CButton& button, bool hot, bool pressed);
