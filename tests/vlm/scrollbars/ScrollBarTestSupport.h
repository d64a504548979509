// Support for the scroll bar tests: a hook that shows its protected
// geometry, an edit with both bars in a host window, the bar area of a
// window, and the check that the screen shows only skinned bars: the bar
// area as grabbed right now must equal what the hook paints there itself.
#pragma once

#include <afxwin.h>
#include <functional>
#include <vector>

#include <Vlm.h>

#include "ControlHost.h"

// The hook with its geometry and state in reach of the tests.
class ProbeHook : public VellumScrollBarPaintHook
{
public:
    using AbstractScrollBarPaintHook::GetVScrollBarRect;
    using AbstractScrollBarPaintHook::GetHScrollBarRect;
    using AbstractScrollBarPaintHook::GetButtonRect;
    using AbstractScrollBarPaintHook::GetThumbRect;
    using AbstractScrollBarPaintHook::OnSBHitTest;
    using AbstractScrollBarPaintHook::CanScrollMore;
    int PressedPart() const { return m_pressedPart; }
    int ExceptCount() const { return m_exceptCount; }
    bool FirstHot() const { return m_firstButtonHot; }
    bool SecondHot() const { return m_secondButtonHot; }
    bool ThumbHot() const { return m_thumbHot; }
    AbstractScrollBarPainter* Painter() const { return m_painter; }
    static bool TrackHookInstalled() { return AbstractScrollBarPaintHook::IsTrackHookInstalled(); }
};

// The bar rectangles and the corner of a window, in window coordinates.
struct BarArea {
    CRect vertical, horizontal, corner;
    static BarArea Of(HWND hWnd)
    {
        BarArea a;
        CRect v, h, w;
        scrollBarScreenRects(hWnd, v, h);
        ::GetWindowRect(hWnd, &w);
        a.vertical = v;
        a.horizontal = h;
        if (!v.IsRectEmpty())
            a.vertical.OffsetRect(-w.left, -w.top);
        if (!h.IsRectEmpty())
            a.horizontal.OffsetRect(-w.left, -w.top);
        if (!v.IsRectEmpty() && !h.IsRectEmpty())
            a.corner.SetRect(a.vertical.left, a.horizontal.top, a.vertical.right, a.horizontal.bottom);
        return a;
    }
    std::vector<CRect> Rects() const
    {
        std::vector<CRect> r;
        if (!vertical.IsRectEmpty()) r.push_back(vertical);
        if (!horizontal.IsRectEmpty()) r.push_back(horizontal);
        if (!corner.IsRectEmpty()) r.push_back(corner);
        return r;
    }
};

// The whole window as it is on the screen now, without painting first.
inline vlmtest::Image GrabWindowNow(HWND hWnd)
{
    CRect w;
    ::GetWindowRect(hWnd, &w);
    HDC dc = ::GetWindowDC(hWnd);
    vlmtest::Image img = vlmtest::GrabDC(dc, CRect(0, 0, w.Width(), w.Height()));
    ::ReleaseDC(hWnd, dc);
    return img;
}

// Pixels of the bar area that differ between two grabs.
inline int DifferingBarPixels(const vlmtest::Image& a, const vlmtest::Image& b, const BarArea& area)
{
    if (a.Width() != b.Width() || a.Height() != b.Height())
        return -1;
    int n = 0;
    std::vector<CRect> rects = area.Rects();
    for (size_t i = 0; i < rects.size(); ++i)
        for (int y = rects[i].top; y < rects[i].bottom; ++y)
            for (int x = rects[i].left; x < rects[i].right; ++x)
                if (a.At(x, y) != b.At(x, y))
                    ++n;
    return n;
}

