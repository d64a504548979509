// Check boxes and radio buttons: state codes, text formats and rectangles as
// tables driven by real messages, the skin's pixels, and the absence of the
// platform's own drawing.
#include <gtest/gtest.h>

#include <Vlm.h>

#include "ControlHost.h"

using vlmtest::Image;

namespace {

// The pixel tests compare these values exactly, so a shade that is off by one in a single channel
// counts as a different colour.
const COLORREF FACE = RGB(215, 221, 224);
const COLORREF HOT_CELLS = RGB(197, 203, 209);
const COLORREF BLACK = RGB(0, 0, 0);
const COLORREF DISABLED_TEXT = RGB(172, 177, 179);
const COLORREF FOCUS = RGB(217, 183, 130);

CRect R(int l, int t, int r, int b) { return CRect(l, t, r, b); }

// Records every painter call of one paint.
struct RecordingPainter : AbstractRadioCheckPainter {
    // 99 lies outside the state codes 0 to 11, and format 0 matches no expected format, so a
    // painter call that never came fails the comparison instead of passing by chance.
    UINT background = 99, symbolState = 99, textState = 99, format = 0;
    CRect symbol, text, focus;
    bool focused = false;
    // Clears the focus flag at the start of a paint. It then describes the last paint alone,
    // provided the button draws the background before the focus; the other fields keep their
    // values until they are overwritten.
    void DrawBackGround(CDC&, const RECT&, UINT state) { background = state; focused = false; }
    void DrawSymbol(CDC&, const RECT& rc, UINT state) { symbol = rc; symbolState = state; }
    void DrawTextW(CDC&, const RECT& rc, const CString&, UINT fmt, UINT state)
    {
        text = rc; format = fmt; textState = state;
    }
    void DrawFocus(CDC&, const RECT& rc) { focus = rc; focused = true; }
};

// The behaviour class with the radio geometry (margin 6, symbol 12 x 12) and
// a recording painter, 100 x 20, in a host with a known font.
struct Recorded {
    // Declared before the button so that the parent window is built first and destroyed last.
    ControlHost host;
    AbstractRadioCheckButton button;
    RecordingPainter painter;
    // The default style has three states because check state 2 exists only for three-state
    // buttons; the layout tests pass their own style.
    Recorded(DWORD style = BS_AUTO3STATE, DWORD exStyle = 0, const wchar_t* caption = L"Caption")
        : button(6, 12, 12)
    {
        // Set before the window exists, so that a paint during creation already reaches the
        // recorder. The painter is a member of this struct, so the button must not delete it.
        button.SetPainter(&painter);
        button.CreateEx(exStyle, L"BUTTON", caption, WS_CHILD | WS_VISIBLE | style, CRect(0, 0, 100, 20),
                        &host, 100);
        // The same font that LineHeight() measures with; with another one the expected text
        // rectangles would not fit.
        button.SetFont(&host.m_font);
        Paint();
    }
    void Paint()
    {
        // Queued messages go first, so that their effect on the state is part of this paint.
        // RDW_UPDATENOW then paints before the call returns, and the recorder can be read at once.
        vlmtest::PumpMessages();
        button.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    }
    // Height of one caption line in the host's font.
    int LineHeight()
    {
        CClientDC dc(&button);
        CFont* old = dc.SelectObject(&host.m_font);
        CRect rc(0, 0, 100, 20);
        // DT_CALCRECT draws nothing and returns the height. For a single line this does not depend
        // on the width of the rectangle.
        int h = dc.DrawText(L"Caption", &rc, DT_SINGLELINE | DT_CALCRECT);
        // The device context must not keep the host's font selected when it is released.
        dc.SelectObject(old);
        return h;
    }
};

template <class Control>
struct Rendered {
    // A finished control with its own painter, judged by its pixels rather than by recorded calls.
    // The host comes first here too, as it must outlive its child window.
    ControlHost host;
    Control control;
    Rendered(DWORD style, int check, const wchar_t* caption = L"Check me", CRect rect = CRect(0, 0, 120, 20))
    {
        control.Create(caption, WS_CHILD | WS_VISIBLE | style, rect, &host, 100);
        control.SetFont(&host.m_font);
        control.SetCheck(check);
    }
    Image Painted() { return GrabPainted(control); }
};

Image SkinBitmap(UINT id)
{
    return vlmtest::GrabBitmap((HBITMAP)GetSkinBitmap(id)->GetSafeHandle());
}

// True when the image shows the bitmap at (x, y), pixel for pixel.
bool ShowsAt(const Image& img, const Image& bitmap, int x, int y)
{
    // Compares the whole bitmap, corners included, and stops at the first difference. Parts of the
    // image outside the bitmap are not looked at.
    for (int j = 0; j < bitmap.Height(); ++j)
        for (int i = 0; i < bitmap.Width(); ++i)
            if (img.At(x + i, y + j) != bitmap.At(i, j))
                return false;
    return true;
}

}  // namespace

