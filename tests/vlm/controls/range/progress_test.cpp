// Progress bars: cell and bar geometry from the behaviour class (a recording
// painter), the skin's trough, cells, glow frames and frame on real pixels,
// and repaints after the platform's position messages.
#include <gtest/gtest.h>

#include <Vlm.h>

#include <string>
#include <vector>

#include "ControlHost.h"

using vlmtest::Image;

namespace {

const COLORREF DIALOG = RGB(215, 221, 224);
const COLORREF BLACK = RGB(0, 0, 0);
const COLORREF TROUGH = RGB(114, 142, 171);
const COLORREF CELL = RGB(142, 223, 255);
const COLORREF WHITE = RGB(255, 255, 255);

struct Call {
    std::string op;
    CRect rect;
};

struct RecordingPainter : AbstractProgressPainter {
    std::vector<Call> calls;
    void add(const char* op, const RECT& rc) { calls.push_back(Call{op, CRect(rc)}); }
    void DrawBackGround(CDC&, const RECT& rc) { add("background", rc); }
    void DrawVerticalFillCell(CDC&, const RECT& rc) { add("fill", rc); }
    void DrawVerticalNormalCell(CDC&, const RECT& rc) { add("empty", rc); }
    void DrawVerticalSmoothBar(CDC&, const RECT& rc) { add("vbar", rc); }
    void DrawHorizontalFillCell(CDC&, const RECT& rc) { add("fill", rc); }
    void DrawHorizontalNormalCell(CDC&, const RECT& rc) { add("empty", rc); }
    void DrawHorizontalSmoothBar(CDC&, const RECT& rc) { add("hbar", rc); }
    void DrawEdge(CDC&, const RECT& rc) { add("edge", rc); }

    std::vector<Call> Of(const std::string& op) const
    {
        std::vector<Call> out;
        for (const Call& c : calls)
            if (c.op == op)
                out.push_back(c);
        return out;
    }
};

struct RecordedBar {
    ControlHost host;
    RecordingPainter painter;
    AbstractProgressCtrl bar;

    RecordedBar(int cx, int cy, DWORD style, int lower, int upper, int pos) : bar(2, 2)
    {
        bar.SetPainter(&painter);
        bar.Create(WS_CHILD | WS_VISIBLE | style, CRect(10, 10, 10 + cx, 10 + cy), &host, 1);
        bar.SetRange32(lower, upper);
        bar.SetPos(pos);
        vlmtest::PumpMessages();
        painter.calls.clear();
        bar.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    }
};

Image PaintedClient(CWnd& wnd)
{
    return GrabPainted(wnd);
}

}  // namespace

