// The skinned message box, run modally as a host runs it: a thread timer
// inspects the box once it is up (layout, captions, focus, icon, title,
// current resources) and then acts on it with posted keys, clicks and system
// commands; the result of VellumMessageBox is checked against the action.
#include <afxwin.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "VlmTest.h"
#include "core/SkinBitmaps.h"
#include "msgbox/VellumMessageBox.h"
#include "res/msgbox_ids.h"

#include "msgbox_test_ids.h"

using vlmtest::Image;

// Rectangles in failure messages.
void PrintTo(const CRect& r, std::ostream* os)
{
    *os << "{" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "}";
}

namespace {

const COLORREF CLIENT_GREY = RGB(215, 221, 224);
const COLORREF STOP_RED = RGB(239, 88, 90);

enum Action { ENTER, ESCAPE, CLICK1, CLICK2, CLICK3, CLOSE, CLICK_HELP, COPY, TAB };

// What the box showed when it came up.
struct BoxState {
    bool seen = false;
    std::wstring title;
    DWORD style = 0;
    CRect window;                 // screen
    CPoint origin = CPoint(0, 0); // the client area's top-left corner on the screen
    CRect icon, text, button[3];  // client coordinates
    bool visible[3] = {};
    std::wstring caption[3];
    std::wstring message;
    int focus = 0;                // 1 to 3: the button with the focus
    int defaultButton = 0;        // 1 to 3: the one that answers DLGC_DEFPUSHBUTTON
    DWORD defId = 0;              // DM_GETDEFID
    HBITMAP image = NULL;         // the icon control's bitmap
    HINSTANCE resources = NULL;   // current resource module while the box is open
    HINSTANCE savedSlot = NULL;
    LOGFONTW font = {};           // of the dialog (its handle dies with the box)
    Image pixels;                 // the client area
    bool ownerEnabled = true;
    bool active = false;          // the box is the active window
    COLORREF captionPixel = CLR_INVALID;
    HWND owner = NULL;
    DWORD exStyle = 0;
    DWORD textStyle = 0, textExStyle = 0;
    bool foreground = false;
    bool helpVisible = false;
    CRect help;                   // the Help button, client coordinates
    std::wstring helpCaption;
    std::vector<HWND> watched;    // windows whose enabled state is recorded
    std::vector<bool> watchedEnabled;
};

struct Driver {
    std::vector<Action> script;
    size_t next = 0;
    int idleTicks = 0;
    BoxState state;
};
Driver* g_driver = nullptr;

std::wstring TextOf(HWND hwnd)
{
    wchar_t buffer[512] = L"";
    ::GetWindowTextW(hwnd, buffer, 512);
    return buffer;
}

BOOL CALLBACK FindBoxProc(HWND hwnd, LPARAM param)
{
    if (::IsWindowVisible(hwnd) && ::GetDlgItem(hwnd, IDC_VLM_MSGBOX_TEXT) != NULL) {
        *reinterpret_cast<HWND*>(param) = hwnd;
        return FALSE;
    }
    return TRUE;
}

HWND FindBox()
{
    HWND box = NULL;
    ::EnumThreadWindows(::GetCurrentThreadId(), FindBoxProc, reinterpret_cast<LPARAM>(&box));
    return box;
}

CRect ClientRectOf(HWND box, int id)
{
    CRect rc;
    HWND item = ::GetDlgItem(box, id);
    ::GetWindowRect(item, &rc);
    ::MapWindowPoints(NULL, box, reinterpret_cast<POINT*>(&rc), 2);
    return rc;
}

const int BUTTON_IDS[3] = {IDC_VLM_MSGBOX_BUTTON1, IDC_VLM_MSGBOX_BUTTON2, IDC_VLM_MSGBOX_BUTTON3};

void Capture(HWND box, BoxState& s)
{
    s.seen = true;
    s.title = TextOf(box);
    s.style = (DWORD)::GetWindowLongW(box, GWL_STYLE);
    ::GetWindowRect(box, &s.window);
    ::ClientToScreen(box, &s.origin);
    s.icon = ClientRectOf(box, IDC_VLM_MSGBOX_ICON);
    s.text = ClientRectOf(box, IDC_VLM_MSGBOX_TEXT);
    s.message = TextOf(::GetDlgItem(box, IDC_VLM_MSGBOX_TEXT));
    HWND focus = ::GetFocus();
    for (int i = 0; i < 3; ++i) {
        HWND button = ::GetDlgItem(box, BUTTON_IDS[i]);
        s.button[i] = ClientRectOf(box, BUTTON_IDS[i]);
        s.visible[i] = (::GetWindowLongW(button, GWL_STYLE) & WS_VISIBLE) != 0;
        s.caption[i] = TextOf(button);
        if (button == focus)
            s.focus = i + 1;
        if (::SendMessageW(button, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON)
            s.defaultButton = i + 1;
    }
    s.defId = (DWORD)::SendMessageW(box, DM_GETDEFID, 0, 0);
    s.image = (HBITMAP)::SendDlgItemMessageW(box, IDC_VLM_MSGBOX_ICON, STM_GETIMAGE, IMAGE_BITMAP, 0);
    s.resources = AfxGetResourceHandle();
    s.savedSlot = GetSavedResourceHandle();
    ::GetObjectW((HFONT)::SendMessageW(box, WM_GETFONT, 0, 0), sizeof s.font, &s.font);
    ::UpdateWindow(box);
    s.pixels = vlmtest::GrabClient(box);
    s.owner = ::GetWindow(box, GW_OWNER);
    s.active = ::GetActiveWindow() == box;
    Image whole = vlmtest::GrabWindow(box);
    s.captionPixel = whole.At(whole.Width() / 2, ::GetSystemMetrics(SM_CYDLGFRAME) + 3);
    s.ownerEnabled = s.owner == NULL || ::IsWindowEnabled(s.owner);
    s.exStyle = (DWORD)::GetWindowLongW(box, GWL_EXSTYLE);
    HWND text = ::GetDlgItem(box, IDC_VLM_MSGBOX_TEXT);
    s.textStyle = (DWORD)::GetWindowLongW(text, GWL_STYLE);
    s.textExStyle = (DWORD)::GetWindowLongW(text, GWL_EXSTYLE);
    s.foreground = ::GetForegroundWindow() == box;
    if (HWND help = ::GetDlgItem(box, IDHELP)) {
        s.helpVisible = (::GetWindowLongW(help, GWL_STYLE) & WS_VISIBLE) != 0;
        s.help = ClientRectOf(box, IDHELP);
        s.helpCaption = TextOf(help);
        if (help == focus)
            s.focus = 4;
    }
    s.watchedEnabled.clear();
    for (HWND w : s.watched)
        s.watchedEnabled.push_back(::IsWindowEnabled(w) != FALSE);
}

void SetControlKey(bool down)
{
    BYTE keys[256];
    ::GetKeyboardState(keys);
    keys[VK_CONTROL] = down ? 0x80 : 0;
    ::SetKeyboardState(keys);
}

void Perform(HWND box, Action action)
{
    switch (action) {
    case ENTER:
    case ESCAPE:
    case TAB: {
        WPARAM key = action == ENTER ? VK_RETURN : action == TAB ? VK_TAB : VK_ESCAPE;
        HWND target = ::GetFocus() != NULL ? ::GetFocus() : box;
        ::PostMessageW(target, WM_KEYDOWN, key, 1);
        ::PostMessageW(target, WM_KEYUP, key, 0xC0000001);
        break;
    }
    case CLICK1:
    case CLICK2:
    case CLICK3:
    case CLICK_HELP: {
        HWND button = ::GetDlgItem(box, action == CLICK_HELP ? IDHELP : BUTTON_IDS[action - CLICK1]);
        CRect rc;
        ::GetClientRect(button, &rc);
        LPARAM at = MAKELPARAM(rc.Width() / 2, rc.Height() / 2);
        ::PostMessageW(button, WM_LBUTTONDOWN, MK_LBUTTON, at);
        ::PostMessageW(button, WM_LBUTTONUP, 0, at);
        break;
    }
    case CLOSE:
        ::PostMessageW(box, WM_SYSCOMMAND, SC_CLOSE, 0);
        break;
    case COPY: {
        // Ctrl held (the thread's key state, until the next tick), C pressed
        // on the focused button.
        SetControlKey(true);
        HWND target = ::GetFocus() != NULL ? ::GetFocus() : box;
        ::PostMessageW(target, WM_KEYDOWN, 'C', 1);
        ::PostMessageW(target, WM_KEYUP, 'C', 0xC0000001);
        break;
    }
    }
}

void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD)
{
    Driver* d = g_driver;
    HWND box = d != nullptr ? FindBox() : NULL;
    if (box == NULL)
        return;
    SetControlKey(false);
    if (!d->state.seen)
        Capture(box, d->state);
    if (d->next < d->script.size()) {
        Perform(box, d->script[d->next++]);
    } else if (++d->idleTicks > 15) {
        // The script did not end the box: end it with a result no action gives.
        if (CDialog* dialog = dynamic_cast<CDialog*>(CWnd::FromHandlePermanent(box)))
            dialog->EndDialog(-2);
    }
}

// Runs one box: the call shows it, the script acts on it.
int RunBox(const std::function<int()>& call, const std::vector<Action>& script, BoxState* state = nullptr)
{
    Driver driver;
    driver.script = script;
    if (state)
        driver.state.watched = state->watched;
    g_driver = &driver;
    UINT_PTR timer = ::SetTimer(NULL, 0, 40, Tick);
    int result = call();
    ::KillTimer(NULL, timer);
    g_driver = nullptr;
    vlmtest::PumpMessages();
    if (state)
        *state = driver.state;
    return result;
}

int Show(const CString& text, UINT type, const std::vector<Action>& script, BoxState* state = nullptr,
         const CString& caption = L"Test box")
{
    return RunBox([&] { return VellumMessageBox(text, caption, type); }, script, state);
}

// The English captions of strings 1 to 7.
const wchar_t* const ENGLISH[8] = {L"", L"OK", L"Cancel", L"&Abort", L"&Retry", L"&Ignore", L"&Yes", L"&No"};

struct SetCase {
    UINT set;
    int count;
    UINT captions[3];   // string identifiers
    int results[3];     // of the three buttons
    bool closable;      // system menu and close button
};

const SetCase SETS[] = {
    {MB_OK, 1, {1}, {IDOK}, false},
    {MB_OKCANCEL, 2, {1, 2}, {IDOK, IDCANCEL}, true},
    {MB_ABORTRETRYIGNORE, 3, {3, 4, 5}, {IDABORT, IDRETRY, IDIGNORE}, false},
    {MB_YESNOCANCEL, 3, {6, 7, 2}, {IDYES, IDNO, IDCANCEL}, true},
    {MB_YESNO, 2, {6, 7}, {IDYES, IDNO}, false},
    {MB_RETRYCANCEL, 2, {4, 2}, {IDRETRY, IDCANCEL}, true},
};

// A message narrower than any button row: the row starts at x 15.
TEST(MsgBox, EachSetShowsItsButtonsAtTheLeftMarginAndEachButtonGivesItsResult)
{
    for (const SetCase& c : SETS) {
        for (int clicked = 0; clicked < c.count; ++clicked) {
            SCOPED_TRACE(::testing::Message() << "set " << c.set << ", button " << clicked + 1);
            BoxState s;
            int result = Show(L"Hi", c.set | MB_ICONHAND, {Action(CLICK1 + clicked)}, &s);
            ASSERT_TRUE(s.seen) << "the box did not come up";
            EXPECT_EQ(c.results[clicked], result);
            if (clicked > 0)
                continue;

            EXPECT_EQ(c.closable, (s.style & WS_SYSMENU) != 0);
            EXPECT_EQ(1, s.focus) << "the first button has the focus";
            for (int i = 0; i < 3; ++i) {
                SCOPED_TRACE(::testing::Message() << "button " << i + 1);
                EXPECT_EQ(i < c.count, s.visible[i]);
                if (i >= c.count)
                    continue;
                EXPECT_EQ(std::wstring(ENGLISH[c.captions[i]]), s.caption[i]);
                EXPECT_EQ(CRect(15 + 94 * i, s.text.bottom + 14, 103 + 94 * i, s.text.bottom + 35), s.button[i]);
            }
            // The window ends 15 pixels right of and below the last button.
            CRect last = s.button[c.count - 1];
            EXPECT_EQ(s.origin.x + last.right + 15, s.window.right);
            EXPECT_EQ(s.origin.y + last.bottom + 15, s.window.bottom);
        }
    }
}


// Enter acts on the focused button, chosen by the MB_DEFBUTTON bits among the
// visible buttons; Escape and the close button give IDCANCEL only for the sets
// that have a Cancel button, and are ignored by the others (a following Enter
// then ends the box).
TEST(MsgBox, DefaultButtonEnterEscapeAndCloseFollowTheSet)
{
    struct Case {
        UINT type;
        int focus;
        std::vector<Action> script;
        int result;
    };
    const Case cases[] = {
        {MB_OK, 1, {ENTER}, IDOK},
        {MB_OK, 1, {ESCAPE, ENTER}, IDOK},
        {MB_OK, 1, {CLOSE, ENTER}, IDOK},
        {MB_OK | MB_DEFBUTTON2, 1, {ENTER}, IDOK},
        {MB_OKCANCEL, 1, {ESCAPE}, IDCANCEL},
        {MB_OKCANCEL, 1, {CLOSE}, IDCANCEL},
        {MB_OKCANCEL | MB_DEFBUTTON2, 2, {ENTER}, IDCANCEL},
        {MB_OKCANCEL | MB_DEFBUTTON3, 1, {ENTER}, IDOK},
        {MB_ABORTRETRYIGNORE, 1, {ESCAPE, ENTER}, IDABORT},
        {MB_ABORTRETRYIGNORE | MB_DEFBUTTON2, 2, {ENTER}, IDRETRY},
        {MB_ABORTRETRYIGNORE | MB_DEFBUTTON3, 3, {CLOSE, ENTER}, IDIGNORE},
        {MB_YESNOCANCEL, 1, {ENTER}, IDYES},
        {MB_YESNOCANCEL | MB_DEFBUTTON2, 2, {ENTER}, IDNO},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, 3, {ENTER}, IDCANCEL},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, 3, {ESCAPE}, IDCANCEL},
        {MB_YESNOCANCEL, 1, {CLOSE}, IDCANCEL},
        {MB_YESNO, 1, {ESCAPE, ENTER}, IDYES},
        {MB_YESNO | MB_DEFBUTTON2, 2, {CLOSE, ENTER}, IDNO},
        {MB_YESNO | MB_DEFBUTTON3, 1, {ENTER}, IDYES},
        {MB_RETRYCANCEL, 1, {ENTER}, IDRETRY},
        {MB_RETRYCANCEL, 1, {ESCAPE}, IDCANCEL},
        {MB_RETRYCANCEL | MB_DEFBUTTON2, 2, {ENTER}, IDCANCEL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "type 0x" << std::hex << c.type << ", script of "
                                          << c.script.size() << ", first action " << c.script[0]);
        BoxState s;
        EXPECT_EQ(c.result, Show(L"Proceed?", c.type, c.script, &s));
        ASSERT_TRUE(s.seen);
        EXPECT_EQ(c.focus, s.focus);
    }
}