TEST(RadioCheckState, CodesFromCheckStateAndLook)
{
    // The first four values double as the offset within a check state: code = check * 4 + look.
    // Check 2 and HOT give 2 * 4 + 3 = 11. The later values are combinations and have no offset of
    // their own.
    enum Look { NORMAL, PRESSED, DISABLED, HOT, PRESSED_DISABLED, HOT_DISABLED, RELEASED_BY_2 };
    struct Case { int check; Look look; UINT code; } cases[] = {
        { 0, NORMAL, 0 }, { 0, PRESSED, 1 }, { 0, DISABLED, 2 }, { 0, HOT, 3 },
        { 1, NORMAL, 4 }, { 1, PRESSED, 5 }, { 1, DISABLED, 6 }, { 1, HOT, 7 },
        { 2, NORMAL, 8 }, { 2, PRESSED, 9 }, { 2, DISABLED, 10 }, { 2, HOT, 11 },
        // Pressed and hot go before the disabled look.
        { 0, PRESSED_DISABLED, 1 }, { 1, PRESSED_DISABLED, 5 }, { 2, PRESSED_DISABLED, 9 },
        { 1, HOT_DISABLED, 7 },
        // BM_SETSTATE with 2 counts as a release: neither pressed nor hot.
        { 1, RELEASED_BY_2, 4 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "check " << c.check << " look " << c.look);
        // A new button per case, so that no pressed or hot flag carries over from the case before.
        Recorded r;
        // A point in the host well outside the 100 x 20 button, so that a case starts without the
        // hot look.
        MoveMouse(r.host, 390, 290);
        // Must come before the look is set up: BM_SETCHECK clears the pressed and hot flags, as
        // EventsResetTheFlags shows.
        r.button.SendMessage(BM_SETCHECK, c.check);
        switch (c.look) {
        case NORMAL: break;
        case PRESSED: r.button.SendMessage(BM_SETSTATE, 1); break;
        case DISABLED: r.button.EnableWindow(FALSE); break;
        case HOT: MoveMouse(r.button, 50, 10); break;
        // Disabling comes first, since WM_ENABLE would clear the pressed flag again. The same
        // holds for the hot flag in the next case.
        case PRESSED_DISABLED: r.button.EnableWindow(FALSE); r.button.SendMessage(BM_SETSTATE, 1); break;
        case HOT_DISABLED: r.button.EnableWindow(FALSE); MoveMouse(r.button, 50, 10); break;
        case RELEASED_BY_2:
            // Sets both flags before the 2 arrives, so that code 4 (check 1, offset 0) proves that
            // both were cleared.
            MoveMouse(r.button, 50, 10);
            r.button.SendMessage(BM_SETSTATE, 1);
            r.button.SendMessage(BM_SETSTATE, 2);
            break;
        }
        r.button.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
        // All three painter calls of one paint must get the same code, or symbol and caption would
        // show different states.
        EXPECT_EQ(c.code, r.painter.background);
        EXPECT_EQ(c.code, r.painter.symbolState);
        EXPECT_EQ(c.code, r.painter.textState);
    }
}

