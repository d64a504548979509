// Helpers shared by the benchmark programs: a monotonic clock, a message
// pump and a count of the process's live GDI objects.
#pragma once

#include <afxwin.h>

namespace bench {

// Seconds from the performance counter.
inline double Now()
{
    static LARGE_INTEGER freq = { 0 };
    if (freq.QuadPart == 0)
        ::QueryPerformanceFrequency(&freq);
    LARGE_INTEGER t;
    ::QueryPerformanceCounter(&t);
    return double(t.QuadPart) / double(freq.QuadPart);
}

// Dispatches whatever the thread's queue holds.
inline void Pump()
{
    MSG msg;
    while (::PeekMessageW(&msg, NULL, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
}

// Live GDI objects of the process: Wine answers GetObjectType for a handle
// with a zero high word for any live object at that table index
// (GetGuiResources is a stub there).
inline long LiveGdiObjects()
{
    long n = 0;
    for (ULONG_PTR i = 1; i < 0x10000; ++i)
        if (::GetObjectType((HGDIOBJ)i) != 0)
            ++n;
    return n;
}

}  // namespace bench
