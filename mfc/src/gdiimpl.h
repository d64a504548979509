// Helpers shared by the GDI wrappers' sources (not part of the public API).
#pragma once

#include <afxgdi.h>

namespace vmfc {

// True for a null object pointer reached through a member function (the
// GetSafeHandle idiom). The empty asm hides the pointer's origin, so the
// compiler cannot fold the test away on the grounds that 'this' is never null.
inline bool IsNullObject(const void* p)
{
    asm("" : "+r"(p));
    return p == nullptr;
}

// Handle of a wrapper that may be NULL.
inline HGDIOBJ HandleOf(const CGdiObject* p)
{
    return p ? p->m_hObject : NULL;
}

// Output and attribute DC of a CDC that may be NULL.
inline HDC OutputOf(const CDC* p)
{
    return p ? p->m_hDC : NULL;
}

inline HDC AttribOf(const CDC* p)
{
    return p ? p->m_hAttribDC : NULL;
}

}  // namespace vmfc