TEST(RadioCheckState, EventsResetTheFlags)
{
    // Each event, from a hot and pressed button, leaves the normal look.
    struct Step { const char* name; std::function<void(CButton&)> run; } steps[] = {
        { "BM_SETCHECK", [](CButton& b) { b.SendMessage(BM_SETCHECK, 1); } },
        { "WM_LBUTTONUP", [](CButton& b) { b.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(50, 10)); } },
        { "WM_ENABLE", [](CButton& b) { b.EnableWindow(FALSE); b.EnableWindow(TRUE); } },
        { "BM_SETSTATE 0", [](CButton& b) { b.SendMessage(BM_SETSTATE, 0); } },
    };
    // The steps do not build on each other; each gets a fresh button that is first made hot and
    // then pressed.
    for (auto& step : steps) {
        SCOPED_TRACE(step.name);
        Recorded r;
        MoveMouse(r.button, 50, 10);
        r.button.SendMessage(BM_SETSTATE, 1);
        r.Paint();
        // Confirms the starting point, as a step would otherwise pass without having cleared
        // anything. The button is hot as well, but pressed wins, so the offset is 1 and not 3.
        ASSERT_EQ(1u, r.painter.background % 4);
        step.run(r.button);
        r.Paint();
        // The remainder drops the check state, which some steps change: after BM_SETCHECK with 1
        // the code is 4, and 4 % 4 is 0.
        EXPECT_EQ(0u, r.painter.background % 4);
    }
    // The mouse leaving clears the hot look.
    Recorded r;
    MoveMouse(r.button, 50, 10);
    r.Paint();
    EXPECT_EQ(3u, r.painter.background);
    // Sent directly, so the test need not wait for the platform to notice that the pointer has
    // gone.
    r.button.SendMessage(WM_MOUSELEAVE);
    r.Paint();
    EXPECT_EQ(0u, r.painter.background);
}

TEST(RadioCheckLayout, TextFormatFromStyles)
{
    // BS_CENTER is BS_LEFT and BS_RIGHT together, and BS_VCENTER is BS_TOP and BS_BOTTOM together,
    // so the button has to compare the masked pair and not test single bits. WS_EX_RIGHT turns
    // left into right but leaves centred text alone. DT_LEFT and DT_TOP are 0 and show only as the
    // absence of other flags.
    struct Case { DWORD style, exStyle; UINT format; } cases[] = {
        { 0, 0, DT_LEFT | DT_VCENTER | DT_SINGLELINE },  // 0x24
        { BS_LEFT, 0, DT_LEFT | DT_VCENTER | DT_SINGLELINE },
        { BS_RIGHT, 0, DT_RIGHT | DT_VCENTER | DT_SINGLELINE },
        { BS_CENTER, 0, DT_CENTER | DT_VCENTER | DT_SINGLELINE },
        { BS_TOP, 0, DT_LEFT | DT_TOP | DT_SINGLELINE },
        { BS_BOTTOM, 0, DT_LEFT | DT_BOTTOM | DT_SINGLELINE },
        { BS_VCENTER, 0, DT_LEFT | DT_VCENTER | DT_SINGLELINE },
        { BS_CENTER | BS_TOP | BS_MULTILINE, 0, DT_CENTER | DT_WORDBREAK },  // 0x11
        { BS_MULTILINE, 0, DT_LEFT | DT_VCENTER | DT_WORDBREAK },
        { 0, WS_EX_RIGHT, DT_RIGHT | DT_VCENTER | DT_SINGLELINE },
        { BS_LEFT, WS_EX_RIGHT, DT_RIGHT | DT_VCENTER | DT_SINGLELINE },
        { BS_CENTER, WS_EX_RIGHT, DT_CENTER | DT_VCENTER | DT_SINGLELINE },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "style " << c.style << " ex " << c.exStyle);
        Recorded r(BS_AUTOCHECKBOX | c.style, c.exStyle);
        // The constructor of the fixture has already painted once, so the format is there to read.
        EXPECT_EQ(c.format, r.painter.format);
    }
}

