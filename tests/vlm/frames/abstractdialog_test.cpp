// Skinned dialog frames: the caption hook and AbstractDialog driven with real
// messages, a recording painter that fills known colours, and pixels read
// back from the screen.
#include <gtest/gtest.h>

#include <afxwin.h>
#include <afxpriv.h>
#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "frames/AbstractDialog.h"
#include "VlmTest.h"
#include "abstractdialog_test_ids.h"

using vlmtest::Image;

namespace {

struct Call {
    std::string what;
    CRect rect;
    bool pressed, hot, active;
    CString text;
    UINT state, type;
};

// Records every painter call and fills each area with a colour of its own,
// so that a grabbed frame shows which call painted which pixel.
struct RecordingPainter : AbstractDialogPainter {
    std::vector<Call> calls;
    std::set<COLORREF> colours;
    HWND watched = NULL;        // when set, the screen is checked before each repaint
    int foreignBeforePaint = 0; // non-client pixels not painted by this painter, seen before a repaint

    static COLORREF Colour(const std::string& what, bool active, bool pressed = false, bool hot = false)
    {
        unsigned h = 0;
        for (char c : what) h = h * 31 + (unsigned char)c;
        return RGB(16 + h % 200, active ? 200 : 100, (pressed ? 40 : 0) + (hot ? 20 : 0) + (h / 7) % 20);
    }
    void Fill(CDC& dc, const RECT& rc, COLORREF c)
    {
        colours.insert(c);
        dc.FillSolidRect(&rc, c);
    }
    void Add(const std::string& what, const RECT& rc, bool pressed, bool hot, bool active,
             const CString& text = CString(), UINT state = 0, UINT type = 0)
    {
        Call c = { what, CRect(rc), pressed, hot, active, text, state, type };
        calls.push_back(c);
    }
    void Button(const std::string& what, CDC& dc, const RECT& rc, bool pressed, bool hot, bool active)
    {
        Add(what, rc, pressed, hot, active);
        Fill(dc, rc, Colour(what, active, pressed, hot));
    }

    void DrawClient(CDC& dc, const RECT& rc) { Add("client", rc, false, false, false); Fill(dc, rc, RGB(1, 2, 3)); }
    void DrawNonClient(CDC& dc, const RECT& rc, bool active);
    void DrawTitleBar(CDC& dc, const RECT& rc, bool active)
    {
        Add("titlebar", rc, false, false, active);
        Fill(dc, rc, Colour("titlebar", active));
    }
    void DrawCloseButton(CDC& dc, const RECT& rc, bool p, bool h, bool a) { Button("close", dc, rc, p, h, a); }
    void DrawHelpButton(CDC& dc, const RECT& rc, bool p, bool h, bool a) { Button("help", dc, rc, p, h, a); }
    void DrawMaxButton(CDC& dc, const RECT& rc, bool p, bool h, bool a) { Button("max", dc, rc, p, h, a); }
    void DrawMinButton(CDC& dc, const RECT& rc, bool p, bool h, bool a) { Button("min", dc, rc, p, h, a); }
    void DrawRestoreButton(CDC& dc, const RECT& rc, bool p, bool h, bool a) { Button("restore", dc, rc, p, h, a); }
    void DrawTitleText(CDC& dc, const RECT& rc, const CString& text, bool active)
    {
        Add("title", rc, false, false, active, text);
        // A band in the middle of the title area; the text itself is not drawn.
        CRect band(rc.left, rc.top + 4, rc.right, rc.top + 6);
        Fill(dc, band, Colour("title", active));
    }
    void DrawTopMenuBarBkgnd(CDC& dc, const RECT& rc, bool active)
    {
        Add("menubar", rc, false, false, active);
        Fill(dc, rc, Colour("menubar", active));
    }
    void DrawTopMenuBarText(CDC& dc, const RECT& rc, const CString& text, UINT state, bool active)
    {
        Add("baritem", rc, false, false, active, text, state);
        Fill(dc, rc, Colour("baritem", active));
    }
    void DrawMenuBarBkgnd(CDC&, const RECT& rc, UINT state) { Add("itembkgnd", rc, false, false, false, CString(), state); }
    void DrawMenuBarText(CDC&, const RECT& rc, const CString& text, UINT state, UINT type)
    {
        Add("itemtext", rc, false, false, false, text, state, type);
    }
    void DrawMenuBarSeparator(CDC&, const RECT& rc) { Add("separator", rc, false, false, false); }

    const Call* Last(const std::string& what) const
    {
        for (size_t i = calls.size(); i-- > 0;)
            if (calls[i].what == what) return &calls[i];
        return NULL;
    }
    int Count(const std::string& what) const
    {
        int n = 0;
        for (const Call& c : calls) n += c.what == what;
        return n;
    }
    // Non-client pixels of a grab that this painter did not paint.
    int Foreign(HWND hwnd, const Image& img) const;
};

CRect ClientInWindow(HWND hwnd)
{
    CRect window, client;
    ::GetWindowRect(hwnd, &window);
    ::GetClientRect(hwnd, &client);
    ::ClientToScreen(hwnd, (POINT*)&client.left);
    ::ClientToScreen(hwnd, (POINT*)&client.right);
    client.OffsetRect(-window.left, -window.top);
    return client;
}

int RecordingPainter::Foreign(HWND hwnd, const Image& img) const
{
    CRect client = ClientInWindow(hwnd);
    int n = 0;
    for (int y = 0; y < img.Height(); ++y)
        for (int x = 0; x < img.Width(); ++x)
            if (!client.PtInRect(CPoint(x, y)) && colours.count(img.At(x, y)) == 0)
                ++n;
    return n;
}

void RecordingPainter::DrawNonClient(CDC& dc, const RECT& rc, bool active)
{
    // What the screen shows just before this repaint: anything the platform
    // drew since the previous one.
    if (watched != NULL)
        foreignBeforePaint += Foreign(watched, vlmtest::GrabWindow(watched));
    Add("nonclient", rc, false, false, active);
    Fill(dc, rc, Colour("nonclient", active));
}

class TestDialog : public AbstractDialog
{
public:
    explicit TestDialog(UINT id) : AbstractDialog(id, NULL) { SetPainter(&painter); }
    ~TestDialog()
    {
        if (m_hWnd != NULL)
            DestroyWindow();
    }
    bool Open()
    {
        if (!Create(m_lpszTemplateName, NULL))
            return false;
        vlmtest::PumpMessages();
        return true;
    }

    RecordingPainter painter;
    std::vector<WPARAM> commands;   // system commands that reached the dialog (swallowed)
    DialogCapPaintCallBack& Hook() { return m_capPaint; }
    int ButtonCount() const { return m_buttonCount; }

protected:
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_SYSCOMMAND) {
            commands.push_back(wParam & 0xFFF0);
            return 0;
        }
        return AbstractDialog::WindowProc(message, wParam, lParam);
    }
};

