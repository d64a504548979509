// Paint cost of the skinned progress bars, sliders, spin buttons and size
// grip against the same platform controls painted by the platform, at the
// same size; one glow step of a 240-pixel continuous bar; GDI objects left
// behind per paint (must be 0).
//
//   range_bench [repeats]
#include <afxwin.h>
#include <afxcmn.h>
#include <Vlm.h>

#include <stdio.h>
#include <stdlib.h>

#include <algorithm>

#include "BenchSupport.h"

namespace {

using bench::Pump;
using bench::Result;
using bench::TimePaints;

// Plain parent for the controls. It must be constructed after AfxWinInit, since registering its
// window class needs MFC's instance handle.
class Host : public CWnd
{
public:
    Host()
    {
        CreateEx(0, AfxRegisterWndClass(0), L"range_bench", WS_POPUP | WS_VISIBLE, CRect(0, 0, 640, 480), NULL, 0);
    }
};

// The last column is the rise of the handle index over the whole run, not per paint like the leak
// before it.
void PrintRow(const char* name, const Result& skinned, const Result& platform)
{
    printf("%-28s %9.1f us %9.1f us %7.2f %10.3f %6ld\n", name, skinned.seconds * 1e6, platform.seconds * 1e6,
           skinned.seconds / platform.seconds, skinned.leaked, skinned.highWater);
}

}  // namespace

int main(int argc, char** argv)
{
    int repeats = argc > 1 ? atoi(argv[1]) : 2000;
    // atoi gives 0 for text that is no number, so such text falls back to the default just as zero
    // and negative counts do.
    if (repeats <= 0)
        repeats = 2000;
    if (!AfxWinInit(::GetModuleHandleW(NULL), NULL, ::GetCommandLineW(), SW_SHOW))
        return 1;

    Host host;
    Pump();
    const DWORD child = WS_CHILD | WS_VISIBLE;

    VellumProgressCtrl cells, smooth, glow;
    CProgressCtrl pCells, pSmooth;
    // WS_BORDER takes one pixel on each side, so 202 x 18 leaves the 200 x 16 client area named in
    // the table.
    cells.Create(child | WS_BORDER, CRect(10, 10, 212, 28), &host, 1);
    pCells.Create(child | WS_BORDER, CRect(220, 10, 422, 28), &host, 2);
    smooth.Create(child | WS_BORDER | PBS_SMOOTH, CRect(10, 40, 212, 58), &host, 3);
    pSmooth.Create(child | WS_BORDER | PBS_SMOOTH, CRect(220, 40, 422, 58), &host, 4);
    CProgressCtrl* bars[] = { &cells, &pCells, &smooth, &pSmooth };
    for (CProgressCtrl* bar : bars) {
        bar->SetRange32(0, 100);
        bar->SetPos(60);
    }
    // 240 x 14 inside the margins: the glow frames' own size.
    glow.Create(child | PBS_SMOOTH, CRect(10, 70, 254, 88), &host, 5);
    glow.SetRange32(0, 100);
    // The bar is full so that the glow has its whole length to cross. The window is 244 x 18
    // without a border, two pixels larger on each side than the glow frames.
    glow.SetPos(100);

    VellumSliderCtrl slider, vslider;
    CSliderCtrl pSlider, pVslider;
    slider.Create(child | TBS_HORZ, CRect(10, 100, 210, 130), &host, 6);
    pSlider.Create(child | TBS_HORZ, CRect(220, 100, 420, 130), &host, 7);
    vslider.Create(child | TBS_VERT, CRect(430, 10, 460, 210), &host, 8);
    pVslider.Create(child | TBS_VERT, CRect(470, 10, 500, 210), &host, 9);

    VellumSpinButtonCtrl spin, hspin;
    CSpinButtonCtrl pSpin, pHspin;
    spin.Create(child, CRect(10, 140, 27, 172), &host, 10);
    pSpin.Create(child, CRect(40, 140, 57, 172), &host, 11);
    hspin.Create(child | UDS_HORZ, CRect(70, 140, 104, 157), &host, 12);
    pHspin.Create(child | UDS_HORZ, CRect(110, 140, 144, 157), &host, 13);

    VellumResizeBox grip;
    CScrollBar pGrip;
    grip.Create(child | SBS_SIZEGRIP, CRect(10, 190, 27, 207), &host, 14);
    pGrip.Create(child | SBS_SIZEGRIP, CRect(40, 190, 57, 207), &host, 15);
    host.UpdateWindow();
    // Controls still waiting for their first paint get it here rather than inside a timed run.
    Pump();

    struct Pair {
        const char* name;
        CWnd* skinned;
        CWnd* platform;
    } pairs[] = {
        { "progress, cells 200x16", &cells, &pCells },
        { "progress, continuous", &smooth, &pSmooth },
        { "slider, horizontal", &slider, &pSlider },
        { "slider, vertical", &vslider, &pVslider },
        { "spin button, vertical", &spin, &pSpin },
        { "spin button, horizontal", &hspin, &pHspin },
        { "size grip", &grip, &pGrip },
    };

    printf("range_bench: %d full repaints per control (median of 5 rounds), after warm-up\n", repeats);
    printf("%-28s %12s %12s %7s %10s %6s\n", "control", "skinned", "platform", "ratio", "gdi/paint", "hiwat");
    double worstLeak = 0;
    for (const Pair& pair : pairs) {
        // The default of 2000 gives 410 warm-up paints, then five timed rounds of 400, for each of
        // the two controls.
        Result platform = TimePaints(*pair.platform, repeats);
        Result skinned = TimePaints(*pair.skinned, repeats);
        PrintRow(pair.name, skinned, platform);
        // Only the skinned control's leak counts, and starting from 0 keeps a negative reading
        // from lowering the result.
        worstLeak = std::max(worstLeak, skinned.leaked);
    }
    // One glow step: Animation() and the repaint the host asks for.
    Result step = bench::TimeSteps(repeats, [&glow]() {
        glow.Animation();
        // Unlike TimePaints, this asks for no background erase, so its time is not directly
        // comparable with the rows above.
        glow.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    });
    printf("%-28s %9.1f us %12s %7s %10.3f\n", "glow step, 240 px bar", step.seconds * 1e6, "", "", step.leaked);
    worstLeak = std::max(worstLeak, step.leaked);
    // A single object left in 2000 paints gives 0.0005 and is enough for NOT 0. The verdict is
    // only printed; the exit code stays 0.
    printf("GDI objects left per paint: %s\n", worstLeak <= 0.0 ? "0 for every control" : "NOT 0");

    // This destroys the child windows too while their C++ objects still exist, so the destructors
    // find no window left to destroy.
    host.DestroyWindow();
    return 0;
}
