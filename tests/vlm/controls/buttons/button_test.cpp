// Push buttons: faces and captions on real pixels, the state machine driven
// by real messages, owner-draw requests, focus marks, and robustness.
#include <gtest/gtest.h>

#include <Vlm.h>

#include "ControlHost.h"

using vlmtest::Image;

namespace {

const COLORREF GREY = RGB(116, 121, 128);
const COLORREF WHITE = RGB(255, 255, 255);
const COLORREF BLACK = RGB(0, 0, 0);
const COLORREF NORMAL_FACE = RGB(206, 212, 217);
const COLORREF HOT_FACE = RGB(183, 193, 198);
const COLORREF FOCUS = RGB(217, 183, 130);
const COLORREF DISABLED_FRAME = RGB(195, 201, 205);
const COLORREF DISABLED_FACE = RGB(215, 221, 224);
const COLORREF DISABLED_TEXT = RGB(172, 177, 179);
const COLORREF FLAT_FACE = RGB(215, 221, 224);  // check boxes, radio buttons

CRect R(int l, int t, int r, int b) { return CRect(l, t, r, b); }

// Centre of the bounding box of a colour, doubled (to stay in integers).
CPoint Centre2(const Image& img, COLORREF c, const CRect& within)
{
    CRect b = img.BoundsOf(c, within);
    return CPoint(b.left + b.right, b.top + b.bottom);
}

template <class Button>
struct ButtonFixture {
    ControlHost host;
    Button button;
    explicit ButtonFixture(const wchar_t* caption = L"OK", DWORD style = BS_PUSHBUTTON,
                           CRect rect = CRect(10, 10, 85, 33))
    {
        button.Create(caption, WS_CHILD | WS_VISIBLE | style, rect, &host, 100);
        button.SetFont(&host.m_font);
        vlmtest::PumpMessages();
    }
    Image Painted() { return GrabPainted(button); }
    // The face colour at a point clear of frame, caption and focus outline.
    COLORREF Face() { return Painted().At(5, 5); }
};

// Records what the behaviour class asks its painter to draw.
struct RecordingPainter : AbstractButtonPainter {
    std::vector<std::string> calls;
    CRect focusRect;
    void DrawNormal(CDC&, const RECT&, const CString&) { calls.push_back("normal"); }
    void DrawDown(CDC&, const RECT&, const CString&) { calls.push_back("down"); }
    void DrawHot(CDC&, const RECT&, const CString&) { calls.push_back("hot"); }
    void DrawDisable(CDC&, const RECT&, const CString&) { calls.push_back("disable"); }
    void DrawFocus(CDC&, const RECT& rc) { calls.push_back("focus"); focusRect = rc; }
};

}  // namespace