// The caption rectangle and caption-button cells in window coordinates.
struct Geometry {
    CRect caption, close, second, third;
    explicit Geometry(HWND hwnd)
    {
        CRect window;
        ::GetWindowRect(hwnd, &window);
        DWORD style = ::GetWindowLongW(hwnd, GWL_STYLE);
        bool thick = (style & WS_THICKFRAME) != 0;
        int fx = ::GetSystemMetrics(thick ? SM_CXFRAME : SM_CXDLGFRAME);
        int fy = ::GetSystemMetrics(thick ? SM_CYFRAME : SM_CYDLGFRAME);
        caption = CRect(fx + 3, fy, window.Width() - fx, fy + ::GetSystemMetrics(SM_CYCAPTION) - ::GetSystemMetrics(SM_CYBORDER));
        int a = ::GetSystemMetrics(SM_CXSIZE), b = ::GetSystemMetrics(SM_CYSIZE);
        int t = thick ? caption.top : caption.top - 1;
        close = CRect(caption.right - a, t + 2, caption.right, t + b - 2);
        second = close;
        second.OffsetRect(-a, 0);
        third = second;
        third.OffsetRect(-(a - 2), 0);
    }
};

CPoint Centre(const CRect& rc) { return CPoint((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2); }

// A window point as a screen point and as a client point packed for a mouse message.
LPARAM ScreenParam(HWND hwnd, CPoint windowPoint)
{
    CRect window;
    ::GetWindowRect(hwnd, &window);
    return MAKELPARAM(window.left + windowPoint.x, window.top + windowPoint.y);
}
LPARAM ClientParam(HWND hwnd, CPoint windowPoint)
{
    CRect window;
    ::GetWindowRect(hwnd, &window);
    CPoint p(window.left + windowPoint.x, window.top + windowPoint.y);
    ::ScreenToClient(hwnd, &p);
    return MAKELPARAM(p.x, p.y);
}
UINT HitAt(HWND hwnd, CPoint windowPoint)
{
    return (UINT)::SendMessageW(hwnd, WM_NCHITTEST, 0, ScreenParam(hwnd, windowPoint));
}

struct CursorAway {
    CursorAway() { ::SetCursorPos(0, 0); vlmtest::PumpMessages(); }
};

}  // namespace

// The platform's caption never reaches the screen: the frame shows only
// painter colours when first shown, and nothing else appears on the screen
// between the skinned repaints that follow activation changes, text changes
// and menu initialisation.
TEST(DialogFrame, NoPlatformCaptionPixels)
{
    CursorAway away;
    TestDialog dlg(IDD_ALL_BUTTONS);
    ASSERT_TRUE(dlg.Open());
    HWND hwnd = dlg.m_hWnd;
    ::SetForegroundWindow(hwnd);
    vlmtest::PumpMessages();
    EXPECT_EQ(0, dlg.painter.Foreign(hwnd, vlmtest::GrabWindow(hwnd)));
    dlg.painter.watched = hwnd;

    HWND other = vlmtest::CreateTestWindow(100, 80);
    ::SetForegroundWindow(other);
    ::SetActiveWindow(other);
    vlmtest::PumpMessages();
    ASSERT_NE(nullptr, dlg.painter.Last("nonclient"));
    EXPECT_FALSE(dlg.painter.Last("nonclient")->active);
    EXPECT_FALSE(dlg.painter.Last("close")->active);
    EXPECT_EQ(0, dlg.painter.Foreign(hwnd, vlmtest::GrabWindow(hwnd)));

    ::SetForegroundWindow(hwnd);
    ::SetActiveWindow(hwnd);
    vlmtest::PumpMessages();
    EXPECT_TRUE(dlg.painter.Last("nonclient")->active);
    EXPECT_TRUE(dlg.painter.Last("titlebar")->active);

    int titles = dlg.painter.Count("title");
    ::SetWindowTextW(hwnd, L"A new title");
    EXPECT_GT(dlg.painter.Count("title"), titles);
    EXPECT_EQ(CString(L"A new title"), dlg.painter.Last("title")->text);
    ::SendMessageW(hwnd, WM_INITMENU, (WPARAM)::GetSystemMenu(hwnd, FALSE), 0);
    ::SendMessageW(hwnd, WM_NCMOUSEMOVE, HTCAPTION, ScreenParam(hwnd, Centre(Geometry(hwnd).caption)));
    vlmtest::PumpMessages();

    EXPECT_EQ(0, dlg.painter.foreignBeforePaint);
    EXPECT_EQ(0, dlg.painter.Foreign(hwnd, vlmtest::GrabWindow(hwnd)));
    dlg.painter.watched = NULL;
    ::DestroyWindow(other);
}

// Activation: a disabled window is framed inactive, WF_STAYACTIVE keeps the
// active look, and an unchanged state runs no default processing.
TEST(DialogFrame, EffectiveActivation)
{
    CursorAway away;
    TestDialog dlg(IDD_CLOSE_ONLY);
    ASSERT_TRUE(dlg.Open());
    HWND hwnd = dlg.m_hWnd;
    ::SetForegroundWindow(hwnd);
    vlmtest::PumpMessages();
    ASSERT_TRUE(dlg.Hook().IsActive());

    // Unchanged state: answered TRUE, nothing repainted.
    size_t before = dlg.painter.calls.size();
    EXPECT_TRUE(::SendMessageW(hwnd, WM_NCACTIVATE, TRUE, 0));
    EXPECT_EQ(before, dlg.painter.calls.size());

    dlg.m_nFlags |= WF_STAYACTIVE;
    ::SendMessageW(hwnd, WM_NCACTIVATE, FALSE, 0);
    EXPECT_TRUE(dlg.Hook().IsActive());
    dlg.m_nFlags &= ~WF_STAYACTIVE;

    ::SendMessageW(hwnd, WM_NCACTIVATE, FALSE, 0);
    EXPECT_FALSE(dlg.Hook().IsActive());
    EXPECT_FALSE(dlg.painter.Last("nonclient")->active);

    ::EnableWindow(hwnd, FALSE);
    ::SendMessageW(hwnd, WM_NCACTIVATE, TRUE, 0);
    EXPECT_FALSE(dlg.Hook().IsActive());
    ::EnableWindow(hwnd, TRUE);
    ::SendMessageW(hwnd, WM_NCACTIVATE, TRUE, 0);
    EXPECT_TRUE(dlg.Hook().IsActive());
    EXPECT_TRUE(dlg.painter.Last("nonclient")->active);

    // The active window framed inactive (an activation without its
    // WM_NCACTIVATE(TRUE)): WM_ACTIVATE puts the active frame back.
    ASSERT_EQ(hwnd, ::GetActiveWindow());
    ::SendMessageW(hwnd, WM_NCACTIVATE, FALSE, 0);
    ASSERT_FALSE(dlg.Hook().IsActive());
    ::SendMessageW(hwnd, WM_ACTIVATE, WA_ACTIVE, 0);
    EXPECT_TRUE(dlg.Hook().IsActive());
    EXPECT_TRUE(dlg.painter.Last("nonclient")->active);
}

