// Controls and dialogs destroyed and deleted from inside the handling of one
// of their own messages: the library must not touch the object afterwards.
// The objects come from the graveyard (Graveyard.h), so a write into a
// deleted object shows as a changed byte, not as silent corruption.
#include <gtest/gtest.h>

#include <Vlm.h>

#include <functional>
#include <string>

#include "ControlHost.h"
#include "Graveyard.h"
#include "destruction_test_ids.h"

using vlmtest::Graveyard;
using vlmtest::Tracked;

namespace {

const UINT kId = 100;
const UINT kScrolled = 0xFFFF;   // the code given for a WM_HSCROLL or WM_VSCROLL from the control

// The control host that also reports scroll and WM_NOTIFY notifications to
// onCommand (with the control's identifier and kScrolled or the NMHDR code).
class NotifyingHost : public ControlHost {
protected:
    // The callback runs before ControlHost gets the message, so the base class may handle a
    // notification whose control has already been destroyed and deleted.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
    {
        // A scroll message carries a window handle in lParam only when a control sent it; for the
        // window's own scroll bars it is 0. The identifier is read from the handle before the
        // callback runs, while the window still exists.
        if ((message == WM_HSCROLL || message == WM_VSCROLL) && lParam != 0 && onCommand)
            onCommand((UINT)::GetDlgCtrlID((HWND)lParam), kScrolled);
        else if (message == WM_NOTIFY && onCommand)
            onCommand((UINT)reinterpret_cast<NMHDR*>(lParam)->idFrom, reinterpret_cast<NMHDR*>(lParam)->code);
        return ControlHost::WindowProc(message, wParam, lParam);
    }
};

/////////////////////////////////////////////////////////////////////////////
// Controls destroyed by their parent's handler of their notification

struct ControlKind {
    const char* name;
    std::function<CWnd*(ControlHost&)> make;   // created in the host as control kId
    UINT notification;                         // the one on which the parent destroys it; 0: the first
};

// The result of Create is not looked at here; the test asserts on m_hWnd instead. The caller owns
// the returned object, and deleting it through CWnd* works because the destructor is virtual.
template <class T>
CWnd* MakeButton(ControlHost& host, DWORD style)
{
    T* button = new Tracked<T>();
    // The control is 100 by 24 pixels, so the client point (20, 10) that the mouse triggers use
    // falls inside it.
    button->Create(L"&Doomed", WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, CRect(10, 10, 110, 34), &host, kId);
    return button;
}

// Separate from MakeButton because Create of these controls takes no caption.
template <class T>
CWnd* MakeRange(ControlHost& host, DWORD style)
{
    T* control = new Tracked<T>();
    control->Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, CRect(10, 10, 110, 34), &host, kId);
    return control;
}

// Each kind is run with each trigger, also with those it may not react to; the test then checks
// only that the control survived.
const ControlKind kControls[] = {
    {"VellumButton", [](ControlHost& h) { return MakeButton<VellumButton>(h, BS_PUSHBUTTON); }, BN_CLICKED},
    {"VellumButton2", [](ControlHost& h) { return MakeButton<VellumButton2>(h, BS_DEFPUSHBUTTON); }, BN_CLICKED},
    {"VellumCheckBox", [](ControlHost& h) { return MakeButton<VellumCheckBox>(h, BS_AUTOCHECKBOX); }, BN_CLICKED},
    {"VellumCheckBox 3-state", [](ControlHost& h) { return MakeButton<VellumCheckBox>(h, BS_AUTO3STATE); },
     BN_CLICKED},
    {"VellumCheckBox manual", [](ControlHost& h) { return MakeButton<VellumCheckBox>(h, BS_CHECKBOX); },
     BN_CLICKED},
    {"VellumRadioButton", [](ControlHost& h) { return MakeButton<VellumRadioButton>(h, BS_AUTORADIOBUTTON); },
     BN_CLICKED},
    {"VellumStatic (SS_NOTIFY)",
     [](ControlHost& h) -> CWnd* {
         VellumStatic* text = new Tracked<VellumStatic>();
         text->Create(L"Doomed", WS_CHILD | WS_VISIBLE | SS_NOTIFY, CRect(10, 10, 110, 34), &h, kId);
         return text;
     },
     STN_CLICKED},
    // With BS_NOTIFY the platform also reports focus, highlighting and double
    // clicks: the control goes on the first notification it sends, whichever.
    {"VellumButton (BS_NOTIFY)",
     [](ControlHost& h) { return MakeButton<VellumButton>(h, BS_PUSHBUTTON | BS_NOTIFY); }, 0},
    {"VellumCheckBox (BS_NOTIFY)",
     [](ControlHost& h) { return MakeButton<VellumCheckBox>(h, BS_AUTOCHECKBOX | BS_NOTIFY); }, 0},
    {"VellumRadioButton (BS_NOTIFY)",
     [](ControlHost& h) { return MakeButton<VellumRadioButton>(h, BS_AUTORADIOBUTTON | BS_NOTIFY); }, 0},
    {"VellumSliderCtrl", [](ControlHost& h) { return MakeRange<VellumSliderCtrl>(h, TBS_HORZ | TBS_AUTOTICKS); }, 0},
    {"VellumSpinButtonCtrl", [](ControlHost& h) { return MakeRange<VellumSpinButtonCtrl>(h, UDS_ARROWKEYS); }, 0},
};

