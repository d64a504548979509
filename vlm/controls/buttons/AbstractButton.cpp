#include "controls/buttons/AbstractButton.h"

#include "controls/buttons/ButtonLook_p.h"
#include "core/ControlLook.h"
#include "core/DrawHelpers.h"
#include "core/PaintCycle.h"

// The complete picture of a push button, face and focus mark: from the
// button's own state, or from an owner-draw request.
class AbstractButtonPicture : public PaintTarget
{
public:
    AbstractButtonPicture(AbstractButton& button, DRAWITEMSTRUCT* pItem = NULL)
        : m_button(button), m_pItem(pItem) {}

    virtual void Draw(CDC& dc, const CRect& client)
    {
        if (m_pItem != NULL)
            m_button.drawImpl(dc, client, m_pItem);
        else
            m_button.drawImpl(dc, client);
        m_button.drawFocus(dc, client);
    }

private:
    AbstractButton& m_button;
    DRAWITEMSTRUCT* m_pItem;
};

BEGIN_MESSAGE_MAP(AbstractButton, CButton)
    ON_WM_MOUSEMOVE()
    ON_MESSAGE(WM_MOUSELEAVE, OnMouseLeave)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_KEYDOWN()
    ON_WM_KEYUP()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_ENABLE()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
END_MESSAGE_MAP()

AbstractButton::AbstractButton()
    : m_hot(false), m_pressed(false), m_painter(NULL), m_defaultButton(false)
{
}

AbstractButton::~AbstractButton()
{
}

void AbstractButton::SetPainter(AbstractButtonPainter* painter)
{
    m_painter = painter;
}

void AbstractButton::PreSubclassWindow()
{
    CButton::PreSubclassWindow();
    m_defaultButton = (GetStyle() & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
    ModifyStyle(0, BS_OWNERDRAW, 0);
}

LRESULT AbstractButton::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SETTEXT: {
        // The platform clears the old caption on the screen before it asks
        // for the owner-drawn picture; keep that off the screen.
        HiddenRepaint hidden(*this);
        return CButton::WindowProc(message, wParam, lParam);
    }
    case WM_GETDLGCODE:
        return dialogCode(wParam, lParam);
    case BM_SETSTYLE:
        return setButtonStyle(wParam, lParam);
    case BM_SETSTATE: {
        // Sent by the platform itself whenever a press starts or ends,
        // however it ends (release, lost focus or capture, disabling).
        LRESULT result = CButton::WindowProc(message, wParam, lParam);
        followPushedState();
        return result;
    }
    case WM_UPDATEUISTATE: {
        // The focus outline and the underlines follow the new state.
        LRESULT result = CButton::WindowProc(message, wParam, lParam);
        InvalidateWhole(*this);
        return result;
    }
    default:
        return CButton::WindowProc(message, wParam, lParam);
    }
}

LRESULT AbstractButton::dialogCode(WPARAM wParam, LPARAM lParam)
{
    LRESULT code = CButton::WindowProc(WM_GETDLGCODE, wParam, lParam);
    code &= ~(DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON);
    return code | (m_defaultButton ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
}

LRESULT AbstractButton::setButtonStyle(WPARAM wParam, LPARAM lParam)
{
    UINT type = (UINT)wParam & BS_TYPEMASK;
    if (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON) {
        bool wasDefault = m_defaultButton;
        m_defaultButton = (type == BS_DEFPUSHBUTTON);
        wParam = (wParam & ~(WPARAM)BS_TYPEMASK) | BS_OWNERDRAW;
        if (wasDefault == m_defaultButton && (GetStyle() & BS_TYPEMASK) == BS_OWNERDRAW)
            return 0;   // nothing changes, not even the picture
    }
    return CButton::WindowProc(BM_SETSTYLE, wParam, lParam);
}

void AbstractButton::followPushedState()
{
    if (!::IsWindow(m_hWnd))
        return;
    bool pushed = (GetState() & BST_PUSHED) != 0;
    if (pushed != m_pressed) {
        m_pressed = pushed;
        if (!pushed && m_hot) {
            CPoint cursor;
            ::GetCursorPos(&cursor);
            ScreenToClient(&cursor);
            CRect client;
            GetClientRect(&client);
            m_hot = client.PtInRect(cursor) != FALSE;
        }
    }
    InvalidateWhole(*this);
}

void AbstractButton::getFocusRect(const RECT& clientRect, RECT& focusRect)
{
    focusRect = clientRect;
    ::InflateRect(&focusRect, -4, -4);
}

void AbstractButton::OnMouseMove(UINT, CPoint point)
{
    m_tracker.Start(*this);

    CRect client;
    GetClientRect(&client);
    if (client.PtInRect(point)) {
        if (!m_hot) {
            m_hot = true;
            InvalidateWhole(*this);
        }
    } else if (m_hot && (::GetKeyState(VK_SPACE) & 0x80) == 0) {
        // Outside while the platform holds the capture of a mouse press.
        m_hot = false;
        InvalidateWhole(*this);
    }
    Default();
}

LRESULT AbstractButton::OnMouseLeave(WPARAM, LPARAM)
{
    m_tracker.Left();
    m_hot = false;
    InvalidateWhole(*this);
    return 0;
}

void AbstractButton::OnLButtonDown(UINT, CPoint)
{
    m_pressed = true;
    InvalidateWhole(*this);
    Default();
}

void AbstractButton::OnLButtonUp(UINT, CPoint)
{
    if (m_pressed) {
        m_pressed = false;
        InvalidateWhole(*this);
    }
    Default();
}

// The platform takes the second click of an owner-drawn button as a double
// click only (BN_DOUBLECLICKED, no press); a push button takes it as a press,
// and reports the double click as well only with BS_NOTIFY.
void AbstractButton::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    if (GetStyle() & BS_NOTIFY) {
        Default();
        return;
    }
    m_pressed = true;
    InvalidateWhole(*this);
    DefWindowProc(WM_LBUTTONDOWN, nFlags, MAKELPARAM(point.x, point.y));
}