// Horizontal cells: pitch H * 9 / 16, cell i from i * P + 2 to (i + 1) * P,
// cut at W - 2; the filled count rounds up; a last cell that the margin
// leaves no room for is not drawn at all.
TEST(ProgressCells, HorizontalGeometry)
{
    struct Case {
        int cx, cy, pos;
        int filled, drawn;       // cells drawn filled, cells drawn in all
        CRect last;              // the last cell drawn
    } cases[] = {
        { 100, 14, 0, 0, 14, CRect(93, 2, 98, 12) },     // pitch 7: 15 cells, the 15th squeezed out
        { 100, 14, 1, 1, 14, CRect(93, 2, 98, 12) },     // any progress fills a whole cell
        { 100, 14, 50, 8, 14, CRect(93, 2, 98, 12) },    // F 50: ceil(50 / 7) = 8
        { 100, 14, 100, 14, 14, CRect(93, 2, 98, 12) },  // full: every drawn cell filled
        { 99, 14, 0, 0, 14, CRect(93, 2, 97, 12) },      // the 15th cell would be inside out: none drawn
        { 103, 14, 100, 15, 15, CRect(100, 2, 101, 12) },// room of 1: a one-pixel cell at the cut
        { 60, 20, 30, 2, 6, CRect(57, 2, 58, 18) },      // pitch 11: F 18 fills 2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cx << " x " << c.cy << " at " << c.pos);
        RecordedBar f(c.cx, c.cy, 0, 0, 100, c.pos);
        const std::vector<Call>& calls = f.painter.calls;
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ("background", calls[0].op);
        EXPECT_EQ(CRect(0, 0, c.cx, c.cy), calls[0].rect);
        std::vector<Call> fill = f.painter.Of("fill"), empty = f.painter.Of("empty");
        EXPECT_EQ(c.filled, (int)fill.size());
        EXPECT_EQ(c.drawn, (int)(fill.size() + empty.size()));
        ASSERT_EQ(1u + c.drawn, calls.size());
        EXPECT_EQ(c.last, calls.back().rect);
        // Filled cells first, left to right, each inside the trough's rings.
        const int pitch = c.cy * 9 / 16;
        for (int i = 0; i < c.drawn; ++i) {
            const Call& cell = calls[1 + i];
            EXPECT_EQ(i < c.filled ? "fill" : "empty", cell.op);
            EXPECT_EQ(i * pitch + 2, cell.rect.left);
            EXPECT_LT(cell.rect.left, cell.rect.right);
            EXPECT_LE(cell.rect.right, c.cx - 2);
            EXPECT_EQ(2, cell.rect.top);
            EXPECT_EQ(c.cy - 2, cell.rect.bottom);
        }
    }
}

// Vertical cells fill from the bottom; the top cell is cut at y = 2 or, with
// no room left, not drawn.
TEST(ProgressCells, VerticalGeometry)
{
    struct Case {
        int cx, cy, pos;
        int filled, drawn;
        CRect first, last;
    } cases[] = {
        { 14, 100, 0, 0, 14, CRect(2, 93, 12, 98), CRect(2, 2, 12, 7) },
        { 14, 100, 10, 2, 14, CRect(2, 93, 12, 98), CRect(2, 2, 12, 7) },
        { 14, 103, 100, 15, 15, CRect(2, 96, 12, 101), CRect(2, 2, 12, 3) },
        { 14, 99, 100, 14, 14, CRect(2, 92, 12, 97), CRect(2, 2, 12, 6) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cx << " x " << c.cy << " at " << c.pos);
        RecordedBar f(c.cx, c.cy, PBS_VERTICAL, 0, 100, c.pos);
        const std::vector<Call>& calls = f.painter.calls;
        ASSERT_EQ(1u + c.drawn, calls.size());
        EXPECT_EQ(c.filled, (int)f.painter.Of("fill").size());
        EXPECT_EQ(c.first, calls[1].rect);
        EXPECT_EQ(c.last, calls.back().rect);
        for (size_t i = 1; i < calls.size(); ++i)
            EXPECT_EQ((int)i <= c.filled ? "fill" : "empty", calls[i].op);
    }
}

