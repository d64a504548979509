// Helpers shared by the benchmark programs: a monotonic clock, a message
// pump, a count of the process's live GDI objects, and the timing of full
// repaints of a window with the GDI objects they leave, alone or against the
// platform's control in alternating rounds.
#pragma once

#include <afxwin.h>

#include <algorithm>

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

// The table index a fresh object gets: rises when objects pile up.
inline long FreshHandleIndex()
{
    HBRUSH b = ::CreateSolidBrush(RGB(1, 2, 3));
    long index = (long)(LOWORD((ULONG_PTR)b));
    ::DeleteObject(b);
    return index;
}

struct Result {
    double seconds;   // per paint
    double leaked;    // live GDI objects gained per paint
    long highWater;   // rise of the fresh-handle index over the run
};

// Repeats of one step (a callable): the time per step is the median of five
// rounds of repeats / 5 steps each, after a warm-up of as many steps and ten
// more; the GDI figures cover all rounds.
template <class Step>
Result TimeSteps(int repeats, Step step)
{
    const int rounds = 5;
    int perRound = repeats / rounds > 0 ? repeats / rounds : 1;
    for (int i = 0; i < perRound + 10; ++i)
        step();
    Pump();
    long live = LiveGdiObjects();
    long fresh = FreshHandleIndex();
    double times[rounds];
    for (int r = 0; r < rounds; ++r) {
        double start = Now();
        for (int i = 0; i < perRound; ++i)
            step();
        ::GdiFlush();
        times[r] = (Now() - start) / perRound;
    }
    Pump();
    std::sort(times, times + rounds);
    Result r;
    r.seconds = times[rounds / 2];
    r.leaked = double(LiveGdiObjects() - live) / (rounds * perRound);
    r.highWater = FreshHandleIndex() - fresh;
    return r;
}

// Full repaints of one window: invalidate (with erasing, as the platform's
// own controls expect) and paint at once, timed as above.
inline Result TimePaints(CWnd& wnd, int repeats)
{
    return TimeSteps(repeats, [&wnd]() { wnd.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW); });
}

// A skinned control and the platform's control measured in alternating
// rounds, so that the load of a shared machine weighs on both alike: the
// ratio is the median of the per-round ratios. The GDI figures cover all
// paints of both windows (the platform's leave nothing behind) and are
// given to the skinned one.
struct PairResult {
    Result skinned;
    Result platform;
    double ratio;
};

inline double TimeRound(CWnd& wnd, int paints)
{
    double start = Now();
    for (int i = 0; i < paints; ++i)
        wnd.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    ::GdiFlush();
    return (Now() - start) / paints;
}

inline PairResult TimePair(CWnd& skinned, CWnd& platform, int repeats)
{
    const int rounds = 7;
    int perRound = repeats / rounds > 0 ? repeats / rounds : 1;
    for (int i = 0; i < perRound / 2 + 10; ++i) {
        skinned.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        platform.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
    Pump();
    long live = LiveGdiObjects();
    long fresh = FreshHandleIndex();
    double ts[rounds], tp[rounds], ratios[rounds];
    for (int r = 0; r < rounds; ++r) {
        tp[r] = TimeRound(platform, perRound);
        ts[r] = TimeRound(skinned, perRound);
        ratios[r] = ts[r] / tp[r];
    }
    Pump();
    std::sort(ts, ts + rounds);
    std::sort(tp, tp + rounds);
    std::sort(ratios, ratios + rounds);
    PairResult pr;
    pr.skinned.seconds = ts[rounds / 2];
    pr.platform.seconds = tp[rounds / 2];
    pr.skinned.leaked = double(LiveGdiObjects() - live) / (rounds * perRound);
    pr.skinned.highWater = FreshHandleIndex() - fresh;
    pr.platform.leaked = 0;
    pr.platform.highWater = 0;
    pr.ratio = ratios[rounds / 2];
    return pr;
}

}  // namespace bench