// Faces of both painters, 75 x 23: frame lines, face, caption colour and
// placement, from one table.
TEST(PushButtonLook, FacesOfBothPainters)
{
    enum Kind { PLAIN, LIGHT };
    enum State { NORMAL, HOT, DOWN, DISABLED };
    struct Case {
        Kind kind; State state;
        COLORREF outer, inner, face, text;  // inner CLR_NONE: one-pixel frame
    } cases[] = {
        { PLAIN, NORMAL,   GREY, WHITE, NORMAL_FACE, BLACK },
        { PLAIN, HOT,      GREY, WHITE, HOT_FACE, BLACK },
        { PLAIN, DOWN,     GREY, WHITE, GREY, WHITE },
        { PLAIN, DISABLED, DISABLED_FRAME, CLR_NONE, DISABLED_FACE, DISABLED_TEXT },
        { LIGHT, NORMAL,   GREY, WHITE, RGB(238, 239, 241), BLACK },
        { LIGHT, HOT,      GREY, WHITE, RGB(207, 213, 217), BLACK },
        { LIGHT, DOWN,     GREY, WHITE, GREY, WHITE },
        { LIGHT, DISABLED, RGB(227, 228, 230), CLR_NONE, WHITE, RGB(204, 204, 204) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " state " << c.state);
        VellumButtonPainter plain;
        VellumButtonPainter2 light;
        AbstractButtonPainter& painter = c.kind == PLAIN ? (AbstractButtonPainter&)plain : light;

        CClientDC screen(NULL);
        CDC dc;
        dc.CreateCompatibleDC(&screen);
        CBitmap bm;
        bm.CreateCompatibleBitmap(&screen, 75, 23);
        CBitmap* old = dc.SelectObject(&bm);
        // Without font smoothing the caption has only its own colour.
        CFont font;
        vlmtest::CreateTestFont(font);
        CFont* oldFont = dc.SelectObject(&font);
        CRect rc(0, 0, 75, 23);
        CString text = L"OK";
        switch (c.state) {
        case NORMAL: painter.DrawNormal(dc, rc, text); break;
        case HOT: painter.DrawHot(dc, rc, text); break;
        case DOWN: painter.DrawDown(dc, rc, text); break;
        case DISABLED: painter.DrawDisable(dc, rc, text); break;
        }
        dc.SelectObject(oldFont);
        dc.SelectObject(old);
        Image img = vlmtest::GrabBitmap((HBITMAP)bm.GetSafeHandle());

        EXPECT_TRUE(img.IsUniform(R(0, 0, 75, 1), c.outer));
        EXPECT_TRUE(img.IsUniform(R(0, 22, 75, 23), c.outer));
        EXPECT_TRUE(img.IsUniform(R(0, 0, 1, 23), c.outer));
        EXPECT_TRUE(img.IsUniform(R(74, 0, 75, 23), c.outer));
        int faceFrom = 1;
        if (c.inner != CLR_NONE) {
            EXPECT_TRUE(img.IsUniform(R(1, 1, 74, 2), c.inner));
            EXPECT_TRUE(img.IsUniform(R(1, 21, 74, 22), c.inner));
            EXPECT_TRUE(img.IsUniform(R(1, 1, 2, 22), c.inner));
            EXPECT_TRUE(img.IsUniform(R(73, 1, 74, 22), c.inner));
            faceFrom = 2;
        }
        // Face left and right of the caption.
        EXPECT_TRUE(img.IsUniform(R(faceFrom, faceFrom, 20, 23 - faceFrom), c.face));
        EXPECT_TRUE(img.IsUniform(R(55, faceFrom, 75 - faceFrom, 23 - faceFrom), c.face));
        // The caption: only face and caption colours inside, centred in the
        // button, or in (2, 2, 75, 23) when pressed.
        CRect inside(faceFrom, faceFrom, 75 - faceFrom, 23 - faceFrom);
        EXPECT_EQ(inside.Width() * inside.Height(), img.Count(inside, c.face) + img.Count(inside, c.text));
        ASSERT_GT(img.Count(inside, c.text), 10);
        CPoint centre2 = Centre2(img, c.text, inside);
        CPoint expected2 = c.state == DOWN ? CPoint(2 + 75, 2 + 23) : CPoint(75, 23);
        EXPECT_NEAR(centre2.x, expected2.x, 3);
        EXPECT_NEAR(centre2.y, expected2.y, 3);
    }
}

TEST(PushButtonLook, CaptionRestoresDcTextState)
{
    CClientDC screen(NULL);
    CDC dc;
    dc.CreateCompatibleDC(&screen);
    CBitmap bm;
    bm.CreateCompatibleBitmap(&screen, 40, 20);
    CBitmap* old = dc.SelectObject(&bm);
    dc.SetTextColor(RGB(1, 2, 3));
    dc.SetBkColor(RGB(4, 5, 6));
    dc.SetBkMode(OPAQUE);
    VellumButtonPainter painter;
    painter.DrawDown(dc, CRect(0, 0, 40, 20), L"Hi");
    painter.DrawNormal(dc, CRect(0, 0, 40, 20), L"Hi");
    EXPECT_EQ(RGB(1, 2, 3), dc.GetTextColor());
    EXPECT_EQ(RGB(4, 5, 6), dc.GetBkColor());
    EXPECT_EQ(OPAQUE, dc.GetBkMode());
    dc.SelectObject(old);
}

