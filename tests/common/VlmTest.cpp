/*
 * Supplies the tools that window tests share: pictures of windows and bitmaps with pixel queries,
 * message pumping and recording, synthetic keys, leak counts and a hang watchdog. The Grab
 * functions all end in GrabDC, which yields an Image whose pixels the queries compare as COLORREF
 * values. The recorder and the step runner are reached from callbacks that carry no object, so
 * each goes through a static pointer to the current instance. Many helpers pump messages, so
 * handlers of the caller's windows can run inside them.
 */
#include "VlmTest.h"

#include <malloc.h>

#include <PixelGrab.h>
#include <PngWriter.h>

#include <algorithm>
#include <cstdio>

namespace vlmtest {

COLORREF Image::At(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return CLR_INVALID;
    // Pixels are stored as 0x00RRGGBB while a COLORREF is 0x00BBGGRR, so red and blue change
    // places: 0x00112233 comes back as 0x00332211.
    DWORD p = m_pixels[size_t(y) * m_width + x];
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

void Image::Set(int x, int y, COLORREF c)
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return;
    m_pixels[size_t(y) * m_width + x] = (DWORD(GetRValue(c)) << 16) | (DWORD(GetGValue(c)) << 8) | GetBValue(c);
}

// Cuts a rectangle to the image. One that lies wholly outside comes back inverted, such as left 20
// and right 8 for a width of 8, and the callers' loops then run zero times.
static RECT Clip(const RECT& rc, int w, int h)
{
    RECT r = {std::max<LONG>(rc.left, 0), std::max<LONG>(rc.top, 0), std::min<LONG>(rc.right, w),
              std::min<LONG>(rc.bottom, h)};
    return r;
}

// An area that is empty after clipping counts as uniform.
bool Image::IsUniform(const RECT& rc, COLORREF c) const
{
    RECT r = Clip(rc, m_width, m_height);
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (At(x, y) != c)
                return false;
    return true;
}

int Image::Count(const RECT& rc, COLORREF c) const
{
    RECT r = Clip(rc, m_width, m_height);
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (At(x, y) == c)
                ++n;
    return n;
}

// Smallest rectangle around the pixels that satisfy pred, with right and bottom exclusive: matches
// at (3, 2) and (5, 7) give (3, 2, 6, 8). Without a match it is all zeros.
template <class Pred>
static RECT Bounds(const Image& img, const RECT& within, Pred pred)
{
    RECT r = Clip(within, img.Width(), img.Height());
    RECT b = {0, 0, 0, 0};
    bool any = false;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (pred(img.At(x, y))) {
                if (!any) {
                    b.left = x; b.top = y; b.right = x + 1; b.bottom = y + 1;
                    any = true;
                } else {
                    b.left = std::min<LONG>(b.left, x);
                    b.top = std::min<LONG>(b.top, y);
                    b.right = std::max<LONG>(b.right, x + 1);
                    b.bottom = std::max<LONG>(b.bottom, y + 1);
                }
            }
    return b;
}

RECT Image::BoundsOf(COLORREF c, const RECT& within) const
{
    return Bounds(*this, within, [c](COLORREF p) { return p == c; });
}

RECT Image::BoundsNot(COLORREF background, const RECT& within) const
{
    return Bounds(*this, within, [background](COLORREF p) { return p != background; });
}

bool Image::SavePng(const std::wstring& path) const
{
    std::vector<uint32_t> px(m_pixels.begin(), m_pixels.end());
    return vlmpng::WriteBgra(path, m_width, m_height, px);
}

Image GrabDC(HDC hdc, const RECT& rc)
{
    std::vector<uint32_t> pixels;
    if (!vlmpng::GrabPixels(hdc, rc, pixels))
        return Image();
    Image img(rc.right - rc.left, rc.bottom - rc.top);
    // Clears the top byte, which is no part of the colour, so that whole pixel values can be
    // compared between images.
    for (size_t i = 0; i < pixels.size(); ++i)
        img.Pixels()[i] = pixels[i] & 0x00FFFFFF;
    return img;
}

Image GrabWindow(HWND hwnd)
{
    // Delivers a pending WM_PAINT first, so the grab doesn't show stale content.
    UpdateWindow(hwnd);
    RECT wr;
    if (!GetWindowRect(hwnd, &wr))
        return Image();
    // The window DC has its origin at the corner of the frame, hence a rectangle starting at 0, 0
    // and not at the screen position.
    HDC dc = GetWindowDC(hwnd);
    RECT rc = {0, 0, wr.right - wr.left, wr.bottom - wr.top};
    Image img = GrabDC(dc, rc);
    ReleaseDC(hwnd, dc);
    return img;
}

Image GrabClient(HWND hwnd)
{
    UpdateWindow(hwnd);
    RECT rc;
    if (!GetClientRect(hwnd, &rc))
        return Image();
    HDC dc = GetDC(hwnd);
    Image img = GrabDC(dc, rc);
    ReleaseDC(hwnd, dc);
    return img;
}

Image GrabBitmap(HBITMAP hbm)
{
    BITMAP bm;
    if (!hbm || !GetObjectW(hbm, sizeof(bm), &bm))
        return Image();
    HDC screen = GetDC(NULL);
    HDC mem = CreateCompatibleDC(screen);
    // A bitmap can be selected into only one DC at a time, so hbm must not be selected elsewhere.
    // The old object goes back before the DC is deleted, which leaves hbm free for the caller.
    HGDIOBJ old = SelectObject(mem, hbm);
    RECT rc = {0, 0, bm.bmWidth, bm.bmHeight};
    Image img = GrabDC(mem, rc);
    SelectObject(mem, old);
    DeleteDC(mem);
    ReleaseDC(NULL, screen);
    return img;
}

Canvas::Canvas(int cx, int cy, COLORREF fill) : m_rect(0, 0, cx, cy)
{
    CClientDC screen(NULL);
    m_dc.CreateCompatibleDC(&screen);
    // Made compatible with the screen, because a new memory DC holds a monochrome bitmap and would
    // give a monochrome canvas.
    m_bitmap.CreateCompatibleBitmap(&screen, cx, cy);
    m_old = m_dc.SelectObject(&m_bitmap);
    m_dc.FillSolidRect(&m_rect, fill);
}

// Takes the bitmap out of the DC before the member destructors delete either of them.
Canvas::~Canvas() { m_dc.SelectObject(m_old); }

bool CreateTestFont(CFont& font)
{
    // The negative height asks for a character height of 11 pixels. Without antialiasing the
    // glyphs bring no blended edge colours, which exact colour tests depend on.
    return font.CreateFontW(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                            CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY, DEFAULT_PITCH, L"Tahoma") != FALSE;
}

void PumpMessages(int rounds)
{
    // Each round empties the queue, then yields, so that messages posted by other threads in the
    // meantime can be taken in the next round.
    for (int i = 0; i < rounds; ++i) {
        MSG msg;
        while (PeekMessageW(&msg, NULL, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        Sleep(0);
    }
}

void PumpFor(DWORD milliseconds)
{
    DWORD start = GetTickCount();
    // The unsigned subtraction stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10
    // gives 32 ms.
    while (GetTickCount() - start < milliseconds) {
        // Sleeps until input arrives, but at most 10 ms, so the deadline is checked regularly even
        // on an idle queue.
        MsgWaitForMultipleObjects(0, NULL, FALSE, 10, QS_ALLINPUT);
        PumpMessages(1);
    }
}

// ---- message recorder

static MessageRecorder* g_recorder = NULL;

// The newest recorder becomes the one that Proc writes to.
MessageRecorder::MessageRecorder() { g_recorder = this; }

MessageRecorder::~MessageRecorder()
{
    UnhookAll();
    if (g_recorder == this)
        g_recorder = NULL;
}

void MessageRecorder::Hook(HWND hwnd)
{
    WNDPROC old = (WNDPROC)SetWindowLongPtrW(hwnd, GWLP_WNDPROC, (LONG_PTR)&MessageRecorder::Proc);
    m_hooks.push_back(Entry{hwnd, old});
}

void MessageRecorder::UnhookAll()
{
    // Restores a window only while Proc is still its procedure, so a subclass installed after Hook
    // isn't overwritten.
    for (auto it = m_hooks.rbegin(); it != m_hooks.rend(); ++it)
        if (IsWindow(it->hwnd) && (WNDPROC)GetWindowLongPtrW(it->hwnd, GWLP_WNDPROC) == &MessageRecorder::Proc)
            SetWindowLongPtrW(it->hwnd, GWLP_WNDPROC, (LONG_PTR)it->old);
    m_hooks.clear();
}

LRESULT CALLBACK MessageRecorder::Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    MessageRecorder* self = g_recorder;
    WNDPROC old = NULL;
    if (self) {
        for (const Entry& e : self->m_hooks)
            if (e.hwnd == hwnd) old = e.old;
        bool visible = (::GetWindowLongW(hwnd, GWL_STYLE) & WS_VISIBLE) != 0;
        // Logged before the message is passed on, so messages sent by the handler come after the
        // one that caused them, and visible is the state before handling.
        self->m_log.push_back(RecordedMessage{hwnd, msg, wp, lp, visible});
        // WM_NCDESTROY is the last message a window gets, so the original procedure is put back
        // here before it runs.
        if (msg == WM_NCDESTROY && old)
            SetWindowLongPtrW(hwnd, GWLP_WNDPROC, (LONG_PTR)old);
    }
    return old ? CallWindowProcW(old, hwnd, msg, wp, lp) : DefWindowProcW(hwnd, msg, wp, lp);
}

// A null hwnd counts the message for all hooked windows.
int MessageRecorder::CountOf(UINT message, HWND hwnd) const
{
    int n = 0;
    for (const RecordedMessage& m : m_log)
        if (m.message == message && (!hwnd || m.hwnd == hwnd))
            ++n;
    return n;
}

// Keeps the order of arrival and repeats. An empty list selects every message.
std::vector<UINT> MessageRecorder::Ids(const std::vector<UINT>& only) const
{
    std::vector<UINT> ids;
    for (const RecordedMessage& m : m_log)
        if (only.empty() || std::find(only.begin(), only.end(), m.message) != only.end())
            ids.push_back(m.message);
    return ids;
}

// ---- GDI object counting

long CountLiveGdiObjects()
{
    // Wine answers a handle whose high word is zero for any live object at
    // that table index, so a walk of the table counts the live objects.
    long n = 0;
    for (ULONG_PTR i = 1; i < 0x10000; ++i)
        if (GetObjectType((HGDIOBJ)i) != 0)
            ++n;
    return n;
}

GdiLeakProbe::GdiLeakProbe() : m_start(CountLiveGdiObjects()) {}

long GdiLeakProbe::Growth() const { return CountLiveGdiObjects() - m_start; }

// ---- watchdog

Watchdog::Watchdog(DWORD milliseconds, const char* what) : m_ms(milliseconds), m_what(what)
{
    // The event must exist before the thread starts, since Run waits on it at once.
    m_done = CreateEventW(NULL, TRUE, FALSE, NULL);
    m_thread = CreateThread(NULL, 0, &Watchdog::Run, this, 0, NULL);
}

Watchdog::~Watchdog()
{
    SetEvent(m_done);
    // The thread reads this object, so it must have ended before the handles are closed and the
    // members go away.
    WaitForSingleObject(m_thread, INFINITE);
    CloseHandle(m_thread);
    CloseHandle(m_done);
}

DWORD WINAPI Watchdog::Run(LPVOID p)
{
    Watchdog* self = static_cast<Watchdog*>(p);
    if (WaitForSingleObject(self->m_done, self->m_ms) == WAIT_TIMEOUT) {
        fprintf(stderr, "hang: %s\n", self->m_what);
        // TerminateProcess doesn't flush the C streams, so the message is flushed by hand.
        fflush(stderr);
        TerminateProcess(GetCurrentProcess(), 3);
    }
    return 0;
}

// ---- plain test windows

static LRESULT CALLBACK TestWndProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    return DefWindowProcW(hwnd, msg, wp, lp);
}

HWND CreateTestWindow(int width, int height, DWORD style, const wchar_t* title)
{
    static ATOM atom = 0;
    if (!atom) {
        WNDCLASSW wc = {};
        wc.lpfnWndProc = TestWndProc;
        wc.hInstance = GetModuleHandleW(NULL);
        wc.hCursor = LoadCursorW(NULL, IDC_ARROW);
        wc.hbrBackground = (HBRUSH)(COLOR_BTNFACE + 1);
        wc.lpszClassName = L"VlmTestWindow";
        atom = RegisterClassW(&wc);
    }
    RECT rc = {0, 0, width, height};
    // Width and height are those of the client area. The adjusted left and top can be negative, so
    // the outer size is taken as differences.
    AdjustWindowRect(&rc, style, FALSE);
    HWND hwnd = CreateWindowExW(0, L"VlmTestWindow", title, style, 20, 20, rc.right - rc.left,
                                rc.bottom - rc.top, NULL, NULL, GetModuleHandleW(NULL), NULL);
    if (hwnd) {
        UpdateWindow(hwnd);
        PumpMessages();
    }
    return hwnd;
}

void TapKeys(const std::vector<WORD>& keys)
{
    std::vector<INPUT> in;
    for (size_t i = 0; i < keys.size() * 2; ++i) {
        INPUT one = {};
        one.type = INPUT_KEYBOARD;
        bool up = i >= keys.size();
        // Keys go down in order and come up in reverse. For Ctrl and A, i = 2 releases keys[1],
        // which is A, and i = 3 releases Ctrl. One SendInput call keeps other input from getting
        // in between.
        one.ki.wVk = up ? keys[keys.size() * 2 - 1 - i] : keys[i];
        one.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
        in.push_back(one);
    }
    if (!in.empty())
        ::SendInput((UINT)in.size(), in.data(), sizeof(INPUT));
}

void TapKey(WORD vk)
{
    TapKeys(std::vector<WORD>(1, vk));
}

namespace {

// Lives on the stack of RunWithSteps and points to the caller's steps and finish, which stay valid
// until modal returns.
struct StepRun {
    const std::vector<Step>* steps;
    const Step* finish;
    size_t next;
};
StepRun* t_run = NULL;

// Runs one step per tick, then finish on the tick after the last step. The index advances before
// the step is called, so a step that pumps messages or opens a modal loop lets the next step run
// inside it.
void CALLBACK StepTick(HWND, UINT, UINT_PTR id, DWORD)
{
    if (t_run == NULL) {
        ::KillTimer(NULL, id);
        return;
    }
    StepRun& run = *t_run;
    if (run.next < run.steps->size()) {
        (*run.steps)[run.next++]();
        return;
    }
    ::KillTimer(NULL, id);
    // Cleared before finish runs, so a tick that arrives while finish pumps messages can't run it
    // again.
    t_run = NULL;
    if (*run.finish)
        (*run.finish)();
}

}  // namespace

// The ticks arrive through the message loop inside modal, so modal must pump messages on this
// thread. If it returns early, the remaining steps and finish don't run.
INT_PTR RunWithSteps(const std::function<INT_PTR()>& modal, const std::vector<Step>& steps, const Step& finish,
                     UINT tickMs)
{
    StepRun run = { &steps, &finish, 0 };
    StepRun* outer = t_run;
    t_run = &run;
    UINT_PTR timer = ::SetTimer(NULL, 0, tickMs, &StepTick);
    INT_PTR result = modal();
    ::KillTimer(NULL, timer);
    t_run = outer;
    return result;
}

ActiveElsewhere::ActiveElsewhere() : hwnd(CreateTestWindow(200, 100))
{
    ::SetWindowPos(hwnd, HWND_TOP, 900, 600, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
    ::SetForegroundWindow(hwnd);
    // Gives the activation change time to reach the other windows before the test goes on.
    PumpFor(100);
}

ActiveElsewhere::~ActiveElsewhere()
{
    ::DestroyWindow(hwnd);
    PumpMessages();
}

bool ShowsBitmapCentred(const Image& img, HBITMAP bitmap, const RECT& cell)
{
    if (bitmap == NULL)
        return false;
    Image bm = GrabBitmap(bitmap);
    const int cw = cell.right - cell.left, ch = cell.bottom - cell.top;
    // Centred when the cell is larger: a 16 pixel bitmap in a cell from 0 to 20 starts at 2.
    // Otherwise it starts at the cell's edge and only the part inside the cell is compared.
    int x = cw > bm.Width() ? (cell.left + cell.right - bm.Width()) / 2 : cell.left;
    int y = ch > bm.Height() ? (cell.top + cell.bottom - bm.Height()) / 2 : cell.top;
    for (int j = 0; j < bm.Height() && j < ch; ++j)
        for (int i = 0; i < bm.Width() && i < cw; ++i)
            if (img.At(x + i, y + j) != bm.At(i, j))
                return false;
    return true;
}

// Counts pixels in any of the given system colours, leaving out those whose present value equals
// an allowed colour.
int SystemColourPixels(const Image& img, const std::vector<int>& sysColours, const std::vector<COLORREF>& allowed)
{
    RECT all = {0, 0, img.Width(), img.Height()};
    int n = 0;
    for (int c : sysColours) {
        COLORREF sys = ::GetSysColor(c);
        bool isAllowed = false;
        for (COLORREF a : allowed)
            isAllowed = isAllowed || a == sys;
        if (!isAllowed)
            n += img.Count(all, sys);
    }
    return n;
}

// Counts blocks, not bytes, and only in the C runtime's heap. The lock keeps other threads from
// changing the heap during the walk. Returns 0 if the heap can't be locked.
long CountBusyHeapBlocks()
{
    HANDLE heap = (HANDLE)_get_heap_handle();
    long count = 0;
    if (heap == NULL || !::HeapLock(heap))
        return 0;
    PROCESS_HEAP_ENTRY entry;
    memset(&entry, 0, sizeof(entry));
    while (::HeapWalk(heap, &entry)) {
        if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY)
            ++count;
    }
    ::HeapUnlock(heap);
    return count;
}

}  // namespace vlmtest