// A press and release on each caption button posts its command once; a
// press dragged off and released elsewhere posts nothing; dragging back
// re-arms it.
TEST(CaptionButtons, PressPostsCommandOnce)
{
    CursorAway away;
    struct Case { UINT id; int hit; const char* look; WPARAM command; } cases[] = {
        { IDD_CLOSE_ONLY, HTCLOSE, "close", SC_CLOSE },
        { IDD_ALL_BUTTONS, HTMAXBUTTON, "max", SC_MAXIMIZE },
        { IDD_ALL_BUTTONS, HTMINBUTTON, "min", SC_MINIMIZE },
        { IDD_HELP, HTHELP, "help", SC_CONTEXTHELP },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.look);
        TestDialog dlg(c.id);
        ASSERT_TRUE(dlg.Open());
        HWND hwnd = dlg.m_hWnd;
        Geometry g(hwnd);
        CRect cell = c.hit == HTCLOSE ? g.close : c.hit == HTMINBUTTON ? g.third : g.second;
        ASSERT_EQ((UINT)c.hit, HitAt(hwnd, Centre(cell)));
        CPoint off = Centre(ClientInWindow(hwnd));

        // Press and release on the button.
        ::SendMessageW(hwnd, WM_NCLBUTTONDOWN, c.hit, ScreenParam(hwnd, Centre(cell)));
        EXPECT_EQ(c.hit, dlg.Hook().GetDownType());
        EXPECT_EQ(hwnd, ::GetCapture());
        EXPECT_TRUE(dlg.painter.Last(c.look)->pressed);
        ::SendMessageW(hwnd, WM_LBUTTONUP, 0, ClientParam(hwnd, Centre(cell)));
        EXPECT_EQ(NULL, ::GetCapture());
        EXPECT_FALSE(dlg.painter.Last(c.look)->pressed);
        vlmtest::PumpMessages();
        ASSERT_EQ(1u, dlg.commands.size());
        EXPECT_EQ(c.command, dlg.commands[0]);

        // Press, drag off, release off: drawn unpressed, nothing posted.
        dlg.commands.clear();
        ::SendMessageW(hwnd, WM_NCLBUTTONDOWN, c.hit, ScreenParam(hwnd, Centre(cell)));
        ::SendMessageW(hwnd, WM_MOUSEMOVE, MK_LBUTTON, ClientParam(hwnd, off));
        EXPECT_FALSE(dlg.painter.Last(c.look)->pressed);
        EXPECT_EQ(0, dlg.Hook().GetDownType());
        ::SendMessageW(hwnd, WM_LBUTTONUP, 0, ClientParam(hwnd, off));
        vlmtest::PumpMessages();
        EXPECT_TRUE(dlg.commands.empty());
        EXPECT_EQ(NULL, ::GetCapture());

        // Press, drag off and back, release: one command.
        ::SendMessageW(hwnd, WM_NCLBUTTONDOWN, c.hit, ScreenParam(hwnd, Centre(cell)));
        ::SendMessageW(hwnd, WM_MOUSEMOVE, MK_LBUTTON, ClientParam(hwnd, off));
        ::SendMessageW(hwnd, WM_MOUSEMOVE, MK_LBUTTON, ClientParam(hwnd, Centre(cell)));
        EXPECT_TRUE(dlg.painter.Last(c.look)->pressed);
        ::SendMessageW(hwnd, WM_LBUTTONUP, 0, ClientParam(hwnd, Centre(cell)));
        vlmtest::PumpMessages();
        ASSERT_EQ(1u, dlg.commands.size());
        EXPECT_EQ(c.command, dlg.commands[0]);
    }
}

// A press whose capture is taken away ends unpressed, posts nothing, and
// leaves the dialog's own mouse messages alone.
TEST(CaptionButtons, PressEndsWhenCaptureLost)
{
    CursorAway away;
    TestDialog dlg(IDD_CLOSE_ONLY);
    ASSERT_TRUE(dlg.Open());
    HWND hwnd = dlg.m_hWnd;
    Geometry g(hwnd);
    ::SendMessageW(hwnd, WM_NCLBUTTONDOWN, HTCLOSE, ScreenParam(hwnd, Centre(g.close)));
    ASSERT_EQ(hwnd, ::GetCapture());
    ASSERT_TRUE(dlg.painter.Last("close")->pressed);

    HWND other = vlmtest::CreateTestWindow(100, 80);
    ::SetCapture(other);
    EXPECT_EQ(0, dlg.Hook().GetDownType());
    EXPECT_FALSE(dlg.painter.Last("close")->pressed);
    ::ReleaseCapture();

    ::SendMessageW(hwnd, WM_LBUTTONUP, 0, ClientParam(hwnd, Centre(g.close)));
    vlmtest::PumpMessages();
    EXPECT_TRUE(dlg.commands.empty());
    ::DestroyWindow(other);
}

// A dialog object whose window is created again starts without the hot
// look its previous window ended with (its hover timer died with it).
TEST(CaptionButtons, NoHotButtonCarriedToNextWindow)
{
    CursorAway away;
    TestDialog dlg(IDD_CLOSE_ONLY);
    ASSERT_TRUE(dlg.Open());
    HWND hwnd = dlg.m_hWnd;
    ::SendMessageW(hwnd, WM_NCMOUSEMOVE, HTCLOSE, ScreenParam(hwnd, Centre(Geometry(hwnd).close)));
    ASSERT_TRUE(dlg.Hook().IsMouseOver());
    dlg.DestroyWindow();

    dlg.painter.calls.clear();
    ASSERT_TRUE(dlg.Open());
    EXPECT_FALSE(dlg.Hook().IsMouseOver());
    ASSERT_NE(nullptr, dlg.painter.Last("close"));
    EXPECT_FALSE(dlg.painter.Last("close")->hot);
}