// The rendered control: frame, face and the focus outline just inside it.
TEST(PushButton, FocusOutlineLiesInsideTheFrame)
{
    ButtonFixture<VellumButton> f;
    Image before = f.Painted();
    EXPECT_EQ(0, before.Count(R(0, 0, 75, 23), FOCUS));

    f.button.SetFocus();
    Image img = f.Painted();
    EXPECT_TRUE(img.IsUniform(R(0, 0, 75, 1), GREY));
    EXPECT_TRUE(img.IsUniform(R(1, 1, 74, 2), WHITE));
    EXPECT_TRUE(img.IsUniform(R(2, 2, 73, 3), FOCUS));    // row 2, columns 2..72
    EXPECT_TRUE(img.IsUniform(R(2, 20, 73, 21), FOCUS));  // row 20
    EXPECT_TRUE(img.IsUniform(R(2, 2, 3, 21), FOCUS));    // column 2
    EXPECT_TRUE(img.IsUniform(R(72, 2, 73, 21), FOCUS));  // column 72
    EXPECT_EQ(2 * 71 + 2 * 17, img.Count(R(0, 0, 75, 23), FOCUS));
    EXPECT_EQ(NORMAL_FACE, img.At(3, 3));
}

// The base class insets the focus rectangle by 4 and asks for it only while
// the button has the focus; the face follows the state precedence.
TEST(PushButton, AbstractButtonAsksItsPainter)
{
    ControlHost host;
    AbstractButton button;
    RecordingPainter painter;
    button.SetPainter(&painter);
    button.Create(L"x", WS_CHILD | WS_VISIBLE, CRect(0, 0, 60, 20), &host, 1);
    GrabPainted(button);
    ASSERT_FALSE(painter.calls.empty());
    EXPECT_EQ("normal", painter.calls.back());
    for (const std::string& c : painter.calls)
        EXPECT_NE("focus", c);

    button.SetFocus();
    painter.calls.clear();
    button.RedrawWindow();
    ASSERT_EQ(2u, painter.calls.size());
    EXPECT_EQ("normal", painter.calls[0]);
    EXPECT_EQ("focus", painter.calls[1]);
    EXPECT_EQ(CRect(4, 4, 56, 16), painter.focusRect);
}

// State sequences through real messages; the face colour tells the face.
TEST(PushButton, PressDragOutAndBackIn)
{
    ButtonFixture<VellumButton> f;
    EXPECT_EQ(NORMAL_FACE, f.Face());
    MoveMouse(f.button, 30, 10);
    EXPECT_EQ(HOT_FACE, f.Face());
    f.button.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(30, 10));
    EXPECT_EQ(GREY, f.Face());
    MoveMouse(f.button, 200, 10, MK_LBUTTON);  // outside, the platform holds the capture
    EXPECT_EQ(NORMAL_FACE, f.Face());
    MoveMouse(f.button, 30, 10, MK_LBUTTON);
    EXPECT_EQ(GREY, f.Face());
    int clicks = 0;
    f.host.onCommand = [&](UINT id, UINT code) { if (id == 100 && code == BN_CLICKED) ++clicks; };
    f.button.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(30, 10));
    EXPECT_EQ(HOT_FACE, f.Face());
    EXPECT_EQ(1, clicks);
    f.button.SendMessage(WM_MOUSELEAVE);
    EXPECT_EQ(NORMAL_FACE, f.Face());
}

TEST(PushButton, SpaceKeyPressesUntilReleased)
{
    ButtonFixture<VellumButton> f;
    MoveMouse(f.host, 300, 250);
    f.button.SetFocus();
    SendKey(VK_SPACE, false);
    EXPECT_EQ(GREY, f.Face());
    // A move reported outside keeps the hot state while space is held.
    f.button.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(200, 10));
    EXPECT_EQ(GREY, f.Face());
    // Auto-repeat changes nothing.
    f.button.SendMessage(WM_KEYDOWN, VK_SPACE, 0x40000001);
    EXPECT_EQ(GREY, f.Face());
    SendKey(VK_SPACE, true);
    EXPECT_EQ(NORMAL_FACE, f.Face());
}

