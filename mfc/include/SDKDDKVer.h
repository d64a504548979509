// SDKDDKVer.h - the platform's version header under the name generated programs include (targetver.h);
// the MinGW-w64 headers spell it sdkddkver.h.
#pragma once
#include_next <sdkddkver.h>
