/*
 * Draws a combo box in two layers and tracks its hover, pressed and drop-down state. The
 * platform's picture comes first, then the painter's band, edge and button go over everything
 * outside the text area, either in the paint cycle or straight to the screen when a state changes.
 * Mouse, focus and timer handlers change the flags and lead back to the same drawing code. While
 * the list is open, m_listBox holds its window for the scroll bar hook, and releaseList undoes
 * both. Painter and hook are borrowed pointers that a derived class has to set.
 */
#include "controls/lists/AbstractComboBox.h"

#include "controls/lists/AbstractComboBoxPainter.h"
#include "core/DrawHelpers.h"
#include "core/HiddenDefault.h"
#include "core/PaintCycle.h"
#include "scrollbars/AbstractScrollBarPaintHook.h"

IMPLEMENT_DYNAMIC(AbstractComboBox, CComboBox)

BEGIN_MESSAGE_MAP(AbstractComboBox, CComboBox)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_CAPTURECHANGED()
    ON_CONTROL_REFLECT_EX(CBN_CLOSEUP, OnCloseup)
    ON_CONTROL_REFLECT_EX(CBN_DROPDOWN, OnDropdownReflect)
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_MOUSEMOVE()
    ON_WM_TIMER()
    ON_MESSAGE(WM_CTLCOLORLISTBOX, OnComboLBox)
    ON_WM_DESTROY()
    ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
END_MESSAGE_MAP()

AbstractComboBox::AbstractComboBox()
    : m_pressed(false), m_hover(false), m_buttonHot(false), m_buttonTimerOn(false), m_hoverTimerOn(false),
      m_dropTimerOn(false), m_painter(NULL), m_listHook(NULL)
{
}

// Detaching matters because the destructor of m_listBox would otherwise destroy the list window,
// which belongs to the platform's combo box.
AbstractComboBox::~AbstractComboBox()
{
    // The hook may already be gone with the derived object; only the window
    // object is let go here.
    if (m_listBox.GetSafeHwnd() != NULL)
        m_listBox.Detach();
}

// With NULL, OnPaint leaves the work to the platform and the direct drawing does nothing.
void AbstractComboBox::SetPainter(AbstractComboBoxPainter* painter)
{
    m_painter = painter;
}

// Set this before a list is attached: attachList and releaseList each use the pointer as it stands
// at that moment.
void AbstractComboBox::setScrollBarPaintHook(AbstractScrollBarPaintHook* hook)
{
    m_listHook = hook;
}

// ---- painting

void AbstractComboBox::getTextArea(const CRect& client, CRect& textArea)
{
    // With an edge of 2 and a thumb width of 17, a 120 by 24 client gives the text area (2, 2,
    // 101, 22), which leaves (101, 2, 118, 22) for the button.
    const int edge = ::GetSystemMetrics(SM_CXEDGE);
    textArea = client;
    textArea.DeflateRect(edge, edge);
    textArea.right -= ::GetSystemMetrics(SM_CXHTHUMB);
}

void AbstractComboBox::drawComboBkgd(CDC& dc, const RECT& rect, bool disabled)
{
    m_painter->DrawBackGround(dc, rect, disabled);
}

void AbstractComboBox::drawComboEdge(CDC& dc, const RECT& rect, bool disabled)
{
    m_painter->DrawEdge(dc, rect, disabled);
}

void AbstractComboBox::drawComboButton(CDC& dc, const RECT& rect, bool disabled, bool pressed)
{
    m_painter->DrawDropDownButton(dc, rect, disabled, pressed, m_buttonHot);
}

void AbstractComboBox::drawComboBox(CDC& dc, const CRect& client, bool clipTextArea)
{
    if (m_painter == NULL)
        return;
    CRect text;
    getTextArea(client, text);
    int saved = dc.SaveDC();
    if (clipTextArea)
        dc.ExcludeClipRect(&text);
    const bool disabled = !IsWindowEnabled();
    // The band gets the whole client rectangle, so the frame and then the button must follow it.
    drawComboBkgd(dc, client, disabled);
    drawComboEdge(dc, client, disabled);
    CRect button(text.right, text.top, text.right + ::GetSystemMetrics(SM_CXHTHUMB), text.bottom);
    drawComboButton(dc, button, disabled, m_pressed);
    dc.RestoreDC(saved);
}