// The focused button is the box's default push button, and the default
// moves with the focus: Tab then Enter acts on the button Tab went to.
TEST(MsgBox, DefaultPushButtonFollowsTheFocus)
{
    struct Case {
        UINT type;
        std::vector<Action> script;
        int result;
    } cases[] = {
        {MB_YESNOCANCEL, {TAB, ENTER}, IDNO},
        {MB_YESNOCANCEL | MB_DEFBUTTON2, {TAB, ENTER}, IDCANCEL},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, {TAB, ENTER}, IDYES},
        {MB_OKCANCEL, {TAB, TAB, ENTER}, IDOK},
        {MB_ABORTRETRYIGNORE | MB_DEFBUTTON3, {TAB, TAB, ENTER}, IDRETRY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "type 0x" << std::hex << c.type);
        BoxState s;
        EXPECT_EQ(c.result, Show(L"Proceed?", c.type, c.script, &s));
        ASSERT_TRUE(s.seen);
        EXPECT_EQ(s.focus, s.defaultButton);
        EXPECT_EQ(DWORD(MAKELONG(BUTTON_IDS[s.focus - 1], DC_HASDEFID)), s.defId);
    }
}

// The values 6 to 15 of the set bits name no set: the box is an MB_OK box
// (one OK button, no close button, Escape ignored) and never hangs.
TEST(MsgBox, TypesBeyondTheKnownSetsBehaveAsOk)
{
    for (UINT set : {6u, 7u, 11u, 15u}) {
        SCOPED_TRACE(::testing::Message() << "set " << set);
        BoxState s;
        EXPECT_EQ(IDOK, Show(L"Odd type", set | MB_DEFBUTTON2, {ESCAPE, CLOSE, ENTER}, &s));
        ASSERT_TRUE(s.seen);
        EXPECT_TRUE(s.visible[0]);
        EXPECT_FALSE(s.visible[1]);
        EXPECT_FALSE(s.visible[2]);
        EXPECT_EQ(L"OK", s.caption[0]);
        EXPECT_EQ(1, s.focus);
        EXPECT_EQ(0u, s.style & WS_SYSMENU);
        EXPECT_EQ(IDOK, Show(L"Odd type", set, {CLICK1}));
    }
}

