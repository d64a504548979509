// Group boxes: line and frame geometry, caption rectangles and fills, the
// untouched interior, and no platform drawing.
#include <gtest/gtest.h>

#include <Vlm.h>

#include "ControlHost.h"

using vlmtest::Image;

namespace {

// The tests compare these colours exactly, so a blended pixel at a glyph's edge would match none
// of them and break the tallies below.
const COLORREF GREY = RGB(116, 121, 128);
const COLORREF FACE = RGB(215, 221, 224);
const COLORREF BLACK = RGB(0, 0, 0);
const COLORREF HOST_BACKGROUND = RGB(255, 255, 255);

CRect R(int l, int t, int r, int b) { return CRect(l, t, r, b); }

// Keeps the last rectangles it was handed and draws nothing. The alignment starts at 99, which is
// none of the expected codes 0, 1 and 2, so a value left unset cannot pass for a real one.
struct RecordingPainter : AbstractGroupBoxPainter {
    CRect line, text;
    UINT alignment = 99;
    bool drewText = false;
    void DrawBackGround(CDC&, const RECT&) {}
    void DrawLine(CDC&, const RECT& rc) { line = rc; }
    void DrawTextW(CDC&, const RECT& rc, const CString&, UINT a) { text = rc; alignment = a; drewText = true; }
};

// Width and height of a text in the host's font.
CSize Measure(ControlHost& host, const wchar_t* text)
{
    // The extent depends on the font selected into the DC, so the host's font goes in first and
    // the old one goes back before the DC is released.
    CClientDC dc(&host);
    CFont* old = dc.SelectObject(&host.m_font);
    CSize size;
    ::GetTextExtentPoint32W(dc.GetSafeHdc(), text, (int)wcslen(text), &size);
    dc.SelectObject(old);
    return size;
}

// The host is declared before the box, so it exists when the box is created as its child and is
// destroyed after it.
template <class Box>
struct Fixture {
    ControlHost host;
    Box box;
    RecordingPainter recorder;
    Fixture(DWORD align, const wchar_t* caption, bool record = false)
    {
        // The recorder has to be in place before Create, so that the first paint already reaches
        // it.
        if (record)
            box.SetPainter(&recorder);
        box.Create(caption, WS_CHILD | WS_VISIBLE | BS_GROUPBOX | align, CRect(0, 0, 200, 100), &host, 100);
        vlmtest::PumpMessages();
        // Repaints the parent with its background as well as the box, because the box leaves most
        // of its area to the parent.
        host.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    }
    Image Painted() { return GrabPainted(box); }
};

}  // namespace