// A trigger gets the window handle, not the object, because the object may be deleted halfway
// through fire.
struct ControlTrigger {
    const char* name;
    std::function<void(HWND)> fire;
};

// Each SendMessageW here may end the control's life, so a later message of the same trigger goes
// out only after IsWindow has confirmed the handle.
const ControlTrigger kControlTriggers[] = {
    {"mouse click",
     [](HWND w) {
         ::SendMessageW(w, WM_MOUSEMOVE, 0, MAKELPARAM(20, 10));
         ::SendMessageW(w, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 10));
         if (::IsWindow(w))
             ::SendMessageW(w, WM_LBUTTONUP, 0, MAKELPARAM(20, 10));
     }},
    {"BM_CLICK", [](HWND w) { ::SendMessageW(w, BM_CLICK, 0, 0); }},
    {"space key",
     [](HWND w) {
         ::SetFocus(w);
         ::SendMessageW(w, WM_KEYDOWN, VK_SPACE, 0x00390001);
         if (::IsWindow(w))
             ::SendMessageW(w, WM_KEYUP, VK_SPACE, 0xC0390001);
     }},
    {"push and release (BM_SETSTATE)",
     [](HWND w) {
         ::SendMessageW(w, BM_SETSTATE, TRUE, 0);
         if (::IsWindow(w))
             ::SendMessageW(w, BM_SETSTATE, FALSE, 0);
     }},
    {"focus taken and lost",
     [](HWND w) {
         ::SetFocus(w);
         // Giving the focus to the parent takes it from the control, which is the second chance
         // for a notification if gaining the focus did not already destroy it.
         if (::IsWindow(w))
             ::SetFocus(::GetParent(w));
     }},
    {"arrow keys",
     [](HWND w) {
         ::SetFocus(w);
         // Six messages in all, with the handle tested before each one, since any of them may be
         // the last that the control receives.
         for (UINT vk : {VK_RIGHT, VK_UP, VK_DOWN}) {
             if (::IsWindow(w))
                 ::SendMessageW(w, WM_KEYDOWN, vk, 1);
             if (::IsWindow(w))
                 ::SendMessageW(w, WM_KEYUP, vk, 0xC0000001);
         }
     }},
    {"double click",
     [](HWND w) {
         ::SendMessageW(w, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 10));
         if (::IsWindow(w))
             ::SendMessageW(w, WM_LBUTTONUP, 0, MAKELPARAM(20, 10));
         // The platform reports a double click as press, release, double-click message, release;
         // the double-click message takes the place of the second press.
         if (::IsWindow(w))
             ::SendMessageW(w, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(20, 10));
         if (::IsWindow(w))
             ::SendMessageW(w, WM_LBUTTONUP, 0, MAKELPARAM(20, 10));
     }},
};

/////////////////////////////////////////////////////////////////////////////
// Dialogs that destroy themselves (and delete themselves in PostNcDestroy)
// inside the handling of one message

int g_dialogsDeleted = 0;

