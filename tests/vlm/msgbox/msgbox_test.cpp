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

enum Action { ENTER, ESCAPE, CLICK1, CLICK2, CLICK3, CLOSE };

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
    HBITMAP image = NULL;         // the icon control's bitmap
    HINSTANCE resources = NULL;   // current resource module while the box is open
    HINSTANCE savedSlot = NULL;
    LOGFONTW font = {};           // of the dialog (its handle dies with the box)
    Image pixels;                 // the client area
    bool ownerEnabled = true;
    bool active = false;          // the box is the active window
    COLORREF captionPixel = CLR_INVALID;
    HWND owner = NULL;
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
    }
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
}

void Perform(HWND box, Action action)
{
    switch (action) {
    case ENTER:
    case ESCAPE: {
        WPARAM key = action == ENTER ? VK_RETURN : VK_ESCAPE;
        HWND target = ::GetFocus() != NULL ? ::GetFocus() : box;
        ::PostMessageW(target, WM_KEYDOWN, key, 1);
        ::PostMessageW(target, WM_KEYUP, key, 0xC0000001);
        break;
    }
    case CLICK1:
    case CLICK2:
    case CLICK3: {
        HWND button = ::GetDlgItem(box, BUTTON_IDS[action - CLICK1]);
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
    }
}

void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD)
{
    Driver* d = g_driver;
    HWND box = d != nullptr ? FindBox() : NULL;
    if (box == NULL)
        return;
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