// Draws at once without waiting for WM_PAINT; the text on the screen stays, because the text area
// is clipped out.
void AbstractComboBox::drawComboBox()
{
    if (m_hWnd == NULL || !::IsWindow(m_hWnd) || m_painter == NULL)
        return;
    CClientDC dc(this);
    CRect client;
    GetClientRect(&client);
    drawComboBox(dc, client, true);
}

void AbstractComboBox::PreSubclassWindow()
{
    CComboBox::PreSubclassWindow();
    // A combo box taken over from a dialog has already had its WM_CREATE, so the style is set on
    // this path as well as in OnCreate.
    keepOffEdit();
}

int AbstractComboBox::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    int result = CComboBox::OnCreate(lpCreateStruct);
    keepOffEdit();
    return result;
}

// The low two style bits hold the type: 1 is simple, 2 drop-down, 3 drop-down list. Types 1 and 2
// have the edit field and get the clipping style.
void AbstractComboBox::keepOffEdit()
{
    // The edit field of a drop-down combo box is a window of its own that
    // draws its text itself: the picture of the combo box must not cover it.
    if (m_hWnd != NULL && (GetStyle() & 0x3) != CBS_DROPDOWNLIST)
        ModifyStyle(0, WS_CLIPCHILDREN);
}

// DefWindowProc is called instead of Default because the message has to carry this DC in wParam;
// Default would repeat the parameters of the current message.
void AbstractComboBox::drawAll(CDC& dc, const CRect& client)
{
    // The platform's picture (the text area of a drop-list combo box) and
    // the skin over the rest, put together off the screen.
    DefWindowProc(WM_PAINT, (WPARAM)dc.GetSafeHdc(), 0);
    drawComboBox(dc, client, true);
}

void AbstractComboBox::OnPaint()
{
    MemberPaint<AbstractComboBox> target(*this, &AbstractComboBox::drawAll);
    if (m_painter != NULL) {
        PaintBuffered(*this, &target);
        return;
    }
    // The platform must handle the message here, or the update region would stay invalid and
    // WM_PAINT would keep coming.
    Default();
}

LRESULT AbstractComboBox::OnPrintClient(WPARAM wParam, LPARAM)
{
    MemberPaint<AbstractComboBox> target(*this, &AbstractComboBox::drawAll);
    if (m_painter != NULL)
        PrintClient(*this, (HDC)wParam, &target);
    else
        Default();
    return 0;
}

// ---- mouse and focus

void AbstractComboBox::OnLButtonDown(UINT, CPoint)
{
    // Set and drawn before Default, so the button already looks pressed when the platform drops
    // the list.
    m_pressed = true;
    drawComboBox();
    Default();
}

void AbstractComboBox::OnLButtonUp(UINT, CPoint)
{
    m_pressed = false;
    Default();
}

// Ends the press even when the button is released over another window and OnLButtonUp is not
// called.
void AbstractComboBox::OnCaptureChanged(CWnd*)
{
    m_pressed = false;
    drawComboBox();
    Default();
}

void AbstractComboBox::OnSetFocus(CWnd* pOldWnd)
{
    CComboBox::OnSetFocus(pOldWnd);
    OnSetfocus();
}

void AbstractComboBox::OnKillFocus(CWnd*)
{
    Default();
    OnKillfocus();
}

// Focus keeps the hover state on: with m_hover set and its timer stopped, trackPointer starts no
// new timer, so moving the cursor away does not end it.
void AbstractComboBox::OnSetfocus()
{
    if (m_hWnd != NULL)
        KillTimer(HOVER_TIMER);
    m_hoverTimerOn = false;
    m_hover = true;
}

void AbstractComboBox::OnKillfocus()
{
    m_hover = false;
    drawComboBox();
}

// Takes client coordinates. The timer flags keep later moves from calling SetTimer again, which
// would restart the period each time.
void AbstractComboBox::trackPointer(CPoint point)
{
    bool repaint = false;
    if (!m_hover && !m_hoverTimerOn) {
        SetTimer(HOVER_TIMER, TIMER_PERIOD, NULL);
        m_hover = true;
        m_hoverTimerOn = true;
        repaint = true;
    }
    CRect client;
    GetClientRect(&client);
    // With a client width of 120 and a thumb width of 17 the hot area covers x = 104 to 119, as
    // PtInRect leaves out the right edge.
    CRect buttonArea(client.right - ::GetSystemMetrics(SM_CXHTHUMB) + 1,
                     client.top + ::GetSystemMetrics(SM_CXEDGE), client.right, client.bottom);
    if (buttonArea.PtInRect(point) && !m_buttonHot && !m_buttonTimerOn) {
        SetTimer(BUTTON_TIMER, TIMER_PERIOD, NULL);
        m_buttonHot = true;
        m_buttonTimerOn = true;
        drawComboBox();
    } else if (repaint) {
        drawComboBox();
    }
}

