// Skinned combo box: the rectangles and looks per state on grabbed pixels,
// the three polling timers, the drop-down list hooked while open (only
// skinned bars through wheel and keys) and let go at close-up, typing into
// a drop-down combo's edit, and destruction in every state.
#include <gtest/gtest.h>

#include "ListTestSupport.h"

using namespace lists;
using vlmtest::Image;

namespace {

const COLORREF WHITE = RGB(255, 255, 255);
const COLORREF FRAME = RGB(116, 121, 128);
const COLORREF DISABLED_FRAME = RGB(195, 201, 205);
const COLORREF DISABLED_BAND = RGB(215, 221, 224);
const COLORREF FACE_NORMAL = RGB(0xCE, 0xD4, 0xD9);
const COLORREF FACE_HOT = RGB(0xB7, 0xC1, 0xC6);
// In decimal this is 116, 121, 128, the same colour as FRAME, so on a pressed button the face and
// its outline cannot be told apart by a pixel check.
const COLORREF FACE_DOWN = RGB(0x74, 0x79, 0x80);
// Equal to DISABLED_BAND (215, 221, 224). ExpectLook also compares against it to decide which
// frame colour the button should have.
const COLORREF FACE_DISABLED = RGB(0xD7, 0xDD, 0xE0);

// A template, so that the same probe serves VellumComboBox and AbstractComboBox. The using lines
// make inherited state public for the tests. Members of a class template are compiled only when
// used, so a base without m_scrollBarHook works as long as nobody calls Hook().
template <class Base>
struct ProbeCombo : Base {
    using Base::m_pressed;
    using Base::m_hover;
    using Base::m_buttonHot;
    using Base::m_buttonTimerOn;
    using Base::m_hoverTimerOn;
    using Base::m_dropTimerOn;
    // The list as the combo object sees it: NULL while m_listBox is not attached. Compare it with
    // Fixture::List(), which asks the system and knows nothing of the attachment.
    HWND ListWindow() const { return this->m_listBox.GetSafeHwnd(); }
    AbstractScrollBarPaintHook& Hook() { return this->m_scrollBarHook; }
};
typedef ProbeCombo<VellumComboBox> Combo;

// The host is declared before the combo, so the combo is destroyed first, while its parent window
// still exists.
struct Fixture {
    ControlHost host;
    Combo combo;
    explicit Fixture(DWORD style = CBS_DROPDOWNLIST, int items = 40)
    {
        // For a drop-down combo the height given here includes the list, so the closed control is
        // much lower than 200 pixels. Measure it through Client() instead of relying on this
        // rectangle.
        combo.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | style, CRect(20, 20, 140, 220), &host, 10);
        combo.SetFont(&host.m_font);
        for (int i = 0; i < items; ++i) {
            CString text;
            text.Format(L"Choice %d", i);
            combo.AddString(text);
        }
        // With no items this selects nothing and merely returns an error, which the empty-list
        // cases rely on.
        combo.SetCurSel(0);
        vlmtest::PumpMessages();
    }
    CRect Client()
    {
        CRect rc;
        combo.GetClientRect(&rc);
        return rc;
    }
    // The drawn button: from the text area's right to the control's right,
    // the control's full height.
    CRect Button()
    {
        CRect c = Client();
        int e = ::GetSystemMetrics(SM_CXEDGE), k = ::GetSystemMetrics(SM_CXHTHUMB);
        // For example, a client 120 wide with an edge of 2 and a thumb of 17 gives a button from x
        // = 101 to 120.
        return CRect(c.right - e - k, c.top, c.right, c.bottom);
    }
    CPoint ScreenPoint(int x, int y)
    {
        CPoint p(x, y);
        combo.ClientToScreen(&p);
        return p;
    }
    Image Painted() { return GrabPainted(combo); }
    HWND List()
    {
        // The size must be filled in before the call. The other fields start at zero, so a failed
        // call yields a NULL list handle.
        COMBOBOXINFO info = { sizeof(info) };
        ::GetComboBoxInfo(combo.m_hWnd, &info);
        return info.hwndList;
    }
};

