// Keyboard cues: the focus outline and the mnemonic underlines of every
// skinned control follow its UI state (WM_UPDATEUISTATE), and in a host
// dialog a mouse click shows no outline until the keyboard is used.
#include <gtest/gtest.h>

#include <Vlm.h>

#include <functional>
#include <memory>

#include "ControlHost.h"

using vlmtest::Image;

namespace {

const COLORREF FOCUS = RGB(217, 183, 130);

struct Kind {
    const char* name;
    bool focusable;
    std::function<CWnd*(ControlHost&, const wchar_t*, CRect)> make;
};

template <class T>
CWnd* MakeButton(ControlHost& host, const wchar_t* text, CRect rc, DWORD style)
{
    T* b = new T;
    b->Create(text, WS_CHILD | WS_VISIBLE | style, rc, &host, 1);
    b->SetFont(&host.m_font);
    return b;
}

// The UI state a window reports (WM_QUERYUISTATE), set by the test: this
// Wine keeps no UI state of its own (WM_UPDATEUISTATE changes nothing that
// WM_QUERYUISTATE reports), so the state is answered in front of the
// window's procedure, and WM_UPDATEUISTATE announces the change as the
// platform would.
class UiState
{
public:
    explicit UiState(CWnd& wnd) : m_hWnd(wnd.m_hWnd), m_state(0)
    {
        ::SetPropW(m_hWnd, L"UiStateTest", this);
        m_old = (WNDPROC)::SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, (LONG_PTR)Proc);
    }
    ~UiState()
    {
        if (::IsWindow(m_hWnd)) {
            ::SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, (LONG_PTR)m_old);
            ::RemovePropW(m_hWnd, L"UiStateTest");
        }
    }
    void Set(WORD action)
    {
        const UINT flags = UISF_HIDEFOCUS | UISF_HIDEACCEL;
        m_state = action == UIS_SET ? flags : 0;
        ::SendMessageW(m_hWnd, WM_UPDATEUISTATE, MAKEWPARAM(action, flags), 0);
    }

private:
    static LRESULT CALLBACK Proc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        UiState* self = (UiState*)::GetPropW(hWnd, L"UiStateTest");
        if (message == WM_QUERYUISTATE)
            return self->m_state;
        return ::CallWindowProcW(self->m_old, hWnd, message, wParam, lParam);
    }
    HWND m_hWnd;
    WNDPROC m_old;
    UINT m_state;
};

}  // namespace

// With the cues hidden a focused "&Name" control looks like an unfocused
// "Name" twin; shown again, it has its outline (focusable kinds) and differs.
TEST(KeyboardCues, OutlineAndUnderlinesFollowTheUiState)
{
    const Kind kinds[] = {
        {"VellumButton", true, [](ControlHost& h, const wchar_t* t, CRect r) { return MakeButton<VellumButton>(h, t, r, BS_PUSHBUTTON); }},
        {"VellumButton2", true, [](ControlHost& h, const wchar_t* t, CRect r) { return MakeButton<VellumButton2>(h, t, r, BS_PUSHBUTTON); }},
        {"VellumCheckBox", true, [](ControlHost& h, const wchar_t* t, CRect r) { return MakeButton<VellumCheckBox>(h, t, r, BS_AUTOCHECKBOX); }},
        {"VellumRadioButton", true, [](ControlHost& h, const wchar_t* t, CRect r) { return MakeButton<VellumRadioButton>(h, t, r, BS_AUTORADIOBUTTON); }},
        {"VellumGroupBox", false, [](ControlHost& h, const wchar_t* t, CRect r) { return MakeButton<VellumGroupBox>(h, t, r, BS_GROUPBOX); }},
        {"VellumStatic", false, [](ControlHost& h, const wchar_t* t, CRect r) {
             VellumStatic* s = new VellumStatic;
             s->Create(t, WS_CHILD | WS_VISIBLE | SS_LEFT, r, &h, 1);
             return (CWnd*)s;
         }},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        ControlHost host;
        std::unique_ptr<CWnd> control(k.make(host, L"&Name", CRect(10, 10, 130, 40)));
        std::unique_ptr<CWnd> twin(k.make(host, L"Name", CRect(10, 60, 130, 90)));
        UiState ui(*control);
        if (k.focusable)
            control->SetFocus();
        Image shown = GrabPainted(*control);
        EXPECT_FALSE(SamePixels(shown, GrabPainted(*twin)));
        if (k.focusable)
            EXPECT_GT(shown.Count(CRect(0, 0, shown.Width(), shown.Height()), FOCUS), 0);

        ui.Set(UIS_SET);
        EXPECT_TRUE(SamePixels(GrabPainted(*twin), GrabPainted(*control))) << "hidden";
        ui.Set(UIS_CLEAR);
        EXPECT_TRUE(SamePixels(shown, GrabPainted(*control))) << "shown again";
    }
}