// Double click toggles maximize only with WS_MAXIMIZEBOX; a press on the
// caption of a zoomed window does not start a drag.
TEST(CaptionButtons, DoubleClickAndZoomedCaption)
{
    CursorAway away;
    TestDialog all(IDD_ALL_BUTTONS);
    ASSERT_TRUE(all.Open());
    ::SendMessageW(all.m_hWnd, WM_NCLBUTTONDBLCLK, HTCAPTION, ScreenParam(all.m_hWnd, Centre(Geometry(all.m_hWnd).caption)));
    vlmtest::PumpMessages();
    ASSERT_EQ(1u, all.commands.size());
    EXPECT_EQ((WPARAM)SC_MAXIMIZE, all.commands[0]);

    TestDialog plain(IDD_CLOSE_ONLY);
    ASSERT_TRUE(plain.Open());
    ::SendMessageW(plain.m_hWnd, WM_NCLBUTTONDBLCLK, HTCAPTION, ScreenParam(plain.m_hWnd, Centre(Geometry(plain.m_hWnd).caption)));
    vlmtest::PumpMessages();
    EXPECT_TRUE(plain.commands.empty());

    // A caption press starts the platform's move (SC_MOVE) unless zoomed.
    ::SendMessageW(plain.m_hWnd, WM_NCLBUTTONDOWN, HTCAPTION, ScreenParam(plain.m_hWnd, Centre(Geometry(plain.m_hWnd).caption)));
    ::SendMessageW(plain.m_hWnd, WM_LBUTTONUP, 0, 0);
    vlmtest::PumpMessages();
    ASSERT_EQ(1u, plain.commands.size());
    EXPECT_EQ((WPARAM)SC_MOVE, plain.commands[0]);

    // Zoomed: the restore glyph sits in the maximize cell under HTMAXBUTTON,
    // a caption press does nothing, and double click and the button restore.
    HWND hwnd = all.m_hWnd;
    ::ShowWindow(hwnd, SW_MAXIMIZE);
    vlmtest::PumpMessages();
    ASSERT_TRUE(::IsZoomed(hwnd));
    all.commands.clear();
    all.painter.calls.clear();
    Geometry g(hwnd);
    ::SendMessageW(hwnd, WM_NCPAINT, 1, 0);
    ASSERT_NE(nullptr, all.painter.Last("restore"));
    EXPECT_EQ(nullptr, all.painter.Last("max"));
    EXPECT_EQ(g.second, all.painter.Last("restore")->rect);
    EXPECT_EQ((UINT)HTMAXBUTTON, HitAt(hwnd, Centre(g.second)));

    ::SendMessageW(hwnd, WM_NCLBUTTONDOWN, HTCAPTION, ScreenParam(hwnd, Centre(g.caption)));
    ::SendMessageW(hwnd, WM_LBUTTONUP, 0, 0);
    vlmtest::PumpMessages();
    EXPECT_TRUE(all.commands.empty());

    ::SendMessageW(hwnd, WM_NCLBUTTONDOWN, HTMAXBUTTON, ScreenParam(hwnd, Centre(g.second)));
    EXPECT_TRUE(all.painter.Last("restore")->pressed);
    ::SendMessageW(hwnd, WM_LBUTTONUP, 0, ClientParam(hwnd, Centre(g.second)));
    ::SendMessageW(hwnd, WM_NCLBUTTONDBLCLK, HTCAPTION, ScreenParam(hwnd, Centre(g.caption)));
    vlmtest::PumpMessages();
    ASSERT_EQ(2u, all.commands.size());
    EXPECT_EQ((WPARAM)SC_RESTORE, all.commands[0]);
    EXPECT_EQ((WPARAM)SC_RESTORE, all.commands[1]);
}

// Hover: hot while the cursor stays on the button; the hover timer clears
// the hot look once the cursor has left the window.
TEST(CaptionButtons, HoverClearedByTimer)
{
    CursorAway away;
    TestDialog dlg(IDD_CLOSE_ONLY);
    ASSERT_TRUE(dlg.Open());
    HWND hwnd = dlg.m_hWnd;
    Geometry g(hwnd);
    CRect window;
    ::GetWindowRect(hwnd, &window);
    CPoint onClose = Centre(g.close) + window.TopLeft();

    ::SetCursorPos(onClose.x, onClose.y);
    ::SendMessageW(hwnd, WM_NCMOUSEMOVE, HTCLOSE, MAKELPARAM(onClose.x, onClose.y));
    EXPECT_EQ(HTCLOSE, dlg.Hook().GetMouseOverType());
    EXPECT_TRUE(dlg.Hook().IsMouseOver());
    EXPECT_TRUE(dlg.painter.Last("close")->hot);

    vlmtest::PumpFor(300);
    EXPECT_TRUE(dlg.Hook().IsMouseOver());

    ::SetCursorPos(0, 0);
    vlmtest::PumpFor(300);
    EXPECT_FALSE(dlg.Hook().IsMouseOver());
    EXPECT_NE(HTCLOSE, dlg.Hook().GetMouseOverType());
    EXPECT_FALSE(dlg.painter.Last("close")->hot);
}

// Hit codes of the skinned cells per style, the cells the buttons are drawn
// in, and the HTMINBUTTON correction of the default hit test.
TEST(CaptionButtons, HitTestsAndDrawnButtonsPerStyle)
{
    CursorAway away;
    enum Cell { NONE, CLOSE, SECOND, THIRD, MIN_ALONE };
    struct Case {
        UINT id; const char* drawn; int buttonCount;
        UINT closeHit; Cell maxOrHelp; UINT maxOrHelpHit; Cell minCell;
    } cases[] = {
        { IDD_CLOSE_ONLY,     "close",         1, HTCLOSE, NONE,   0,           NONE },
        { IDD_ALL_BUTTONS,    "close max min", 3, HTCLOSE, SECOND, HTMAXBUTTON, THIRD },
        { IDD_MIN_ONLY,       "close min",     2, HTCLOSE, NONE,   0,           MIN_ALONE },
        { IDD_MAX_NO_SYSMENU, "max",           2, 0,       SECOND, HTMAXBUTTON, NONE },
        { IDD_HELP,           "close help",    2, HTCLOSE, SECOND, HTHELP,      NONE },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drawn);
        TestDialog dlg(c.id);
        ASSERT_TRUE(dlg.Open());
        HWND hwnd = dlg.m_hWnd;
        Geometry g(hwnd);
        CRect minAlone = g.close;
        minAlone.OffsetRect(-(::GetSystemMetrics(SM_CXSIZE) - 2), 0);
        auto cellRect = [&](Cell cell) { return cell == SECOND ? g.second : cell == THIRD ? g.third : minAlone; };

        if (c.closeHit) {
            EXPECT_EQ(c.closeHit, HitAt(hwnd, Centre(g.close)));
        } else {
            EXPECT_NE((UINT)HTCLOSE, HitAt(hwnd, Centre(g.close)));
        }
        if (c.maxOrHelp != NONE) {
            EXPECT_EQ(c.maxOrHelpHit, HitAt(hwnd, Centre(cellRect(c.maxOrHelp))));
        }
        if (c.minCell != NONE) {
            EXPECT_EQ((UINT)HTMINBUTTON, HitAt(hwnd, Centre(cellRect(c.minCell))));
        }
        EXPECT_EQ(c.buttonCount, dlg.ButtonCount());

        std::string drawn;
        for (const char* look : { "close", "max", "min", "help", "restore" }) {
            if (dlg.painter.Last(look) != NULL)
                drawn += std::string(drawn.empty() ? "" : " ") + look;
        }
        EXPECT_EQ(std::string(c.drawn), drawn);
        if (c.closeHit) {
            EXPECT_EQ(g.close, dlg.painter.Last("close")->rect);
        }
        if (c.maxOrHelp != NONE) {
            EXPECT_EQ(cellRect(c.maxOrHelp), dlg.painter.Last(c.maxOrHelpHit == HTHELP ? "help" : "max")->rect);
        }
        if (c.minCell != NONE) {
            EXPECT_EQ(cellRect(c.minCell), dlg.painter.Last("min")->rect);
        }

        // The title stops one iCaptionWidth per reserved button short of the caption's right edge.
        NONCLIENTMETRICSW ncm = {};
        ncm.cbSize = 500;
        ::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, 500, &ncm, 0);
        const Call* title = dlg.painter.Last("title");
        ASSERT_NE(nullptr, title);
        EXPECT_EQ(g.caption.left, title->rect.left);
        EXPECT_EQ(g.caption.right - c.buttonCount * ncm.iCaptionWidth, title->rect.right);

        // Along the caption, HTMINBUTTON comes only from the skinned cell.
        if (c.minCell == MIN_ALONE) {
            CRect cell = cellRect(c.minCell);
            CRect window;
            ::GetWindowRect(hwnd, &window);
            for (int y = 0; y < g.caption.bottom + 2; ++y) {
                for (int x = 0; x < window.Width(); ++x) {
                    if (HitAt(hwnd, CPoint(x, y)) == HTMINBUTTON) {
                        EXPECT_TRUE(cell.PtInRect(CPoint(x, y))) << x << "," << y;
                    }
                }
            }
        }
    }
}

