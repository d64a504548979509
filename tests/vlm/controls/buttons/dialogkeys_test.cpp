// A host dialog made of skinned buttons against the same dialog made of the
// platform's: keyboard navigation through IsDialogMessage, Enter and the
// default push button, DM_SETDEFID, clicks and double clicks by real input,
// checked by the notifications the dialog receives.
#include <gtest/gtest.h>

#include <Vlm.h>

#include <string>
#include <utility>
#include <vector>

#include "ControlHost.h"

using vlmtest::Image;

namespace {

// These numbers must agree with the dialog template that Create loads, since the controls are
// found and subclassed by id.
const UINT IDD_HOST = 100;
const UINT ID_EDIT = 20, ID_NO = 21, ID_CHECK = 22, ID_RADIO = 23;
// The order matters: entry i is bound to m_push[i] or m_push2[i].
const UINT PUSH_IDS[3] = {IDOK, IDCANCEL, ID_NO};

// PLATFORM leaves the controls as the template made them and serves as the reference for the two
// skinned kinds.
enum Kind { PLATFORM, SKINNED, SKINNED2 };

typedef std::vector<std::pair<UINT, UINT> > Commands;  // (id, code)

// A modeless dialog that lives as long as its object. The constructor shows it and takes the
// foreground, so that real input reaches it; the test then drives it through Pump and reads
// commands.
class HostDialog : public CDialog
{
public:
    explicit HostDialog(Kind kind) : CDialog(IDD_HOST), m_kind(kind)
    {
        // OnInitDialog runs inside this call, so m_kind and the button members must already be
        // constructed; the initializer list and member order see to that.
        Create(IDD_HOST, NULL);
        ::SetForegroundWindow(m_hWnd);
        ::SetActiveWindow(m_hWnd);
        Pump();
    }
    // The window goes while the button members still exist, so the subclassed controls are
    // detached before their objects are destroyed.
    ~HostDialog()
    {
        if (m_hWnd)
            DestroyWindow();
    }

    // Delivers queued input as a modal loop would: through IsDialogMessage.
    void Pump(int rounds = 4)
    {
        // Input from SendInput may arrive a little late, so the queue is drained in several rounds
        // with a short sleep after each; four rounds wait at least about 20 ms.
        for (int i = 0; i < rounds; ++i) {
            MSG msg;
            while (::PeekMessageW(&msg, NULL, 0, 0, PM_REMOVE)) {
                // A true result means the message has already been processed, so dispatching it
                // again would deliver it twice.
                if (!::IsDialogMessageW(m_hWnd, &msg)) {
                    ::TranslateMessage(&msg);
                    ::DispatchMessageW(&msg);
                }
            }
            ::Sleep(5);
        }
    }