// Samples single pixels instead of comparing whole pictures: the frame on the left and top edges,
// the band one pixel inside it, the face three pixels in from the button's corner to stay off its
// outline, and the button's right edge.
void ExpectLook(const Image& img, const CRect& client, const CRect& button, COLORREF band, COLORREF frame,
                COLORREF face)
{
    int mid = client.Height() / 2;
    EXPECT_EQ(frame, img.At(0, mid)) << "frame";
    EXPECT_EQ(frame, img.At(10, 0)) << "frame";
    EXPECT_EQ(band, img.At(1, 1)) << "band";
    EXPECT_EQ(band, img.At(1, mid)) << "band";
    EXPECT_EQ(face, img.At(button.left + 3, button.top + 3)) << "button face";
    // Only the disabled face changes the button's outline. Normal, hot and pressed faces all
    // expect FRAME.
    EXPECT_EQ(face == FACE_DISABLED ? DISABLED_FRAME : FRAME, img.At(button.right - 1, mid)) << "button frame";
}

// Injects a real button event with no position, so it lands wherever the cursor is. Callers must
// place the cursor first. The event arrives through the input queue, hence the pumping before the
// result is checked.
void RealButton(bool down)
{
    INPUT in = {};
    in.type = INPUT_MOUSE;
    in.mi.dwFlags = down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
    ::SendInput(1, &in, sizeof(in));
    vlmtest::PumpFor(60);
}

}  // namespace

TEST(ComboBox, RectanglesOfTheTextAreaAndTheButton)
{
    Fixture f;
    CRect c = f.Client();
    int e = ::GetSystemMetrics(SM_CXEDGE), k = ::GetSystemMetrics(SM_CXHTHUMB);
    Image img = f.Painted();
    ExpectLook(img, c, f.Button(), WHITE, FRAME, FACE_NORMAL);
    // The button covers the frame on the right and reaches top and bottom.
    EXPECT_EQ(FRAME, img.At(c.right - 1, 0));
    EXPECT_EQ(FRAME, img.At(c.right - 1, c.bottom - 1));
    // This x is the same value as Button().left, so the pixel lies in the button's first column.
    EXPECT_EQ(FRAME, img.At(c.right - e - k, c.Height() / 2)) << "button's left edge";
    // The text area keeps the platform's picture: the selected item's text.
    CRect text(c.left + e, c.top + e, c.right - e - k, c.bottom - e);
    EXPECT_GT(img.Count(text, WHITE) + img.Count(text, BLACK), 0);
    // Fails if the whole text area is plain white, which is what a painter that wiped out the
    // platform's text would leave.
    EXPECT_NE(text.Width() * text.Height(), img.Count(text, WHITE)) << "the selected item's text is there";
    // The arrow glyph in the middle of the button.
    CRect button = f.Button();
    EXPECT_GT(img.Count(button, BLACK), 0);
}

TEST(ComboBox, LooksPerStateAndTheirTimers)
{
    Fixture f;
    CButton other;
    // A second control to hold the focus, because the hover timer is expected only while the combo
    // is unfocused.
    other.Create(L"x", WS_CHILD | WS_VISIBLE, CRect(250, 20, 300, 40), &f.host, 20);
    other.SetFocus();
    CRect c = f.Client(), button = f.Button();

    // Over the text area of an unfocused combo: hover timer, button not hot.
    ::SetCursorPos(f.ScreenPoint(20, c.Height() / 2).x, f.ScreenPoint(20, c.Height() / 2).y);
    vlmtest::PumpFor(50);
    EXPECT_TRUE(f.combo.m_hover);
    EXPECT_TRUE(f.combo.m_hoverTimerOn);
    EXPECT_FALSE(f.combo.m_buttonHot);
    ExpectLook(GrabNow(f.combo), c, button, WHITE, FRAME, FACE_NORMAL);

    // Over the button: hot at once, with its timer.
    CPoint onButton = f.ScreenPoint(c.right - 5, c.Height() / 2);
    ::SetCursorPos(onButton.x, onButton.y);
    vlmtest::PumpFor(50);
    EXPECT_TRUE(f.combo.m_buttonHot);
    EXPECT_TRUE(f.combo.m_buttonTimerOn);
    ExpectLook(GrabNow(f.combo), c, button, WHITE, FRAME, FACE_HOT);

    // Away: the timers find the cursor outside and end both states.
    ::SetCursorPos(600, 500);
    // Both states end by polling, not by a mouse message, so the wait has to be long enough for
    // each timer to tick after the cursor has left.
    vlmtest::PumpFor(350);
    EXPECT_FALSE(f.combo.m_buttonHot);
    EXPECT_FALSE(f.combo.m_buttonTimerOn);
    EXPECT_FALSE(f.combo.m_hover);
    EXPECT_FALSE(f.combo.m_hoverTimerOn);
    ExpectLook(f.Painted(), c, button, WHITE, FRAME, FACE_NORMAL);

    // A focused combo starts no hover timer but still tracks its button.
    f.combo.SetFocus();
    vlmtest::PumpMessages();
    ::SetCursorPos(onButton.x, onButton.y);
    vlmtest::PumpFor(50);
    EXPECT_FALSE(f.combo.m_hoverTimerOn);
    EXPECT_TRUE(f.combo.m_buttonHot);

    // Disabled.
    other.SetFocus();
    ::SetCursorPos(600, 500);
    // Let the button cool down before disabling, so that the disabled picture does not start from
    // a hot state.
    vlmtest::PumpFor(350);
    f.combo.EnableWindow(FALSE);
    f.combo.Invalidate();
    ExpectLook(f.Painted(), c, button, DISABLED_BAND, DISABLED_FRAME, FACE_DISABLED);
}