// A minimized dialog shows the restore glyph in the minimize cell.
TEST(CaptionButtons, RestoreGlyphWhenIconic)
{
    CursorAway away;
    TestDialog dlg(IDD_ALL_BUTTONS);
    ASSERT_TRUE(dlg.Open());
    Geometry before(dlg.m_hWnd);
    ::ShowWindow(dlg.m_hWnd, SW_MINIMIZE);
    vlmtest::PumpMessages();
    ASSERT_TRUE(::IsIconic(dlg.m_hWnd));
    dlg.painter.calls.clear();
    ::SendMessageW(dlg.m_hWnd, WM_NCPAINT, 1, 0);
    EXPECT_NE(nullptr, dlg.painter.Last("restore"));
    EXPECT_EQ(nullptr, dlg.painter.Last("min"));
    EXPECT_NE(nullptr, dlg.painter.Last("max"));
}

// Placement: centred in the work area; a dialog larger than the work area
// keeps its size and meets the work area's top-left corner.
TEST(DialogPlacement, CentredInWorkArea)
{
    RECT work;
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    for (UINT id : { (UINT)IDD_CLOSE_ONLY, (UINT)IDD_HUGE }) {
        TestDialog dlg(id);
        ASSERT_TRUE(dlg.Open());
        CRect window;
        ::GetWindowRect(dlg.m_hWnd, &window);
        int ww = work.right - work.left, wh = work.bottom - work.top;
        int w = window.Width(), h = window.Height();
        EXPECT_EQ(work.left + (ww - (w < ww ? w : ww)) / 2, window.left);
        EXPECT_EQ(work.top + (wh - (h < wh ? h : wh)) / 2, window.top);
        if (id == IDD_HUGE) {
            EXPECT_GT(h, wh);
            EXPECT_EQ(work.top, window.top);
        }
        dlg.CenterWindowInMonitor();
        CRect again;
        ::GetWindowRect(dlg.m_hWnd, &again);
        EXPECT_EQ(window, again);
    }
}

// WM_HELP and WM_CHANGEUISTATE have no effect.
TEST(DialogFrame, HelpAndUIStateSwallowed)
{
    TestDialog dlg(IDD_CLOSE_ONLY);
    ASSERT_TRUE(dlg.Open());
    HELPINFO info = {};
    info.cbSize = sizeof(info);
    EXPECT_EQ(TRUE, ::SendMessageW(dlg.m_hWnd, WM_HELP, 0, (LPARAM)&info));
    LRESULT before = ::SendMessageW(dlg.m_hWnd, WM_QUERYUISTATE, 0, 0);
    EXPECT_EQ(0, ::SendMessageW(dlg.m_hWnd, WM_CHANGEUISTATE, MAKEWPARAM(UIS_SET, UISF_HIDEFOCUS | UISF_HIDEACCEL), 0));
    EXPECT_EQ(before, ::SendMessageW(dlg.m_hWnd, WM_QUERYUISTATE, 0, 0));
}

// A small icon set on a shown dialog: the caption starts s + 6 pixels right
// of the frame, the icon is drawn (s - 2) pixels square at x = 6, and the
// platform's caption never shows.
TEST(DialogFrame, SmallIconSetWhileShown)
{
    CursorAway away;
    TestDialog dlg(IDD_ALL_BUTTONS);
    ASSERT_TRUE(dlg.Open());
    HWND hwnd = dlg.m_hWnd;
    ::SetForegroundWindow(hwnd);
    vlmtest::PumpMessages();
    Geometry g(hwnd);
    int s = ::GetSystemMetrics(SM_CXSIZE) < ::GetSystemMetrics(SM_CYSIZE) ? ::GetSystemMetrics(SM_CXSIZE)
                                                                         : ::GetSystemMetrics(SM_CYSIZE);
    int d = (::GetSystemMetrics(SM_CYSIZE) - s) / 2;
    CRect icon(6, g.caption.top + d + 1, s + 4, g.caption.top + d + s - 1);

    HICON hIcon = (HICON)::LoadImageW(NULL, (LPCWSTR)IDI_APPLICATION, IMAGE_ICON, 16, 16, LR_SHARED);
    ASSERT_NE(nullptr, hIcon);
    ::SendMessageW(hwnd, WM_SETICON, ICON_SMALL, (LPARAM)hIcon);
    ASSERT_NE(nullptr, dlg.painter.Last("titlebar"));
    EXPECT_EQ(g.caption.left - 3 + s + 6, dlg.painter.Last("titlebar")->rect.left);
    EXPECT_EQ(g.caption.left - 3 + s + 6, dlg.painter.Last("title")->rect.left);

    // Outside the icon every non-client pixel is the painter's; the icon
    // itself is not the title bar's colour everywhere.
    Image img = vlmtest::GrabWindow(hwnd);
    CRect client = ClientInWindow(hwnd);
    int foreign = 0, iconTitleBar = 0;
    COLORREF bar = RecordingPainter::Colour("titlebar", true);
    for (int y = 0; y < img.Height(); ++y)
        for (int x = 0; x < img.Width(); ++x) {
            CPoint p(x, y);
            if (icon.PtInRect(p))
                iconTitleBar += img.At(x, y) == bar;
            else if (!client.PtInRect(p) && dlg.painter.colours.count(img.At(x, y)) == 0)
                ++foreign;
        }
    EXPECT_EQ(0, foreign);
    EXPECT_LT(iconTitleBar, icon.Width() * icon.Height());
}

