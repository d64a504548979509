// Static text: the text format from the styles, the parent's font, the
// colours of text and text cells, and no platform drawing.
#include <gtest/gtest.h>

#include <Vlm.h>

#include "ControlHost.h"

using vlmtest::Image;

namespace {

// Runs real static controls inside a host window and judges them in two ways: a recording painter
// keeps the arguments the control hands over, and pixel grabs show what reaches the screen.
// Colours are compared exactly, so one stray shade fails a check. Fixture joins a host and a
// control for the pixel tests, while the format and font tests use an AbstractStatic with the
// recording painter. The destruction test slips its own window procedure beneath the control and
// steers it through two globals, which have to be set before the message is sent.
const COLORREF FACE = RGB(215, 221, 224);
const COLORREF BLACK = RGB(0, 0, 0);
const COLORREF DISABLED_TEXT = RGB(172, 177, 179);

// Keeps the values of the last DrawTextW call only, so a test that reads it needs a fresh painter
// or a fresh paint for each case.
struct RecordingPainter : AbstractStaticPainter {
    UINT format = 0;
    bool disabled = false;
    CRect rect;
    HGDIOBJ font = NULL;
    void DrawBackGround(CDC&, const RECT&, bool) {}
    void DrawTextW(CDC& dc, const RECT& rc, const CString&, UINT fmt, bool dis)
    {
        format = fmt; disabled = dis; rect = rc;
        // The font has to be read here, while the control still has it selected into the DC.
        font = ::GetCurrentObject(dc.GetSafeHdc(), OBJ_FONT);
    }
};

struct Fixture {
    // Declared before the control: members are destroyed in reverse order, so the child goes while
    // its parent still exists.
    ControlHost host;
    VellumStatic text;
    Fixture(DWORD style, const wchar_t* caption = L"Static text", CRect rect = CRect(0, 0, 120, 20))
    {
        text.Create(caption, WS_CHILD | WS_VISIBLE | style, rect, &host, 100);
    }
    Image Painted() { return GrabPainted(text); }
};

// A window procedure under the control's that destroys the window when it
// gets one chosen message.
WNDPROC g_staticProc = NULL;
UINT g_destroyOn = 0;
LRESULT CALLBACK DestroyingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Zero means disarmed. The check against it keeps a WM_NULL, whose number is also 0, from
    // destroying the window. Messages sent by DestroyWindow re-enter here and pass on to the old
    // procedure.
    if (message == g_destroyOn && g_destroyOn != 0) {
        ::DestroyWindow(hwnd);
        // The window is gone, so the message must not go on to the platform's procedure.
        return 0;
    }
    return ::CallWindowProcW(g_staticProc, hwnd, message, wParam, lParam);
}

}  // namespace

TEST(StaticText, FormatFromStyles)
{
    // The bits add up across styles. In the last row 0x8832 is 0x2 (right) + 0x10 (word break) +
    // 0x800 (no prefix) + the 0x8020 that SS_ENDELLIPSIS adds; 0x15 is 0x1 (centre) + 0x10 + 0x4
    // from SS_CENTERIMAGE.
    struct Case { DWORD style; UINT format; } cases[] = {
        { SS_LEFT, DT_WORDBREAK },  // 0x10
        { SS_CENTER, DT_CENTER | DT_WORDBREAK },
        { SS_RIGHT, DT_RIGHT | DT_WORDBREAK },
        { SS_CENTER | SS_CENTERIMAGE, 0x15 },
        { SS_LEFTNOWORDWRAP, DT_SINGLELINE },
        { SS_SIMPLE, DT_SINGLELINE },  // left, one line, as the platform draws it
        { SS_LEFT | SS_NOPREFIX, DT_WORDBREAK | DT_NOPREFIX },
        { SS_LEFT | SS_ENDELLIPSIS, DT_WORDBREAK | 0x8020 },
        { SS_LEFT | SS_PATHELLIPSIS, DT_WORDBREAK | 0x4020 },
        { SS_LEFT | SS_WORDELLIPSIS, DT_WORDBREAK | 0x40020 },
        { SS_RIGHT | SS_NOPREFIX | SS_ENDELLIPSIS, 0x8832 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "style " << c.style);
        ControlHost host;
        AbstractStatic text;
        RecordingPainter painter;
        text.SetPainter(&painter);
        text.Create(L"x", WS_CHILD | WS_VISIBLE | c.style, CRect(0, 0, 50, 20), &host, 1);
        GrabPainted(text);
        EXPECT_EQ(c.format, painter.format);
        EXPECT_EQ(CRect(0, 0, 50, 20), painter.rect);
        EXPECT_FALSE(painter.disabled);
    }
}