// A dialog that must live on the heap: when doom returns true, WindowProc destroys the window, MFC
// calls PostNcDestroy as the last step of that, and the object deletes itself there. Whatever
// called WindowProc then returns into code whose object is gone, which is the situation under
// test.
template <class Base>
class DoomedDialog : public Base {
public:
    DoomedDialog() : Base(IDD_DOOMED, NULL) {}
    // Returns true for the message on which the dialog destroys itself.
    std::function<bool(UINT, WPARAM)> doom;

protected:
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
    {
        // While doom is empty, messages go straight to the base class. It stays empty during
        // Create, when many messages already pass through here.
        if (doom && doom(message, wParam)) {
            // Cleared first because DestroyWindow sends further messages through this same
            // procedure, and one that matched again would start a second destruction inside the
            // first.
            doom = nullptr;
            this->DestroyWindow();
            // The object no longer exists at this point, so the method returns a constant, reads
            // no member and does not call the base class.
            return 0;
        }
        return Base::WindowProc(message, wParam, lParam);
    }
    virtual void PostNcDestroy()
    {
        // The count is a global because it has to outlive the object it counts.
        ++g_dialogsDeleted;
        // Must stay the last statement, as no member may be used after it.
        delete this;
    }
    // CDialog::OnCancel would call EndDialog, which only hides a modeless dialog. These dialogs
    // are created with Create, so the window has to be destroyed explicitly.
    virtual void OnCancel() { this->DestroyWindow(); }
};