TEST(RadioCheckLayout, SymbolAndTextRectangles)
{
    // Margin 6, symbol 12 x 12, client (0, 0, 100, 20); h is the caption's
    // line height.
    Recorded probe;
    // Measured, not written down, because it depends on the font that the system supplies.
    const int h = probe.LineHeight();
    // Left symbol: x from 6 to 6 + 12 = 18, then another margin, so the text starts at 24. Centred
    // it has y (20 - 12) / 2 = 4; top and bottom keep 2 pixels clear. At the right the symbol ends
    // at 100 - 6 = 94 and starts at 82, and the text stops a margin earlier, at 76. With a line
    // height of 13 centred text runs from 7 / 2 = 3 to 16.
    struct Case { DWORD style; CRect symbol; CRect text; } cases[] = {
        { 0, R(6, 4, 18, 16), R(24, (20 - h) / 2, 100, (20 - h) / 2 + h) },
        { BS_VCENTER, R(6, 4, 18, 16), R(24, (20 - h) / 2, 100, (20 - h) / 2 + h) },
        { BS_TOP, R(6, 2, 18, 14), R(24, 2, 100, 2 + h) },
        { BS_BOTTOM, R(6, 6, 18, 18), R(24, 18 - h, 100, 18) },
        // The symbol at the right; the caption keeps clear of it.
        { BS_LEFTTEXT, R(82, 4, 94, 16), R(4, (20 - h) / 2, 76, (20 - h) / 2 + h) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "style " << c.style);
        Recorded r(BS_AUTOCHECKBOX | c.style);
        EXPECT_EQ(c.symbol, r.painter.symbol);
        EXPECT_EQ(c.text, r.painter.text);
    }
}

TEST(RadioCheckLayout, FocusRectangleAroundTheCaption)
{
    struct Case { DWORD style; int left; int rightOfText; } cases[] = {
        { 0, 20, 0 },            // four pixels left of the text at 24
        { BS_LEFTTEXT, 0, 0 },   // caption from 4, outline from the edge
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "style " << c.style);
        Recorded r(BS_AUTOCHECKBOX | c.style);
        // An unfocused button must not call DrawFocus at all; this also makes sure that the later
        // true comes from SetFocus().
        EXPECT_FALSE(r.painter.focused);
        r.button.SetFocus();
        r.Paint();
        ASSERT_TRUE(r.painter.focused);
        EXPECT_EQ(c.left, r.painter.focus.left);
        EXPECT_EQ(0, r.painter.focus.top);  // a single line is measured from the top
        EXPECT_LE(r.painter.focus.right, 100);
        // Rules out an empty or collapsed outline, which the edge checks alone would let through.
        EXPECT_GT(r.painter.focus.Width(), 30);
    }
}

TEST(CheckBoxLook, NormalHotAndFocused)
{
    Rendered<VellumCheckBox> r(BS_AUTOCHECKBOX, BST_UNCHECKED);
    Image img = r.Painted();
    // The symbol 13103 at (2, 2, 22, 18) on the face.
    EXPECT_TRUE(ShowsAt(img, SkinBitmap(13103), 2, 2));
    EXPECT_TRUE(img.IsUniform(R(0, 0, 120, 2), FACE));
    EXPECT_TRUE(img.IsUniform(R(0, 18, 120, 20), FACE));
    EXPECT_TRUE(img.IsUniform(R(22, 0, 24, 20), FACE));
    // Black caption on the face from x = 24.
    CRect text = img.BoundsOf(BLACK, R(22, 0, 120, 20));
    ASSERT_FALSE(text.IsRectEmpty());
    // A small range, because the first glyph may leave a pixel or two free at its left.
    EXPECT_GE(text.left, 24);
    EXPECT_LE(text.left, 26);
    CRect captionArea(24, 0, 120, 20);
    // The two counts must add up to the whole area, so a single blended or stray pixel fails. This
    // relies on text drawn without smoothing.
    EXPECT_EQ(captionArea.Width() * captionArea.Height(),
              img.Count(captionArea, FACE) + img.Count(captionArea, BLACK));

    // Hot: the same symbol, the caption's cells darker.
    MoveMouse(r.control, 60, 10);
    Image hot = r.Painted();
    EXPECT_TRUE(ShowsAt(hot, SkinBitmap(13102), 2, 2));
    CRect cells = hot.BoundsOf(HOT_CELLS);
    // The darker cells start exactly where the text rectangle does, so the gap between symbol and
    // caption keeps the face colour, as checked below.
    EXPECT_EQ(24, cells.left);
    // Becoming hot must not shift the caption.
    EXPECT_EQ(text.top, hot.BoundsOf(BLACK, captionArea).top);
    EXPECT_GT(cells.Height(), 8);
    EXPECT_TRUE(hot.IsUniform(R(22, 0, 24, 20), FACE));

    // Focused: the outline around the caption, four pixels left of it.
    r.control.SendMessage(WM_MOUSELEAVE);
    r.control.SetFocus();
    Image focused = r.Painted();
    CRect outline = focused.BoundsOf(FOCUS);
    // The text starts at 24, and 24 - 4 = 20.
    EXPECT_EQ(20, outline.left);
    EXPECT_GE(outline.right, text.right);
    EXPECT_LE(outline.top, text.top);
}