TEST(StaticText, DrawnInTheParentsFont)
{
    ControlHost host;
    AbstractStatic text;
    RecordingPainter painter;
    text.SetPainter(&painter);
    text.Create(L"x", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 20), &host, 1);
    CFont other;
    other.CreatePointFont(140, L"Courier New");
    // Gives the control a font that differs from the host's, so the handle comparison below fails
    // if painting uses the control's own font.
    text.SetFont(&other);
    GrabPainted(text);
    EXPECT_EQ(host.m_font.GetSafeHandle(), painter.font);
}

TEST(StaticText, ColoursOfTextAndCells)
{
    for (bool disabled : { false, true }) {
        SCOPED_TRACE(disabled ? "disabled" : "enabled");
        Fixture f(SS_LEFT | (disabled ? WS_DISABLED : 0));
        Image img = f.Painted();
        COLORREF ink = disabled ? DISABLED_TEXT : BLACK;
        CRect all(0, 0, 120, 20);
        EXPECT_GT(img.Count(all, ink), 20);
        // All 120 * 20 = 2400 pixels are either face or ink, which rules out smoothed glyph edges
        // and a second, embossed text colour.
        EXPECT_EQ(all.Width() * all.Height(), img.Count(all, FACE) + img.Count(all, ink));
        EXPECT_LE(img.BoundsOf(ink).left, 2);  // no margins
    }
    // Enabling repaints with the new colour.
    Fixture f(SS_LEFT | WS_DISABLED);
    f.Painted();
    f.text.EnableWindow(TRUE);
    Image img = f.Painted();
    EXPECT_GT(img.Count(CRect(0, 0, 120, 20), BLACK), 20);
    EXPECT_EQ(0, img.Count(CRect(0, 0, 120, 20), DISABLED_TEXT));
}

TEST(StaticText, AlignmentAndSingleLine)
{
    // The limits are wide because the ink's exact extent depends on the font: left half, right
    // half, or a middle band with 20 pixels free on both sides.
    struct Case { DWORD style; int minLeft, maxRight; } cases[] = {
        { SS_LEFT, 0, 60 },
        { SS_RIGHT, 60, 120 },
        { SS_CENTER, 20, 100 },
    };
    for (const Case& c : cases) {
        Fixture f(c.style, L"Short", CRect(0, 0, 120, 40));
        CRect ink = f.Painted().BoundsOf(BLACK);
        EXPECT_GE(ink.left, c.minLeft);
        EXPECT_LE(ink.right, c.maxRight);
    }
    // A long text wraps onto a second line unless it is a no-wrap static,
    // which draws one line clipped at the right edge.
    const wchar_t* longText = L"words words words words words words words";
    Fixture wrapped(SS_LEFT, longText, CRect(0, 0, 80, 40));
    Fixture single(SS_LEFTNOWORDWRAP, longText, CRect(0, 0, 80, 40));
    CRect wrappedInk = wrapped.Painted().BoundsOf(BLACK);
    CRect singleInk = single.Painted().BoundsOf(BLACK);
    // A second line adds a full line height; the margin of 5 keeps a small difference from
    // counting as one.
    EXPECT_GT(wrappedInk.Height(), singleInk.Height() + 5);
    // The box is 80 wide; stopping at 76 allows for a gap between letters at the edge.
    EXPECT_GE(singleInk.right, 76);  // runs on to the edge
}

TEST(StaticText, NoPlatformDrawingBetweenMessageAndRepaint)
{
    Fixture f(SS_LEFT);
    // The steps share one control and their order matters: enabling is a real change only because
    // the step before it disabled the window.
    struct Step { const char* name; std::function<void()> run; } steps[] = {
        { "disable", [&] { f.text.EnableWindow(FALSE); } },
        { "enable", [&] { f.text.EnableWindow(TRUE); } },
        { "text", [&] { f.text.SetWindowText(L"Another text"); } },
        { "system colours", [&] { f.text.SendMessage(WM_SYSCOLORCHANGE); } },
    };
    for (auto& step : steps) {
        SCOPED_TRACE(step.name);
        Image before = f.Painted();
        step.run();
        // The state has changed but no paint has run, so the old pixels must still be there.
        // Anything the platform draws directly while handling the message shows up as a
        // difference.
        EXPECT_TRUE(SamePixels(before, GrabNow(f.text)));
    }
    EXPECT_NE(f.Painted().BoundsOf(BLACK).right, 0);
}

