// Skinned edits: the four strips of VellumEdit, the non-client frame of
// VellumEdit2 with the pixels that join it to the bars, and skinned bars
// once Vellum() is called.
#include <gtest/gtest.h>

#include "../../scrollbars/ScrollBarTestSupport.h"

using vlmtest::Image;

namespace {

const COLORREF LINE = RGB(116, 121, 128);
const COLORREF DISABLED_LINE = RGB(195, 201, 205);
const COLORREF FACE = RGB(215, 221, 224);
const COLORREF SHAFT_FACE = RGB(206, 212, 217);

// The edits with their hooks in reach.
class TestEdit : public VellumEdit
{
public:
    AbstractScrollBarPaintHook& Hook() { return m_scrollBarHook; }
    // The order left, top, right, bottom matches the window ids 100 to 103, so strip i has id 100
    // + i. The index is not checked and must be 0 to 3.
    VellumEdge* Strip(int i) { VellumEdge* s[4] = { &m_leftEdge, &m_topEdge, &m_rightEdge, &m_bottomEdge }; return s[i]; }
};

class TestEdit2 : public VellumEdit2
{
public:
    AbstractScrollBarPaintHook& Hook() { return m_scrollBarHook; }
};

const DWORD MULTILINE_WITH_BARS = ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_HSCROLL;

// Goes through CreateEx to get the client edge, whose two pixels per side are the room VellumEdit2
// draws its outline and inner ring in. A template, because both edit classes are created alike.
template <class Edit>
void CreateEdit(Edit& edit, CWnd& parent, DWORD style, const CRect& rect, UINT id = 200)
{
    edit.CreateEx(WS_EX_CLIENTEDGE, L"Edit", L"", WS_CHILD | WS_VISIBLE | style, rect, &parent, id);
    edit.SetFont(parent.GetFont());
}

// Lines end in CR LF, which a multi-line edit needs to break them. Thirty such lines overflow the
// test edits in height.
CString LongText(int lines)
{
    CString text;
    for (int i = 0; i < lines; ++i)
        text += L"a line of text in the edit that is long enough to scroll\r\n";
    return text;
}

}  // namespace

TEST(VellumEdit, StripsAroundTheEdit)
{
    ControlHost host;
    TestEdit edit;
    CreateEdit(edit, host, ES_AUTOHSCROLL, CRect(10, 20, 110, 41));
    EXPECT_TRUE(edit.Strip(0)->GetSafeHwnd() == NULL) << "no strips before Vellum()";
    edit.Vellum();
    vlmtest::PumpMessages();
    // The edit covers (10, 20) to (110, 41) and each strip lies one pixel outside it, so the left
    // one is x 9 to 10 and y 19 to 42. The strips overlap at the corners, which leaves no gap.
    struct Case { int id; const wchar_t* text; CRect rect; } cases[] = {
        { 100, L"left", CRect(9, 19, 10, 42) },
        { 101, L"top", CRect(9, 19, 111, 20) },
        { 102, L"right", CRect(110, 19, 111, 42) },
        { 103, L"bottom", CRect(9, 41, 111, 42) },
    };
    Image img = vlmtest::GrabClient(host.m_hWnd);
    for (int i = 0; i < 4; ++i) {
        CWnd* pStrip = host.GetDlgItem(cases[i].id);
        ASSERT_TRUE(pStrip != NULL) << cases[i].id;
        EXPECT_EQ(edit.Strip(i)->m_hWnd, pStrip->m_hWnd);
        CRect rc;
        pStrip->GetWindowRect(&rc);
        host.ScreenToClient(&rc);
        EXPECT_EQ(cases[i].rect, rc) << cases[i].text;
        CString text;
        pStrip->GetWindowText(text);
        EXPECT_EQ(CString(cases[i].text), text);
        // The mask drops bits 8 to 15, where static controls keep extra flags such as SS_NOTIFY,
        // and compares the window styles and the control type exactly.
        EXPECT_EQ((DWORD)(WS_CHILD | WS_VISIBLE | SS_OWNERDRAW), pStrip->GetStyle() & 0xFFFF00FF);
        EXPECT_TRUE(img.IsUniform(rc, LINE)) << cases[i].text;
    }

    // Disabled: the strips follow and repaint in the disabled colour.
    edit.EnableWindow(FALSE);
    vlmtest::PumpMessages();
    img = vlmtest::GrabClient(host.m_hWnd);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(edit.Strip(i)->IsWindowEnabled());
        EXPECT_TRUE(img.IsUniform(cases[i].rect, DISABLED_LINE)) << cases[i].text;
    }
    // Enabled again before the direct drawing below, so that the disabled colour there can come
    // only from itemState and not from the window.
    edit.EnableWindow(TRUE);
    // Hidden: the strips too.
    edit.ShowWindow(SW_HIDE);
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(edit.Strip(i)->IsWindowVisible());
    edit.ShowWindow(SW_SHOW);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(edit.Strip(i)->IsWindowVisible());

    // An owner-draw request paints the item rectangle by its state.
    vlmtest::Canvas canvas(10, 10);
    DRAWITEMSTRUCT dis = {};
    dis.CtlType = ODT_STATIC;
    dis.hDC = canvas.dc().m_hDC;
    dis.rcItem = CRect(0, 0, 10, 10);
    dis.itemState = ODS_DISABLED;
    edit.Strip(0)->DrawItem(&dis);
    EXPECT_TRUE(canvas.Grab().IsUniform(CRect(0, 0, 10, 10), DISABLED_LINE));
    dis.itemState = 0;
    edit.Strip(0)->DrawItem(&dis);
    EXPECT_TRUE(canvas.Grab().IsUniform(CRect(0, 0, 10, 10), LINE));
    edit.Strip(0)->DrawItem(NULL);
}