// Extent of one line in the box's own font, as the platform measures it.
CSize LineExtent(const LOGFONTW& logFont, const wchar_t* line)
{
    HFONT font = ::CreateFontIndirectW(&logFont);
    HDC dc = ::CreateCompatibleDC(NULL);
    HGDIOBJ old = ::SelectObject(dc, font);
    SIZE size = {0, 0};
    ::GetTextExtentPoint32W(dc, line, (int)wcslen(line), &size);
    TEXTMETRICW tm = {};
    ::GetTextMetricsW(dc, &tm);
    ::SelectObject(dc, old);
    ::DeleteDC(dc);
    ::DeleteObject(font);
    return CSize(size.cx, tm.tmHeight);
}

// The message is measured, not wrapped: the text control is exactly as large
// as the text at x 71, y 25, a long line widens the box, and a row narrower
// than the text is centred between x 15 and the text's right edge.
TEST(MsgBox, TextIsMeasuredAndTheButtonRowCentredUnderALongLine)
{
    const wchar_t* longLine = L"A long single line of message text that is much wider than three buttons";
    struct Case {
        UINT type;
        int count;
    };
    for (Case c : {Case{MB_OK, 1}, Case{MB_YESNO, 2}, Case{MB_YESNOCANCEL, 3}}) {
        SCOPED_TRACE(::testing::Message() << "type " << c.type);
        BoxState s;
        Show(longLine, c.type | MB_ICONQUESTION, {CLICK1}, &s);
        ASSERT_TRUE(s.seen);
        EXPECT_EQ(std::wstring(longLine), s.message);
        CSize line = LineExtent(s.font, longLine);
        EXPECT_EQ(CRect(71, 25, 71 + line.cx, 25 + line.cy), s.text);
        int row = c.count * 88 + (c.count - 1) * 6;
        ASSERT_GE(s.text.right - 15, row);
        int left = (s.text.right + 15 - row) / 2;
        for (int i = 0; i < c.count; ++i)
            EXPECT_EQ(CRect(left + 94 * i, s.text.bottom + 14, left + 94 * i + 88, s.text.bottom + 35),
                      s.button[i]) << "button " << i + 1;
        EXPECT_EQ(s.origin.x + s.text.right + 15, s.window.right) << "the box ends 15 pixels right of the text";
    }

    // Only line breaks start new lines; an ampersand is measured as itself.
    BoxState s;
    Show(L"First line\nSecond & longer line", MB_OK, {ENTER}, &s);
    ASSERT_TRUE(s.seen);
    CSize second = LineExtent(s.font, L"Second & longer line");
    EXPECT_EQ(CRect(71, 25, 71 + second.cx, 25 + 2 * second.cy), s.text);
    EXPECT_EQ(s.text.bottom + 14, s.button[0].top);

    // ... and shown as measured: the ink of the line reaches the end of the
    // measured place (an ampersand taken as a mnemonic prefix would be
    // dropped and the ink would end a character short).
    Show(L"Salt & pepper", MB_OK, {ENTER}, &s);
    ASSERT_TRUE(s.seen);
    CRect ink = s.pixels.BoundsNot(CLIENT_GREY, s.text);
    EXPECT_GE(ink.right, s.text.right - 2) << "ink ends at " << ink.right << ", the text at " << s.text.right;
}

