// Cost of the skinned scroll bars: repainting both bars of a multi-line
// edit, skinned against the platform's own bars (per paint and as a ratio),
// one WM_VSCROLL round trip with and without the hook, and the GDI objects
// left per paint.
//
//   scrollbar_bench [repeats]
#include <afxwin.h>
#include <Vlm.h>

#include <stdio.h>
#include <stdlib.h>

#include <algorithm>
#include <functional>

#include "BenchSupport.h"

namespace {

using bench::LiveGdiObjects;
using bench::Now;
using bench::Pump;

class Host : public CWnd
{
public:
    Host()
    {
        CreateEx(0, AfxRegisterWndClass(0), L"scrollbar_bench", WS_POPUP | WS_VISIBLE, CRect(0, 0, 640, 480), NULL, 0);
    }
};

struct Figure {
    double seconds;     // per call, median of five rounds
    double leaked;      // live GDI objects gained per call
};

Figure Time(const std::function<void()>& call, int repeats)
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

void CreateEdit(CEdit& edit, CWnd& host, int top)
{
    edit.CreateEx(WS_EX_CLIENTEDGE, L"Edit", L"",
                  WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL | WS_VSCROLL | WS_HSCROLL,
                  CRect(20, top, 320, top + 200), &host, 100 + top);
    CString text;
    for (int i = 0; i < 200; ++i)
        text += L"a line of the edit's text, long enough to scroll sideways\r\n";
    edit.SetWindowText(text);
}

void Row(const char* name, const Figure& skinned, const Figure& platform)
{
    printf("%-34s %9.1f us %9.1f us %7.2f %10.3f\n", name, skinned.seconds * 1e6, platform.seconds * 1e6,
           skinned.seconds / platform.seconds, skinned.leaked);
}

}  // namespace

int main(int argc, char** argv)
{
    if (!AfxWinInit(::GetModuleHandleW(NULL), NULL, ::GetCommandLineW(), SW_SHOW))
        return 1;
    const int repeats = argc > 1 ? atoi(argv[1]) : 500;

    Host host;
    CEdit plain, skinned;
    CreateEdit(plain, host, 10);
    CreateEdit(skinned, host, 240);
    VellumScrollBarPaintHook hook;
    hook.HookWindow(&skinned);
    Pump();

    printf("%-34s %12s %12s %7s %10s\n", "scroll bars of a 300 x 200 edit", "skinned", "platform", "ratio",
           "GDI/call");
    // Both bars alone: the hook's own repaint against the platform's
    // non-client paint limited to the bar area.
    HRGN hPlainBars = NULL;
    scrollBarRegion(plain.m_hWnd, hPlainBars);
    const Figure barsSkinned = Time([&] { hook.PaintScrollBars(false); }, repeats);
    const Figure barsPlatform = Time([&] {
        HRGN hCopy = ::CreateRectRgn(0, 0, 0, 0);
        ::CombineRgn(hCopy, hPlainBars, NULL, RGN_COPY);
        plain.SendMessage(WM_NCPAINT, (WPARAM)hCopy, 0);
        ::DeleteObject(hCopy);
    }, repeats);
    ::DeleteObject(hPlainBars);
    Row("repaint both bars", barsSkinned, barsPlatform);

    // The whole non-client paint: frame and bars.
    const Figure ncSkinned = Time([&] { skinned.SendMessage(WM_NCPAINT, 1, 0); }, repeats);
    const Figure ncPlatform = Time([&] { plain.SendMessage(WM_NCPAINT, 1, 0); }, repeats);
    Row("WM_NCPAINT of the whole window", ncSkinned, ncPlatform);

    // One scroll request there and back, with the hook and without.
    int flip = 0;
    const Figure scrollSkinned = Time([&] {
        skinned.SendMessage(WM_VSCROLL, (flip++ & 1) ? SB_LINEUP : SB_LINEDOWN, 0);
    }, repeats);
    flip = 0;
    const Figure scrollPlatform = Time([&] {
        plain.SendMessage(WM_VSCROLL, (flip++ & 1) ? SB_LINEUP : SB_LINEDOWN, 0);
    }, repeats);
    Row("WM_VSCROLL round trip", scrollSkinned, scrollPlatform);

    // A typed character, which may scroll.
    const Figure charSkinned = Time([&] { skinned.SendMessage(WM_CHAR, L'x', 1); }, repeats / 5);
    const Figure charPlatform = Time([&] { plain.SendMessage(WM_CHAR, L'x', 1); }, repeats / 5);
    Row("WM_CHAR", charSkinned, charPlatform);

    printf("GDI objects left per skinned bar paint: %.3f (must be 0)\n", barsSkinned.leaked);
    hook.HookWindow(NULL);
    return barsSkinned.leaked > 0.01 ? 2 : 0;
}
