// The look of one tab from its flags: disabled first, then hot
// (highlighted), then normal. Every tab step of a tab painter draws by it.
#pragma once

#include <afxwin.h>

#include "core/ControlLook.h"

enum TabLook { TAB_LOOK_NORMAL, TAB_LOOK_HOT, TAB_LOOK_DISABLED };

// lookFlags: LOOK_FLAG_HOT for a highlighted tab, LOOK_FLAG_DISABLED for a
// disabled control; other flags do not change a tab's look.
AFX_EXT_API TabLook AFXAPI TabLookOf(UINT lookFlags);

// The flags of a tab as the tab painter steps receive them.
inline UINT TabLookFlags(bool highlighted, bool disabled)
{
    return (highlighted ? LOOK_FLAG_HOT : 0) | (disabled ? LOOK_FLAG_DISABLED : 0);
}