TEST(ComboBox, OpenListIsHookedScrolledAndLetGo)
{
    // Each round builds a new combo. The second one shows that attaching a list still works after
    // an earlier list was attached and released in the same process.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(testing::Message() << "drop " << round);
        Fixture f;
        CRect c = f.Client();
        CPoint onButton = f.ScreenPoint(c.right - 5, c.Height() / 2);
        ::SetCursorPos(onButton.x, onButton.y);
        vlmtest::PumpFor(40);
        RealButton(true);
        EXPECT_TRUE(f.combo.GetDroppedState());
        // Grabbed between press and release, the only time the pressed face is expected. The list
        // is already open at this point because it drops on the press.
        ExpectLook(GrabNow(f.combo), c, f.Button(), WHITE, FRAME, FACE_DOWN);
        RealButton(false);
        vlmtest::PumpMessages();
        HWND hList = f.List();
        ASSERT_TRUE(hList != NULL);
        EXPECT_EQ(hList, f.combo.ListWindow()) << "list attached on its first colour request";
        EXPECT_TRUE(f.combo.m_dropTimerOn);
        // Only the skinned bar in the open list.
        CWnd* pList = CWnd::FromHandle(hList);
        // Forty items must give the list a vertical bar. Without one, a count of zero foreign
        // pixels would prove nothing.
        EXPECT_FALSE(BarArea::Of(hList).vertical.IsRectEmpty());
        EXPECT_EQ(0, ForeignBarPixels(hList, f.combo.Hook())) << "opened";
        for (int i = 0; i < 3; ++i) {
            // Two notches become a wheel value of -240, which scrolls down. Wheel also moves the
            // cursor over the list.
            Wheel(*pList, 2);
            EXPECT_EQ(0, ForeignBarPixels(hList, f.combo.Hook())) << "after wheel " << i;
        }
        SendKey(VK_DOWN, false);
        SendKey(VK_DOWN, true);
        EXPECT_EQ(0, ForeignBarPixels(hList, f.combo.Hook())) << "after a key";
        // Close by selecting with the keyboard.
        SendKey(VK_RETURN, false);
        // Enter accepts the highlighted item and closes the list. After the pump the combo must
        // have detached the list, stopped the drop timer and dropped its pressed state, and the
        // next opening starts from there.
        SendKey(VK_RETURN, true);
        vlmtest::PumpMessages();
        EXPECT_FALSE(f.combo.GetDroppedState());
        EXPECT_TRUE(f.combo.ListWindow() == NULL) << "let go at close-up";
        EXPECT_FALSE(f.combo.m_dropTimerOn);
        EXPECT_FALSE(f.combo.m_pressed);
        ExpectLook(f.Painted(), c, f.Button(), WHITE, FRAME, FACE_NORMAL);
    }
}

