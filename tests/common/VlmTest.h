// Test support shared by every test program: pixels grabbed from real
// windows, message pumping, and a recorder of message sequences.
#pragma once
#include <afxwin.h>
#include <functional>
#include <string>
#include <vector>

namespace vlmtest {

// A 32-bit top-down copy of some pixels, read back by BitBlt into a memory
// DC (GetPixel on a window DC is unreliable under Wine).
class Image {
public:
    Image() : m_width(0), m_height(0) {}
    Image(int width, int height) : m_width(width), m_height(height), m_pixels(size_t(width) * height) {}

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool IsEmpty() const { return m_pixels.empty(); }

    // COLORREF (0x00BBGGRR) of a pixel; CLR_INVALID outside the image.
    COLORREF At(int x, int y) const;
    void Set(int x, int y, COLORREF c);

    // True when every pixel of the rectangle (clipped to the image) is c.
    bool IsUniform(const RECT& rc, COLORREF c) const;
    // Number of pixels of the rectangle (clipped) whose colour is c.
    int Count(const RECT& rc, COLORREF c) const;
    // Bounding box of the pixels of colour c inside the rectangle; empty if none.
    RECT BoundsOf(COLORREF c, const RECT& within) const;
    RECT BoundsOf(COLORREF c) const { RECT r = {0, 0, m_width, m_height}; return BoundsOf(c, r); }
    // Bounding box of the pixels that differ from background inside the rectangle.
    RECT BoundsNot(COLORREF background, const RECT& within) const;

    bool SavePng(const std::wstring& path) const;

    // Raw BGRA pixels, top-down.
    const std::vector<DWORD>& Pixels() const { return m_pixels; }
    std::vector<DWORD>& Pixels() { return m_pixels; }

private:
    int m_width, m_height;
    std::vector<DWORD> m_pixels;
};

// Copies a rectangle of a device context.
Image GrabDC(HDC hdc, const RECT& rc);
// The whole window (non-client area included), from its window DC.
Image GrabWindow(HWND hwnd);
// The client area, from its client DC.
Image GrabClient(HWND hwnd);
// Pixels of a bitmap (selected into a memory DC of its own).
Image GrabBitmap(HBITMAP hbm);

// A memory DC with a screen-compatible bitmap selected, cleared to a colour
// (white unless told otherwise).
class Canvas {
public:
    Canvas(int cx, int cy, COLORREF fill = RGB(255, 255, 255));
    ~Canvas();

    CDC& dc() { return m_dc; }
    Image Grab() { return GrabDC(m_dc.m_hDC, m_rect); }

private:
    CRect m_rect;
    CDC m_dc;
    CBitmap m_bitmap;
    CBitmap* m_old;
};

// The one font of the tests: Tahoma, 11 pixels, without smoothing, so that
// text has only its own colour. False when it cannot be made.
bool CreateTestFont(CFont& font);

// Dispatches every queued message of the thread (sent and posted, WM_PAINT
// included) in the given number of rounds, yielding between them.
void PumpMessages(int rounds = 3);
// Pumps messages for about the given number of milliseconds (timers, hover).
void PumpFor(DWORD milliseconds);

// Packs a client point into an LPARAM.
inline LPARAM PointParam(int x, int y) { return MAKELPARAM(x, y); }

// Records the messages a window procedure sees. Install with Hook(hwnd) (it
// subclasses the window procedure); the log is a list of message ids with
// their parameters.
struct RecordedMessage {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    bool visible;   // the window had WS_VISIBLE when the message arrived
};

class MessageRecorder {
public:
    MessageRecorder();
    ~MessageRecorder();
    void Hook(HWND hwnd);
    void UnhookAll();
    void Clear() { m_log.clear(); }
    const std::vector<RecordedMessage>& Log() const { return m_log; }
    // Messages of the given id in the log (optionally for one window).
    int CountOf(UINT message, HWND hwnd = NULL) const;
    // Message ids only, optionally filtered to those listed.
    std::vector<UINT> Ids(const std::vector<UINT>& only = std::vector<UINT>()) const;

private:
    static LRESULT CALLBACK Proc(HWND, UINT, WPARAM, LPARAM);
    struct Entry { HWND hwnd; WNDPROC old; };
    std::vector<Entry> m_hooks;
    std::vector<RecordedMessage> m_log;
};

// Counts the GDI objects this process holds, for leak checks: the number of
// live handles found by a probe of the handle table. Wine's GetGuiResources
// is a stub, so the probe allocates brushes until it reaches a handle index
// higher than any seen before, which measures the table's high-water mark.
// Use GdiLeakProbe before and after a loop of work: a difference that grows
// with the number of iterations is a leak.
class GdiLeakProbe {
public:
    GdiLeakProbe();
    // Objects created and not deleted since construction (approximate:
    // handles reused by the platform count as zero).
    long Growth() const;
private:
    long m_start;
};
long CountLiveGdiObjects();

// Ends the process with exit code 3 and a message when it is not destroyed
// within the given time: a case that hangs (a modal loop that never ends)
// is reported at once instead of at the test's time-out.
class Watchdog {
public:
    explicit Watchdog(DWORD milliseconds, const char* what = "a modal loop did not end");
    ~Watchdog();
private:
    static DWORD WINAPI Run(LPVOID p);
    DWORD m_ms;
    const char* m_what;
    HANDLE m_done;
    HANDLE m_thread;
};

// Busy blocks of the C runtime's heap, where the objects of the host, the
// class layer and the library live. Objects that outlive their windows, or
// temporaries that AfxDeleteTempMaps misses, show as growth over a loop of
// work (call AfxDeleteTempMaps before each count, as idle time would).
long CountBusyHeapBlocks();

// A window class for plain test windows (parents of controls).
HWND CreateTestWindow(int width, int height, DWORD style = WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                      const wchar_t* title = L"test");

// A key pressed and released through the input queue, without pumping: for
// steps that run inside a modal loop (an open menu, a modal dialog).
void TapKey(WORD vk);
// The keys pressed in order and released in reverse (Ctrl+Tab: VK_CONTROL, VK_TAB).
void TapKeys(const std::vector<WORD>& keys);

// Runs modal (TrackPopupMenu, DoModal) while a thread timer runs the steps
// inside its modal loop, one per tick; then, if given, finish runs on the
// next tick (closing what is still open). Returns what modal returned.
typedef std::function<void()> Step;
INT_PTR RunWithSteps(const std::function<INT_PTR()>& modal, const std::vector<Step>& steps,
                     const Step& finish = Step(), UINT tickMs = 120);

// Another top-level window, away from the windows under test (at 900, 600),
// that has the activation while it lives.
struct ActiveElsewhere {
    HWND hwnd;
    ActiveElsewhere();
    ~ActiveElsewhere();
};

// True when the picture shows the bitmap at its own size centred in the
// cell, or at the cell's left or top edge on an axis where it does not fit
// (as BitmapDrawer::DrawCenter places it).
bool ShowsBitmapCentred(const Image& img, HBITMAP bitmap, const RECT& cell);

// Pixels of the picture in any of the system colours (COLOR_ indices) that
// is not one of the allowed colours: what the platform's own drawing left.
int SystemColourPixels(const Image& img, const std::vector<int>& sysColours,
                       const std::vector<COLORREF>& allowed);

}  // namespace vlmtest