TEST(CheckBoxLook, SymbolPerStateCode)
{
    struct Case { int check; bool disabled; bool pressed; UINT bitmap; COLORREF text; } cases[] = {
        { 0, false, false, 13103, BLACK },
        { 1, false, false, 13099, BLACK },
        { 2, false, false, 13407, BLACK },
        { 0, true, false, 13100, DISABLED_TEXT },
        { 1, true, false, 13040, DISABLED_TEXT },
        { 2, true, false, 13404, DISABLED_TEXT },
        { 0, false, true, 13101, BLACK },
        { 1, false, true, 13041, BLACK },
        { 2, false, true, 13405, BLACK },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "bitmap " << c.bitmap);
        // Disabled from creation, so no WM_ENABLE is needed for the look: it has to come from the
        // window's own state.
        Rendered<VellumCheckBox> r(BS_AUTO3STATE | (c.disabled ? WS_DISABLED : 0), c.check);
        if (c.pressed)
            r.control.SendMessage(BM_SETSTATE, 1);
        Image img = r.Painted();
        EXPECT_TRUE(ShowsAt(img, SkinBitmap(c.bitmap), 2, 2));
        // A handful of pixels is enough to prove the colour without tying the test to glyph
        // shapes.
        EXPECT_GT(img.Count(R(24, 0, 120, 20), c.text), 5);
    }
}

TEST(RadioButtonLook, SymbolsAndDisabledCaption)
{
    struct Case { int check; bool disabled; UINT bitmap; COLORREF text; } cases[] = {
        { 0, false, 13107, BLACK },
        { 1, false, 13111, BLACK },
        { 0, true, 13104, DISABLED_TEXT },
        { 1, true, 13046, DISABLED_TEXT },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "bitmap " << c.bitmap);
        Rendered<VellumRadioButton> r(BS_AUTORADIOBUTTON | (c.disabled ? WS_DISABLED : 0), c.check);
        Image img = r.Painted();
        EXPECT_TRUE(ShowsAt(img, SkinBitmap(c.bitmap), 6, 4));  // (6, 4, 18, 16)
        EXPECT_GT(img.Count(R(24, 0, 120, 20), c.text), 5);
        // The colour of the opposite state must be absent, which also rules out a caption drawn
        // twice in two colours.
        EXPECT_EQ(0, img.Count(R(24, 0, 120, 20), c.disabled ? BLACK : DISABLED_TEXT));
    }
    // Focused: outline from x = 20.
    Rendered<VellumRadioButton> r(BS_AUTORADIOBUTTON, 1);
    r.control.SetFocus();
    EXPECT_EQ(20, r.Painted().BoundsOf(FOCUS).left);
}