TEST(ComboBox, ThumbDragInTheOpenList)
{
    Fixture f(CBS_DROPDOWNLIST, 100);
    f.combo.ShowDropDown(TRUE);
    vlmtest::PumpMessages();
    HWND hList = f.List();
    ASSERT_EQ(hList, f.combo.ListWindow());
    BarArea area = BarArea::Of(hList);
    ASSERT_FALSE(area.vertical.IsRectEmpty());
    CRect w;
    ::GetWindowRect(hList, &w);
    // The bar area is relative to the list's window, so the window's screen origin is added. An
    // unscrolled thumb starts right below the arrow button; with an arrow 17 high, y is 21 pixels
    // below the bar's top, which is inside the thumb.
    int x = w.left + area.vertical.left + area.vertical.Width() / 2;
    int y = w.top + area.vertical.top + ::GetSystemMetrics(SM_CYVSCROLL) + 4;
    // Starts at a value no pixel count can have, so the check fails if the measuring step never
    // runs.
    int during = -1;
    // The steps are queued and played by Run because a system scroll bar keeps control in its own
    // message loop from press to release. The closures capture by reference, so the locals they
    // use must live until Run returns.
    InputScript script;
    const DWORD MOVE = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    script.Add([&] { SendMouse(MOVE, CPoint(x, y)); });
    script.Add([&] { SendMouse(MOUSEEVENTF_LEFTDOWN); });
    script.Add([&] { SendMouse(MOVE, CPoint(x, y + 30)); });
    script.Add([&] { SendMouse(MOVE, CPoint(x, y + 60)); });
    // Measured while the button is still held, when the thumb is being tracked.
    script.Add([&] { during = ForeignBarPixels(hList, f.combo.Hook()); });
    script.Add([&] { SendMouse(MOUSEEVENTF_LEFTUP); });
    script.Run(120);
    EXPECT_EQ(0, during);
    // Proves that the drag really scrolled; otherwise clean pixels could come from a list that
    // never moved.
    EXPECT_GT(::SendMessageW(hList, LB_GETTOPINDEX, 0, 0), 0);
    EXPECT_EQ(0, ForeignBarPixels(hList, f.combo.Hook()));
    f.combo.ShowDropDown(FALSE);
    vlmtest::PumpMessages();
    EXPECT_TRUE(f.combo.ListWindow() == NULL);
}

TEST(ComboBox, TypingIntoTheEditOfADropDownCombo)
{
    Fixture f(CBS_DROPDOWN | CBS_AUTOHSCROLL, 10);
    // Removes the text of the item the fixture selected, so that only the typed letters are read
    // back.
    f.combo.SetWindowText(L"");
    f.combo.SetFocus();
    vlmtest::PumpMessages();
    // The virtual-key codes of letters equal their capital ASCII codes.
    for (WORD vk : { 'A', 'B', 'C' }) {
        SendKey(vk, false);
        SendKey(vk, true);
    }
    CString text;
    f.combo.GetWindowText(text);
    // Lowered before comparing, so the state of Caps Lock does not matter.
    EXPECT_EQ(CString(L"abc"), text.MakeLower());
    Image img = f.Painted();
    CRect c = f.Client();
    ExpectLook(img, c, f.Button(), WHITE, FRAME, FACE_NORMAL);
    // The edit draws its own text in the text area.
    int e = ::GetSystemMetrics(SM_CXEDGE), k = ::GetSystemMetrics(SM_CXHTHUMB);
    EXPECT_GT(img.Count(CRect(e, e, c.right - e - k, c.bottom - e), BLACK), 0);
    // Opening it: the list is hooked as for a drop-list combo.
    f.combo.ShowDropDown(TRUE);
    vlmtest::PumpMessages();
    EXPECT_EQ(f.List(), f.combo.ListWindow());
    EXPECT_EQ(0, ForeignBarPixels(f.List(), f.combo.Hook()));
    f.combo.ShowDropDown(FALSE);
    vlmtest::PumpMessages();
    EXPECT_TRUE(f.combo.ListWindow() == NULL);
}

