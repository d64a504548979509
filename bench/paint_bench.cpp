// Paint cost of the skinned buttons and static decoration against the same
// platform controls painted by the platform, at the same size; GDI objects
// left behind per paint. Every skinned control is measured twice: with the
// skin bitmaps loaded as device-dependent bitmaps (LoadBitmapW) and as DIB
// sections (the store's default), whose pictures must be identical. Then the bare paint
// cycle and the nine-part blits alone from either kind of bitmap.
//
//   paint_bench [repeats]
#include <afxwin.h>
#include <Vlm.h>

#include <stdio.h>
#include <stdlib.h>

#include <algorithm>
#include <vector>

#include "BenchSupport.h"
#include <PixelGrab.h>

namespace {

using bench::Now;
using bench::Pump;
using bench::PairResult;
using bench::Result;
using bench::TimePair;

// The client pixels of a window right after a full repaint, read back from
// the screen as 32-bit values.
std::vector<DWORD> Capture(CWnd& wnd)
{
    wnd.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    CRect rc;
    wnd.GetClientRect(&rc);
    CClientDC dc(&wnd);
    std::vector<uint32_t> pixels;
    vlmpng::GrabPixels(dc.GetSafeHdc(), rc, pixels);
    return std::vector<DWORD>(pixels.begin(), pixels.end());
}

// A host window for the controls: an MFC window, so that owner-draw requests
// reach the skinned push buttons, with the default GUI font.
class Host : public CWnd
{
public:
    Host()
    {
        CreateEx(0, AfxRegisterWndClass(0), L"paint_bench", WS_POPUP | WS_VISIBLE, CRect(0, 0, 640, 480), NULL, 0);
    }
protected:
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_GETFONT)
            return (LRESULT)::GetStockObject(DEFAULT_GUI_FONT);
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// The nine pieces of a set in Draw9 order, as DIB sections loaded from the
// library's own module.
struct DibSet {
    CBitmap pieces[9];
    CBitmap* order[9];
    explicit DibSet(UINT first)
    {
        static const UINT offsets[9] = { 7, 6, 8, 4, 3, 5, 1, 0, 2 };
        for (int i = 0; i < 9; ++i) {
            HANDLE h = ::LoadImageW(GetLibraryModuleHandle(), MAKEINTRESOURCEW(first + offsets[i]), IMAGE_BITMAP,
                                    0, 0, LR_CREATEDIBSECTION);
            pieces[i].Attach((HBITMAP)h);
            order[i] = &pieces[i];
        }
    }
};

// The store's pieces of a set, in Draw9 order.
struct DdbSet {
    CBitmap* order[9];
    explicit DdbSet(UINT first)
    {
        static const UINT offsets[9] = { 7, 6, 8, 4, 3, 5, 1, 0, 2 };
        for (int i = 0; i < 9; ++i)
            order[i] = GetSkinBitmap(first + offsets[i]);
    }
};

// Draws nothing: what is left is the bare double-buffered cycle.
class NullPainter : public AbstractButtonPainter
{
public:
    virtual void DrawNormal(CDC&, const RECT&, const CString&) {}
    virtual void DrawDown(CDC&, const RECT&, const CString&) {}
    virtual void DrawHot(CDC&, const RECT&, const CString&) {}
    virtual void DrawDisable(CDC&, const RECT&, const CString&) {}
    virtual void DrawFocus(CDC&, const RECT&) {}
};

// The goals: a skinned paint at most 1.5 times the platform's paint of the
// same control and size, the bare cycle at most 1.2 times.
const double CONTROL_GOAL = 1.5;
const double BARE_CYCLE_GOAL = 1.2;

void PrintRow(const char* name, const Result& skinned, const Result* platform, double goal = CONTROL_GOAL,
              double ratio = 0)
{
    if (platform) {
        if (ratio <= 0)
            ratio = skinned.seconds / platform->seconds;
        printf("%-24s %9.1f us %9.1f us %7.2f %10.3f %6ld   %s (<= %.1f)\n", name, skinned.seconds * 1e6,
               platform->seconds * 1e6, ratio, skinned.leaked, skinned.highWater,
               ratio <= goal ? "met" : "NOT met", goal);
    } else {
        printf("%-24s %9.1f us %12s %7s %10.3f %6ld\n", name, skinned.seconds * 1e6, "", "", skinned.leaked,
               skinned.highWater);
    }
}

// Draw9 of one set into a memory DC of the button's size, many times.
double TimeDraw9(CBitmap* const pieces[], int repeats)
{
    CClientDC screen(NULL);
    CDC dc;
    dc.CreateCompatibleDC(&screen);
    CBitmap target;
    target.CreateCompatibleBitmap(&screen, 75, 23);
    CBitmap* old = dc.SelectObject(&target);
    CRect rc(0, 0, 75, 23);
    for (int i = 0; i < repeats / 10 + 10; ++i)
        BitmapDrawer::Draw9(dc, rc, pieces);
    ::GdiFlush();
    double start = Now();
    for (int i = 0; i < repeats; ++i)
        BitmapDrawer::Draw9(dc, rc, pieces);
    ::GdiFlush();
    double elapsed = Now() - start;
    dc.SelectObject(old);
    return elapsed / repeats;
}

}  // namespace