// The focus outline surrounds the caption wherever the alignment puts it,
// and with the symbol at the right (BS_LEFTTEXT) it stays clear of it.
TEST(RadioButtonLook, FocusOutlineSurroundsTheCaption)
{
    // The casts give the list one element type, which the loop needs to deduce it.
    for (DWORD side : { (DWORD)0, (DWORD)BS_LEFTTEXT }) {
        for (DWORD align : { (DWORD)0, (DWORD)BS_CENTER, (DWORD)BS_RIGHT }) {
            SCOPED_TRACE(testing::Message() << std::hex << "style " << (side | align));
            Rendered<VellumRadioButton> r(BS_AUTORADIOBUTTON | side | align, 0, L"Caption");
            r.control.SetFocus();
            Image img = r.Painted();
            // The caption between the symbol's space and the client edge.
            CRect area = side ? R(0, 0, 96, 20) : R(24, 0, 120, 20);
            CRect text = img.BoundsOf(BLACK, area);
            ASSERT_FALSE(text.IsRectEmpty());
            CRect outline = img.BoundsOf(FOCUS);
            ASSERT_FALSE(outline.IsRectEmpty());
            // Strict comparisons: the outline has to lie outside the glyphs on all four sides, not
            // touch or cross them.
            EXPECT_LT(outline.left, text.left);
            EXPECT_GT(outline.right, text.right);
            EXPECT_LT(outline.top, text.top);
            EXPECT_GT(outline.bottom, text.bottom);
            // The outline may use the six-pixel gap between caption and symbol, but has to stop
            // where the symbol begins.
            if (side)
                EXPECT_LE(outline.right, 102);  // the symbol is at (102, 4, 114, 16)
            else
                EXPECT_GE(outline.left, 18);    // the symbol is at (6, 4, 18, 16)
        }
    }
}

// Caption colours of both painters for every state code, and for codes no
// button produces: the caption's cells are filled (opaque mode) with the cell
// colour, and the DC's colours come back.
TEST(RadioCheckLook, CaptionColoursByStateCode)
{
    VellumCheckBoxPainter box;
    VellumRadioButtonPainter radio;
    CFont font;
    vlmtest::CreateTestFont(font);
    for (UINT code = 0; code < 16; ++code) {
        bool disabled = code == 2 || code == 6 || code == 10;
        // Odd codes below 12 are the pressed (1, 5, 9) and hot (3, 7, 11) looks. Code 13 is odd
        // too, but belongs to no button and gets the plain face; codes 12 to 15 all count as
        // normal.
        bool highlighted = code < 12 && code % 2 == 1;
        COLORREF text = disabled ? DISABLED_TEXT : BLACK;
        COLORREF cells = highlighted ? HOT_CELLS : FACE;
        for (AbstractRadioCheckPainter* painter : { (AbstractRadioCheckPainter*)&box, (AbstractRadioCheckPainter*)&radio }) {
            SCOPED_TRACE(testing::Message() << "code " << code << (painter == &box ? " box" : " radio"));
            vlmtest::Canvas canvas(60, 20);
            CDC& dc = canvas.dc();
            CFont* old = dc.SelectObject(&font);
            // Two colours that the painters do not use themselves, so that a missing restore
            // cannot go unnoticed.
            dc.SetTextColor(RGB(1, 2, 3));
            dc.SetBkColor(RGB(4, 5, 6));
            painter->DrawTextW(dc, CRect(0, 0, 60, 20), L"Xy", DT_LEFT | DT_TOP | DT_SINGLELINE, code);
            EXPECT_EQ(RGB(1, 2, 3), dc.GetTextColor());
            EXPECT_EQ(RGB(4, 5, 6), dc.GetBkColor());
            dc.SelectObject(old);
            Image img = canvas.Grab();
            CRect all(0, 0, 60, 20);
            EXPECT_GT(img.Count(all, text), 5);
            EXPECT_GT(img.Count(all, cells), 20);
            // The three counts must make up all 1200 pixels. White is what remains where the
            // caption's cells do not reach; a fourth colour would break the sum.
            EXPECT_EQ(60 * 20, img.Count(all, text) + img.Count(all, cells) + img.Count(all, RGB(255, 255, 255)));
        }
    }
}

TEST(RadioCheck, CreateGivesTheParentsFont)
{
    ControlHost host;
    VellumCheckBox box;
    box.Create(L"x", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, CRect(0, 0, 80, 20), &host, 1);
    // No SetFont() call here, so the font can only come from Create(). The handles are compared:
    // the button shares the parent's font and does not make a copy.
    EXPECT_EQ(host.m_font.GetSafeHandle(), (HGDIOBJ)box.SendMessage(WM_GETFONT));
}

