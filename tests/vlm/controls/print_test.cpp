// Printing: WM_PRINTCLIENT, and WM_PRINT with PRF_CLIENT (what AnimateWindow,
// PrintWindow and drag images use), give every skinned control the picture
// it shows on the screen, in each state that has a look of its own.
#include <gtest/gtest.h>

#include <Vlm.h>

#include <functional>
#include <memory>

#include "ControlHost.h"

using vlmtest::Image;

namespace {

// Compares what a control shows on the screen with what it draws into a DC handed to it by a print
// message. A table of factories creates each control in a fresh host, and a second table puts it
// into a state. The test then takes the screen picture and one print per message, and all three
// must have the same pixels.
struct Kind {
    const char* name;
    std::function<CWnd*(ControlHost&)> make;
};

// Returns a control allocated with new that the caller must delete. The font is the host's, set
// after creation.
template <class T>
CWnd* MakeButton(ControlHost& host, const wchar_t* text, DWORD style)
{
    T* b = new T;
    b->Create(text, WS_CHILD | WS_VISIBLE | style, CRect(10, 10, 130, 40), &host, 1);
    b->SetFont(&host.m_font);
    return b;
}

// Same ownership as MakeButton, but no font is set, so screen and print both use the control's
// default.
template <class T>
CWnd* MakeStatic(ControlHost& host, DWORD style)
{
    T* s = new T;
    s->Create(L"Static &text", WS_CHILD | WS_VISIBLE | style, CRect(10, 10, 130, 40), &host, 1);
    return s;
}

// The canvas has exactly the client size, so pixels can be compared one to one. PRF_CLIENT goes
// with both messages and limits WM_PRINT to the client area.
Image Printed(CWnd& wnd, UINT message)
{
    CRect rc;
    wnd.GetClientRect(&rc);
    vlmtest::Canvas canvas(rc.Width(), rc.Height());   // white, as the host
    wnd.SendMessage(message, (WPARAM)canvas.dc().m_hDC, PRF_CLIENT);
    return canvas.Grab();
}

}  // namespace

TEST(Printing, EveryControlPrintsWhatItShows)
{
    const Kind kinds[] = {
        {"VellumButton", [](ControlHost& h) { return MakeButton<VellumButton>(h, L"&Push", BS_PUSHBUTTON); }},
        {"VellumButton2", [](ControlHost& h) { return MakeButton<VellumButton2>(h, L"&Push", BS_PUSHBUTTON); }},
        {"VellumCheckBox", [](ControlHost& h) { return MakeButton<VellumCheckBox>(h, L"&Check", BS_AUTOCHECKBOX); }},
        {"VellumRadioButton", [](ControlHost& h) { return MakeButton<VellumRadioButton>(h, L"&Radio", BS_AUTORADIOBUTTON); }},
        {"VellumGroupBox", [](ControlHost& h) { return MakeButton<VellumGroupBox>(h, L"&Group", BS_GROUPBOX); }},
        {"VellumGroupBox2", [](ControlHost& h) { return MakeButton<VellumGroupBox2>(h, L"&Group", BS_GROUPBOX); }},
        {"VellumStatic", [](ControlHost& h) { return MakeStatic<VellumStatic>(h, SS_LEFT); }},
    };
    // Every state is applied to every kind. Where it means nothing, as a check mark on a push
    // button, the pair repeats the normal look.
    struct State {
        const char* name;
        std::function<void(CWnd&)> set;
    } states[] = {
        {"normal", [](CWnd&) {}},
        {"checked", [](CWnd& w) { w.SendMessage(BM_SETCHECK, BST_CHECKED); }},
        {"focused", [](CWnd& w) { w.SetFocus(); }},
        {"disabled", [](CWnd& w) { w.EnableWindow(FALSE); }},
    };
    for (const Kind& k : kinds) {
        for (const State& st : states) {
            SCOPED_TRACE(::testing::Message() << k.name << ", " << st.name);
            // A new host and control for each pair keep one state from leaking into the next. The
            // control is declared after the host and so is deleted before it.
            ControlHost host;
            std::unique_ptr<CWnd> control(k.make(host));
            st.set(*control);
            // The state is set before this grab and not touched again, so the screen and both
            // prints show the same state.
            Image shown = GrabPainted(*control);
            Image client = Printed(*control, WM_PRINTCLIENT);
            Image print = Printed(*control, WM_PRINT);
            EXPECT_TRUE(SamePixels(shown, client)) << "WM_PRINTCLIENT";
            EXPECT_TRUE(SamePixels(shown, print)) << "WM_PRINT";
        }
    }
}