// Each icon bit pattern shows its skin bitmap at 15, 15 in 32 x 32; without
// icon bits the place stays empty (client grey) and the text still starts at
// x 71.
TEST(MsgBox, IconsComeFromTheSkinAndAMissingIconKeepsItsPlace)
{
    struct Case {
        UINT bits;
        UINT bitmap;
    };
    const Case cases[] = {
        {MB_ICONHAND, 13409}, {MB_ICONQUESTION, 13437}, {MB_ICONEXCLAMATION, 13410},
        {MB_ICONASTERISK, 13438}, {0, 0}, {0x50, 0}, {0xF0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "icon bits 0x" << std::hex << c.bits);
        BoxState s;
        Show(L"Icon", MB_OK | c.bits, {ENTER}, &s);
        ASSERT_TRUE(s.seen);
        EXPECT_EQ(CRect(15, 15, 47, 47), s.icon);
        EXPECT_EQ(71, s.text.left);
        EXPECT_EQ(25, s.text.top);
        if (c.bitmap != 0) {
            CBitmap* expected = GetSkinBitmap(c.bitmap);
            ASSERT_NE(nullptr, expected);
            EXPECT_EQ((HBITMAP)expected->GetSafeHandle(), s.image);
        } else {
            EXPECT_EQ(NULL, s.image);
            EXPECT_TRUE(s.pixels.IsUniform(s.icon, CLIENT_GREY)) << "an empty icon place shows the client grey";
        }
    }

    // The stop sign is on the screen, not only attached to the control.
    BoxState s;
    Show(L"Stop", MB_OK | MB_ICONHAND, {ENTER}, &s);
    ASSERT_TRUE(s.seen);
    EXPECT_GT(s.pixels.Count(s.icon, STOP_RED), 60);
    EXPECT_EQ(0, s.pixels.Count(CRect(0, 0, 15, 15), STOP_RED));
}

// The caption is the title; without one the title is the executable's name
// without its folder and extension.
TEST(MsgBox, TitleIsTheCaptionOrTheExecutableName)
{
    BoxState s;
    Show(L"Text", MB_OK, {ENTER}, &s, L"Caption & more");
    EXPECT_EQ(L"Caption & more", s.title);

    Show(L"Text", MB_OK, {ENTER}, &s, L"");
    EXPECT_EQ(L"vlm_msgbox_test", s.title);
}

