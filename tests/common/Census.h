// A census of what the process holds, for leak checks over many cycles:
// heap bytes in use, GDI objects by kind, and the USER objects (windows,
// menus) of this process. Wine's GetGuiResources is a stub, so GDI objects
// and USER objects are counted by walking the handle tables.
#pragma once
#include <windows.h>
#include <string>

namespace vlmtest {

// Bytes in busy blocks of every heap of the process (HeapWalk).
SIZE_T HeapBytesInUse();

struct Census {
    enum GdiKind { DC, BITMAP, PEN, BRUSH, FONT, REGION, PALETTE, OTHER, GDI_KINDS };

    long long heapBytes = 0;
    long gdi[GDI_KINDS] = {};
    long windows = 0;           // live windows of this process
    long menus = 0;             // live menus (the menu handle table is per session: all of them)
    long hookedWindows = 0;     // live windows of this process whose procedure is the given one
    long timers = 0;            // timers seen firing (filled by the caller, see TimerCounter)

    // Takes the census now; hookProc, when given, is the procedure that marks a hooked window.
    static Census Take(WNDPROC hookProc = NULL);

    long GdiTotal() const;
    // this - base, field by field.
    Census operator-(const Census& base) const;
    // Fields that are not zero, as "name=value" pairs; "0" when all are zero.
    std::string Describe() const;
    // True when no field of this difference is above the other's (twin growth as the allowance),
    // heap bytes allowed slack bytes above the twin's.
    bool NotAbove(const Census& twin, long long heapSlack) const;
};

// Counts the timers that fire for any window of the thread while it is
// installed (a WH_GETMESSAGE hook records distinct window and timer pairs).
class TimerCounter {
public:
    TimerCounter();
    ~TimerCounter();
    // Distinct (window, id) pairs seen firing so far for windows that still exist.
    long Count() const;

private:
    static LRESULT CALLBACK Proc(int code, WPARAM wParam, LPARAM lParam);
    HHOOK m_hook;
};

}  // namespace vlmtest