TEST(PushButton, DisabledWhileHotKeepsHotFace)
{
    ButtonFixture<VellumButton> f;
    MoveMouse(f.button, 30, 10);
    f.button.EnableWindow(FALSE);
    EXPECT_EQ(HOT_FACE, f.Face());
    f.button.SendMessage(WM_MOUSELEAVE);
    Image img = f.Painted();
    EXPECT_EQ(DISABLED_FRAME, img.At(0, 0));
    EXPECT_EQ(DISABLED_FACE, img.At(5, 5));
    EXPECT_GT(img.Count(R(1, 1, 74, 22), DISABLED_TEXT), 5);
}

TEST(PushButton, OwnerDrawnWhateverItsType)
{
    for (DWORD type : { (DWORD)BS_PUSHBUTTON, (DWORD)BS_DEFPUSHBUTTON }) {
        ButtonFixture<VellumButton> f(L"OK", type);
        EXPECT_EQ((DWORD)BS_OWNERDRAW, f.button.GetStyle() & BS_TYPEMASK);
        Image img = f.Painted();
        EXPECT_EQ(GREY, img.At(0, 0));
        EXPECT_EQ(WHITE, img.At(1, 1));
        EXPECT_EQ(NORMAL_FACE, img.At(5, 5));
    }
}

TEST(PushButton, AmpersandUnderlinesTheNextCharacter)
{
    ButtonFixture<VellumButton> plain(L"X");
    ButtonFixture<VellumButton> mnemonic(L"&X");
    CRect plainText = plain.Painted().BoundsOf(BLACK);
    CRect mnemonicText = mnemonic.Painted().BoundsOf(BLACK);
    ASSERT_FALSE(plainText.IsRectEmpty());
    EXPECT_GT(mnemonicText.bottom, plainText.bottom);  // the underline below the glyph
    EXPECT_EQ(plainText.Width(), mnemonicText.Width());
}

// The platform's own drawing never reaches the screen: right after each
// message, before any repaint, the screen shows a skin face.
TEST(PushButton, NoPlatformFaceBetweenMessageAndRepaint)
{
    ButtonFixture<VellumButton> f;
    ButtonFixture<VellumButton> other;  // takes the focus away
    struct Step { const char* name; std::function<void()> run; } steps[] = {
        { "focus", [&] { f.button.SetFocus(); } },
        { "kill focus", [&] { other.button.SetFocus(); } },
        { "disable", [&] { f.button.EnableWindow(FALSE); } },
        { "enable", [&] { f.button.EnableWindow(TRUE); } },
        { "set state", [&] { f.button.SendMessage(BM_SETSTATE, 1); } },
        { "clear state", [&] { f.button.SendMessage(BM_SETSTATE, 0); } },
        { "press", [&] { f.button.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5)); } },
        { "release", [&] { f.button.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, 5)); } },
        { "text", [&] { f.button.SetWindowText(L"Changed"); } },
        { "ui state", [&] { f.button.SendMessage(WM_UPDATEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS)); } },
        { "space down", [&] { f.button.SetFocus(); f.button.SendMessage(WM_KEYDOWN, VK_SPACE, 0x00390001); } },
        { "space up", [&] { f.button.SendMessage(WM_KEYUP, VK_SPACE, 0xC0390001); } },
        { "press again", [&] { f.button.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5)); } },
        { "drag out", [&] { f.button.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(300, 5)); } },
        { "drag in", [&] { f.button.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(5, 5)); } },
        { "release again", [&] { f.button.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, 5)); } },
        { "double click", [&] { f.button.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(5, 5)); } },
        { "release double", [&] { f.button.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, 5)); } },
    };
    for (auto& step : steps) {
        SCOPED_TRACE(step.name);
        GrabPainted(f.button);
        step.run();
        Image now = GrabNow(f.button);
        COLORREF outer = now.At(0, 0);
        EXPECT_TRUE(outer == GREY || outer == DISABLED_FRAME) << std::hex << outer;
        EXPECT_TRUE(now.IsUniform(R(0, 0, 75, 1), outer));
        EXPECT_TRUE(now.IsUniform(R(0, 0, 1, 23), outer));
        COLORREF face = now.At(5, 5);
        EXPECT_TRUE(face == NORMAL_FACE || face == HOT_FACE || face == GREY || face == DISABLED_FACE)
            << std::hex << face;
    }
}

