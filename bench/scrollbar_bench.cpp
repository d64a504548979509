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


#include "BenchSupport.h"

namespace {

using bench::Pump;
using bench::Result;
using bench::TimeSteps;

class Host : public CWnd
{
public:
    Host()
    {
        CreateEx(0, AfxRegisterWndClass(0), L"scrollbar_bench", WS_POPUP | WS_VISIBLE, CRect(0, 0, 640, 480), NULL, 0);
    }
};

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

void Row(const char* name, const Result& skinned, const Result& platform)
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
    const Result barsSkinned = TimeSteps(repeats, [&] { hook.PaintScrollBars(false); });
    const Result barsPlatform = TimeSteps(repeats, [&] {
        HRGN hCopy = ::CreateRectRgn(0, 0, 0, 0);
        ::CombineRgn(hCopy, hPlainBars, NULL, RGN_COPY);
        plain.SendMessage(WM_NCPAINT, (WPARAM)hCopy, 0);
        ::DeleteObject(hCopy);
    });
    ::DeleteObject(hPlainBars);
    Row("repaint both bars", barsSkinned, barsPlatform);

    // The whole non-client paint: frame and bars.
    const Result ncSkinned = TimeSteps(repeats, [&] { skinned.SendMessage(WM_NCPAINT, 1, 0); });
    const Result ncPlatform = TimeSteps(repeats, [&] { plain.SendMessage(WM_NCPAINT, 1, 0); });
    Row("WM_NCPAINT of the whole window", ncSkinned, ncPlatform);

    // One scroll request there and back, with the hook and without.
    int flip = 0;
    const Result scrollSkinned = TimeSteps(repeats, [&] {
        skinned.SendMessage(WM_VSCROLL, (flip++ & 1) ? SB_LINEUP : SB_LINEDOWN, 0);
    });
    flip = 0;
    const Result scrollPlatform = TimeSteps(repeats, [&] {
        plain.SendMessage(WM_VSCROLL, (flip++ & 1) ? SB_LINEUP : SB_LINEDOWN, 0);
    });
    Row("WM_VSCROLL round trip", scrollSkinned, scrollPlatform);

    // A typed character, which may scroll.
    const Result charSkinned = TimeSteps(repeats / 5, [&] { skinned.SendMessage(WM_CHAR, L'x', 1); });
    const Result charPlatform = TimeSteps(repeats / 5, [&] { plain.SendMessage(WM_CHAR, L'x', 1); });
    Row("WM_CHAR", charSkinned, charPlatform);

    printf("GDI objects left per skinned bar paint: %.3f (must be 0)\n", barsSkinned.leaked);
    hook.HookWindow(NULL);
    return barsSkinned.leaked > 0.01 ? 2 : 0;
}