// Pixels of the bar area, as the screen shows it now, that the hook would
// paint differently: 0 when only skinned bars are visible. Leaves the
// hook's own picture on the screen.
inline int ForeignBarPixels(HWND hWnd, AbstractScrollBarPaintHook& hook)
{
    BarArea area = BarArea::Of(hWnd);
    vlmtest::Image now = GrabWindowNow(hWnd);
    hook.PaintScrollBars(false);
    vlmtest::Image skinned = GrabWindowNow(hWnd);
    int n = DifferingBarPixels(now, skinned, area);
    if (n != 0 && getenv("VLM_DEBUG_PNG")) {
        static int k = 0;
        wchar_t name[64];
        swprintf(name, 64, L"foreign%d_now.png", k);
        now.SavePng(name);
        swprintf(name, 64, L"foreign%d_skinned.png", k++);
        skinned.SavePng(name);
    }
    return n;
}

// Pixels of the given colour in the bar area as the screen itself shows it
// (read from the display, not the window), beyond those the window's own
// picture has there: what shows through when a window's shape is cut.
inline int ScreenOnlyPixels(HWND hWnd, COLORREF color)
{
    BarArea area = BarArea::Of(hWnd);
    CRect w;
    ::GetWindowRect(hWnd, &w);
    HDC screen = ::GetDC(NULL);
    vlmtest::Image onScreen = vlmtest::GrabDC(screen, w);
    ::ReleaseDC(NULL, screen);
    vlmtest::Image inWindow = GrabWindowNow(hWnd);
    int n = 0;
    std::vector<CRect> rects = area.Rects();
    for (size_t i = 0; i < rects.size(); ++i)
        n += onScreen.Count(rects[i], color) - inWindow.Count(rects[i], color);
    return n;
}

// Runs steps one by one from a timer, also while the platform's modal
// tracking loop runs (it dispatches timer messages); pumps until the last
// step has run or the time is up. Returns the number of steps run.
class InputScript
{
public:
    typedef std::function<void()> Step;
    void Add(Step step) { m_steps.push_back(step); }
    size_t Run(DWORD interval = 60, DWORD timeout = 5000)
    {
        Current() = this;
        m_next = 0;
        UINT_PTR id = ::SetTimer(NULL, 0, interval, &InputScript::Tick);
        DWORD start = ::GetTickCount();
        while (m_next < m_steps.size() && ::GetTickCount() - start < timeout) {
            ::MsgWaitForMultipleObjects(0, NULL, FALSE, 10, QS_ALLINPUT);
            vlmtest::PumpMessages(1);
        }
        ::KillTimer(NULL, id);
        vlmtest::PumpFor(100);
        Current() = NULL;
        return m_next;
    }

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD)
    {
        InputScript* self = Current();
        if (self == NULL || self->m_busy || self->m_next >= self->m_steps.size())
            return;
        self->m_busy = true;
        size_t index = self->m_next++;
        self->m_steps[index]();
        self->m_busy = false;
    }
    std::vector<Step> m_steps;
    size_t m_next = 0;
    bool m_busy = false;
    static InputScript*& Current() { static InputScript* p = NULL; return p; }
};

// A host window with a multi-line edit that has both bars.
struct EditWithBars {
    ControlHost host;
    CEdit edit;
    ProbeHook hook;
    explicit EditWithBars(DWORD extraStyle = 0, DWORD exStyle = 0, CRect rect = CRect(20, 20, 220, 160))
    {
        edit.CreateEx(exStyle, L"Edit", L"",
                      WS_CHILD | WS_VISIBLE | WS_BORDER | ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL |
                          WS_VSCROLL | WS_HSCROLL | ES_WANTRETURN | extraStyle,
                      rect, &host, 101);
        edit.SetFont(&host.m_font);
        hook.HookWindow(&edit);
        vlmtest::PumpMessages();
    }
    HWND hwnd() { return edit.m_hWnd; }
    // Fills the edit with lines long and many enough to scroll both ways.
    void FillText(int lines = 40)
    {
        CString text;
        for (int i = 0; i < lines; ++i) {
            CString line;
            line.Format(L"line %d of the text, long enough to scroll sideways as well\r\n", i);
            text += line;
        }
        edit.SetWindowText(text);
        vlmtest::PumpMessages();
    }
    CPoint ScreenOf(const CRect& windowRect, int dx, int dy)
    {
        CRect w;
        edit.GetWindowRect(&w);
        return CPoint(w.left + windowRect.left + dx, w.top + windowRect.top + dy);
    }
};