void AbstractButton::OnKeyDown(UINT nChar, UINT, UINT)
{
    if (nChar == VK_SPACE && !m_pressed) {
        m_hot = true;
        m_pressed = true;
    }
    InvalidateWhole(*this);
    Default();
}

void AbstractButton::OnKeyUp(UINT nChar, UINT, UINT)
{
    if (nChar == VK_SPACE && m_pressed) {
        m_pressed = false;
        m_hot = false;
        InvalidateWhole(*this);
    }
    Default();
}

void AbstractButton::OnSetFocus(CWnd* pOldWnd)
{
    HiddenRepaint hidden(*this);
    CButton::OnSetFocus(pOldWnd);
}

void AbstractButton::OnKillFocus(CWnd*)
{
    HiddenRepaint hidden(*this);
    Default();
}

void AbstractButton::OnEnable(BOOL)
{
    HiddenRepaint hidden(*this);
    Default();
}

BOOL AbstractButton::OnEraseBkgnd(CDC*)
{
    return FALSE;
}

void AbstractButton::OnPaint()
{
    AbstractButtonPicture picture(*this);
    PaintBuffered(*this, m_painter != NULL ? &picture : NULL);
}

LRESULT AbstractButton::OnPrintClient(WPARAM wParam, LPARAM)
{
    AbstractButtonPicture picture(*this);
    PrintClient(*this, (HDC)wParam, m_painter != NULL ? &picture : NULL);
    return 0;
}

void AbstractButton::drawFace(CDC& dc, const RECT& rect, UINT lookFlags)
{
    CString text;
    GetWindowText(text);
    text = CueText(*this, text);
    FontScope font(dc, WindowFontOf(this));
    switch (PushButtonLookOf(lookFlags)) {
    case PUSH_LOOK_DOWN: m_painter->DrawDown(dc, rect, text); break;
    case PUSH_LOOK_HOT: m_painter->DrawHot(dc, rect, text); break;
    case PUSH_LOOK_DISABLED: m_painter->DrawDisable(dc, rect, text); break;
    default: m_painter->DrawNormal(dc, rect, text); break;
    }
}

void AbstractButton::drawImpl(CDC& dc, const RECT& rect)
{
    // The pressed state is the platform's BST_PUSHED, which it clears
    // itself while a mouse press is outside: pushed is always the down face.
    drawFace(dc, rect, ButtonLookFlags(*this, m_hot || m_pressed, m_pressed));
}

UINT AbstractButton::ownerDrawFlags(const DRAWITEMSTRUCT& item, const RECT& rect)
{
    // The platform's selected state is the press; the button's own hot
    // state counts, except that a focused button whose pointer has left it
    // shows the normal face.
    if (item.itemState & ODS_SELECTED)
        return LOOK_FLAG_HOT | LOOK_FLAG_PRESSED;
    if (!m_hot)
        return ButtonLookFlags(*this, false, false);
    if (item.itemState & ODS_FOCUS) {
        CPoint cursor;
        ::GetCursorPos(&cursor);
        ScreenToClient(&cursor);
        if (!::PtInRect(&rect, cursor))
            return 0;
    }
    return LOOK_FLAG_HOT;
}

void AbstractButton::drawImpl(CDC& dc, const RECT& rect, DRAWITEMSTRUCT* lpDrawItemStruct)
{
    drawFace(dc, rect, ownerDrawFlags(*lpDrawItemStruct, rect));
}

void AbstractButton::drawFocus(CDC& dc, const RECT& rect)
{
    if (!ShowsFocusCue(*this, ButtonHasFocus(*this)))
        return;
    CRect focus;
    getFocusRect(rect, focus);
    m_painter->DrawFocus(dc, focus);
}

void AbstractButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    if (lpDrawItemStruct == NULL || m_painter == NULL)
        return;
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    if (pDC == NULL)
        return;
    CRect item(lpDrawItemStruct->rcItem);
    item.OffsetRect(-item.left, -item.top);
    AbstractButtonPicture picture(*this, lpDrawItemStruct);
    DrawBuffered(*pDC, item, &picture);
}
