// The classes the stress program drives, each beside its platform twin. A
// control added to the library is one more row here.
#include <Vlm.h>

#include "Subjects.h"
#include "stress_ids.h"

namespace stress {

namespace {

// A modal box per cycle: a thread timer waits until the box is up, lets it
// paint, and cancels it.
class MessageBoxSubject : public Subject {
public:
    explicit MessageBoxSubject(bool skinned) : m_skinned(skinned) {}

    // Does the whole cycle in one call: the box is modal, so the call below blocks until Tick has
    // cancelled it. Tick runs on this same thread, dispatched by the box's own message loop.
    HWND Open(CWnd& host)
    {
        // Set before the timer starts, since a timer callback gets no pointer of ours and Tick has
        // to know which window owns the box.
        s_owner = host.m_hWnd;
        // With no window the id passed in is ignored; the returned one is what KillTimer needs.
        // The timer repeats every 10 ms, so a tick that comes before the box is up costs nothing:
        // the next one looks again.
        UINT_PTR timer = ::SetTimer(NULL, 0, 10, &MessageBoxSubject::Tick);
        if (m_skinned)
            VellumMessageBox(L"Stress\nof a box", L"Stress", MB_OKCANCEL | MB_ICONEXCLAMATION, &host);
        else
            ::MessageBoxW(host.m_hWnd, L"Stress\nof a box", L"Stress", MB_OKCANCEL | MB_ICONEXCLAMATION);
        ::KillTimer(NULL, timer);
        // NULL makes Runner::Cycle skip its redraw and mouse messages and go straight to Close.
        return NULL;
    }
    // The box is already gone when Open returns.
    void Close() {}

private:
    // Paints at once, through RDW_UPDATENOW, so that a cycle covers drawing as well as creation.
    // The cancel is posted, not sent, so the box handles it from its own loop after this callback
    // has returned.
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD)
    {
        HWND box = ::GetActiveWindow();
        // GetActiveWindow sees this thread's windows only. No window, the host itself or a window
        // the host does not own means the box is not up yet, and the timer keeps running.
        if (box == NULL || box == s_owner || ::GetWindow(box, GW_OWNER) != s_owner)
            return;
        ::RedrawWindow(box, NULL, NULL, RDW_INVALIDATE | RDW_FRAME | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        ::PostMessageW(box, WM_COMMAND, IDCANCEL, 0);
    }
    static HWND s_owner;
    bool m_skinned;
};

HWND MessageBoxSubject::s_owner = NULL;

// Takes and returns the row by value, so it can wrap an entry inside the table's initializer. Only
// the pointer is kept: growth must outlive the table, as a string literal does.
Row Known(Row row, const char* growth)
{
    row.knownGrowth = growth;
    return row;
}

Row MessageBoxRow()
{
    Row row;
    row.name = "VellumMessageBox";
    row.twin = "MessageBoxW";
    // Row gives this field, buttonStyle and storm no default, so they are set even though a row
    // without a storm never uses the first two.
    row.families = 0;
    row.buttonStyle = 0;
    row.storm = false;
    // The caller owns the new subject; Runner puts it in a unique_ptr.
    row.make = [](bool skinned) -> Subject* { return new MessageBoxSubject(skinned); };
    return row;
}

}  // namespace

// Rows run in this order, so the time limit drops the last ones first. --only matches part of a
// name: "VellumEdit" also picks both VellumEdit2 rows.
const std::vector<Row>& Rows()
{
    // Built once, on the first call. The low four style bits become buttonStyle, so BS_AUTO3STATE
    // gives 6. The Vellum() lambdas run for the skinned object only, after it is bound and has its
    // font, which is why their casts from CWnd hold.
    static const std::vector<Row> rows = {
        ControlRow<VellumButton, CButton>("VellumButton", "Button", L"Button", BS_PUSHBUTTON, STORM_BUTTON),
        ControlRow<VellumButton2, CButton>("VellumButton2", "Button", L"Button", BS_PUSHBUTTON, STORM_BUTTON),
        ControlRow<VellumCheckBox, CButton>("VellumCheckBox", "Button", L"Button", BS_AUTOCHECKBOX, STORM_BUTTON),
        ControlRow<VellumCheckBox, CButton>("VellumCheckBox (3-state)", "Button", L"Button", BS_AUTO3STATE,
                                            STORM_BUTTON),
        ControlRow<VellumRadioButton, CButton>("VellumRadioButton", "Button", L"Button", BS_AUTORADIOBUTTON,
                                               STORM_BUTTON),
        ControlRow<VellumStatic, CStatic>("VellumStatic", "Static", L"Static", SS_LEFT, 0),
        ControlRow<VellumGroupBox, CButton>("VellumGroupBox", "Button", L"Button", BS_GROUPBOX, STORM_BUTTON),
        ControlRow<VellumGroupBox2, CButton>("VellumGroupBox2", "Button", L"Button", BS_GROUPBOX, STORM_BUTTON),
        ControlRow<VellumProgressCtrl, CProgressCtrl>("VellumProgressCtrl", "msctls_progress32", PROGRESS_CLASSW,
                                                      0, STORM_PROGRESS),
        ControlRow<VellumProgressCtrl, CProgressCtrl>("VellumProgressCtrl (smooth, vertical)",
                                                      "msctls_progress32", PROGRESS_CLASSW, PBS_SMOOTH | PBS_VERTICAL,
                                                      STORM_PROGRESS),
        ControlRow<VellumSliderCtrl, CSliderCtrl>("VellumSliderCtrl", "msctls_trackbar32", TRACKBAR_CLASSW,
                                                  TBS_HORZ | TBS_AUTOTICKS | TBS_ENABLESELRANGE, STORM_SLIDER),
        ControlRow<VellumSliderCtrl, CSliderCtrl>("VellumSliderCtrl (vertical)", "msctls_trackbar32",
                                                  TRACKBAR_CLASSW, TBS_VERT | TBS_BOTH, STORM_SLIDER),
        ControlRow<VellumSpinButtonCtrl, CSpinButtonCtrl>("VellumSpinButtonCtrl", "msctls_updown32", UPDOWN_CLASSW,
                                                          UDS_ARROWKEYS | UDS_WRAP, STORM_SPIN),
        ControlRow<VellumResizeBox, CScrollBar>("VellumResizeBox", "ScrollBar", L"ScrollBar",
                                                SBS_SIZEGRIP | SBS_SIZEBOXBOTTOMRIGHTALIGN, 0),
        Known(ControlRow<VellumEdit, CEdit>("VellumEdit", "Edit", L"Edit",
                                            ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL | WS_HSCROLL, STORM_EDIT,
                                            [](CWnd& w) { static_cast<VellumEdit&>(w).Vellum(); }),
              "after storms with font changes and paints, a DC and a region stay after the edit is gone"),
        ControlRow<VellumEdit2, CEdit>("VellumEdit2", "Edit", L"Edit",
                                       ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL | WS_HSCROLL | WS_BORDER,
                                       STORM_EDIT, [](CWnd& w) { static_cast<VellumEdit2&>(w).Vellum(); }),
        ControlRow<VellumEdit2, CEdit>("VellumEdit2 (single line)", "Edit", L"Edit", ES_AUTOHSCROLL | WS_BORDER,
                                       STORM_EDIT, [](CWnd& w) { static_cast<VellumEdit2&>(w).Vellum(); }),
        DialogRow<VellumDialog, CDialog>("VellumDialog", "CDialog", IDD_STRESS_DIALOG),
        DialogRow<VellumDialog2, CDialog>("VellumDialog2", "CDialog", IDD_STRESS_DIALOG),
        MessageBoxRow(),
    };
    return rows;
}

}  // namespace stress
