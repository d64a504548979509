#include "controls/range/AbstractSpinButtonCtrl.h"

#include "core/DrawHelpers.h"

#include <commctrl.h>

IMPLEMENT_DYNAMIC(AbstractSpinButtonCtrl, CSpinButtonCtrl)

BEGIN_MESSAGE_MAP(AbstractSpinButtonCtrl, CSpinButtonCtrl)
    ON_WM_PAINT()
    ON_WM_MOUSEMOVE()
    ON_MESSAGE(WM_MOUSELEAVE, OnMouseLeave)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

AbstractSpinButtonCtrl::AbstractSpinButtonCtrl()
    : m_painter(NULL), m_upLeftHot(false), m_downRightHot(false), m_upLeftPressed(false),
      m_downRightPressed(false)
{
}

AbstractSpinButtonCtrl::~AbstractSpinButtonCtrl()
{
}

void AbstractSpinButtonCtrl::SetPainter(AbstractSpinButtonPainter* painter)
{
    m_painter = painter;
}

bool AbstractSpinButtonCtrl::isStyleVertical()
{
    return (GetStyle() & UDS_HORZ) == 0;
}

void AbstractSpinButtonCtrl::getButtonRect(const RECT& clientRect, RECT& upLeftRect, RECT& downRightRect)
{
    upLeftRect = clientRect;
    downRightRect = clientRect;
    if (isStyleVertical()) {
        const int split = (clientRect.bottom - clientRect.top) / 2;
        upLeftRect.bottom = split;
        downRightRect.top = split;
    } else {
        const int split = (clientRect.right - clientRect.left) / 2;
        upLeftRect.right = split;
        downRightRect.left = split;
    }
}

// ---- mouse

void AbstractSpinButtonCtrl::OnMouseMove(UINT, CPoint point)
{
    TRACKMOUSEEVENT tme;
    tme.cbSize = sizeof(tme);
    tme.dwFlags = TME_LEAVE;
    tme.hwndTrack = m_hWnd;
    tme.dwHoverTime = HOVER_DEFAULT;
    _TrackMouseEvent(&tme);

    CRect client, upLeft, downRight;
    GetClientRect(&client);
    getButtonRect(client, upLeft, downRight);
    if (upLeft.PtInRect(point)) {
        if (!m_upLeftHot) {
            m_upLeftHot = true;
            m_downRightHot = false;
            InvalidateWhole(*this);
        }
    } else if (downRight.PtInRect(point)) {
        if (!m_downRightHot) {
            m_downRightHot = true;
            m_upLeftHot = false;
            InvalidateWhole(*this);
        }
    } else if (m_upLeftHot) {
        m_upLeftHot = false;
        InvalidateWhole(*this);
    } else if (m_downRightHot) {
        m_downRightHot = false;
        InvalidateWhole(*this);
    }
    Default();
}

LRESULT AbstractSpinButtonCtrl::OnMouseLeave(WPARAM, LPARAM)
{
    if (m_upLeftHot) {
        m_upLeftHot = false;
        InvalidateWhole(*this);
    } else if (m_downRightHot) {
        m_downRightHot = false;
        InvalidateWhole(*this);
    }
    return 0;
}

void AbstractSpinButtonCtrl::OnLButtonDown(UINT, CPoint point)
{
    CRect client, upLeft, downRight;
    GetClientRect(&client);
    getButtonRect(client, upLeft, downRight);
    if (upLeft.PtInRect(point))
        m_upLeftPressed = true;
    else
        m_downRightPressed = true;
    InvalidateWhole(*this);
    Default();
}

void AbstractSpinButtonCtrl::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    // The platform counts the second click of a double click like the
    // first, so it presses the button the same way.
    OnLButtonDown(nFlags, point);
}

void AbstractSpinButtonCtrl::OnLButtonUp(UINT, CPoint)
{
    if (m_upLeftPressed) {
        m_upLeftPressed = false;
        InvalidateWhole(*this);
    } else if (m_downRightPressed) {
        m_downRightPressed = false;
        InvalidateWhole(*this);
    }
    Default();
}

// ---- painting

void AbstractSpinButtonCtrl::OnPaint()
{
    CPaintDC dc(this);
    CRect client, upLeft, downRight;
    GetClientRect(&client);
    getButtonRect(client, upLeft, downRight);
    OffscreenBuffer buffer(dc, client.Width(), client.Height());
    if (!buffer.IsReady() || m_painter == NULL)
        return;
    drawUpLeft(buffer.GetDC(), upLeft);
    drawDownRight(buffer.GetDC(), downRight);
    buffer.CopyTo(dc);
}

void AbstractSpinButtonCtrl::getButtonState(bool hot, bool pressed, bool& disabledArg, bool& pressedArg,
                                            bool& hotArg)
{
    disabledArg = false;
    pressedArg = false;
    hotArg = false;
    if (hot && pressed)
        pressedArg = true;
    else if (hot)
        hotArg = true;
    else
        disabledArg = !IsWindowEnabled();
}

void AbstractSpinButtonCtrl::drawUp(CDC& dc, const RECT& rect)
{
    bool disabled, pressed, hot;
    getButtonState(m_upLeftHot, m_upLeftPressed, disabled, pressed, hot);
    m_painter->DrawUpButton(dc, rect, disabled, pressed, hot);
}

void AbstractSpinButtonCtrl::drawDown(CDC& dc, const RECT& rect)
{
    bool disabled, pressed, hot;
    getButtonState(m_downRightHot, m_downRightPressed, disabled, pressed, hot);
    m_painter->DrawDownButton(dc, rect, disabled, pressed, hot);
}

void AbstractSpinButtonCtrl::drawLeft(CDC& dc, const RECT& rect)
{
    bool disabled, pressed, hot;
    getButtonState(m_upLeftHot, m_upLeftPressed, disabled, pressed, hot);
    m_painter->DrawLeftButton(dc, rect, disabled, pressed, hot);
}

void AbstractSpinButtonCtrl::drawRight(CDC& dc, const RECT& rect)
{
    bool disabled, pressed, hot;
    getButtonState(m_downRightHot, m_downRightPressed, disabled, pressed, hot);
    m_painter->DrawRightButton(dc, rect, disabled, pressed, hot);
}

void AbstractSpinButtonCtrl::drawUpLeft(CDC& dc, const RECT& rect)
{
    if (isStyleVertical())
        drawUp(dc, rect);
    else
        drawLeft(dc, rect);
}

void AbstractSpinButtonCtrl::drawDownRight(CDC& dc, const RECT& rect)
{
    if (isStyleVertical())
        drawDown(dc, rect);
    else
        drawRight(dc, rect);
}