    // The push button (by id) that answers the default push-button code.
    UINT DefaultButton()
    {
        // Zero means no button answers, and UINT(-1) means more than one does. If OK (1) and No
        // (21) both answered, found would go from 0 to 1 to UINT(-1), which matches no real id.
        UINT found = 0;
        for (UINT id : PUSH_IDS)
            if (SendDlgItemMessage(id, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON)
                found = found == 0 ? id : UINT(-1);
        return found;
    }

    Commands commands;

protected:
    virtual BOOL OnInitDialog()
    {
        CDialog::OnInitDialog();
        if (m_kind == SKINNED) {
            for (int i = 0; i < 3; ++i)
                m_push[i].SubclassDlgItem(PUSH_IDS[i], this);
        } else if (m_kind == SKINNED2) {
            for (int i = 0; i < 3; ++i)
                m_push2[i].SubclassDlgItem(PUSH_IDS[i], this);
        }
        if (m_kind != PLATFORM) {
            m_check.SubclassDlgItem(ID_CHECK, this);
            m_radio.SubclassDlgItem(ID_RADIO, this);
        }
        // TRUE leaves the initial focus to the dialog manager; the scripts count their Tab strokes
        // from there.
        return TRUE;
    }
    // Records the clicks and keeps the dialog open.
    virtual BOOL OnCommand(WPARAM wParam, LPARAM)
    {
        // The base class is not called, so OK and Cancel do not end the dialog. Other codes, such
        // as focus changes, are dropped.
        UINT code = HIWORD(wParam);
        if (code == BN_CLICKED || code == BN_DOUBLECLICKED)
            commands.push_back(std::make_pair(UINT(LOWORD(wParam)), code));
        return TRUE;
    }

private:
    Kind m_kind;
    VellumButton m_push[3];
    VellumButton2 m_push2[3];
    VellumCheckBox m_check;
    VellumRadioButton m_radio;
};

void Key(HostDialog& dlg, WORD vk, bool up)
{
    INPUT in = {};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    in.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    ::SendInput(1, &in, sizeof(in));
    dlg.Pump();
}

// Both halves are needed: a button pressed with space sends its click on the release.
void Stroke(HostDialog& dlg, WORD vk)
{
    Key(dlg, vk, false);
    Key(dlg, vk, true);
}

void PointAt(HostDialog& dlg, UINT id)
{
    CRect rc;
    dlg.GetDlgItem(id)->GetWindowRect(&rc);
    ::SetCursorPos(rc.CenterPoint().x, rc.CenterPoint().y);
    dlg.Pump();
}

// The event carries no position and lands wherever the cursor is, so PointAt has to come first.
void MouseButton(HostDialog& dlg, bool down)
{
    INPUT in = {};
    in.type = INPUT_MOUSE;
    in.mi.dwFlags = down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
    ::SendInput(1, &in, sizeof(in));
    dlg.Pump();
}

enum Op { OP_TAB, OP_ENTER, OP_SPACE, OP_CLICK, OP_DOUBLE_CLICK, OP_SET_DEF_ID, OP_FOCUS };
struct Step {
    Op op;
    // Used by the click, default-id and focus steps; the key steps ignore it and pass 0.
    UINT id;
};

void RunSteps(HostDialog& dlg, const std::vector<Step>& steps)
{
    for (const Step& s : steps) {
        switch (s.op) {
        case OP_TAB: Stroke(dlg, VK_TAB); break;
        case OP_ENTER: Stroke(dlg, VK_RETURN); break;
        case OP_SPACE: Stroke(dlg, VK_SPACE); break;
        case OP_CLICK:
            PointAt(dlg, s.id);
            MouseButton(dlg, true);
            MouseButton(dlg, false);
            ::Sleep(::GetDoubleClickTime() + 50);   // the next click is a click of its own
            break;
        case OP_DOUBLE_CLICK:
            PointAt(dlg, s.id);
            // No pause between the two presses, so the platform can join them into a double click.
            for (int i = 0; i < 2; ++i) {
                MouseButton(dlg, true);
                MouseButton(dlg, false);
            }
            ::Sleep(::GetDoubleClickTime() + 50);
            break;
        case OP_SET_DEF_ID: dlg.SetDefID(s.id); dlg.Pump(); break;
        case OP_FOCUS: dlg.GetDlgItem(s.id)->SetFocus(); dlg.Pump(); break;
        }
    }
    ::SetCursorPos(0, 0);
    dlg.Pump();
}

// Turns the list into text so that a failed comparison is readable: a click on Cancel gives "2
// click; ".
std::string Describe(const Commands& c)
{
    std::string s;
    for (const auto& p : c)
        s += std::to_string(p.first) + (p.second == BN_CLICKED ? " click; " : " double; ");
    return s;
}

}  // namespace

// Every script gives the same notifications, the same default push button and
// the same DM_GETDEFID with skinned buttons of both kinds as with the
// platform's; the expected clicks are written out too.
TEST(HostDialogKeys, EnterDefaultButtonAndClicksAsWithPlatformButtons)
{
    const Commands OK = {{IDOK, BN_CLICKED}};
    const Commands CANCEL = {{IDCANCEL, BN_CLICKED}};
    const Commands NO = {{ID_NO, BN_CLICKED}};
    struct Case {
        const char* name;
        // Steps start with the focus in the edit box. Three tabs pass OK and Cancel to reach No, a
        // fourth reaches the check box, and six come round to the edit box again.
        std::vector<Step> steps;
        Commands expected;
    } cases[] = {
        {"Enter in the edit box", {{OP_ENTER, 0}}, OK},
        {"Tab to OK, Enter", {{OP_TAB, 0}, {OP_ENTER, 0}}, OK},
        {"Tab to Cancel, Enter", {{OP_TAB, 0}, {OP_TAB, 0}, {OP_ENTER, 0}}, CANCEL},
        {"Tab to No, Enter", {{OP_TAB, 0}, {OP_TAB, 0}, {OP_TAB, 0}, {OP_ENTER, 0}}, NO},
        {"Tab to the check box, Enter",
         {{OP_TAB, 0}, {OP_TAB, 0}, {OP_TAB, 0}, {OP_TAB, 0}, {OP_ENTER, 0}}, OK},
        {"Tab past No to the edit box, Enter",
         {{OP_TAB, 0}, {OP_TAB, 0}, {OP_TAB, 0}, {OP_TAB, 0}, {OP_TAB, 0}, {OP_TAB, 0}, {OP_ENTER, 0}}, OK},
        {"space on Cancel", {{OP_TAB, 0}, {OP_TAB, 0}, {OP_SPACE, 0}}, CANCEL},
        {"No made default, Enter in the edit box", {{OP_SET_DEF_ID, ID_NO}, {OP_ENTER, 0}}, NO},
        {"No made default, Tab to Cancel, Enter",
         {{OP_SET_DEF_ID, ID_NO}, {OP_TAB, 0}, {OP_TAB, 0}, {OP_ENTER, 0}}, CANCEL},
        {"focus set on Cancel, Enter", {{OP_FOCUS, IDCANCEL}, {OP_ENTER, 0}}, Commands()},
        {"click No", {{OP_CLICK, ID_NO}}, NO},
        {"click No, Enter", {{OP_CLICK, ID_NO}, {OP_ENTER, 0}}, Commands()},
        {"double click on Cancel", {{OP_DOUBLE_CLICK, IDCANCEL}}, {{IDCANCEL, BN_CLICKED}, {IDCANCEL, BN_CLICKED}}},
        {"double click on the check box", {{OP_DOUBLE_CLICK, ID_CHECK}}, {{ID_CHECK, BN_CLICKED}, {ID_CHECK, BN_CLICKED}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The results are copied out because the platform dialog is destroyed at the end of the
        // inner block, before a skinned one needs the foreground and the focus.
        Commands platformCommands;
        UINT platformDefault = 0;
        DWORD platformDefId = 0;
        {
            HostDialog dlg(PLATFORM);
            RunSteps(dlg, c.steps);
            platformCommands = dlg.commands;
            platformDefault = dlg.DefaultButton();
            platformDefId = dlg.GetDefID();
        }
        // Scripts whose result is the platform's own choice list no clicks.
        if (!c.expected.empty())
            EXPECT_EQ(Describe(c.expected), Describe(platformCommands)) << "the platform itself";
        for (Kind kind : {SKINNED, SKINNED2}) {
            SCOPED_TRACE(kind == SKINNED ? "VellumButton" : "VellumButton2");
            HostDialog dlg(kind);
            RunSteps(dlg, c.steps);
            EXPECT_EQ(Describe(platformCommands), Describe(dlg.commands));
            EXPECT_EQ(platformDefault, dlg.DefaultButton());
            // The whole value is compared, so the flag in the high word has to match as well as
            // the id in the low word.
            EXPECT_EQ(platformDefId, dlg.GetDefID());
            // Moving the default mark makes the dialog manager change button styles; the type bits
            // must still read as owner-drawn after the script.
            for (UINT id : PUSH_IDS)
                EXPECT_EQ(UINT(BS_OWNERDRAW), UINT(dlg.GetDlgItem(id)->GetStyle() & BS_TYPEMASK)) << id;
        }
    }
}