void AbstractComboBox::OnMouseMove(UINT, CPoint point)
{
    trackPointer(point);
    Default();
}

// The cursor is polled because no mouse move arrives once it has left the window. The rectangles
// are in screen coordinates to match it.
void AbstractComboBox::OnTimer(UINT nIDEvent)
{
    CRect window;
    GetWindowRect(&window);
    CPoint cursor;
    ::GetCursorPos(&cursor);
    switch (nIDEvent) {
    case HOVER_TIMER:
        if (!window.PtInRect(cursor)) {
            KillTimer(HOVER_TIMER);
            m_hoverTimerOn = false;
            m_hover = false;
            InvalidateWhole(*this);
        }
        break;
    case BUTTON_TIMER: {
        CRect buttonArea(window.right - ::GetSystemMetrics(SM_CXHTHUMB) + 1,
                         window.top + ::GetSystemMetrics(SM_CXEDGE), window.right, window.bottom);
        if (!buttonArea.PtInRect(cursor)) {
            KillTimer(BUTTON_TIMER);
            m_buttonTimerOn = false;
            m_buttonHot = false;
            InvalidateWhole(*this);
        }
        break;
    }
    case DROP_TIMER:
        ScreenToClient(&cursor);
        trackPointer(cursor);
        break;
    }
    Default();
}

// ---- the drop-down list

BOOL AbstractComboBox::OnDropdownReflect()
{
    OnDropdown();
    return FALSE;   // the parent sees the notification too
}

// The flag keeps the timer from being set twice when a host routes CBN_DROPDOWN here besides the
// reflected notification.
void AbstractComboBox::OnDropdown()
{
    if (!m_dropTimerOn && m_hWnd != NULL) {
        SetTimer(DROP_TIMER, TIMER_PERIOD, NULL);
        m_dropTimerOn = true;
    }
}

// This message comes each time the list is about to paint and brings its handle. Repeats for the
// list already attached change nothing, and the platform's brush is still returned.
LRESULT AbstractComboBox::OnComboLBox(WPARAM, LPARAM lParam)
{
    HWND hList = (HWND)lParam;
    // A list window object left from a list the platform closed without a
    // close-up (or destroyed) is let go first.
    if (m_listBox.GetSafeHwnd() != NULL && (m_listBox.GetSafeHwnd() != hList || !::IsWindow(hList)))
        releaseList();
    if (m_listBox.GetSafeHwnd() == NULL && hList != NULL && ::IsWindow(hList))
        attachList(hList);
    return Default();
}

BOOL AbstractComboBox::OnCloseup()
{
    if (m_dropTimerOn) {
        KillTimer(DROP_TIMER);
        m_dropTimerOn = false;
    }
    releaseList();
    m_pressed = false;
    drawComboBox();
    return FALSE;   // the parent sees the notification too
}

// Expects m_listBox to be empty, since Attach does not let go of an earlier handle; OnComboLBox
// sees to that.
void AbstractComboBox::attachList(HWND hList)
{
    m_listBox.Attach(hList);
    if (m_listHook != NULL)
        m_listHook->HookWindow(&m_listBox);
    // Show the skinned scroll bars at once.
    m_listBox.RedrawWindow(NULL, NULL, RDW_FRAME | RDW_INVALIDATE);
}

void AbstractComboBox::releaseList()
{
    if (m_listBox.GetSafeHwnd() == NULL)
        return;
    // The hook is removed while m_listBox still has its handle; after Detach it would face an
    // object without a window.
    if (m_listHook != NULL)
        m_listHook->HookWindow(NULL);
    m_listBox.Detach();
}

void AbstractComboBox::OnDestroy()
{
    // Nothing is left behind: no hook on the list, no list window object,
    // no timer.
    releaseList();
    KillTimer(HOVER_TIMER);
    KillTimer(BUTTON_TIMER);
    KillTimer(DROP_TIMER);
    m_hoverTimerOn = m_buttonTimerOn = m_dropTimerOn = false;
    m_hover = m_buttonHot = m_pressed = false;
    Default();
}