// Continuous bars: F = E * (pos - lower) / (upper - lower) against the full
// client extent, from the inset, cut at the far inset; nothing for F = 0.
// Ranges below zero and 32-bit ranges keep their proportions; an empty or
// reversed range shows nothing.
TEST(ProgressBar, SmoothGeometryAndRanges)
{
    struct Case {
        DWORD style;
        int cx, cy, lower, upper, pos;
        const char* op;          // NULL: no bar drawn
        CRect bar;
    } cases[] = {
        { PBS_SMOOTH, 100, 14, 0, 100, 50, "hbar", CRect(2, 2, 52, 12) },
        { PBS_SMOOTH, 100, 14, 0, 100, 97, "hbar", CRect(2, 2, 98, 12) },   // full before the end
        { PBS_SMOOTH, 100, 14, 0, 100, 100, "hbar", CRect(2, 2, 98, 12) },
        { PBS_SMOOTH, 100, 14, 0, 100, 0, NULL, CRect() },
        { PBS_SMOOTH, 100, 14, -50, 50, 0, "hbar", CRect(2, 2, 52, 12) },
        { PBS_SMOOTH, 100, 14, -300, -100, -250, "hbar", CRect(2, 2, 27, 12) },
        { PBS_SMOOTH, 100, 14, 0, 2000000000, 1000000000, "hbar", CRect(2, 2, 52, 12) },
        { PBS_SMOOTH, 100, 14, -2000000000, 2000000000, 1000000000, "hbar", CRect(2, 2, 77, 12) },
        { PBS_SMOOTH, 100, 14, 40, 40, 40, NULL, CRect() },
        { PBS_SMOOTH | PBS_VERTICAL, 14, 100, 0, 100, 25, "vbar", CRect(2, 73, 12, 98) },
        { PBS_SMOOTH | PBS_VERTICAL, 14, 100, 0, 100, 100, "vbar", CRect(2, 2, 12, 98) },
        { PBS_SMOOTH | PBS_VERTICAL, 14, 100, 0, 100, 0, NULL, CRect() },
        { PBS_SMOOTH, 3, 14, 0, 100, 100, NULL, CRect() },     // narrower than both insets
        { 0, 100, 14, 40, 40, 40, NULL, CRect() },              // cells of an empty range: none filled
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "range " << c.lower << ".." << c.upper << " at " << c.pos
                                        << " style " << c.style);
        RecordedBar f(c.cx, c.cy, c.style, c.lower, c.upper, c.pos);
        std::vector<Call> bars = f.painter.Of(c.op ? c.op : "hbar");
        std::vector<Call> vbars = f.painter.Of("vbar");
        EXPECT_EQ(0u, f.painter.Of("fill").size());
        if (c.op == NULL) {
            EXPECT_TRUE(bars.empty());
            EXPECT_TRUE(vbars.empty());
            continue;
        }
        ASSERT_EQ(1u, bars.size());
        EXPECT_EQ(c.bar, bars[0].rect);
    }
}

// Below 2 pixels of height (width when vertical) the pitch is 0: the trough
// alone, no cell, no endless loop. Zero-sized bars paint nothing at all.
TEST(ProgressCells, NoPitchNoCells)
{
    struct Case { DWORD style; int cx, cy; size_t calls; } cases[] = {
        { 0, 100, 1, 1 },
        { PBS_VERTICAL, 1, 100, 1 },
        { 0, 100, 2, 1 },              // pitch 1, but the insets leave no height
        { 0, 0, 14, 0 },
        { PBS_VERTICAL | PBS_SMOOTH, 14, 0, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cx << " x " << c.cy);
        RecordedBar f(c.cx, c.cy, c.style, 0, 100, 60);
        EXPECT_EQ(c.calls, f.painter.calls.size());
        if (!f.painter.calls.empty()) {
            EXPECT_EQ("background", f.painter.calls[0].op);
        }
    }
}