namespace {

struct MenuItem {
    UINT data, type, state;
    HMENU sub;
    CString text;
};

MenuItem ItemAt(HMENU menu, int pos)
{
    MENUITEMINFOW info = {};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_DATA | MIIM_FTYPE | MIIM_STATE | MIIM_SUBMENU;
    ::GetMenuItemInfoW(menu, pos, TRUE, &info);
    WCHAR text[64] = L"";
    ::GetMenuStringW(menu, pos, text, 64, MF_BYPOSITION);
    MenuItem item = { (UINT)info.dwItemData, info.fType, info.fState, info.hSubMenu, CString(text) };
    return item;
}

// The width and height DrawTextEx gives a text in the menu font.
CSize MenuTextSize(const CString& text, UINT format)
{
    NONCLIENTMETRICSW ncm = {};
    ncm.cbSize = 500;
    ::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, 500, &ncm, 0);
    HFONT font = ::CreateFontIndirectW(&ncm.lfMenuFont);
    HDC dc = ::GetDC(NULL);
    HGDIOBJ old = ::SelectObject(dc, font);
    DRAWTEXTPARAMS params = { sizeof(params), 10, 2, 2, 0 };
    RECT rc = { 0, 0, 0, 0 };
    CString copy(text);
    ::DrawTextExW(dc, copy.GetBuffer(), copy.GetLength(), &rc, format, &params);
    copy.ReleaseBuffer();
    ::SelectObject(dc, old);
    ::ReleaseDC(NULL, dc);
    ::DeleteObject(font);
    return CSize(rc.right - rc.left, rc.bottom - rc.top);
}

}  // namespace

// Every item at every level becomes owner-drawn with its position path as
// item data, and keeps its text, submenu, type and state flags.
TEST(DialogMenu, ItemDataEncodesPathAndFlagsSurvive)
{
    CursorAway away;
    TestDialog dlg(IDD_WITH_MENU);
    ASSERT_TRUE(dlg.Open());
    HMENU bar = ::GetMenu(dlg.m_hWnd);
    ASSERT_NE((HMENU)NULL, bar);
    HMENU file = ::GetSubMenu(bar, 0), edit = ::GetSubMenu(bar, 1);
    ASSERT_NE((HMENU)NULL, file);
    ASSERT_NE((HMENU)NULL, edit);
    HMENU more = ::GetSubMenu(file, 3);
    ASSERT_NE((HMENU)NULL, more);

    struct Case { HMENU menu; int pos; UINT data; const wchar_t* text; UINT type; UINT state; } cases[] = {
        { bar, 0, 0xFFFFFF00, L"&File", 0, 0 },
        { bar, 1, 0xFFFFFF01, L"&Edit", 0, 0 },
        { file, 0, 0xFFFF0000, L"&Open\tCtrl+O", 0, 0 },
        { file, 1, 0xFFFF0100, L"", MFT_SEPARATOR, 0 },
        { file, 2, 0xFFFF0200, L"&Checked", 0, MFS_CHECKED },
        { file, 3, 0xFFFF0300, L"&More", 0, 0 },
        { more, 0, 0xFF000300, L"Deep", 0, 0 },
        { edit, 0, 0xFFFF0001, L"Cu&t", 0, MFS_GRAYED },
        { edit, 1, 0xFFFF0101, L"&Radio", MFT_RADIOCHECK, MFS_CHECKED },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.data);
        MenuItem item = ItemAt(c.menu, c.pos);
        EXPECT_EQ(c.data, item.data);
        EXPECT_TRUE(item.type & MFT_OWNERDRAW);
        EXPECT_EQ(c.type, item.type & (MFT_SEPARATOR | MFT_RADIOCHECK));
        EXPECT_EQ(c.state, item.state & (MFS_CHECKED | MFS_GRAYED));
        if (!(c.type & MFT_SEPARATOR)) {
            EXPECT_EQ(CString(c.text), item.text);
        }
    }
    EXPECT_EQ(file, ItemAt(bar, 0).sub);
    EXPECT_EQ(more, ItemAt(file, 3).sub);
}

// The mnemonics of owner-drawn items still work: WM_MENUCHAR names the item
// whose text has the character after its ampersand, in either case.
TEST(DialogMenu, MnemonicsFindTheirItems)
{
    CursorAway away;
    TestDialog dlg(IDD_WITH_MENU);
    ASSERT_TRUE(dlg.Open());
    HMENU bar = ::GetMenu(dlg.m_hWnd);
    HMENU file = ::GetSubMenu(bar, 0), edit = ::GetSubMenu(bar, 1);
    struct Case { HMENU menu; wchar_t key; LRESULT expected; } cases[] = {
        { bar, L'f', MAKELRESULT(0, MNC_EXECUTE) },
        { bar, L'E', MAKELRESULT(1, MNC_EXECUTE) },
        { file, L'c', MAKELRESULT(2, MNC_EXECUTE) },
        { file, L'M', MAKELRESULT(3, MNC_EXECUTE) },
        { edit, L't', MAKELRESULT(0, MNC_EXECUTE) },
        { edit, L'u', 0 },  // not a mnemonic: the platform's answer, MNC_IGNORE
        { bar, L'q', 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (char)c.key);
        EXPECT_EQ(c.expected, ::SendMessageW(dlg.m_hWnd, WM_MENUCHAR, MAKEWPARAM(c.key, MF_POPUP), (LPARAM)c.menu));
    }
}