// A multi-line VellumEdit: plain bars until Vellum(), skinned ones after,
// through typing and scrolling.
TEST(VellumEdit, SkinnedBarsAfterVellum)
{
    ControlHost host;
    TestEdit edit;
    CreateEdit(edit, host, MULTILINE_WITH_BARS, CRect(20, 20, 220, 160));
    // Creation alone must not hook the bars; only Vellum() does.
    EXPECT_FALSE(edit.Hook().IsHooked());
    edit.Vellum();
    EXPECT_TRUE(edit.Hook().IsHooked());
    edit.SetWindowText(LongText(30));
    edit.SetFocus();
    // Typing makes the edit redraw and update its bars by itself, which is when the platform's own
    // bar could show through.
    for (int i = 0; i < 5; ++i)
        edit.SendMessage(WM_CHAR, L'x', 1);
    edit.SendMessage(WM_VSCROLL, SB_PAGEDOWN, 0);
    vlmtest::PumpMessages();
    EXPECT_EQ(0, ForeignBarPixels(edit.m_hWnd, edit.Hook()));
    // Shows that the page-down took effect, so the pixel check above saw a scrolled bar.
    EXPECT_GT(edit.GetFirstVisibleLine(), 0);
}

// VellumEdit2 paints its own one-pixel frame: outline and fill by state.
TEST(VellumEdit2, FrameByState)
{
    struct Case { const char* name; DWORD style; bool enabled; COLORREF line, fill; } cases[] = {
        { "enabled", ES_AUTOHSCROLL, true, LINE, ::GetSysColor(COLOR_WINDOW) },
        { "read-only", ES_AUTOHSCROLL | ES_READONLY, true, LINE, FACE },
        { "disabled", ES_AUTOHSCROLL, false, DISABLED_LINE, FACE },
    };
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i) {
        ControlHost host;
        TestEdit2 edit;
        CreateEdit(edit, host, cases[i].style | (cases[i].enabled ? 0 : WS_DISABLED), CRect(10, 20, 110, 41));
        // Size and position stay as they are. The frame-changed flag makes Windows recalculate the
        // non-client area and repaint it.
        edit.SetWindowPos(NULL, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
        vlmtest::PumpMessages();
        Image img = vlmtest::GrabWindow(edit.m_hWnd);
        // The whole window is grabbed, so (0, 0) is the outline's corner and (1, 1) the first
        // pixel of the inner ring.
        const int W = img.Width(), H = img.Height();
        EXPECT_EQ(cases[i].line, img.At(0, 0)) << cases[i].name;
        EXPECT_EQ(cases[i].line, img.At(W - 1, H - 1)) << cases[i].name;
        EXPECT_EQ(cases[i].line, img.At(W / 2, 0)) << cases[i].name;
        EXPECT_EQ(cases[i].fill, img.At(1, 1)) << cases[i].name;
        EXPECT_EQ(cases[i].fill, img.At(W / 2, H - 2)) << cases[i].name;
        // Without bars, Vellum() adds no joining pixel to the inner ring.
        edit.Vellum();
        // A region value of 1 asks for the whole frame to be painted, without any clipping to a
        // part of it.
        edit.SendMessage(WM_NCPAINT, 1, 0);
        Image after = GrabWindowNow(edit.m_hWnd);
        // These are places where a joining pixel could appear if there were bars; the next test
        // uses the same x for the vertical one. Here they must keep the fill colour.
        EXPECT_EQ(cases[i].fill, after.At(W - ::GetSystemMetrics(SM_CXVSCROLL) - 2, 1)) << cases[i].name;
        EXPECT_EQ(cases[i].fill, after.At(W - 2, H / 2)) << cases[i].name;
        EXPECT_EQ(cases[i].fill, after.At(1, H - 2)) << cases[i].name;
    }
}