TEST(GroupBoxGeometry, LineAndTextRectangles)
{
    enum Kind { HEADING, FRAME };
    const wchar_t* caption = L"Caption";
    ControlHost probe;
    const CSize t = Measure(probe, caption);
    const CSize r = Measure(probe, L"R");
    // Left margin of a centred caption, rounded down. With a text 41 wide it is 79, and the
    // expected rectangle runs from 78 to 122.
    const int m = (200 - t.cx) / 2;
    // Expected values follow the measured text. For a text of 40 x 16 the heading's line starts at
    // y = 20 and the frame's at y = 8, and a right-aligned caption spans x = 148 to 192. Alignment
    // 0 must give the same result as BS_LEFT.
    struct Case { Kind kind; DWORD align; const wchar_t* text; UINT code; CRect line, textRect; } cases[] = {
        { HEADING, BS_LEFT, caption, 0, R(0, t.cy + 4, 200, 100), R(2, 0, 2 + t.cx, t.cy) },
        { HEADING, 0, caption, 0, R(0, t.cy + 4, 200, 100), R(2, 0, 2 + t.cx, t.cy) },
        { HEADING, BS_CENTER, caption, 1, R(0, t.cy + 4, 200, 100), R(m - 1, 0, 200 - m + 1, t.cy + 2) },
        { HEADING, BS_RIGHT, caption, 2, R(0, t.cy + 4, 200, 100), R(200 - t.cx - 12, 0, 192, t.cy + 2) },
        { FRAME, BS_LEFT, caption, 0, R(0, t.cy / 2, 200, 100), R(8, 0, t.cx + 12, t.cy + 2) },
        { FRAME, BS_CENTER, caption, 1, R(0, t.cy / 2, 200, 100), R(m - 1, 0, 200 - m + 1, t.cy + 2) },
        { FRAME, BS_RIGHT, caption, 2, R(0, t.cy / 2, 200, 100), R(200 - t.cx - 12, 0, 192, t.cy + 2) },
        // An empty caption: no text, the line placed as for "R".
        { HEADING, BS_LEFT, L"", 0, R(0, r.cy + 4, 200, 100), CRect() },
        { FRAME, BS_LEFT, L"", 0, R(0, r.cy / 2, 200, 100), CRect() },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << std::hex << " align " << c.align);
        // The box class is a template argument, fixed at compile time, so each kind needs its own
        // branch with the same checks.
        if (c.kind == HEADING) {
            Fixture<VellumGroupBox> f(c.align, c.text, true);
            // Called only to make the box paint into the recorder; the image is dropped.
            f.Painted();
            EXPECT_EQ(c.line, f.recorder.line);
            EXPECT_EQ(*c.text != 0, f.recorder.drewText);
            // With an empty caption DrawTextW must not run, so there is no rectangle or alignment
            // to compare.
            if (*c.text) {
                EXPECT_EQ(c.textRect, f.recorder.text);
                EXPECT_EQ(c.code, f.recorder.alignment);
            }
        } else {
            Fixture<VellumGroupBox2> f(c.align, c.text, true);
            f.Painted();
            EXPECT_EQ(c.line, f.recorder.line);
            EXPECT_EQ(*c.text != 0, f.recorder.drewText);
            if (*c.text) {
                EXPECT_EQ(c.textRect, f.recorder.text);
                EXPECT_EQ(c.code, f.recorder.alignment);
            }
        }
    }
}

TEST(GroupBoxLook, HeadingDrawsOnlyCaptionAndLine)
{
    Fixture<VellumGroupBox> f(BS_LEFT, L"Caption");
    const CSize t = Measure(f.host, L"Caption");
    Image img = f.Painted();
    const int lineRow = t.cy + 4;
    EXPECT_TRUE(img.IsUniform(R(0, lineRow, 200, lineRow + 1), GREY));
    // The caption in black, in (2, 0, 2 + cx, cy), without a fill behind it.
    CRect ink = img.BoundsOf(BLACK);
    EXPECT_GE(ink.left, 2);
    EXPECT_LE(ink.right, 2 + t.cx);
    EXPECT_LE(ink.bottom, t.cy);
    CRect textRect(2, 0, 2 + t.cx, t.cy);
    // Black and background pixels together must fill the rectangle, so a fill of another colour
    // behind the text would leave the sum short.
    EXPECT_EQ(textRect.Width() * textRect.Height(),
              img.Count(textRect, BLACK) + img.Count(textRect, HOST_BACKGROUND));
    // Nothing else is painted: the parent's background shows through.
    EXPECT_TRUE(img.IsUniform(R(0, lineRow + 1, 200, 100), HOST_BACKGROUND));
    EXPECT_TRUE(img.IsUniform(R(2 + t.cx, 0, 200, lineRow), HOST_BACKGROUND));
}