// Measured sizes: separators 0 x 7; bar items centred, without the icon
// width; drop-down items with it; nothing lower than a small icon.
TEST(DialogMenu, MeasuredItemSizes)
{
    CursorAway away;
    TestDialog dlg(IDD_WITH_MENU);
    ASSERT_TRUE(dlg.Open());
    const UINT calc = DT_CALCRECT | DT_TABSTOP | DT_EXPANDTABS | DT_SINGLELINE | DT_VCENTER;
    int icon = ::GetSystemMetrics(SM_CXSMICON), iconHeight = ::GetSystemMetrics(SM_CYSMICON);
    struct Case { UINT data; const wchar_t* text; bool bar; } cases[] = {
        { 0xFFFFFF00, L"&File", true },
        { 0xFFFF0000, L"&Open\tCtrl+O", false },
        { 0xFF000300, L"Deep", false },
        { 0xFFFF0100, NULL, false },       // the separator
        { 0x00FFFF07, NULL, false },       // a path that leads nowhere
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.data));
        MEASUREITEMSTRUCT mis = {};
        mis.CtlType = ODT_MENU;
        mis.itemData = c.data;
        mis.itemWidth = 999;
        mis.itemHeight = 999;
        ::SendMessageW(dlg.m_hWnd, WM_MEASUREITEM, 0, (LPARAM)&mis);
        if (c.text == NULL) {
            EXPECT_EQ(0u, mis.itemWidth);
            EXPECT_EQ(7u, mis.itemHeight);
            continue;
        }
        CSize size = MenuTextSize(c.text, calc | (c.bar ? DT_CENTER : 0));
        EXPECT_EQ((UINT)(size.cx + (c.bar ? 0 : icon)), mis.itemWidth);
        EXPECT_EQ((UINT)(size.cy > iconHeight ? size.cy : iconHeight), mis.itemHeight);
    }
}

// Drawing: drop-down items go to background and text with their type flags,
// separators to the separator slot only; bar-item states are translated.
TEST(DialogMenu, DrawItemDispatch)
{
    CursorAway away;
    TestDialog dlg(IDD_WITH_MENU);
    ASSERT_TRUE(dlg.Open());
    HMENU bar = ::GetMenu(dlg.m_hWnd);
    HMENU file = ::GetSubMenu(bar, 0), edit = ::GetSubMenu(bar, 1);
    CClientDC dc(&dlg);
    auto draw = [&](HMENU menu, UINT id, UINT data, UINT state) {
        DRAWITEMSTRUCT dis = {};
        dis.CtlType = ODT_MENU;
        dis.itemID = id;
        dis.itemData = data;
        dis.itemState = state;
        dis.hwndItem = (HWND)menu;
        dis.hDC = dc.GetSafeHdc();
        dis.rcItem = CRect(0, 0, 80, 18);
        dlg.painter.calls.clear();
        ::SendMessageW(dlg.m_hWnd, WM_DRAWITEM, 0, (LPARAM)&dis);
    };

    draw(edit, ID_RADIO, 0xFFFF0101, ODS_SELECTED);
    ASSERT_EQ(2u, dlg.painter.calls.size());
    EXPECT_EQ("itembkgnd", dlg.painter.calls[0].what);
    EXPECT_EQ((UINT)ODS_SELECTED, dlg.painter.calls[0].state);
    EXPECT_EQ("itemtext", dlg.painter.calls[1].what);
    EXPECT_EQ(CString(L"&Radio"), dlg.painter.calls[1].text);
    EXPECT_TRUE(dlg.painter.calls[1].type & MFT_RADIOCHECK);
    EXPECT_TRUE(dlg.painter.calls[1].type & MFT_OWNERDRAW);

    draw(file, 0, 0xFFFF0100, 0);
    ASSERT_EQ(1u, dlg.painter.calls.size());
    EXPECT_EQ("separator", dlg.painter.calls[0].what);

    struct StateCase { UINT itemState, state; } states[] = {
        { 0, 0 },
        { ODS_HOTLIGHT, MF_HILITE },
        { ODS_HOTLIGHT | ODS_GRAYED, MF_HILITE },
        { ODS_SELECTED, MF_HILITE },
        { ODS_SELECTED | ODS_GRAYED, MF_MOUSESELECT },
        { ODS_GRAYED, MF_GRAYED },
    };
    for (const StateCase& s : states) {
        SCOPED_TRACE(s.itemState);
        draw(bar, 0xFFFFFFFF, 0xFFFFFF01, s.itemState);
        ASSERT_EQ(1u, dlg.painter.calls.size());
        EXPECT_EQ("baritem", dlg.painter.calls[0].what);
        EXPECT_EQ(CString(L"&Edit"), dlg.painter.calls[0].text);
        EXPECT_EQ(s.state, dlg.painter.calls[0].state);
    }
}

// The whole bar is painted with the non-client area: the strip, then every
// bar item with its text, at the item's place below the caption.
TEST(DialogMenu, BarPaintedWithFrame)
{
    CursorAway away;
    TestDialog dlg(IDD_WITH_MENU);
    ASSERT_TRUE(dlg.Open());
    dlg.painter.calls.clear();
    ::SendMessageW(dlg.m_hWnd, WM_NCPAINT, 1, 0);
    const Call* strip = dlg.painter.Last("menubar");
    ASSERT_NE(nullptr, strip);
    ASSERT_EQ(2, dlg.painter.Count("baritem"));
    std::vector<const Call*> items;
    for (const Call& c : dlg.painter.calls)
        if (c.what == "baritem") items.push_back(&c);
    EXPECT_EQ(CString(L"&File"), items[0]->text);
    EXPECT_EQ(CString(L"&Edit"), items[1]->text);
    EXPECT_LT(items[0]->rect.right, items[1]->rect.right);

    CRect window, item;
    ::GetWindowRect(dlg.m_hWnd, &window);
    ::GetMenuItemRect(dlg.m_hWnd, ::GetMenu(dlg.m_hWnd), 0, &item);
    item.OffsetRect(-window.left, -window.top);
    EXPECT_EQ(item, items[0]->rect);
    EXPECT_EQ(item.top, strip->rect.top);
    EXPECT_EQ(item.bottom + 1, strip->rect.bottom);
    EXPECT_EQ(::GetSystemMetrics(SM_CYDLGFRAME), strip->rect.left);
    EXPECT_GE(strip->rect.top, Geometry(dlg.m_hWnd).caption.bottom);
    // No classic pixels anywhere in the frame, menu bar included.
    EXPECT_EQ(0, dlg.painter.Foreign(dlg.m_hWnd, vlmtest::GrabWindow(dlg.m_hWnd)));
}