TEST(StaticText, SurvivesBadInputAndDoesNotLeak)
{
    ControlHost host;
    // Passes by not crashing: RedrawWindow without arguments invalidates and paints at once.
    AbstractStatic bare;  // no painter
    bare.Create(L"x", WS_CHILD | WS_VISIBLE, CRect(0, 0, 40, 20), &host, 1);
    bare.RedrawWindow();
    VellumStatic empty;  // zero-sized
    empty.Create(L"x", WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), &host, 2);
    empty.RedrawWindow();

    Fixture f(SS_CENTER);
    // One paint before the probe, so that objects created on first use are not counted as growth.
    f.Painted();
    vlmtest::GdiLeakProbe probe;
    for (int i = 0; i < 2000; ++i)
        f.text.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    // A single object lost per paint would give a growth of 2000.
    EXPECT_LE(probe.Growth(), 2);
}

TEST(StaticText, DestroyedDuringDefaultProcessing)
{
    // Nothing outside the control's own place may be repainted afterwards.
    struct Case { const char* name; UINT message; std::function<void(CWnd&)> send; } cases[] = {
        { "enable", WM_ENABLE, [](CWnd& w) { w.EnableWindow(FALSE); } },
        { "text", WM_SETTEXT, [](CWnd& w) { w.SetWindowText(L"gone"); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ControlHost host;
        HWND hwnd = ::CreateWindowExW(0, L"STATIC", L"x", WS_CHILD | WS_VISIBLE, 0, 0, 50, 20, host.m_hWnd,
                                      (HMENU)1, AfxGetInstanceHandle(), NULL);
        ASSERT_TRUE(hwnd != NULL);
        // Installed before SubclassWindow, so the control takes this procedure as its default one.
        // A message then runs from the control to DestroyingProc, and the window dies in the
        // middle of the control's handler.
        g_staticProc = (WNDPROC)::SetWindowLongPtrW(hwnd, GWLP_WNDPROC, (LONG_PTR)DestroyingProc);
        VellumStatic text;
        ASSERT_TRUE(text.SubclassWindow(hwnd));
        host.UpdateWindow();
        vlmtest::PumpMessages();
        // Starts from an empty update region, so whatever is dirty later was caused by the
        // message.
        host.ValidateRect(NULL);

        g_destroyOn = c.message;
        c.send(text);
        g_destroyOn = 0;

        EXPECT_FALSE(::IsWindow(hwnd));
        CRect dirty(0, 0, 0, 0);
        ::GetUpdateRect(host.m_hWnd, &dirty, FALSE);
        CRect place(0, 0, 50, 20), inside;
        // Destroying a visible child uncovers its place in the host, so dirt within 50 x 20 is
        // expected. A dirty (0, 0)-(120, 20) would be cut to (0, 0)-(50, 20), differ from the
        // original and fail.
        inside.IntersectRect(&dirty, &place);
        EXPECT_TRUE(dirty.IsRectEmpty() || inside == dirty)
            << dirty.left << "," << dirty.top << "," << dirty.right << "," << dirty.bottom;
    }
}

// Statics that show no text (icon, rectangles, frames, etched lines) keep the
// platform's drawing: the same pixels as a platform static of the kind.
TEST(StaticText, KindsWithoutTextKeepThePlatformsDrawing)
{
    const DWORD kinds[] = {SS_ICON, SS_BLACKRECT, SS_GRAYRECT, SS_WHITERECT, SS_BLACKFRAME, SS_GRAYFRAME,
                           SS_WHITEFRAME, SS_ETCHEDHORZ, SS_ETCHEDVERT, SS_ETCHEDFRAME};
    // A shared system icon, which must not be destroyed.
    HICON icon = ::LoadIconW(NULL, IDI_APPLICATION);
    for (DWORD kind : kinds) {
        SCOPED_TRACE(testing::Message() << std::hex << "style " << kind);
        ControlHost host;
        VellumStatic skinned;
        CStatic platform;
        // Both windows are 50 x 40 and differ only in position, so their grabs can be compared
        // pixel by pixel.
        skinned.Create(L"x", WS_CHILD | WS_VISIBLE | kind, CRect(10, 10, 60, 50), &host, 1);
        platform.Create(L"x", WS_CHILD | WS_VISIBLE | kind, CRect(10, 60, 60, 100), &host, 2);
        if (kind == SS_ICON) {
            skinned.SetIcon(icon);
            platform.SetIcon(icon);
        }
        Image theirs = GrabPainted(platform);
        EXPECT_TRUE(SamePixels(theirs, GrabPainted(skinned)));
        EXPECT_TRUE(SamePixels(theirs, GrabPainted(skinned))) << "repainted";
        skinned.EnableWindow(FALSE);
        platform.EnableWindow(FALSE);
        // Both are grabbed again, as the platform's own picture may change when disabled.
        EXPECT_TRUE(SamePixels(GrabPainted(platform), GrabPainted(skinned))) << "disabled";
    }
}
