// Helpers shared by the benchmark programs: a monotonic clock, a message
// pump and a count of the process's live GDI objects.
#pragma once

#include <afxwin.h>

#include <algorithm>
#include <functional>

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

// The cost of one call: the median of five rounds, after a warm-up, and the
// live GDI objects gained per call.
struct Figure {
    double seconds;
    double leaked;
};

inline Figure Time(const std::function<void()>& call, int repeats)
{
    const int rounds = 5;
    const int perRound = std::max(1, repeats / rounds);
    for (int i = 0; i < perRound / 5 + 5; ++i)
        call();
    Pump();
    const long live = LiveGdiObjects();
    double times[rounds];
    for (int r = 0; r < rounds; ++r) {
        const double start = Now();
        for (int i = 0; i < perRound; ++i)
            call();
        ::GdiFlush();
        times[r] = (Now() - start) / perRound;
    }
    Pump();
    std::sort(times, times + rounds);
    Figure f = { times[rounds / 2], double(LiveGdiObjects() - live) / (rounds * perRound) };
    return f;
}

}  // namespace bench