// The skin's pixels: outer ring of the dialog grey, inner ring of black,
// trough fill, filled cells in the selection blue with trough gaps, and the
// white one-pixel frame in the non-client area of a bordered bar.
TEST(ProgressLook, TroughCellsAndFrame)
{
    ControlHost host;
    VellumProgressCtrl bar;
    bar.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 10, 112, 26), &host, 1);
    bar.SetRange32(0, 100);
    bar.SetPos(30);
    Image img = PaintedClient(bar);
    ASSERT_EQ(100, img.Width());
    ASSERT_EQ(14, img.Height());
    EXPECT_TRUE(img.IsUniform(CRect(0, 0, 100, 1), DIALOG));
    EXPECT_TRUE(img.IsUniform(CRect(0, 13, 100, 14), DIALOG));
    EXPECT_TRUE(img.IsUniform(CRect(0, 0, 1, 14), DIALOG));
    EXPECT_TRUE(img.IsUniform(CRect(99, 0, 100, 14), DIALOG));
    EXPECT_TRUE(img.IsUniform(CRect(1, 1, 99, 2), BLACK));
    EXPECT_TRUE(img.IsUniform(CRect(1, 12, 99, 13), BLACK));
    EXPECT_TRUE(img.IsUniform(CRect(1, 1, 2, 13), BLACK));
    EXPECT_TRUE(img.IsUniform(CRect(98, 1, 99, 13), BLACK));
    // F = 30: ceil(30 / 7) = 5 cells of 5 pixels with gaps of 2.
    for (int i = 0; i < 14; ++i) {
        SCOPED_TRACE(i);
        CRect cell(i * 7 + 2, 2, i * 7 + 7, 12);
        EXPECT_TRUE(img.IsUniform(cell, i < 5 ? CELL : TROUGH));
        if (i > 0) {
            EXPECT_TRUE(img.IsUniform(CRect(i * 7, 2, i * 7 + 2, 12), TROUGH));
        }
    }
    Image window = vlmtest::GrabWindow(bar.m_hWnd);
    ASSERT_EQ(102, window.Width());
    EXPECT_TRUE(window.IsUniform(CRect(0, 0, 102, 1), WHITE));
    EXPECT_TRUE(window.IsUniform(CRect(0, 15, 102, 16), WHITE));
    EXPECT_TRUE(window.IsUniform(CRect(0, 0, 1, 16), WHITE));
    EXPECT_TRUE(window.IsUniform(CRect(101, 0, 102, 16), WHITE));
}

// The glow: after n calls of Animation() the bar shows frame n mod 60, the
// same frame index in both orientations (vertical frames are the horizontal
// ones turned); 60 calls come back to the first picture.
TEST(ProgressLook, GlowFramesFollowAnimation)
{
    const UINT horizontal0 = 13365, vertical0 = 13538;
    struct Case { int calls, frame; UINT hId, vId; } cases[] = {
        { 0, 0, horizontal0, vertical0 },
        { 1, 1, horizontal0 + 1, vertical0 + 1 },
        { 20, 20, horizontal0 + 20, vertical0 + 20 },
        { 30, 30, 13569, 13599 },
        { 45, 45, 13569 + 15, 13599 + 15 },
        { 59, 59, 13568, 13598 },
        { 60, 0, horizontal0, vertical0 },
        { 125, 5, horizontal0 + 5, vertical0 + 5 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.calls << " calls");
        VellumProgressPainter painter;
        for (int i = 0; i < c.calls; ++i)
            painter.Animation();
        Image hFrame = vlmtest::GrabBitmap((HBITMAP)GetSkinBitmap(c.hId)->GetSafeHandle());
        Image vFrame = vlmtest::GrabBitmap((HBITMAP)GetSkinBitmap(c.vId)->GetSafeHandle());
        ASSERT_EQ(240, hFrame.Width());
        ASSERT_EQ(14, vFrame.Width());

        vlmtest::Canvas h(120, 14), v(14, 120);
        painter.DrawHorizontalSmoothBar(h.dc(), CRect(0, 0, 120, 14));
        painter.DrawVerticalSmoothBar(v.dc(), CRect(0, 0, 14, 120));
        Image hImg = h.Grab(), vImg = v.Grab();
        for (int k = 0; k < 14; ++k) {
            SCOPED_TRACE(k);
            EXPECT_TRUE(hImg.IsUniform(CRect(0, k, 120, k + 1), hFrame.At(0, k)));
            EXPECT_TRUE(vImg.IsUniform(CRect(k, 0, k + 1, 120), vFrame.At(k, 0)));
            EXPECT_EQ(hFrame.At(0, k), vFrame.At(k, 0));
        }
        // Frames 0 and 54..59 are the plain bar colour; the others carry
        // the light band.
        const bool plain = c.frame == 0 || c.frame >= 54;
        EXPECT_EQ(plain, hImg.IsUniform(CRect(0, 0, 120, 14), RGB(59, 200, 255)));
    }
}