// The library's module is current only while the box loads its resources:
// once the box is up the caller's module is current again and the saved slot
// is clear, and after the call the caller's module is current.
TEST(MsgBox, CallerResourcesAreCurrentWhileTheBoxIsUpAndAfterwards)
{
    HINSTANCE host = ::GetModuleHandleW(NULL);
    ASSERT_EQ(host, AfxGetResourceHandle());
    BoxState s;
    Show(L"Resources", MB_OKCANCEL, {ESCAPE}, &s);
    ASSERT_TRUE(s.seen);
    EXPECT_EQ(host, s.resources);
    EXPECT_EQ(NULL, s.savedSlot);
    EXPECT_EQ(host, AfxGetResourceHandle());
    EXPECT_EQ(NULL, GetSavedResourceHandle());
}

// The identifier forms load the text from the caller's resources: string 1 is
// the host's message, not the library's caption "OK".
TEST(MsgBox, IdentifierFormsLoadTheTextFromTheCaller)
{
    BoxState s;
    EXPECT_EQ(IDOK, RunBox([] { return VellumMessageBox(IDS_HOST_MESSAGE, L"Id", MB_OK); }, {ENTER}, &s));
    EXPECT_EQ(L"Message of the host program", s.message);
    EXPECT_EQ(L"OK", s.caption[0]);

    EXPECT_EQ(IDNO, RunBox([] { return VellumMessageBox(IDS_HOST_ONLY_MESSAGE, L"Id", MB_YESNO, NULL); },
                           {CLICK2}, &s));
    EXPECT_EQ(L"Only the host has this one", s.message);
}

// With a parent the box is centred on it, comes up active with the skin's
// active frame, and the parent is disabled while the box is up; without one
// the box is centred on the desktop's work area.
TEST(MsgBox, BoxIsCentredOnItsParentOrTheScreen)
{
    HWND parent = vlmtest::CreateTestWindow(700, 500);
    ::SetWindowPos(parent, NULL, 40, 60, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    ::SetForegroundWindow(parent);
    vlmtest::PumpFor(100);
    CRect parentRect;
    ::GetWindowRect(parent, &parentRect);

    BoxState s;
    CWnd* parentWnd = CWnd::FromHandle(parent);
    EXPECT_EQ(IDOK, RunBox([&] { return VellumMessageBox(L"Centred", L"Parent", MB_OK, parentWnd); }, {ENTER}, &s));
    ASSERT_TRUE(s.seen);
    EXPECT_NEAR(parentRect.CenterPoint().x, s.window.CenterPoint().x, 1);
    EXPECT_NEAR(parentRect.CenterPoint().y, s.window.CenterPoint().y, 1);
    EXPECT_EQ(parent, s.owner);
    EXPECT_TRUE(s.active);
    EXPECT_EQ(RGB(0, 0, 0), s.captionPixel) << "the caption bar of the active frame";
    EXPECT_FALSE(s.ownerEnabled);
    EXPECT_TRUE(::IsWindowEnabled(parent));
    ::DestroyWindow(parent);

    RECT work;
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    Show(L"Centred on the screen", MB_OK, {ENTER}, &s);
    ASSERT_TRUE(s.seen);
    EXPECT_NEAR(CRect(work).CenterPoint().x, s.window.CenterPoint().x, 1);
    EXPECT_NEAR(CRect(work).CenterPoint().y, s.window.CenterPoint().y, 1);
}

// An empty message and a parent object without a window still give a working
// box: the buttons sit at the left margin, and the box is centred on the
// screen.
TEST(MsgBox, EmptyMessageAndWindowlessParentAreHarmless)
{
    BoxState s;
    EXPECT_EQ(IDCANCEL, Show(L"", MB_OKCANCEL, {ESCAPE}, &s));
    ASSERT_TRUE(s.seen);
    EXPECT_EQ(L"", s.message);
    EXPECT_EQ(71, s.text.left);
    EXPECT_EQ(15, s.button[0].left);
    EXPECT_EQ(109, s.button[1].left);

    CWnd noWindow;
    EXPECT_EQ(IDOK, RunBox([&] { return VellumMessageBox(L"No window", L"", MB_OK, &noWindow); }, {ENTER}, &s));
    ASSERT_TRUE(s.seen);
    RECT work;
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    EXPECT_NEAR(CRect(work).CenterPoint().x, s.window.CenterPoint().x, 1);
}

// Boxes shown one after another leave no GDI objects behind.
TEST(MsgBox, RepeatedBoxesDoNotLeakGdiObjects)
{
    Show(L"Warm-up", MB_YESNOCANCEL | MB_ICONEXCLAMATION, {ENTER});
    vlmtest::GdiLeakProbe probe;
    for (int i = 0; i < 8; ++i)
        Show(L"Again and again\nand again", MB_YESNOCANCEL | MB_ICONEXCLAMATION, {CLICK3});
    EXPECT_LE(probe.Growth(), 4);
}

// The box keeps to the work area of its monitor, as the platform's box does:
// a long message wraps at three quarters of the work area's width (less the
// frame, the text's left edge and the margin), a tall message is shown in
// full while it fits and cut above the buttons when it does not, and a long
// title widens the box up to the work area.
TEST(MsgBox, LongMessagesAndTitlesKeepTheBoxInsideTheWorkArea)
{
    RECT workArea;
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0);
    const CRect work(workArea);
    ASSERT_EQ(CSize(1280, 1024), work.Size()) << "the test display";

    CString words;
    while (words.GetLength() < 400)
        words += L"Lorem ipsum dolor sit amet, consectetur adipiscing elit. ";
    words = words.Left(400);
    CString lines60, lines200;
    for (int i = 1; i <= 200; ++i) {
        CString line;
        line.Format(L"Line %d\n", i);
        if (i <= 60)
            lines60 += line;
        lines200 += line;
    }
    lines60.TrimRight(L"\n");
    lines200.TrimRight(L"\n");

    struct Case {
        const char* name;
        const CString* text;
        int lines;          // lines the text control holds; 0: wrapped, -1: cut at the work area
    };
    const Case cases[] = {
        {"400 characters", &words, 0},
        {"60 lines", &lines60, 60},
        {"200 lines", &lines200, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoxState s;
        EXPECT_EQ(IDOK, Show(*c.text, MB_OK | MB_ICONASTERISK, {ENTER}, &s));
        ASSERT_TRUE(s.seen);
        CRect inside;
        EXPECT_TRUE(inside.IntersectRect(s.window, work) && inside == s.window) << "the box lies in the work area";
        const int line = LineExtent(s.font, L"Line 1").cy;
        const int frameLeft = s.origin.x - s.window.left;
        const int wrap = work.Width() * 3 / 4 - frameLeft - 71 - 15;
        if (c.lines == 0) {
            EXPECT_LE(s.text.Width(), wrap);
            EXPECT_GT(s.text.Width(), wrap * 3 / 4) << "lines are filled before they wrap";
            EXPECT_GE(s.text.Height(), 3 * line);
            // The control breaks the lines where they were measured: the
            // last line has ink.
            CRect lastLine(s.text.left, s.text.bottom - line, s.text.right, s.text.bottom);
            EXPECT_FALSE(CRect(s.pixels.BoundsNot(CLIENT_GREY, lastLine)).IsRectEmpty());
        } else if (c.lines > 0) {
            EXPECT_EQ(c.lines * line, s.text.Height());
        } else {
            EXPECT_EQ(work.Height(), s.window.Height()) << "as tall as the work area";
            EXPECT_LT(s.text.Height(), 200 * line);
        }
        EXPECT_EQ(s.text.bottom + 14, s.button[0].top);
        EXPECT_EQ(s.origin.y + s.button[0].bottom + 15, s.window.bottom) << "the button stays inside the box";
    }

    // Titles: a long one widens the box so that it is not cut (the caption
    // reserves one caption-button width at its right end), a longer one
    // makes it as wide as the work area; the button is centred in the box.
    NONCLIENTMETRICSW ncm = {};
    ncm.cbSize = 500;
    ASSERT_TRUE(::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, 500, &ncm, 0));
    CString longTitle = L"A title that is a good deal longer than the message and its single button";
    CString hugeTitle;
    while (hugeTitle.GetLength() < 400)
        hugeTitle += L"Much too long a title for any screen. ";
    BoxState plain, titled, huge;
    Show(L"Hi", MB_OK, {ENTER}, &plain, L"Short");
    Show(L"Hi", MB_OK, {ENTER}, &titled, longTitle);
    Show(L"Hi", MB_OK, {ENTER}, &huge, hugeTitle);
    ASSERT_TRUE(plain.seen && titled.seen && huge.seen);
    const int titleWidth = LineExtent(ncm.lfCaptionFont, longTitle).cx;
    const int needed = titleWidth + 2 * ::GetSystemMetrics(SM_CXDLGFRAME) + 3 + ncm.iCaptionWidth;
    EXPECT_LT(plain.window.Width(), needed);
    EXPECT_GE(titled.window.Width(), needed);
    EXPECT_LE(titled.window.Width(), needed + 2);
    EXPECT_EQ(work.Width(), huge.window.Width());
    EXPECT_EQ(work.left, huge.window.left);
    for (const BoxState* b : {&titled, &huge}) {
        const int right = b->window.right - b->origin.x - 15;
        EXPECT_EQ((right + 15 - 88) / 2, b->button[0].left) << "the button is centred in the box";
    }
}

