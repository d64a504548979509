// The process census: heap walk, GDI and USER handle-table walks, timers.
#include "Census.h"

#include <set>
#include <sstream>
#include <utility>
#include <vector>

namespace vlmtest {

// Adds up cbData of the busy entries in each heap it can lock, so free space and block headers
// stay out of the total.
SIZE_T HeapBytesInUse()
{
    std::vector<HANDLE> heaps(64);
    DWORD n = ::GetProcessHeaps((DWORD)heaps.size(), heaps.data());
    // GetProcessHeaps returns the real number of heaps even when the array is too small. With 70
    // heaps the first call returns 70, the array grows from 64 to 70, and the call is repeated.
    if (n > heaps.size()) {
        heaps.resize(n);
        n = ::GetProcessHeaps(n, heaps.data());
    }
    SIZE_T total = 0;
    // The second bound matters if a heap is created between the two calls, as n could then exceed
    // the array again.
    for (DWORD i = 0; i < n && i < heaps.size(); ++i) {
        if (!::HeapLock(heaps[i]))
            continue;
        // HeapWalk starts from the first block only when lpData is NULL, hence the zeroed entry.
        PROCESS_HEAP_ENTRY entry = {};
        while (::HeapWalk(heaps[i], &entry))
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY)
                total += entry.cbData;
        ::HeapUnlock(heaps[i]);
    }
    return total;
}

namespace {

// Wine hands out USER handles as (index << 1) + 0x20; a handle with a zero
// high word names whatever lives at that index, so a walk of the indexes
// finds every live menu of the process.
long CountMenus()
{
    long n = 0;
    // Index 0 gives 0x20 and index 1 gives 0x22. The walk stops before 0x10000, where the high
    // word would no longer be zero.
    for (ULONG_PTR h = 0x20; h < 0x10000; h += 2)
        if (::IsMenu((HMENU)h))
            ++n;
    return n;
}

// Carries the counters through the enumeration callbacks, which are static and get the walk's
// address in lParam. Both return TRUE, because FALSE would end the enumeration early.
struct WindowWalk {
    WNDPROC hookProc;
    long windows = 0;
    long hooked = 0;
    void Visit(HWND hWnd)
    {
        ++windows;
        if (hookProc != NULL && (WNDPROC)::GetWindowLongPtrW(hWnd, GWLP_WNDPROC) == hookProc)
            ++hooked;
    }
    static BOOL CALLBACK Child(HWND hWnd, LPARAM lParam)
    {
        reinterpret_cast<WindowWalk*>(lParam)->Visit(hWnd);
        return TRUE;
    }
    static BOOL CALLBACK Top(HWND hWnd, LPARAM lParam)
    {
        WindowWalk* self = reinterpret_cast<WindowWalk*>(lParam);
        self->Visit(hWnd);
        ::EnumChildWindows(hWnd, &WindowWalk::Child, lParam);   // every descendant
        return TRUE;
    }
};

}  // namespace

// Fills every field except timers, which stays 0. The window figures cover the calling thread's
// top-level windows and their descendants, so call it on the thread that owns the windows under
// test.
Census Census::Take(WNDPROC hookProc)
{
    Census c;
    c.heapBytes = (long long)HeapBytesInUse();
    // Wine answers GetObjectType for a handle with a zero high word for any
    // live object at that table index.
    for (ULONG_PTR i = 1; i < 0x10000; ++i) {
        switch (::GetObjectType((HGDIOBJ)i)) {
        case 0: break;
        case OBJ_DC: case OBJ_MEMDC: case OBJ_METADC: case OBJ_ENHMETADC: ++c.gdi[DC]; break;
        case OBJ_BITMAP: ++c.gdi[BITMAP]; break;
        case OBJ_PEN: case OBJ_EXTPEN: ++c.gdi[PEN]; break;
        case OBJ_BRUSH: ++c.gdi[BRUSH]; break;
        case OBJ_FONT: ++c.gdi[FONT]; break;
        case OBJ_REGION: ++c.gdi[REGION]; break;
        case OBJ_PAL: ++c.gdi[PALETTE]; break;
        default: ++c.gdi[OTHER]; break;
        }
    }
    WindowWalk walk;
    walk.hookProc = hookProc;
    ::EnumThreadWindows(::GetCurrentThreadId(), &WindowWalk::Top, (LPARAM)&walk);
    c.windows = walk.windows;
    c.hookedWindows = walk.hooked;
    c.menus = CountMenus();
    return c;
}

