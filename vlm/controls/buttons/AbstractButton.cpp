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
    : m_hot(false), m_pressed(false), m_painter(NULL)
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
    ModifyStyle(0, BS_OWNERDRAW, 0);
}

LRESULT AbstractButton::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_SETTEXT) {
        // The platform clears the old caption on the screen before it asks
        // for the owner-drawn picture; keep that off the screen.
        HiddenRepaint hidden(*this);
        return CButton::WindowProc(message, wParam, lParam);
    }
    LRESULT result = CButton::WindowProc(message, wParam, lParam);
    if (message == BM_SETSTATE)
        InvalidateWhole(*this);
    return result;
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
    drawFace(dc, rect, ButtonLookFlags(*this, m_hot, m_pressed));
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
    if (!ButtonHasFocus(*this))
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