// MB_RIGHT right-aligns the message; MB_RTLREADING gives the message and the
// title right-to-left reading order; MB_TOPMOST and MB_SYSTEMMODAL keep the
// box above other windows; MB_SETFOREGROUND makes it the foreground window.
TEST(MsgBox, AlignmentReadingOrderTopmostAndForegroundFlags)
{
    const wchar_t* text = L"Short\nA much longer second line of text";
    BoxState left, right;
    Show(text, MB_OK, {ENTER}, &left);
    Show(text, MB_OK | MB_RIGHT, {ENTER}, &right);
    ASSERT_TRUE(left.seen && right.seen);
    ASSERT_EQ(left.text, right.text);
    const int line = LineExtent(left.font, L"Short").cy;
    CRect firstLine(left.text.left, left.text.top, left.text.right, left.text.top + line);
    CRect inkLeft = left.pixels.BoundsNot(CLIENT_GREY, firstLine);
    CRect inkRight = right.pixels.BoundsNot(CLIENT_GREY, firstLine);
    EXPECT_LT(inkLeft.left, left.text.left + 3);
    EXPECT_GT(inkRight.left, right.text.left + right.text.Width() / 2);
    EXPECT_GE(inkRight.right, right.text.right - 2);

    struct Case {
        UINT flags;
        bool rtl, topmost;
    };
    const Case cases[] = {
        {0, false, false},
        {MB_RTLREADING, true, false},
        {MB_TOPMOST, false, true},
        {MB_SYSTEMMODAL, false, true},
        {MB_SETFOREGROUND, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "flags 0x" << std::hex << c.flags);
        BoxState s;
        EXPECT_EQ(IDOK, Show(L"Flags", MB_OK | c.flags, {ENTER}, &s));
        ASSERT_TRUE(s.seen);
        EXPECT_EQ(c.rtl, (s.textExStyle & WS_EX_RTLREADING) != 0);
        EXPECT_EQ(c.rtl, (s.exStyle & WS_EX_RTLREADING) != 0);
        EXPECT_EQ(c.topmost, (s.exStyle & WS_EX_TOPMOST) != 0);
        if (c.flags == MB_SETFOREGROUND) {
            EXPECT_TRUE(s.foreground);
        }
    }
}

