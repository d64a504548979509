// The stress program: create-show-paint-destroy cycles and a seeded storm of
// messages for every skinned class, each beside its platform twin in the same
// process, with a census (heap bytes, GDI objects by kind, windows, menus,
// hooked windows, timers) before, halfway and after. It fails when a skinned
// class grows where its twin does not.
//
//   vlm_stress [--seed N] [--messages N] [--cycles N] [--only TEXT]
//              [--seconds N] [--slack BYTES] [--soak]
//
// The defaults are short (for the test run); --soak runs 100000 messages and
// 2000 cycles per class. Exit code 0: no growth; 1: growth; 2: the time
// limit stopped the run before every class was measured.
#include <afxwin.h>
#include <Vlm.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "Census.h"
#include "Subjects.h"

using vlmtest::Census;

namespace {

struct Options {
    unsigned seed = 16;
    int messages = 1500;
    int cycles = 60;
    double seconds = 400;
    long long slack = 256;      // heap bytes a measured interval may grow beyond the twin's
    std::string only;
};

bool ParseOptions(int argc, char** argv, Options& opt)
{
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : NULL; };
        const char* v = NULL;
        if (a == "--soak") {
            opt.messages = 100000;
            opt.cycles = 2000;
            opt.seconds = 4 * 3600;
        } else if (a == "--seed" && (v = value())) {
            opt.seed = (unsigned)strtoul(v, NULL, 0);
        } else if (a == "--messages" && (v = value())) {
            opt.messages = atoi(v);
        } else if (a == "--cycles" && (v = value())) {
            opt.cycles = atoi(v);
        } else if (a == "--seconds" && (v = value())) {
            opt.seconds = atof(v);
        } else if (a == "--slack" && (v = value())) {
            opt.slack = atoll(v);
        } else if (a == "--only" && (v = value())) {
            opt.only = v;
        } else {
            fprintf(stderr, "usage: vlm_stress [--seed N] [--messages N] [--cycles N] [--only TEXT] "
                            "[--seconds N] [--slack BYTES] [--soak]\n");
            return false;
        }
    }
    if (opt.messages < 20)
        opt.messages = 20;
    if (opt.cycles < 4)
        opt.cycles = 4;
    return true;
}

double Now()
{
    static LARGE_INTEGER freq = {};
    if (freq.QuadPart == 0)
        ::QueryPerformanceFrequency(&freq);
    LARGE_INTEGER t;
    ::QueryPerformanceCounter(&t);
    return double(t.QuadPart) / double(freq.QuadPart);
}

// What a host's message loop does when the queue runs dry: everything
// queued is handled, then the temporary objects of the handle maps go.
void Idle()
{
    MSG msg;
    for (int round = 0; round < 3; ++round) {
        while (::PeekMessageW(&msg, NULL, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
        ::Sleep(0);
    }
    AfxDeleteTempMaps();
}

void PumpFor(DWORD milliseconds)
{
    DWORD start = ::GetTickCount();
    while (::GetTickCount() - start < milliseconds) {
        ::MsgWaitForMultipleObjects(0, NULL, FALSE, 10, QS_ALLINPUT);
        Idle();
    }
}

// The parent of every control and the owner of every dialog: answers
// WM_GETFONT with a font of its own, as a dialog does.
class Host : public CWnd {
public:
    Host()
    {
        m_font.CreateFontW(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                           CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"Tahoma");
        CreateEx(0, AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW), (HBRUSH)(COLOR_BTNFACE + 1)),
                 L"stress host", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 640, 480, NULL,
                 NULL);
        ::SetForegroundWindow(m_hWnd);
    }
    ~Host()
    {
        if (m_hWnd != NULL)
            DestroyWindow();
    }

protected:
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_GETFONT)
            return (LRESULT)m_font.GetSafeHandle();
        return CWnd::WindowProc(message, wParam, lParam);
    }

private:
    CFont m_font;
};