TEST(RadioCheck, ClicksCheckThroughThePlatform)
{
    Rendered<VellumCheckBox> box(BS_AUTOCHECKBOX, BST_UNCHECKED, L"Box", CRect(0, 0, 120, 20));
    Rendered<VellumRadioButton> radio(BS_AUTORADIOBUTTON, BST_UNCHECKED);
    // Down and up at the same point inside the window make a click; the automatic styles then
    // change the check state without help from the parent.
    for (CButton* b : { (CButton*)&box.control, (CButton*)&radio.control }) {
        MoveMouse(*b, 30, 10);
        b->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(30, 10));
        b->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(30, 10));
        EXPECT_EQ(BST_CHECKED, b->GetCheck());
    }
    // The pointer is still over the box, yet the picture is the normal one, because the button
    // release clears the hot flag as well as the pressed one.
    EXPECT_TRUE(ShowsAt(box.Painted(), SkinBitmap(13099), 2, 2));  // normal look after the click
}

// Right after each message, before the repaint, the screen still shows the
// skin's picture: the platform drew nothing.
TEST(RadioCheck, NoPlatformDrawingBetweenMessageAndRepaint)
{
    Rendered<VellumCheckBox> r(BS_AUTO3STATE, BST_UNCHECKED);
    Rendered<VellumCheckBox> other(BS_AUTOCHECKBOX, BST_UNCHECKED);
    // The steps share one control and depend on their order: "release" needs "push", and "enable"
    // has to precede the mouse and key steps. In the key messages 0x39 is the scan code of the
    // space bar, and the two top bits of "space up" mark a key that was down and is now released.
    struct Step { const char* name; std::function<void()> run; } steps[] = {
        { "check", [&] { r.control.SetCheck(BST_CHECKED); } },
        { "indeterminate", [&] { r.control.SetCheck(BST_INDETERMINATE); } },
        { "push", [&] { r.control.SendMessage(BM_SETSTATE, 1); } },
        { "release", [&] { r.control.SendMessage(BM_SETSTATE, 0); } },
        { "focus", [&] { r.control.SetFocus(); } },
        { "kill focus", [&] { other.control.SetFocus(); } },
        { "disable", [&] { r.control.EnableWindow(FALSE); } },
        { "enable", [&] { r.control.EnableWindow(TRUE); } },
        { "text", [&] { r.control.SetWindowText(L"New text"); } },
        { "press", [&] { r.control.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(30, 10)); } },
        { "click", [&] { r.control.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(30, 10)); } },
        { "ui state", [&] { r.control.SendMessage(WM_UPDATEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS)); } },
        { "space down", [&] { r.control.SetFocus(); r.control.SendMessage(WM_KEYDOWN, VK_SPACE, 0x00390001); } },
        { "space up", [&] { r.control.SendMessage(WM_KEYUP, VK_SPACE, 0xC0390001); } },
        { "press again", [&] { r.control.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(30, 10)); } },
        { "drag out", [&] { r.control.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(300, 10)); } },
        { "drag in", [&] { r.control.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(30, 10)); } },
        { "release again", [&] { r.control.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(30, 10)); } },
        { "double click", [&] { r.control.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(30, 10)); } },
        { "release double", [&] { r.control.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(30, 10)); } },
    };
    for (auto& step : steps) {
        SCOPED_TRACE(step.name);
        // Brings the picture up to date first, so that a difference afterwards can come only from
        // the step itself.
        Image before = GrabPainted(r.control);
        step.run();
        // GrabNow() must not cause a repaint: the skin would then paint over whatever the platform
        // had drawn, and the test could not see it.
        EXPECT_TRUE(SamePixels(before, GrabNow(r.control)));
    }
}