// A host binds the dialog items of a template: by DDX_Control and by
// SubclassDlgItem; the dialog's font is used, and the skin is all one sees.
class BoundDialog : public CDialog
{
public:
    BoundDialog() {}
    VellumButton m_ok;
    VellumButton2 m_cancel;
    VellumCheckBox m_check;
protected:
    virtual void DoDataExchange(CDataExchange* pDX)
    {
        CDialog::DoDataExchange(pDX);
        DDX_Control(pDX, IDOK, m_ok);
        DDX_Control(pDX, 1001, m_check);
    }
};

TEST(PushButton, BindsDialogItems)
{
    // A modeless dialog from a memory template with two push buttons and a
    // check box.
    BoundDialog dlg;
    std::vector<BYTE> buf(1024, 0);
    BYTE* p = buf.data();
    auto align = [&](int n) { while ((p - buf.data()) % n) ++p; };
    auto words = [&](const wchar_t* s) { size_t n = wcslen(s) + 1; memcpy(p, s, n * 2); p += n * 2; };
    DLGTEMPLATE* t = (DLGTEMPLATE*)p;
    t->style = DS_SETFONT | WS_POPUP | WS_VISIBLE;
    t->cdit = 3;
    t->cx = 200; t->cy = 100;
    p += sizeof(DLGTEMPLATE);
    p += 4;  // no menu, default class
    words(L"bound");
    *(WORD*)p = 8; p += 2;
    words(L"Tahoma");
    struct Item { DWORD style; short x, y, cx, cy; WORD id; const wchar_t* text; } items[3] = {
        { BS_DEFPUSHBUTTON | WS_CHILD | WS_VISIBLE | WS_TABSTOP, 10, 10, 50, 14, IDOK, L"OK" },
        { BS_PUSHBUTTON | WS_CHILD | WS_VISIBLE | WS_TABSTOP, 70, 10, 50, 14, IDCANCEL, L"Cancel" },
        { BS_AUTOCHECKBOX | WS_CHILD | WS_VISIBLE | WS_TABSTOP, 10, 30, 80, 10, 1001, L"Check" },
    };
    for (const Item& it : items) {
        align(4);
        DLGITEMTEMPLATE* i = (DLGITEMTEMPLATE*)p;
        i->style = it.style; i->x = it.x; i->y = it.y; i->cx = it.cx; i->cy = it.cy; i->id = it.id;
        p += sizeof(DLGITEMTEMPLATE);
        *(WORD*)p = 0xFFFF; p += 2; *(WORD*)p = 0x0080; p += 2;  // button class
        words(it.text);
        *(WORD*)p = 0; p += 2;
    }
    ASSERT_TRUE(dlg.CreateIndirect((LPCDLGTEMPLATE)buf.data(), NULL));
    ASSERT_TRUE(dlg.m_cancel.SubclassDlgItem(IDCANCEL, &dlg));
    ::SetForegroundWindow(dlg.m_hWnd);
    vlmtest::PumpMessages();

    for (CWnd* pButton : { (CWnd*)&dlg.m_ok, (CWnd*)&dlg.m_cancel }) {
        EXPECT_EQ((DWORD)BS_OWNERDRAW, pButton->GetStyle() & BS_TYPEMASK);
        Image img = GrabPainted(*pButton);
        EXPECT_EQ(GREY, img.At(0, 0));
        EXPECT_EQ(WHITE, img.At(1, 1));
        EXPECT_GT(img.Count(R(2, 2, img.Width() - 2, img.Height() - 2), BLACK), 5);
    }
    // Focus moves by the dialog manager; the pictures stay skinned.
    dlg.m_cancel.SetFocus();
    Image img = GrabPainted(dlg.m_cancel);
    EXPECT_EQ(FOCUS, img.At(2, 2));
    EXPECT_EQ(GREY, GrabPainted(dlg.m_ok).At(0, 0));

    // The bound check box: the skin's face and box, and a click through the
    // dialog checks it.
    Image check = GrabPainted(dlg.m_check);
    EXPECT_EQ(FLAT_FACE, check.At(0, 0));
    EXPECT_GT(check.Count(R(2, 0, 18, check.Height()), BLACK), 20);  // the box border
    dlg.m_check.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    dlg.m_check.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(BST_CHECKED, dlg.m_check.GetCheck());
    EXPECT_EQ(FLAT_FACE, GrabPainted(dlg.m_check).At(0, 0));
    dlg.DestroyWindow();
}