long Census::GdiTotal() const
{
    long n = 0;
    for (long k : gdi)
        n += k;
    return n;
}

// A field is negative when the process holds less than it did at base.
Census Census::operator-(const Census& base) const
{
    Census d;
    d.heapBytes = heapBytes - base.heapBytes;
    for (int k = 0; k < GDI_KINDS; ++k)
        d.gdi[k] = gdi[k] - base.gdi[k];
    d.windows = windows - base.windows;
    d.menus = menus - base.menus;
    d.hookedWindows = hookedWindows - base.hookedWindows;
    d.timers = timers - base.timers;
    return d;
}

std::string Census::Describe() const
{
    // Indexed by GdiKind, so the names must stay in the order of that enum.
    static const char* const kGdiNames[GDI_KINDS] = {"dc", "bitmap", "pen", "brush", "font", "region",
                                                     "palette", "gdi-other"};
    std::ostringstream out;
    out << "heap=" << heapBytes;
    for (int k = 0; k < GDI_KINDS; ++k)
        if (gdi[k] != 0)
            out << " " << kGdiNames[k] << "=" << gdi[k];
    if (windows != 0) out << " windows=" << windows;
    if (menus != 0) out << " menus=" << menus;
    if (hookedWindows != 0) out << " hooked=" << hookedWindows;
    if (timers != 0) out << " timers=" << timers;
    return out.str();
}

// Meant for differences from operator-. Negative growth of the twin counts as no allowance: with a
// twin at -3 menus, 0 menus pass and 1 fails.
bool Census::NotAbove(const Census& twin, long long heapSlack) const
{
    // With the twin at -500 bytes and a slack of 1000 the limit is 1000, not 500.
    if (heapBytes > (twin.heapBytes > 0 ? twin.heapBytes : 0) + heapSlack)
        return false;
    for (int k = 0; k < GDI_KINDS; ++k)
        if (gdi[k] > (twin.gdi[k] > 0 ? twin.gdi[k] : 0))
            return false;
    return windows <= (twin.windows > 0 ? twin.windows : 0) && menus <= (twin.menus > 0 ? twin.menus : 0) &&
           hookedWindows <= (twin.hookedWindows > 0 ? twin.hookedWindows : 0) &&
           timers <= (twin.timers > 0 ? twin.timers : 0);
}

/////////////////////////////////////////////////////////////////////////////
// Timers

namespace {

// The hook procedure gets no object pointer, so the pairs live in one static set shared by all
// counters. Being a set, it holds a timer that fires many times once.
std::set<std::pair<HWND, UINT_PTR>>& SeenTimers()
{
    static std::set<std::pair<HWND, UINT_PTR>> seen;
    return seen;
}

}  // namespace

// Starts from an empty set and hooks the current thread only. A second counter would clear the
// pairs of the first.
TimerCounter::TimerCounter()
{
    SeenTimers().clear();
    m_hook = ::SetWindowsHookExW(WH_GETMESSAGE, &TimerCounter::Proc, NULL, ::GetCurrentThreadId());
}

TimerCounter::~TimerCounter()
{
    if (m_hook != NULL)
        ::UnhookWindowsHookEx(m_hook);
    SeenTimers().clear();
}

long TimerCounter::Count() const
{
    long n = 0;
    for (const std::pair<HWND, UINT_PTR>& t : SeenTimers())
        if (::IsWindow(t.first))
            ++n;
    return n;
}

LRESULT CALLBACK TimerCounter::Proc(int code, WPARAM wParam, LPARAM lParam)
{
    // PM_REMOVE skips messages that are only peeked at. Timers without a window are left out,
    // since Count checks that the window still exists.
    if (code == HC_ACTION && wParam == PM_REMOVE) {
        const MSG* pMsg = reinterpret_cast<const MSG*>(lParam);
        if (pMsg->message == WM_TIMER && pMsg->hwnd != NULL)
            SeenTimers().insert(std::make_pair(pMsg->hwnd, (UINT_PTR)pMsg->wParam));
    }
    return ::CallNextHookEx(NULL, code, wParam, lParam);
}

}  // namespace vlmtest