// A copy of the painter keeps the frame it had reached.
TEST(ProgressLook, PainterCopyKeepsFrame)
{
    VellumProgressPainter a;
    for (int i = 0; i < 25; ++i)
        a.Animation();
    VellumProgressPainter b(a), c;
    c = a;
    vlmtest::Canvas ca(40, 14), cb(40, 14), cc(40, 14);
    a.DrawHorizontalSmoothBar(ca.dc(), CRect(0, 0, 40, 14));
    b.DrawHorizontalSmoothBar(cb.dc(), CRect(0, 0, 40, 14));
    c.DrawHorizontalSmoothBar(cc.dc(), CRect(0, 0, 40, 14));
    EXPECT_TRUE(SamePixels(ca.Grab(), cb.Grab()));
    EXPECT_TRUE(SamePixels(ca.Grab(), cc.Grab()));
    EXPECT_FALSE(ca.Grab().IsUniform(CRect(0, 0, 40, 14), RGB(59, 200, 255)));
}

// The platform's position and range messages: right after each one the
// screen holds only skin colours (no classic bar, no erased background), and
// once painted the picture is the complete one for the new position, the
// same as a full repaint gives.
TEST(ProgressBar, PositionMessagesRepaintWholeSkin)
{
    ControlHost host;
    VellumProgressCtrl bar;
    bar.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 130, 28), &host, 1);
    bar.SetRange32(0, 120);
    bar.SetStep(13);
    GrabPainted(bar);

    struct Step { const char* name; UINT msg; WPARAM w; LPARAM l; int pos; } steps[] = {
        { "PBM_SETPOS", PBM_SETPOS, 50, 0, 50 },
        { "PBM_STEPIT", PBM_STEPIT, 0, 0, 63 },
        { "PBM_DELTAPOS", PBM_DELTAPOS, (WPARAM)-20, 0, 43 },
        { "PBM_SETRANGE32", PBM_SETRANGE32, 0, 60, 43 },
        { "PBM_SETPOS back", PBM_SETPOS, 3, 0, 3 },
        { "PBM_SETRANGE", PBM_SETRANGE, 0, MAKELPARAM(0, 10), 3 },
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        bar.SendMessage(s.msg, s.w, s.l);
        Image now = GrabNow(bar);
        int skin = now.Count(CRect(0, 0, 120, 18), DIALOG) + now.Count(CRect(0, 0, 120, 18), BLACK) +
                   now.Count(CRect(0, 0, 120, 18), TROUGH) + now.Count(CRect(0, 0, 120, 18), CELL);
        EXPECT_EQ(120 * 18, skin);
        EXPECT_EQ(s.pos, bar.GetPos());
        Image painted = GrabPainted(bar);
        bar.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
        EXPECT_TRUE(SamePixels(painted, vlmtest::GrabClient(bar.m_hWnd)));
    }
}

// Erasing paints nothing; a bar without a painter paints nothing and does
// not crash, in the client or non-client area.
TEST(ProgressBar, EraseAndMissingPainter)
{
    ControlHost host;
    VellumProgressCtrl bar;
    bar.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 90, 24), &host, 1);
    GrabPainted(bar);
    Image before = vlmtest::GrabClient(bar.m_hWnd);
    CClientDC dc(&bar);
    EXPECT_TRUE(bar.SendMessage(WM_ERASEBKGND, (WPARAM)dc.m_hDC, 0));
    EXPECT_TRUE(SamePixels(before, GrabNow(bar)));

    AbstractProgressCtrl bare(2, 2);
    bare.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 40, 90, 54), &host, 2);
    bare.SetPos(50);
    bare.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
    vlmtest::PumpMessages();
    EXPECT_TRUE(::IsWindow(bare.m_hWnd));
}
