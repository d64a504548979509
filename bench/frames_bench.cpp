// Non-client paint cost of a skinned dialog (VellumDialog: frame, caption,
// caption buttons and title through the painter, double-buffered) against
// the platform's own frame painting of the same dialog (a plain CDialog of
// the same template); GDI objects left behind per paint; and the cost per
// message of the caption hook chain against an unhooked dialog.
//
//   frames_bench [repeats]
#include <afxwin.h>
#include <Vlm.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <vector>

#include "BenchSupport.h"

namespace {

using bench::Now;
using bench::Pump;
using bench::LiveGdiObjects;

// An in-memory dialog template without controls: a caption with close,
// minimize and maximize buttons, a sizing frame, the given title.
std::vector<WORD> MakeTemplate(const wchar_t* title)
{
    std::vector<WORD> words(sizeof(DLGTEMPLATE) / sizeof(WORD), 0);
    DLGTEMPLATE* t = reinterpret_cast<DLGTEMPLATE*>(&words[0]);
    t->style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
    t->dwExtendedStyle = 0;
    t->cdit = 0;
    t->x = 0;
    t->y = 0;
    t->cx = 240;
    t->cy = 140;
    words.push_back(0);  // no menu
    words.push_back(0);  // the dialog class
    for (const wchar_t* p = title; *p; ++p)
        words.push_back((WORD)*p);
    words.push_back(0);
    return words;
}

class BenchDialog : public VellumDialog
{
public:
    BenchDialog() : VellumDialog(0, NULL) {}
};

struct Result {
    double seconds;  // per operation
    double leaked;   // live GDI objects gained per operation
};

// Full non-client repaints: the frame is invalidated and painted at once.
Result TimeFramePaints(CWnd& wnd, int repeats)
{
    const UINT flags = RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW | RDW_NOCHILDREN;
    for (int i = 0; i < repeats / 10 + 10; ++i)
        wnd.RedrawWindow(NULL, NULL, flags);
    Pump();
    long live = LiveGdiObjects();
    double start = Now();
    for (int i = 0; i < repeats; ++i)
        wnd.RedrawWindow(NULL, NULL, flags);
    ::GdiFlush();
    double elapsed = Now() - start;
    Pump();
    Result r;
    r.seconds = elapsed / repeats;
    r.leaked = double(LiveGdiObjects() - live) / repeats;
    return r;
}

// WM_NCPAINT sent straight to the window: the paint itself, without the
// platform's invalidation and update machinery.
Result TimeNcPaintMessages(CWnd& wnd, int repeats)
{
    for (int i = 0; i < repeats / 10 + 10; ++i)
        wnd.SendMessage(WM_NCPAINT, 1, 0);
    long live = LiveGdiObjects();
    double start = Now();
    for (int i = 0; i < repeats; ++i)
        wnd.SendMessage(WM_NCPAINT, 1, 0);
    ::GdiFlush();
    double elapsed = Now() - start;
    Result r;
    r.seconds = elapsed / repeats;
    r.leaked = double(LiveGdiObjects() - live) / repeats;
    return r;
}

// Sent messages that nobody handles: the cost of the way in and out.
double TimeMessages(CWnd& wnd, UINT message, int repeats)
{
    for (int i = 0; i < repeats / 10 + 10; ++i)
        wnd.SendMessage(message, 0, 0);
    double start = Now();
    for (int i = 0; i < repeats; ++i)
        wnd.SendMessage(message, 0, 0);
    return (Now() - start) / repeats;
}

void PrintPaintRow(const char* name, const Result& skinned, const Result& platform)
{
    printf("%-30s %9.1f us %9.1f us %7.2f %10.3f %10.3f\n", name, skinned.seconds * 1e6, platform.seconds * 1e6,
           skinned.seconds / platform.seconds, skinned.leaked, platform.leaked);
}

void PrintMessageRow(const char* name, double hooked, double plain)
{
    printf("%-30s %9.2f us %9.2f us %7.2f %9.2f us\n", name, hooked * 1e6, plain * 1e6, hooked / plain,
           (hooked - plain) * 1e6);
}

}  // namespace

int main(int argc, char** argv)
{
    int repeats = argc > 1 ? atoi(argv[1]) : 2000;
    if (repeats <= 0)
        repeats = 2000;
    if (!AfxWinInit(::GetModuleHandleW(NULL), NULL, ::GetCommandLineW(), SW_SHOW))
        return 1;

    std::vector<WORD> skinnedTemplate = MakeTemplate(L"Skinned dialog & its frame");
    std::vector<WORD> platformTemplate = MakeTemplate(L"Platform dialog & its frame");
    BenchDialog skinned;
    CDialog platform;
    if (!skinned.CreateIndirect(reinterpret_cast<LPCDLGTEMPLATE>(&skinnedTemplate[0]), NULL) ||
        !platform.CreateIndirect(reinterpret_cast<LPCDLGTEMPLATE>(&platformTemplate[0]), NULL)) {
        fprintf(stderr, "frames_bench: the dialogs could not be created\n");
        return 1;
    }
    // Side by side, same size, both visible.
    CRect rc;
    skinned.GetWindowRect(&rc);
    skinned.SetWindowPos(&CWnd::wndTop, 10, 10, rc.Width(), rc.Height(), SWP_SHOWWINDOW);
    platform.SetWindowPos(&CWnd::wndTop, 30 + rc.Width(), 10, rc.Width(), rc.Height(), SWP_SHOWWINDOW);
    skinned.UpdateWindow();
    platform.UpdateWindow();
    Pump();

    printf("frames_bench: %d repeats per row, after warm-up; dialogs of %d x %d pixels\n", repeats, rc.Width(),
           rc.Height());
    printf("%-30s %12s %12s %7s %10s %10s\n", "non-client paint", "skinned", "platform", "ratio", "gdi/paint",
           "(platform)");
    PrintPaintRow("full frame repaint", TimeFramePaints(skinned, repeats), TimeFramePaints(platform, repeats));
    PrintPaintRow("WM_NCPAINT sent", TimeNcPaintMessages(skinned, repeats),
                  TimeNcPaintMessages(platform, repeats));

    printf("\n%-30s %12s %12s %7s %12s\n", "message through the window", "hooked", "unhooked", "ratio",
           "hook cost");
    const int messages = repeats * 50;
    PrintMessageRow("WM_NULL", TimeMessages(skinned, WM_NULL, messages), TimeMessages(platform, WM_NULL, messages));
    PrintMessageRow("WM_APP (unhandled)", TimeMessages(skinned, WM_APP + 1, messages),
                    TimeMessages(platform, WM_APP + 1, messages));
    PrintMessageRow("WM_GETTEXTLENGTH", TimeMessages(skinned, WM_GETTEXTLENGTH, messages),
                    TimeMessages(platform, WM_GETTEXTLENGTH, messages));

    skinned.DestroyWindow();
    platform.DestroyWindow();
    return 0;
}