// The library's bounded caches in one fixed state for every census: the skin
// store (which keeps what it loads for the life of the library) full, the
// composed nine-part faces (at most 64, dropped with the store) empty.
void SettleLibraryCaches()
{
    ReleaseSkinBitmaps();
    for (unsigned id = 13017; id <= 13633; ++id)
        GetSkinBitmap(id);
}

// The window procedure of hooked windows, read from a window hooked for the purpose.
WNDPROC HookProcedure()
{
    class ProbeHook : public CSubclassWnd {};
    CWnd wnd;
    if (!wnd.CreateEx(0, AfxRegisterWndClass(0), L"probe", WS_POPUP, 0, 0, 10, 10, NULL, NULL))
        return NULL;
    ProbeHook hook;
    hook.HookWindow(&wnd);
    WNDPROC proc = (WNDPROC)::GetWindowLongPtrW(wnd.m_hWnd, GWLP_WNDPROC);
    hook.HookWindow(NULL);
    wnd.DestroyWindow();
    return proc;
}

// The growth of one run in its measured intervals.
struct Figures {
    Census cycles[2];           // first and second half of the cycles
    Census storm[2];            // first and second half of the storm (window alive)
    Census residue;             // after the storm window is gone, against before it came
    double seconds = 0;
};

class Runner {
public:
    Runner(const Options& opt) : m_opt(opt), m_hookProc(HookProcedure()) {}

    Census Take()
    {
        Idle();
        SettleLibraryCaches();
        return Census::Take(m_hookProc);
    }

    void Cycle(stress::Subject& s)
    {
        HWND hWnd = s.Open(m_host);
        if (hWnd != NULL) {
            ::RedrawWindow(hWnd, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN);
            ::SendMessageW(hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
            ::SendMessageW(hWnd, WM_MOUSELEAVE, 0, 0);
            ::UpdateWindow(hWnd);
        }
        s.Close();
        Idle();
    }

    void Storm(const stress::Row& row, stress::Subject& s, int messages, Census* marks, int nMarks,
               long* timers)
    {
        HWND hWnd = s.Open(m_host);
        if (hWnd == NULL)
            return;
        stress::Storm storm(m_opt.seed, row.families, row.buttonStyle);
        // marks[0] after a tenth of the stream, the others at equal steps after it.
        int warm = messages / 10;
        int step = (messages - warm) / (nMarks > 1 ? nMarks - 1 : 1);
        int sent = 0;
        for (int m = 0; m < nMarks; ++m) {
            int until = m == 0 ? warm : (m == nMarks - 1 ? messages : sent + step);
            for (; sent < until; ++sent)
                storm.Step(hWnd, m_host.m_hWnd);
            if (marks != NULL)
                marks[m] = Take();
        }
        // Calm: the pointer leaves, modes end; then the timers still running are counted.
        ::SendMessageW(hWnd, WM_MOUSELEAVE, 0, 0);
        ::SendMessageW(hWnd, WM_CANCELMODE, 0, 0);
        ::ReleaseCapture();
        PumpFor(150);
        if (timers != NULL) {
            vlmtest::TimerCounter counter;
            PumpFor(350);
            *timers = counter.Count();
        }
        s.Close();
    }

    Figures Run(const stress::Row& row, bool skinned)
    {
        Figures f;
        double start = Now();
        std::unique_ptr<stress::Subject> s(row.make(skinned));

        Census c[3];
        for (int i = 0; i < m_opt.cycles / 10 + 1; ++i)
            Cycle(*s);
        c[0] = Take();
        for (int i = 0; i < m_opt.cycles / 2; ++i)
            Cycle(*s);
        c[1] = Take();
        for (int i = m_opt.cycles / 2; i < m_opt.cycles; ++i)
            Cycle(*s);
        c[2] = Take();
        f.cycles[0] = c[1] - c[0];
        f.cycles[1] = c[2] - c[1];

        if (row.storm) {
            Census before = Take();
            long timers = 0;
            Storm(row, *s, m_opt.messages, c, 3, &timers);
            Census after = Take();
            f.storm[0] = c[1] - c[0];
            f.storm[1] = c[2] - c[1];
            f.residue = after - before;
            f.residue.timers = timers;
        }
        f.seconds = Now() - start;
        return f;
    }

    // Brings the platform's and the library's lazy caches (skin bitmaps,
    // fonts, classes) in before anything is measured.
    void WarmUp(const stress::Row& row)
    {
        for (bool skinned : {false, true}) {
            std::unique_ptr<stress::Subject> s(row.make(skinned));
            for (int i = 0; i < 5; ++i)
                Cycle(*s);
            if (row.storm)
                Storm(row, *s, m_opt.messages < 500 ? m_opt.messages : 500, NULL, 1, NULL);
        }
        Idle();
    }

private:
    Options m_opt;
    Host m_host;
    WNDPROC m_hookProc;
};

bool Line(const char* phase, const Census& s1, const Census* s2, const Census& t1, const Census* t2,
          long long slack)
{
    bool ok = s1.NotAbove(t1, slack) && (s2 == NULL || s2->NotAbove(*t2, slack));
    std::string skinned = s1.Describe() + (s2 ? " | " + s2->Describe() : std::string());
    std::string twin = t1.Describe() + (t2 ? " | " + t2->Describe() : std::string());
    printf("    %-18s %-40s %-40s %s\n", phase, skinned.c_str(), twin.c_str(), ok ? "ok" : "GROWTH");
    return ok;
}

}  // namespace