TEST(GroupBoxLook, FrameWithCaptionPatch)
{
    struct Case { DWORD align; } cases[] = { { BS_LEFT }, { BS_RIGHT } };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.align);
        Fixture<VellumGroupBox2> f(c.align, L"Caption");
        const CSize t = Measure(f.host, L"Caption");
        Image img = f.Painted();
        const int top = t.cy / 2;
        // For a text of 40 x 16 the patch is 44 x 18, from x = 8 on the left or x = 148 on the
        // right.
        CRect patch = c.align == BS_LEFT ? R(8, 0, t.cx + 12, t.cy + 2) : R(200 - t.cx - 12, 0, 192, t.cy + 2);
        // The frame: top edge at the middle of the caption, outside the patch.
        EXPECT_TRUE(img.IsUniform(R(0, top, patch.left, top + 1), GREY));
        EXPECT_TRUE(img.IsUniform(R(patch.right, top, 200, top + 1), GREY));
        EXPECT_TRUE(img.IsUniform(R(0, top, 1, 100), GREY));
        EXPECT_TRUE(img.IsUniform(R(199, top, 200, 100), GREY));
        EXPECT_TRUE(img.IsUniform(R(0, 99, 200, 100), GREY));
        // The patch: face colour and the caption, centred in it.
        EXPECT_EQ(patch.Width() * patch.Height(), img.Count(patch, FACE) + img.Count(patch, BLACK));
        CRect ink = img.BoundsOf(BLACK);
        // Both sums are twice a centre, so a tolerance of 3 allows the ink to sit 1.5 pixels off,
        // as glyphs rarely fill their advance width evenly.
        EXPECT_NEAR(ink.left + ink.right, patch.left + patch.right, 3);
        // The interior and the corners above the frame stay the parent's.
        EXPECT_TRUE(img.IsUniform(R(1, t.cy + 2, 199, 99), HOST_BACKGROUND));
        EXPECT_TRUE(img.IsUniform(R(0, 0, patch.left, top), HOST_BACKGROUND));
    }
}

TEST(GroupBox, NoPlatformDrawingBetweenMessageAndRepaint)
{
    Fixture<VellumGroupBox2> f(BS_LEFT, L"Caption");
    // A standard button can draw straight to the screen on messages like these, outside WM_PAINT.
    // The order matters: enable undoes disable, and focus has to be gained before it can be lost.
    struct Step { const char* name; std::function<void()> run; } steps[] = {
        { "disable", [&] { f.box.EnableWindow(FALSE); } },
        { "enable", [&] { f.box.EnableWindow(TRUE); } },
        { "ui state", [&] { f.box.SendMessage(WM_UPDATEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS)); } },
        { "state", [&] { f.box.SendMessage(BM_SETSTATE, 1); } },
        { "focus", [&] { f.box.SetFocus(); } },
        { "kill focus", [&] { f.host.SetFocus(); } },
        { "text", [&] { f.box.SetWindowText(L"Other"); } },
    };
    for (auto& step : steps) {
        SCOPED_TRACE(step.name);
        // Taken afresh for each step, since an earlier step may have changed how the box paints.
        Image before = f.Painted();
        step.run();
        // No messages are pumped after the step, so even the new text must not show yet.
        EXPECT_TRUE(SamePixels(before, GrabNow(f.box)));
    }
}

TEST(GroupBox, TextChangeLeavesNoTrace)
{
    Fixture<VellumGroupBox> f(BS_LEFT, L"A much longer caption");
    // Puts the long caption on screen first, so that there is something to leave behind.
    f.Painted();
    f.box.SetWindowText(L"Short");
    vlmtest::PumpMessages();
    // The box does not fill behind its caption, so the old text goes only when the parent repaints
    // its background there.
    f.host.UpdateWindow();
    Image img = f.Painted();
    const CSize t = Measure(f.host, L"Short");
    EXPECT_LE(img.BoundsOf(BLACK).right, 2 + t.cx);
}

TEST(GroupBox, SurvivesBadInputAndDoesNotLeak)
{
    ControlHost host;
    // For this box and the zero-sized one, getting through creation and a redraw is the whole
    // check.
    AbstractGroupBox bare;  // no painter
    bare.Create(L"x", WS_CHILD | WS_VISIBLE | BS_GROUPBOX, CRect(0, 0, 40, 20), &host, 1);
    bare.RedrawWindow();
    VellumGroupBox2 empty;  // zero-sized
    empty.Create(L"x", WS_CHILD | WS_VISIBLE | BS_GROUPBOX, CRect(0, 0, 0, 0), &host, 2);
    empty.RedrawWindow();

    Fixture<VellumGroupBox2> f(BS_CENTER, L"Caption");
    Fixture<VellumGroupBox> g(BS_LEFT, L"");
    // Starts after both fixtures exist, so the objects they hold for their lifetime are not
    // counted as growth.
    vlmtest::GdiLeakProbe probe;
    // One object lost per paint of either box would add 1000, far above the limit of 2. The box
    // without a caption covers the path that draws no text.
    for (int i = 0; i < 1000; ++i) {
        f.box.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
        g.box.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    }
    EXPECT_LE(probe.Growth(), 2);
}