TEST(ComboBox, WithoutAHookTheListIsStillAttachedAndLetGo)
{
    ControlHost host;
    ProbeCombo<AbstractComboBox> combo;
    VellumComboBoxPainter painter;
    // The painter is passed by address and, being declared after the combo, is destroyed before
    // it. That is why the test ends with an explicit DestroyWindow while the painter is still
    // alive.
    combo.SetPainter(&painter);
    combo.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST, CRect(20, 20, 140, 220), &host, 10);
    for (int i = 0; i < 30; ++i)
        combo.AddString(L"item");
    combo.ShowDropDown(TRUE);
    vlmtest::PumpMessages();
    COMBOBOXINFO info = { sizeof(info) };
    ::GetComboBoxInfo(combo.m_hWnd, &info);
    EXPECT_EQ(info.hwndList, combo.ListWindow());
    combo.ShowDropDown(FALSE);
    vlmtest::PumpMessages();
    EXPECT_TRUE(combo.ListWindow() == NULL);
    combo.DestroyWindow();
}

TEST(ComboBox, DestroyedInEveryStateLeavesNothingBehind)
{
    struct Case { const char* what; int items; bool open; bool hover; } cases[] = {
        { "list open", 40, true, false },
        { "hover and button timers pending", 40, false, true },
        { "open with no items", 0, true, false },
        { "never shown", 0, false, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vlmtest::GdiLeakProbe probe;
        HWND hList = NULL, hCombo = NULL;
        {
            Fixture f(CBS_DROPDOWNLIST, c.items);
            // Kept in a local because the object's own handle is cleared once the window is gone.
            hCombo = f.combo.m_hWnd;
            if (c.hover) {
                CPoint p = f.ScreenPoint(f.Client().right - 5, 5);
                ::SetCursorPos(p.x, p.y);
                vlmtest::PumpFor(50);
                // Makes sure the case really has a pending timer; otherwise the destruction below
                // would test nothing special.
                ASSERT_TRUE(f.combo.m_buttonTimerOn);
            }
            if (c.open) {
                f.combo.ShowDropDown(TRUE);
                vlmtest::PumpMessages();
                hList = f.List();
            }
            // Destroying the window while the object lives on lets the test read its flags
            // afterwards.
            f.combo.DestroyWindow();
            EXPECT_TRUE(f.combo.ListWindow() == NULL);
            EXPECT_FALSE(f.combo.m_hoverTimerOn || f.combo.m_buttonTimerOn || f.combo.m_dropTimerOn);
        }
        vlmtest::PumpFor(250);  // no timer message to a dead window, no crash
        EXPECT_FALSE(::IsWindow(hCombo));
        if (hList != NULL) {
            EXPECT_FALSE(::IsWindow(hList));
            // The permanent map holds only handles attached to a C++ object, so an entry here
            // would mean that the list was never detached.
            EXPECT_TRUE(CWnd::FromHandlePermanent(hList) == NULL) << "no window object left for the list";
        }
        ::SetCursorPos(600, 500);
    }
    // The object destroyed while its window and open list still exist.
    ControlHost host;
    // On the heap, so that the object can be deleted at a chosen moment with its list open.
    Combo* pCombo = new Combo;
    pCombo->Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST, CRect(20, 20, 140, 220), &host, 11);
    for (int i = 0; i < 30; ++i)
        pCombo->AddString(L"item");
    pCombo->ShowDropDown(TRUE);
    vlmtest::PumpMessages();
    HWND hWnd = pCombo->m_hWnd;
    // If the window were still attached when CWnd's destructor ran, MFC would destroy it there,
    // after the derived parts and their message overrides had already gone.
    delete pCombo;
    vlmtest::PumpFor(150);
    EXPECT_FALSE(::IsWindow(hWnd));
}

TEST(ComboBox, PaintsLeaveNoGdiObjects)
{
    Fixture f;
    f.Painted();
    // Created after a first paint, so objects set up once and kept are not counted as growth.
    vlmtest::GdiLeakProbe probe;
    for (int i = 0; i < 50; ++i) {
        f.combo.Invalidate();
        f.combo.UpdateWindow();
        f.combo.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
        f.combo.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
        // Closes whatever the click opened, so that each of the 50 rounds starts with a closed
        // list.
        f.combo.ShowDropDown(FALSE);
    }
    vlmtest::PumpMessages();
    EXPECT_LE(probe.Growth(), 0);
}