// A point of the dialog's window, in client coordinates, where WM_NCHITTEST answers code; (-9999, -9999) if none.
CPoint ClientPointOf(HWND dlg, int code)
{
    // WM_NCHITTEST takes screen coordinates, so the search runs over the window rectangle in
    // screen terms and converts only the point it found.
    CRect rc;
    ::GetWindowRect(dlg, &rc);
    // Searches the top 60 pixels in steps of 2, each row from right to left, and returns the first
    // hit. With the window's top at 100, the rows are 102, 104 and so on up to 158.
    for (int y = rc.top + 2; y < rc.top + 60; y += 2)
        for (int x = rc.right - 2; x > rc.left; x -= 2)
            if ((int)::SendMessageW(dlg, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == code) {
                CPoint pt(x, y);
                ::ScreenToClient(dlg, &pt);
                // A point in the caption lies above the client area, so its y is normally negative
                // here.
                return pt;
            }
    return CPoint(-9999, -9999);
}

// One row is one way to make a dialog receive doomOn. RunDialogCase runs setUp first, if there is
// one, and then fire, which either sends that message itself or does something that leads to it.
struct DialogTrigger {
    const char* name;
    UINT doomOn;             // the message on which the dialog destroys itself
    // Narrows the match where the message alone is too broad: the WM_TIMER row gives 7, so a timer
    // message with another identifier does not destroy the dialog.
    int wParamIs;            // -1: any wParam
    bool armAfterSetUp;      // the set-up (a caption press) runs before the dialog is doomed
    std::function<void(HWND)> setUp;
    std::function<void(HWND)> fire;
};

// Sends no release, so the fire function that follows can act while the press is still held.
void PressClose(HWND w) { ::SendMessageW(w, WM_NCLBUTTONDOWN, HTCLOSE, 0); }

// Rows that use PressClose or a hover as set-up are armed afterwards; otherwise a matching message
// during the set-up could destroy the dialog before the state under test is reached.
const DialogTrigger kDialogTriggers[] = {
    {"WM_SHOWWINDOW(FALSE)", WM_SHOWWINDOW, FALSE, false, nullptr, [](HWND w) { ::ShowWindow(w, SW_HIDE); }},
    {"WM_SETTEXT", WM_SETTEXT, -1, false, nullptr, [](HWND w) { ::SetWindowTextW(w, L"new title"); }},
    {"WM_SETICON", WM_SETICON, -1, false, nullptr,
     [](HWND w) { ::SendMessageW(w, WM_SETICON, ICON_SMALL, (LPARAM)::LoadIconW(NULL, (LPCWSTR)IDI_WARNING)); }},
    {"WM_INITMENU", WM_INITMENU, -1, false, nullptr,
     [](HWND w) { ::SendMessageW(w, WM_INITMENU, (WPARAM)::GetMenu(w), 0); }},
    {"WM_INITMENUPOPUP", WM_INITMENUPOPUP, -1, false, nullptr,
     [](HWND w) { ::SendMessageW(w, WM_INITMENUPOPUP, (WPARAM)::GetSubMenu(::GetMenu(w), 0), 0); }},
    {"WM_SETCURSOR", WM_SETCURSOR, -1, false, nullptr,
     [](HWND w) { ::SendMessageW(w, WM_SETCURSOR, (WPARAM)w, MAKELPARAM(HTCAPTION, WM_MOUSEMOVE)); }},
    {"WM_NCMOUSEMOVE over the caption", WM_NCMOUSEMOVE, -1, false, nullptr,
     [](HWND w) { ::SendMessageW(w, WM_NCMOUSEMOVE, HTCAPTION, 0); }},
    {"WM_NCMOUSEMOVE over the frame", WM_NCMOUSEMOVE, -1, false, nullptr,
     [](HWND w) { ::SendMessageW(w, WM_NCMOUSEMOVE, HTLEFT, 0); }},
    {"WM_ACTIVATE", WM_ACTIVATE, -1, false, nullptr,
     [](HWND w) { ::SendMessageW(w, WM_ACTIVATE, WA_ACTIVE, 0); }},
    {"WM_NCACTIVATE", WM_NCACTIVATE, -1, false, nullptr,
     [](HWND w) { ::SendMessageW(w, WM_NCACTIVATE, FALSE, 0); }},
    {"WM_CAPTURECHANGED during a caption press", WM_CAPTURECHANGED, -1, true, &PressClose,
     [](HWND) { ::ReleaseCapture(); }},
    {"WM_NCHITTEST while a press is tracked", WM_NCHITTEST, -1, true, &PressClose,
     [](HWND w) { ::SendMessageW(w, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(5, 5)); }},
    {"WM_NCHITTEST at the release of a press", WM_NCHITTEST, -1, true, &PressClose,
     [](HWND w) { ::SendMessageW(w, WM_LBUTTONUP, 0, MAKELPARAM(5, 5)); }},
    {"WM_NCHITTEST of the hover timer", WM_NCHITTEST, -1, true,
     [](HWND w) { ::SendMessageW(w, WM_NCMOUSEMOVE, HTCLOSE, 0); },
     [](HWND w) { ::SendMessageW(w, WM_TIMER, 2219, 0); }},
    {"WM_TIMER of the host's own", WM_TIMER, 7, false, nullptr, [](HWND w) { ::SendMessageW(w, WM_TIMER, 7, 0); }},
    {"WM_NCLBUTTONUP on the close button", WM_NCLBUTTONUP, -1, false, nullptr,
     [](HWND w) { ::SendMessageW(w, WM_NCLBUTTONUP, HTCLOSE, 0); }},
    {"the maximize command of a caption double click", WM_SYSCOMMAND, -1, false, nullptr,
     [](HWND w) {
         ::SendMessageW(w, WM_NCLBUTTONDBLCLK, HTCAPTION, 0);
         vlmtest::PumpMessages();
     }},
    {"WM_NCPAINT", WM_NCPAINT, -1, false, nullptr,
     [](HWND w) { ::RedrawWindow(w, NULL, NULL, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW); }},
    {"the caption redraw request", 0x00AE, -1, false, nullptr, [](HWND w) { ::SendMessageW(w, 0x00AE, 0, 0); }},
    {"WM_SYSCOMMAND", WM_SYSCOMMAND, -1, false, nullptr,
     [](HWND w) { ::SendMessageW(w, WM_SYSCOMMAND, SC_KEYMENU, 0); }},
    {"the close command of a close-button click", WM_SYSCOMMAND, -1, true, &PressClose,
     [](HWND w) {
         // ClientPointOf sends WM_NCHITTEST to a dialog that is already armed. That works in this
         // row because the dialog is doomed on WM_SYSCOMMAND; in a row doomed on WM_NCHITTEST the
         // search itself would destroy it.
         CPoint pt = ClientPointOf(w, HTCLOSE);
         ::SendMessageW(w, WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
         vlmtest::PumpMessages();
     }},
};

// Creates and shows the dialog, arms it, fires the trigger, and then checks that the window is
// gone, that the object was deleted once and that its memory was left alone.
template <class Base>
void RunDialogCase(const DialogTrigger& t, HWND owner)
{
    // Not deleted here: once the window exists, PostNcDestroy deletes the object.
    DoomedDialog<Base>* dlg = new Tracked<DoomedDialog<Base>>();
    ASSERT_TRUE(dlg->Create(IDD_DOOMED, CWnd::FromHandle(owner)));
    // Kept apart from the object because dlg may dangle once the trigger has fired; from then on
    // only the handle is used.
    HWND hWnd = dlg->m_hWnd;
    dlg->ShowWindow(SW_SHOW);
    ::SetForegroundWindow(hWnd);
    // Lets the messages of showing and activating the dialog pass before doom is set, so they
    // cannot set it off.
    vlmtest::PumpMessages();
    int deletedBefore = g_dialogsDeleted;

    bool armed = !t.armAfterSetUp;
    UINT doomOn = t.doomOn;
    int wParamIs = t.wParamIs;
    // The flag armed is captured by reference so that it can be switched on after the set-up. The
    // reference stays valid because a dialog that survives is destroyed before this function
    // returns.
    dlg->doom = [&armed, doomOn, wParamIs](UINT message, WPARAM wParam) {
        return armed && message == doomOn && (wParamIs < 0 || wParam == (WPARAM)wParamIs);
    };
    if (t.setUp)
        t.setUp(hWnd);
    armed = true;
    t.fire(hWnd);
    // Delivers messages that the trigger posted, and gives code that still holds the old pointer
    // the chance to use it before the checks.
    vlmtest::PumpMessages();

    EXPECT_FALSE(::IsWindow(hWnd)) << "the dialog destroyed itself";
    // The difference must be exactly one, so a dialog deleted twice fails just as one never
    // deleted does.
    EXPECT_EQ(deletedBefore + 1, g_dialogsDeleted);
    EXPECT_TRUE(Graveyard::Intact()) << "nothing written into the deleted dialog";
    // Reached with a live window only when the case has failed; removing it keeps it from
    // disturbing the next case.
    if (::IsWindow(hWnd))
        ::DestroyWindow(hWnd);
    ::ReleaseCapture();
    // Comes after the Intact check, so that what this case deleted is judged first and the next
    // case starts afresh.
    Graveyard::Clear();
}

}  // namespace

// Each pair of kind and trigger gets its own host and its own control, so no focus, check state or
// deleted object carries over.
TEST(DestroyedInsideHandler, ControlsDeletedByTheirParentOnTheirNotification)
{
    for (const ControlKind& kind : kControls) {
        for (const ControlTrigger& trigger : kControlTriggers) {
            SCOPED_TRACE(std::string(kind.name) + ", " + trigger.name);
            NotifyingHost host;
            CWnd* control = kind.make(host);
            ASSERT_TRUE(control != NULL && control->m_hWnd != NULL);
            HWND hWnd = control->m_hWnd;
            // The queue runs dry before onCommand is set, so nothing left over from creation can
            // count as the notification.
            vlmtest::PumpMessages();
            // The test's own pointer is captured by reference. Setting it to NULL makes later
            // notifications do nothing and tells the code after fire that the control was deleted.
            host.onCommand = [&](UINT id, UINT code) {
                if (id == kId && (kind.notification == 0 || code == kind.notification) && control != NULL) {
                    // The window goes first, while the object is still complete; the destructor of
                    // CWnd would otherwise destroy it after the derived parts are gone.
                    control->DestroyWindow();
                    delete control;
                    control = NULL;
                }
            };
            trigger.fire(hWnd);
            vlmtest::PumpMessages();
            // Detached before the clean-up below, since a notification sent while a surviving
            // control is being deleted would otherwise delete it a second time.
            host.onCommand = nullptr;
            EXPECT_TRUE(Graveyard::Intact()) << "nothing written into the deleted control";
            if (control != NULL) {
                // This trigger gives this kind no notification: nothing to check beyond the survival.
                EXPECT_TRUE(::IsWindow(hWnd));
                // The window still exists here; the destructor of CWnd destroys it together with
                // the object.
                delete control;
            } else {
                EXPECT_FALSE(::IsWindow(hWnd));
            }
            ::ReleaseCapture();
            Graveyard::Clear();
        }
    }
}

// All cases share one owner window, while each dialog is created anew for each row and each of the
// two base classes.
TEST(DestroyedInsideHandler, DialogsThatDestroyThemselvesInAMessage)
{
    HWND owner = vlmtest::CreateTestWindow(300, 200);
    ASSERT_TRUE(owner != NULL);
    for (const DialogTrigger& t : kDialogTriggers) {
        {
            SCOPED_TRACE(std::string("VellumDialog, ") + t.name);
            // A fatal assertion inside RunDialogCase leaves only that function, so the remaining
            // rows still run.
            RunDialogCase<VellumDialog>(t, owner);
        }
        {
            SCOPED_TRACE(std::string("VellumDialog2, ") + t.name);
            RunDialogCase<VellumDialog2>(t, owner);
        }
    }
    ::DestroyWindow(owner);
}