// VellumButton2 has run-time class information of its own (no dynamic
// creation); VellumButton reports the platform button's.
TEST(PushButton, RunTimeClasses)
{
    VellumButton2 light;
    CRuntimeClass* rc = light.GetRuntimeClass();
    EXPECT_EQ(rc, RUNTIME_CLASS(VellumButton2));
    EXPECT_STREQ("VellumButton2", rc->m_lpszClassName);
    EXPECT_TRUE(rc->m_pfnCreateObject == NULL);
    EXPECT_TRUE(light.IsKindOf(RUNTIME_CLASS(CButton)));
    VellumButton plain;
    EXPECT_EQ(RUNTIME_CLASS(CButton), plain.GetRuntimeClass());
}

TEST(PushButton, SurvivesBadInput)
{
    ControlHost host;
    // No painter: paints and owner-draw requests draw nothing.
    AbstractButton bare;
    bare.Create(L"x", WS_CHILD | WS_VISIBLE, CRect(0, 0, 40, 20), &host, 1);
    bare.RedrawWindow();
    bare.SendMessage(BM_SETSTATE, 1);
    // Zero-sized control.
    VellumButton empty;
    empty.Create(L"x", WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), &host, 2);
    empty.RedrawWindow();
    empty.SendMessage(BM_SETSTATE, 1);
    // Destroyed by its parent while the click is being processed.
    VellumButton doomed;
    doomed.Create(L"x", WS_CHILD | WS_VISIBLE, CRect(0, 30, 60, 50), &host, 3);
    host.onCommand = [&](UINT id, UINT code) { if (id == 3 && code == BN_CLICKED) doomed.DestroyWindow(); };
    MoveMouse(doomed, 5, 5);
    doomed.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    doomed.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(NULL, doomed.GetSafeHwnd());
    vlmtest::PumpMessages();
}

// A button destroyed by its parent while it takes the focus (BN_SETFOCUS)
// leaves every other window alone: no repaint of the whole screen.
TEST(PushButton, DestroyedWhileTakingFocusInvalidatesNothingElse)
{
    ControlHost host;
    VellumButton doomed;
    doomed.Create(L"x", WS_CHILD | WS_VISIBLE | BS_NOTIFY, CRect(0, 30, 60, 50), &host, 3);
    HWND bystander = vlmtest::CreateTestWindow(100, 80, WS_POPUP | WS_VISIBLE);
    ::SetWindowPos(bystander, HWND_TOP, 250, 200, 100, 80, SWP_NOACTIVATE);
    vlmtest::PumpMessages();
    ::UpdateWindow(bystander);
    ASSERT_FALSE(::GetUpdateRect(bystander, NULL, FALSE));
    host.onCommand = [&](UINT id, UINT code) { if (id == 3 && code == BN_SETFOCUS) doomed.DestroyWindow(); };
    doomed.SetFocus();
    EXPECT_EQ(NULL, doomed.GetSafeHwnd());
    EXPECT_FALSE(::GetUpdateRect(bystander, NULL, FALSE));
    ::DestroyWindow(bystander);
    vlmtest::PumpMessages();
}

TEST(PushButton, NoGdiLeakOverManyRepaints)
{
    ButtonFixture<VellumButton> f;
    ButtonFixture<VellumButton2> f2;
    GrabPainted(f.button);
    GrabPainted(f2.button);
    f.button.SetFocus();
    vlmtest::GdiLeakProbe probe;
    for (int i = 0; i < 1000; ++i) {
        f.button.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
        f2.button.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
        f.button.SendMessage(BM_SETSTATE, i & 1);  // owner-draw requests
    }
    EXPECT_LE(probe.Growth(), 2);
}