// Most of these cases have no assertion; they pass by getting through without a crash.
TEST(RadioCheck, SurvivesBadInput)
{
    ControlHost host;
    AbstractRadioCheckButton bare(2, 20, 16);  // no painter
    bare.Create(L"x", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, CRect(0, 0, 80, 20), &host, 1);
    bare.RedrawWindow();
    VellumRadioButton empty;  // zero-sized
    empty.Create(L"x", WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON, CRect(0, 0, 0, 0), &host, 2);
    empty.SetFocus();
    empty.RedrawWindow();
    VellumCheckBox doomed;  // destroyed while its click is processed
    doomed.Create(L"x", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, CRect(0, 30, 80, 50), &host, 3);
    // BN_CLICKED is sent while WM_LBUTTONUP is still being handled, so the window is gone when
    // control returns to the button's handler. Code that runs there after the default handling
    // must not rely on a live window handle.
    host.onCommand = [&](UINT id, UINT code) { if (id == 3 && code == BN_CLICKED) doomed.DestroyWindow(); };
    doomed.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    doomed.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    // MFC clears the handle once the window is destroyed, so NULL proves that the command really
    // arrived.
    EXPECT_EQ(NULL, doomed.GetSafeHwnd());
    vlmtest::PumpMessages();
}

TEST(RadioCheck, NoGdiLeakOverManyRepaints)
{
    Rendered<VellumCheckBox> box(BS_AUTO3STATE, BST_INDETERMINATE);
    Rendered<VellumRadioButton> radio(BS_AUTORADIOBUTTON, BST_CHECKED);
    // Makes the loop draw the focus outline too.
    box.control.SetFocus();
    // One paint each before the probe starts, so that objects created once at first use do not
    // count as growth.
    GrabPainted(box.control);
    GrabPainted(radio.control);
    vlmtest::GdiLeakProbe probe;
    for (int i = 0; i < 1000; ++i) {
        box.control.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
        // Alternates between released and pressed. UpdateWindow() paints only if something is
        // invalid, so the radio button relies on BM_SETSTATE to invalidate it.
        radio.control.SendMessage(BM_SETSTATE, i & 1);
        radio.control.UpdateWindow();
    }
    // Leaves room for two stray objects; a leak of one per repaint would show up as about a
    // thousand.
    EXPECT_LE(probe.Growth(), 2);
}

// A wrapped caption beside a symbol at the right (BS_LEFTTEXT with
// BS_MULTILINE) keeps all its lines: a caption wider than the caption's area
// but narrower than the client minus the outline's room shows two lines,
// clear of the symbol.
TEST(CheckBoxLook, WrappedCaptionWithTheSymbolAtTheRightKeepsItsLines)
{
    ControlHost host;
    CClientDC dc(&host);
    CFont* old = dc.SelectObject(&host.m_font);
    // The caption's area is 120 - 4 - 24 = 92 wide; the old measure used 116.
    CString caption;
    CRect one(0, 0, 0, 0);
    // Adds words until the next one would reach 112 pixels and keeps the last caption that fits.
    // The result suits the font at hand: too wide for 92 but narrower than 116, so a measure with
    // the wrong width would find one line instead of two.
    for (const wchar_t* word : {L"Wrap", L"me", L"at", L"the", L"a", L"b", L"c", L"d", L"e", L"f", L"g", L"h"}) {
        CString longer = caption.IsEmpty() ? CString(word) : caption + L" " + word;
        // A new rectangle each time, because DT_CALCRECT overwrites it with the measured size.
        CRect rc(0, 0, 1000, 100);
        dc.DrawText(longer, &rc, DT_SINGLELINE | DT_CALCRECT);
        if (rc.Width() >= 112)
            break;
        caption = longer;
        one = rc;
    }
    dc.SelectObject(old);
    // Checks that the words really gave a width between the two limits; with a narrower caption
    // the test would prove nothing.
    ASSERT_GT(one.Width(), 96) << "a caption between the two widths";

    // 40 pixels high, to leave room for the second line.
    Rendered<VellumCheckBox> r(BS_AUTOCHECKBOX | BS_LEFTTEXT | BS_MULTILINE, 0, caption, CRect(0, 0, 120, 40));
    Image img = r.Painted();
    CRect text = img.BoundsOf(BLACK, R(0, 0, 96, 40));
    // The black pixels of one line cannot span more than the line's height, so a taller span means
    // a second line.
    EXPECT_GT(text.Height(), one.Height() + 2) << "two lines";
    EXPECT_EQ(0, img.Count(R(92, 0, 96, 40), BLACK)) << "clear of the symbol's space";
}