int main(int argc, char** argv)
{
    int repeats = argc > 1 ? atoi(argv[1]) : 2000;
    if (repeats <= 0)
        repeats = 2000;
    if (!AfxWinInit(::GetModuleHandleW(NULL), NULL, ::GetCommandLineW(), SW_SHOW))
        return 1;

    Host host;
    CFont* font = CFont::FromHandle((HFONT)::GetStockObject(DEFAULT_GUI_FONT));
    Pump();

    struct Pair {
        const char* name;
        CWnd* skinned;
        CWnd* platform;
    };
    VellumButton button;
    VellumButton2 button2;
    VellumCheckBox check;
    VellumRadioButton radio;
    VellumStatic text;
    VellumGroupBox group;
    VellumGroupBox2 group2;
    CButton pButton, pButton2, pCheck, pRadio, pGroup, pGroup2;
    CStatic pText;
    const DWORD child = WS_CHILD | WS_VISIBLE;
    button.Create(L"OK", child | BS_PUSHBUTTON, CRect(10, 10, 85, 33), &host, 1);
    pButton.Create(L"OK", child | BS_PUSHBUTTON, CRect(100, 10, 175, 33), &host, 2);
    button2.Create(L"OK", child | BS_PUSHBUTTON, CRect(10, 40, 85, 63), &host, 3);
    pButton2.Create(L"OK", child | BS_PUSHBUTTON, CRect(100, 40, 175, 63), &host, 4);
    check.Create(L"Check box", child | BS_AUTOCHECKBOX, CRect(10, 70, 130, 90), &host, 5);
    pCheck.Create(L"Check box", child | BS_AUTOCHECKBOX, CRect(140, 70, 260, 90), &host, 6);
    radio.Create(L"Radio button", child | BS_AUTORADIOBUTTON, CRect(10, 100, 130, 120), &host, 7);
    pRadio.Create(L"Radio button", child | BS_AUTORADIOBUTTON, CRect(140, 100, 260, 120), &host, 8);
    text.Create(L"Static text", child | SS_LEFT, CRect(10, 130, 130, 150), &host, 9);
    pText.Create(L"Static text", child | SS_LEFT, CRect(140, 130, 260, 150), &host, 10);
    group.Create(L"Group", child | BS_GROUPBOX, CRect(10, 160, 210, 260), &host, 11);
    pGroup.Create(L"Group", child | BS_GROUPBOX, CRect(220, 160, 420, 260), &host, 12);
    group2.Create(L"Group", child | BS_GROUPBOX, CRect(10, 270, 210, 370), &host, 13);
    pGroup2.Create(L"Group", child | BS_GROUPBOX, CRect(220, 270, 420, 370), &host, 14);
    CWnd* all[] = { &button, &pButton, &button2, &pButton2, &check, &pCheck, &radio, &pRadio,
                    &text, &pText, &group, &pGroup, &group2, &pGroup2 };
    for (CWnd* w : all)
        w->SetFont(font);
    check.SetCheck(BST_CHECKED);
    pCheck.SetCheck(BST_CHECKED);
    host.UpdateWindow();
    Pump();

    const Pair pairs[] = {
        { "push button", &button, &pButton },
        { "push button 2", &button2, &pButton2 },
        { "check box", &check, &pCheck },
        { "radio button", &radio, &pRadio },
        { "static text", &text, &pText },
        { "group box (heading)", &group, &pGroup },
        { "group box (frame)", &group2, &pGroup2 },
    };

    const int npairs = sizeof(pairs) / sizeof(pairs[0]);

    printf("paint_bench: %d full repaints per control (7 rounds alternating with the platform's control; medians), after warm-up\n", repeats);
    ReleaseSkinBitmaps();
    SetSkinBitmapsAsDibSections(false);
    printf("skin bitmaps as device-dependent bitmaps (LoadBitmapW):\n");
    printf("%-24s %12s %12s %7s %10s %6s   %s\n", "control", "skinned", "platform", "ratio", "gdi/paint", "hiwat",
           "goal");
    std::vector<DWORD> ddbPixels[npairs];
    for (int i = 0; i < npairs; ++i) {
        PairResult pr = TimePair(*pairs[i].skinned, *pairs[i].platform, repeats);
        PrintRow(pairs[i].name, pr.skinned, &pr.platform, CONTROL_GOAL, pr.ratio);
        ddbPixels[i] = Capture(*pairs[i].skinned);
    }

    // The same controls with every skin bitmap reloaded as a DIB section
    // (LoadImageW, LR_CREATEDIBSECTION, from the library's own module).
    ReleaseSkinBitmaps();
    SetSkinBitmapsAsDibSections(true);
    printf("skin bitmaps as DIB sections (LoadImageW, LR_CREATEDIBSECTION; the store's default):\n");
    int differing = 0;
    for (int i = 0; i < npairs; ++i) {
        PairResult pr = TimePair(*pairs[i].skinned, *pairs[i].platform, repeats);
        PrintRow(pairs[i].name, pr.skinned, &pr.platform, CONTROL_GOAL, pr.ratio);
        if (Capture(*pairs[i].skinned) != ddbPixels[i]) {
            printf("  %s: pixels differ from the LoadBitmapW picture\n", pairs[i].name);
            ++differing;
        }
    }
    printf("pixels identical in both modes: %s\n", differing == 0 ? "yes, every control" : "NO");

    // A painter that draws nothing: what is left is the bare double-buffered
    // cycle of the push button.
    NullPainter nullPainter;
    button.SetPainter(&nullPainter);
    PairResult bare = TimePair(button, pButton, repeats);
    PrintRow("push button, bare cycle", bare.skinned, &bare.platform, BARE_CYCLE_GOAL, bare.ratio);

    // The nine blits alone, 75 x 23, from each kind of bitmap.
    DibSet dibs(VellumButtonPainter::NORMAL_SET);
    ReleaseSkinBitmaps();
    SetSkinBitmapsAsDibSections(false);
    DdbSet ddb(VellumButtonPainter::NORMAL_SET);
    double ddbDraw9 = TimeDraw9(ddb.order, repeats * 5);
    double dibDraw9 = TimeDraw9(dibs.order, repeats * 5);
    printf("Draw9 75x23 from LoadBitmapW bitmaps: %8.1f us\n", ddbDraw9 * 1e6);
    printf("Draw9 75x23 from DIB sections:        %8.1f us (%.2f of the former)\n", dibDraw9 * 1e6,
           dibDraw9 / ddbDraw9);

    for (CWnd* w : all)
        w->DestroyWindow();
    host.DestroyWindow();
    return 0;
}