// Repeated frame painting, menu measuring and drawing leak no GDI object,
// and a dialog without a painter paints nothing and does not crash.
TEST(DialogFrame, NoLeaksAndNoPainter)
{
    CursorAway away;
    TestDialog dlg(IDD_WITH_MENU);
    ASSERT_TRUE(dlg.Open());
    HMENU edit = ::GetSubMenu(::GetMenu(dlg.m_hWnd), 1);
    CClientDC dc(&dlg);
    vlmtest::GdiLeakProbe probe;
    for (int i = 0; i < 200; ++i) {
        ::SendMessageW(dlg.m_hWnd, WM_NCPAINT, 1, 0);
        ::InvalidateRect(dlg.m_hWnd, NULL, TRUE);
        ::UpdateWindow(dlg.m_hWnd);
        MEASUREITEMSTRUCT mis = {};
        mis.CtlType = ODT_MENU;
        mis.itemData = 0xFFFF0101;
        ::SendMessageW(dlg.m_hWnd, WM_MEASUREITEM, 0, (LPARAM)&mis);
        DRAWITEMSTRUCT dis = {};
        dis.CtlType = ODT_MENU;
        dis.itemID = ID_RADIO;
        dis.itemData = 0xFFFF0101;
        dis.hwndItem = (HWND)edit;
        dis.hDC = dc.GetSafeHdc();
        dis.rcItem = CRect(0, 0, 80, 18);
        ::SendMessageW(dlg.m_hWnd, WM_DRAWITEM, 0, (LPARAM)&dis);
        dlg.painter.calls.clear();
    }
    EXPECT_LT(probe.Growth(), 20);

    TestDialog bare(IDD_ALL_BUTTONS);
    bare.SetPainter(NULL);
    ASSERT_TRUE(bare.Open());
    ::SendMessageW(bare.m_hWnd, WM_NCPAINT, 1, 0);
    ::SetWindowTextW(bare.m_hWnd, L"still alive");
    ::SendMessageW(bare.m_hWnd, WM_NCACTIVATE, FALSE, 0);
    ::SendMessageW(bare.m_hWnd, WM_KICKIDLE, 0, 0);
    vlmtest::PumpMessages();
    EXPECT_TRUE(bare.painter.calls.empty());
    EXPECT_TRUE(::IsWindow(bare.m_hWnd));
}

namespace {

// A dialog that logs, behind the caption hook, which messages its own
// procedure sees and whether the window was visible then, and that can run
// a host action inside the processing of one message.
class SequenceDialog : public TestDialog
{
public:
    explicit SequenceDialog(UINT id) : TestDialog(id) {}

    struct Seen {
        UINT message;
        WPARAM wParam;
        bool visible;
        bool operator==(const Seen& o) const
        {
            return message == o.message && wParam == o.wParam && visible == o.visible;
        }
    };
    std::vector<UINT> watched;
    std::vector<Seen> behindHook;
    UINT actOn = 0;
    std::function<void(HWND)> action;

protected:
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (std::find(watched.begin(), watched.end(), message) != watched.end())
            behindHook.push_back(Seen{ message, message == WM_NCPAINT ? 0 : wParam,
                                       (::GetWindowLongW(m_hWnd, GWL_STYLE) & WS_VISIBLE) != 0 });
        if (message == actOn && action)
            action(m_hWnd);
        return TestDialog::WindowProc(message, wParam, lParam);
    }
};

std::ostream& operator<<(std::ostream& os, const SequenceDialog::Seen& s)
{
    return os << std::hex << "0x" << s.message << "/" << s.wParam << (s.visible ? " visible" : " hidden");
}

}  // namespace

// Caption activation in the style of a message-sequence table: in front of
// the hook the dialog gets WM_NCACTIVATE and then the hook's own WM_NCPAINT;
// behind it the platform's activation runs hidden with the effective state,
// and the repaint runs visible.
TEST(CaptionHookSequence, ActivationHidesDefaultThenRepaints)
{
    CursorAway away;
    SequenceDialog dlg(IDD_CLOSE_ONLY);
    ASSERT_TRUE(dlg.Open());
    HWND hwnd = dlg.m_hWnd;
    ::SetForegroundWindow(hwnd);
    vlmtest::PumpMessages();
    ASSERT_TRUE(dlg.Hook().IsActive());

    vlmtest::MessageRecorder front;
    front.Hook(hwnd);
    dlg.watched = { WM_NCACTIVATE, WM_NCPAINT };
    ::SendMessageW(hwnd, WM_NCACTIVATE, FALSE, 0);
    std::vector<UINT> frontIds = front.Ids({ WM_NCACTIVATE, WM_NCPAINT });
    EXPECT_EQ((std::vector<UINT>{ WM_NCACTIVATE, WM_NCPAINT }), frontIds);
    const std::vector<SequenceDialog::Seen> expected = {
        { WM_NCACTIVATE, FALSE, false },
        { WM_NCPAINT, 0, true },
    };
    EXPECT_EQ(expected, dlg.behindHook);
    EXPECT_FALSE(dlg.Hook().IsActive());
    EXPECT_TRUE(::IsWindowVisible(hwnd));

    // A disabled window is activated as inactive: nothing changes, no
    // default processing runs.
    dlg.behindHook.clear();
    front.Clear();
    ::EnableWindow(hwnd, FALSE);
    ::SendMessageW(hwnd, WM_NCACTIVATE, TRUE, 0);
    EXPECT_TRUE(dlg.behindHook.empty());
    ::EnableWindow(hwnd, TRUE);
    front.UnhookAll();
}

// Style changes made by the host inside the hidden default processing of the
// caption hook survive it; only WS_VISIBLE is put back.
TEST(CaptionHookSequence, StyleChangesInsideHiddenProcessingSurvive)
{
    CursorAway away;
    struct Case { const char* name; UINT message; std::function<void(HWND)> send; } cases[] = {
        { "WM_SETTEXT", WM_SETTEXT, [](HWND h) { ::SetWindowTextW(h, L"Changed"); } },
        { "WM_NCACTIVATE", WM_NCACTIVATE, [](HWND h) { ::SendMessageW(h, WM_NCACTIVATE, FALSE, 0); } },
        { "WM_INITMENU", WM_INITMENU,
          [](HWND h) { ::SendMessageW(h, WM_INITMENU, (WPARAM)::GetSystemMenu(h, FALSE), 0); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SequenceDialog dlg(IDD_ALL_BUTTONS);
        ASSERT_TRUE(dlg.Open());
        HWND hwnd = dlg.m_hWnd;
        ::SetForegroundWindow(hwnd);
        vlmtest::PumpMessages();
        ASSERT_TRUE(::GetWindowLongW(hwnd, GWL_STYLE) & WS_MAXIMIZEBOX);
        bool hiddenDuring = false;
        dlg.actOn = c.message;
        dlg.action = [&](HWND h) {
            hiddenDuring = (::GetWindowLongW(h, GWL_STYLE) & WS_VISIBLE) == 0;
            ::SetWindowLongW(h, GWL_STYLE, (::GetWindowLongW(h, GWL_STYLE) & ~WS_MAXIMIZEBOX) | WS_DISABLED);
        };
        c.send(hwnd);
        dlg.action = nullptr;
        DWORD style = (DWORD)::GetWindowLongW(hwnd, GWL_STYLE);
        EXPECT_TRUE(hiddenDuring);
        EXPECT_TRUE(style & WS_VISIBLE);
        EXPECT_FALSE(style & WS_MAXIMIZEBOX);
        EXPECT_TRUE(style & WS_DISABLED);
        ::EnableWindow(hwnd, TRUE);
    }
}