// MB_TASKMODAL without an owner disables the thread's other top-level
// windows while the box is up and enables them again afterwards; a window
// the host had disabled stays disabled. With an owner only the owner is
// disabled, as for every modal box.
TEST(MsgBox, TaskModalDisablesTheThreadsWindowsWhileTheBoxIsUp)
{
    HWND first = vlmtest::CreateTestWindow(200, 100);
    HWND second = vlmtest::CreateTestWindow(200, 100);
    HWND disabled = vlmtest::CreateTestWindow(200, 100);
    ::EnableWindow(disabled, FALSE);
    ::SetForegroundWindow(first);
    vlmtest::PumpFor(50);

    BoxState s;
    s.watched = {first, second, disabled};
    EXPECT_EQ(IDOK, Show(L"Task modal", MB_OK | MB_TASKMODAL, {ENTER}, &s));
    ASSERT_TRUE(s.seen);
    EXPECT_EQ((std::vector<bool>{false, false, false}), s.watchedEnabled);
    EXPECT_TRUE(::IsWindowEnabled(first));
    EXPECT_TRUE(::IsWindowEnabled(second));
    EXPECT_FALSE(::IsWindowEnabled(disabled));
    EXPECT_EQ(first, ::GetActiveWindow()) << "the activation comes back";

    s = BoxState();
    s.watched = {first, second};
    CWnd* owner = CWnd::FromHandle(first);
    EXPECT_EQ(IDOK, RunBox([&] { return VellumMessageBox(L"Owned", L"", MB_OK | MB_TASKMODAL, owner); }, {ENTER}, &s));
    ASSERT_TRUE(s.seen);
    EXPECT_EQ((std::vector<bool>{false, true}), s.watchedEnabled);
    EXPECT_TRUE(::IsWindowEnabled(first));

    for (HWND w : {first, second, disabled})
        ::DestroyWindow(w);
    vlmtest::PumpMessages();
}

// MB_HELP adds a Help button at the end of the row; clicking it (or F1)
// sends WM_HELP to the owner and leaves the box open. MB_DEFBUTTON2 of an OK
// box with Help puts the focus on Help, and Enter there asks for help too.
TEST(MsgBox, HelpButtonSendsWmHelpToTheOwner)
{
    HWND owner = vlmtest::CreateTestWindow(300, 200);
    ::SetForegroundWindow(owner);
    vlmtest::PumpFor(50);
    vlmtest::MessageRecorder recorder;
    recorder.Hook(owner);
    CWnd* ownerWnd = CWnd::FromHandle(owner);

    struct Case {
        UINT type;
        std::vector<Action> script;
        int result, focus, helps, buttons;
    };
    const Case cases[] = {
        {MB_OK | MB_HELP, {CLICK_HELP, CLICK1}, IDOK, 1, 1, 1},
        {MB_YESNOCANCEL | MB_HELP, {CLICK_HELP, CLICK_HELP, CLICK2}, IDNO, 1, 2, 3},
        {MB_OK | MB_HELP | MB_DEFBUTTON2, {ENTER, CLICK1}, IDOK, 4, 1, 1},
        {MB_YESNOCANCEL | MB_HELP | MB_DEFBUTTON4, {ESCAPE}, IDCANCEL, 4, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "type 0x" << std::hex << c.type);
        recorder.Clear();
        BoxState s;
        EXPECT_EQ(c.result, RunBox([&] { return VellumMessageBox(L"Need help?", L"Help", c.type, ownerWnd); },
                                   c.script, &s));
        ASSERT_TRUE(s.seen);
        EXPECT_EQ(c.helps, recorder.CountOf(WM_HELP, owner));
        EXPECT_EQ(c.focus, s.focus);
        EXPECT_TRUE(s.helpVisible);
        EXPECT_EQ(L"Help", s.helpCaption);
        const int x = s.button[0].left + 94 * c.buttons;
        EXPECT_EQ(CRect(x, s.button[0].top, x + 88, s.button[0].bottom), s.help) << "after the last button";
        EXPECT_EQ(s.origin.x + s.help.right + 15, s.window.right);
    }

    // F1 in the box (WM_HELP reaching the box) goes to the owner as well.
    recorder.Clear();
    RunBox([&] {
        ::SetTimer(NULL, 0, 60, [](HWND, UINT, UINT_PTR id, DWORD) {
            ::KillTimer(NULL, id);
            HELPINFO info = {sizeof(info)};
            ::SendMessageW(FindBox(), WM_HELP, 0, (LPARAM)&info);
        });
        return VellumMessageBox(L"F1", L"Help", MB_OK | MB_HELP, ownerWnd);
    }, {ESCAPE, ESCAPE, ENTER});
    EXPECT_EQ(1, recorder.CountOf(WM_HELP, owner));

    // Without MB_HELP there is no Help button and F1 does nothing.
    BoxState s;
    recorder.Clear();
    Show(L"No help", MB_OK, {ENTER}, &s);
    EXPECT_FALSE(s.helpVisible);
    EXPECT_EQ(0, recorder.CountOf(WM_HELP, owner));

    recorder.UnhookAll();
    ::DestroyWindow(owner);
    vlmtest::PumpMessages();
}

// Ctrl+C copies the box as the platform's box does: title, message and the
// shown buttons' captions without their mnemonic marks, between lines of 27
// dashes.
TEST(MsgBox, CtrlCCopiesTheBoxInThePlatformsLayout)
{
    struct Case {
        UINT type;
        const wchar_t* captions;
    };
    const Case cases[] = {
        {MB_OK, L"OK   "},
        {MB_YESNOCANCEL, L"Yes   No   Cancel   "},
        {MB_ABORTRETRYIGNORE | MB_HELP, L"Abort   Retry   Ignore   Help   "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "type 0x" << std::hex << c.type);
        ASSERT_TRUE(::OpenClipboard(NULL));
        ::EmptyClipboard();
        ::CloseClipboard();
        Show(L"Copy me & paste", c.type, {COPY, CLICK1}, nullptr, L"The title");

        ASSERT_TRUE(::OpenClipboard(NULL));
        std::wstring copied;
        if (HANDLE data = ::GetClipboardData(CF_UNICODETEXT)) {
            copied = static_cast<const wchar_t*>(::GlobalLock(data));
            ::GlobalUnlock(data);
        }
        ::CloseClipboard();
        const std::wstring line = L"---------------------------\r\n";
        EXPECT_EQ(line + L"The title\r\n" + line + L"Copy me & paste\r\n" + line + c.captions + L"\r\n" + line, copied);
    }
}