// With bars: skinned after Vellum(), the frame never paints over them, and
// the frame's inner ring joins them.
TEST(VellumEdit2, JoinsTheSkinnedBars)
{
    ControlHost host;
    TestEdit2 edit;
    CreateEdit(edit, host, MULTILINE_WITH_BARS, CRect(20, 20, 220, 160));
    edit.Vellum();
    edit.SetWindowText(LongText(30));
    vlmtest::PumpMessages();
    EXPECT_EQ(0, ForeignBarPixels(edit.m_hWnd, edit.Hook()));
    // Painting the frame again on its own, after the bars are drawn, would expose a frame that
    // covers them.
    edit.SendMessage(WM_NCPAINT, 1, 0);
    EXPECT_EQ(0, ForeignBarPixels(edit.m_hWnd, edit.Hook())) << "the frame leaves the bars alone";

    Image img = GrabWindowNow(edit.m_hWnd);
    const int W = img.Width(), H = img.Height();
    const int CXV = ::GetSystemMetrics(SM_CXVSCROLL), CYV = ::GetSystemMetrics(SM_CYVSCROLL);
    const int CYH = ::GetSystemMetrics(SM_CYHSCROLL), CXH = ::GetSystemMetrics(SM_CXHSCROLL);
    // With a 200 by 140 window and metrics of 17, the bars lie inside a two-pixel edge: the
    // vertical one spans x 181 to 197, the horizontal one y 121 to 137. So (181, 1) sits above the
    // vertical bar's left column, (198, 18) beside the last row of its up arrow, and (1, 121) left
    // of the horizontal bar's top row. The last two pixels, (198, 125) and (185, 138), border the
    // corner between the bars.
    struct Pixel { int x, y; COLORREF c; } pixels[] = {
        { W - CXV - 2, 1, LINE },
        { W - 2, CYV + 1, LINE },
        { W - 2, CYV + 10, SHAFT_FACE },
        { CXH + 1, H - 2, LINE },
        { CXH + 10, H - 2, SHAFT_FACE },
        { 1, H - CYH - 2, LINE },
        { W - 2, H - CYV - 1 + 3, FACE },
        { W - CXH - 1 + 3, H - 2, FACE },
    };
    for (size_t i = 0; i < sizeof(pixels) / sizeof(pixels[0]); ++i)
        EXPECT_EQ(pixels[i].c, img.At(pixels[i].x, pixels[i].y)) << "pixel " << i;

    edit.EnableWindow(FALSE);
    vlmtest::PumpMessages();
    EXPECT_EQ(0, ForeignBarPixels(edit.m_hWnd, edit.Hook())) << "disabled";
    // Grabbed again because the earlier picture shows the enabled state.
    img = GrabWindowNow(edit.m_hWnd);
    EXPECT_EQ(DISABLED_LINE, img.At(0, 0));
}
