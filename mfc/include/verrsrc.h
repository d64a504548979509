// verrsrc.h - the version-resource definitions (VS_VERSION_INFO, VS_FF_..., VOS_..., VFT_...) that generated
// resource scripts include; MinGW-w64 keeps them in winver.h.
#pragma once
#include <winver.h>