// Run by the locale entries of the test list (LC_ALL and
// VLM_MSGBOX_EXPECT_LANG set): the captions of the box come in the language
// of the thread, as the resource loader picks it.
TEST(MsgBoxInLocale, CaptionsComeInTheLanguageOfTheThread)
{
    const char* expected = std::getenv("VLM_MSGBOX_EXPECT_LANG");
    if (!expected || !*expected)
        GTEST_SKIP() << "needs LC_ALL and VLM_MSGBOX_EXPECT_LANG";
    struct Language {
        LANGID id;
        const wchar_t* captions[8];
    };
    const Language languages[] = {
        {1041, {L"", L"OK", L"キャンセル", L"中止(&A)", L"再試行(&R)", L"無視(&I)", L"はい(&Y)", L"いいえ(&N)"}},
        {1042, {L"", L"확인", L"취소", L"중단(&A)", L"다시 시도(&R)", L"무시(&I)", L"예(&Y)", L"아니오(&N)"}},
    };
    const Language* language = nullptr;
    for (const Language& l : languages)
        if (l.id == std::atoi(expected))
            language = &l;
    ASSERT_NE(nullptr, language) << "no captions listed for " << expected;
    ASSERT_EQ(language->id, ::GetUserDefaultUILanguage());

    for (const SetCase& c : SETS) {
        SCOPED_TRACE(::testing::Message() << "set " << c.set);
        BoxState s;
        EXPECT_EQ(c.results[c.count - 1], Show(L"?", c.set | MB_ICONQUESTION, {Action(CLICK1 + c.count - 1)}, &s));
        ASSERT_TRUE(s.seen);
        for (int i = 0; i < c.count; ++i)
            EXPECT_EQ(std::wstring(language->captions[c.captions[i]]), s.caption[i]) << "button " << i + 1;
        EXPECT_EQ(CRect(15 + 94 * (c.count - 1), s.text.bottom + 14, 103 + 94 * (c.count - 1), s.text.bottom + 35),
                  s.button[c.count - 1]);
    }
}

}  // namespace

namespace {

// Boxes opened one from another by a thread timer, each owned by the one
// before; when the last is up, the first box's owner is destroyed.
struct Nest {
    HWND owner = NULL;
    size_t wanted = 1;                // boxes to open before the owner goes
    size_t depth = 0;                 // boxes opened so far
    std::vector<HWND> boxes;          // boxes seen up, in order
    std::vector<int> results;         // of the boxes opened from the timer
    bool destroyed = false;
};
Nest* g_nest = nullptr;

void CALLBACK NestTick(HWND, UINT, UINT_PTR, DWORD)
{
    Nest* n = g_nest;
    if (n == nullptr || n->destroyed)
        return;
    HWND active = ::GetActiveWindow();
    HWND newestOwner = n->boxes.empty() ? n->owner : n->boxes.back();
    if (active != NULL && active != newestOwner && ::GetWindow(active, GW_OWNER) == newestOwner)
        n->boxes.push_back(active);
    if (n->boxes.size() != n->depth)
        return;                       // the newest box is not up yet
    if (n->depth < n->wanted) {
        ++n->depth;
        int result = VellumMessageBox(L"Nested", L"Nested", MB_OKCANCEL, CWnd::FromHandle(n->boxes.back()));
        n->results.push_back(result);
    } else {
        n->destroyed = true;
        ::DestroyWindow(n->owner);
    }
}

}  // namespace

// A box whose owner is destroyed while it is open ends and returns what the
// platform's message box returns then; so does every box of a nest ten deep,
// and no box is left behind.
TEST(MsgBox, OwnerDestroyedWhileOpenEndsEveryBoxAsThePlatformsDoes)
{
    vlmtest::Watchdog watchdog(60000);
    for (bool skinned : {false, true}) {
        for (size_t deep : {size_t(1), size_t(10)}) {
            SCOPED_TRACE(std::string(skinned ? "skinned" : "platform") + ", " + std::to_string(deep) + " deep");
            if (!skinned && deep > 1)
                continue;
            Nest nest;
            nest.owner = vlmtest::CreateTestWindow(200, 100);
            nest.wanted = deep;
            nest.depth = 1;
            g_nest = &nest;
            UINT_PTR timer = ::SetTimer(NULL, 0, 40, &NestTick);
            int result = skinned ? VellumMessageBox(L"Outer", L"Outer", MB_OKCANCEL, CWnd::FromHandle(nest.owner))
                                 : ::MessageBoxW(nest.owner, L"Outer", L"Outer", MB_OKCANCEL);
            ::KillTimer(NULL, timer);
            g_nest = nullptr;
            vlmtest::PumpMessages();
            static int platform = -1;
            if (!skinned) {
                platform = result;
                EXPECT_TRUE(nest.destroyed);
                continue;
            }
            EXPECT_EQ(platform, result);
            EXPECT_TRUE(nest.destroyed);
            EXPECT_EQ(deep - 1, nest.results.size());
            for (int r : nest.results)
                EXPECT_EQ(platform, r);
            EXPECT_EQ(deep, nest.boxes.size());
            for (HWND box : nest.boxes)
                EXPECT_FALSE(::IsWindow(box));
        }
    }
}