int main(int argc, char** argv)
{
    Options opt;
    if (!ParseOptions(argc, argv, opt))
        return 64;
    if (!AfxWinInit(::GetModuleHandleW(NULL), NULL, ::GetCommandLineW(), SW_SHOW)) {
        fprintf(stderr, "AfxWinInit failed\n");
        return 1;
    }
    // The pointer stays clear of every window: presses the platform tracks
    // end where nothing is hit.
    ::SetCursorPos(::GetSystemMetrics(SM_CXSCREEN) - 1, ::GetSystemMetrics(SM_CYSCREEN) - 1);

    printf("stress: seed %u, %d cycles and %d messages per class, heap slack %lld bytes\n", opt.seed,
           opt.cycles, opt.messages, opt.slack);
    printf("  class (twin)\n    %-18s %-40s %-40s\n", "phase", "skinned: growth 1st | 2nd half",
           "twin: growth 1st | 2nd half");
    fflush(stdout);

    SettleLibraryCaches();

    Runner runner(opt);
    double deadline = Now() + opt.seconds;
    int failures = 0, skipped = 0, measured = 0;
    for (const stress::Row& row : stress::Rows()) {
        if (!opt.only.empty() && row.name.find(opt.only) == std::string::npos)
            continue;
        if (Now() > deadline) {
            printf("  %s: not run, time limit\n", row.name.c_str());
            ++skipped;
            continue;
        }
        runner.WarmUp(row);
        Figures twin = runner.Run(row, false);
        Figures skinned = runner.Run(row, true);
        ++measured;
        printf("  %s (%s)\n", row.name.c_str(), row.twin.c_str());
        char phase[64];
        snprintf(phase, sizeof phase, "%d cycles", opt.cycles);
        bool ok = Line(phase, skinned.cycles[0], &skinned.cycles[1], twin.cycles[0], &twin.cycles[1], opt.slack);
        if (row.storm) {
            snprintf(phase, sizeof phase, "%d messages", opt.messages);
            ok = Line(phase, skinned.storm[0], &skinned.storm[1], twin.storm[0], &twin.storm[1], opt.slack) && ok;
            ok = Line("after the storm", skinned.residue, NULL, twin.residue, NULL, opt.slack) && ok;
        }
        printf("    %-18s %.1f s skinned, %.1f s twin\n", "time", skinned.seconds, twin.seconds);
        if (!ok && row.knownGrowth != NULL)
            printf("    %-18s %s\n", "known, open:", row.knownGrowth);
        fflush(stdout);
        if (!ok && row.knownGrowth == NULL)
            ++failures;
    }
    printf("stress: %d classes measured, %d with growth, %d not run\n", measured, failures, skipped);
    return failures != 0 ? 1 : skipped != 0 ? 2 : 0;
}
