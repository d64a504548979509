/*
 * Turns mouse messages into two flags, thumb hot and thumb pressed, and draws the slider from them
 * through a painter object. The handlers change a flag and invalidate the whole control; except
 * for leave and hover they then call Default(), so the platform still moves the value. WM_PAINT
 * and WM_PRINTCLIENT both lead to drawAll, which asks the control for the channel and thumb
 * rectangles by message at each drawing. Without a painter no drawing target is passed on, so
 * drawAll may use m_painter unchecked.
 */
#include "controls/range/AbstractSliderCtrl.h"

#include "core/ControlLook.h"
#include "core/HiddenDefault.h"
#include "core/PaintCycle.h"

#include <commctrl.h>

IMPLEMENT_DYNAMIC(AbstractSliderCtrl, CSliderCtrl)

BEGIN_MESSAGE_MAP(AbstractSliderCtrl, CSliderCtrl)
    ON_WM_PAINT()
    ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
    ON_WM_ERASEBKGND()
    ON_WM_MOUSEMOVE()
    ON_MESSAGE(WM_MOUSELEAVE, OnMouseLeave)
    ON_MESSAGE(WM_MOUSEHOVER, OnMouseHover)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_CAPTURECHANGED()
END_MESSAGE_MAP()

AbstractSliderCtrl::AbstractSliderCtrl()
    : m_painter(NULL), m_thumbHot(false), m_thumbPressed(false), m_tracker(HoverTracker::CLIENT, 10)
{
}

AbstractSliderCtrl::~AbstractSliderCtrl()
{
}

// Only the pointer is kept and the destructor does not delete it, so the painter must stay alive
// while it is set here. Nothing is invalidated: a new painter shows at the next paint.
void AbstractSliderCtrl::SetPainter(AbstractSliderPainter* painter)
{
    m_painter = painter;
}

void AbstractSliderCtrl::getFocusRect(const RECT& clientRect, RECT& focusRect)
{
    focusRect = clientRect;
    ::InflateRect(&focusRect, -2, -2);
}

bool AbstractSliderCtrl::isVertical() const
{
    return (GetStyle() & TBS_VERT) != 0;
}

bool AbstractSliderCtrl::getThumbRect(RECT& thumbRect)
{
    ::SetRectEmpty(&thumbRect);
    // Without a thumb the rectangle stays empty and the result is false, so isInThumb fails for
    // every point and drawThumb draws nothing.
    if ((GetStyle() & TBS_NOTHUMB) != 0)
        return false;
    // Asked through the window procedure, so that a derived class can
    // replace the platform's answer.
    SendMessage(TBM_GETTHUMBRECT, 0, (LPARAM)&thumbRect);
    return true;
}

bool AbstractSliderCtrl::isInThumb(CPoint point)
{
    CRect thumb;
    // PtInRect leaves out the right and bottom edges: a thumb from x = 10 to 31 is hit at 10 to
    // 30.
    return getThumbRect(thumb) && thumb.PtInRect(point);
}

// ---- mouse

void AbstractSliderCtrl::OnMouseMove(UINT, CPoint point)
{
    m_tracker.Start(*this);
    // Moving off the thumb clears hot only once the mouse rests (hover).
    if (!m_thumbHot && isInThumb(point)) {
        m_thumbHot = true;
        InvalidateWhole(*this);
    }
    Default();
}

LRESULT AbstractSliderCtrl::OnMouseLeave(WPARAM, LPARAM)
{
    m_tracker.Left();
    // Only hot is cleared. Pressed stays set, since a drag can go on outside the window until the
    // button is released or the capture is lost.
    m_thumbHot = false;
    InvalidateWhole(*this);
    return 0;
}

LRESULT AbstractSliderCtrl::OnMouseHover(WPARAM, LPARAM lParam)
{
    // Windows ends hover tracking once it has sent WM_MOUSEHOVER, so it is requested anew.
    m_tracker.Start(*this);
    // The casts to short keep the sign of the coordinates: 0xFFFF becomes -1, not 65535.
    CPoint point((short)LOWORD(lParam), (short)HIWORD(lParam));
    if (m_thumbHot && !isInThumb(point)) {
        m_thumbHot = false;
        InvalidateWhole(*this);
    }
    return 0;
}

void AbstractSliderCtrl::OnLButtonDown(UINT, CPoint point)
{
    if (isInThumb(point)) {
        m_thumbPressed = true;
        InvalidateWhole(*this);
    }
    Default();
}

void AbstractSliderCtrl::OnLButtonUp(UINT, CPoint)
{
    // The flag is cleared before Default(), so if the platform gives up the capture in there,
    // OnCaptureChanged finds nothing left to do.
    if (m_thumbPressed) {
        m_thumbPressed = false;
        InvalidateWhole(*this);
    }
    Default();
}

void AbstractSliderCtrl::OnCaptureChanged(CWnd*)
{
    // The platform's drag ends without a button release when another window
    // takes the mouse: the thumb is no longer pressed.
    if (m_thumbPressed && ::GetCapture() != m_hWnd) {
        m_thumbPressed = false;
        InvalidateWhole(*this);
    }
    Default();
}

// ---- painting

BOOL AbstractSliderCtrl::OnEraseBkgnd(CDC*)
{
    // Reports the background as erased without painting, because drawAll starts with the whole
    // client rectangle anyway and a separate erase would flicker.
    return TRUE;
}

void AbstractSliderCtrl::OnPaint()
{
    MemberPaint<AbstractSliderCtrl> target(*this, &AbstractSliderCtrl::drawAll);
    PaintBuffered(*this, m_painter != NULL ? &target : NULL);
}

LRESULT AbstractSliderCtrl::OnPrintClient(WPARAM wParam, LPARAM)
{
    MemberPaint<AbstractSliderCtrl> target(*this, &AbstractSliderCtrl::drawAll);
    PrintClient(*this, (HDC)wParam, m_painter != NULL ? &target : NULL);
    return 0;
}

void AbstractSliderCtrl::drawAll(CDC& dc, const CRect& clientRect)
{
    // The order is the stacking order: the thumb covers the channel, and the focus frame goes on
    // top of both.
    drawBackGround(dc, clientRect);
    drawChannel(dc);
    drawThumb(dc);
    if ((LookFlagsOf(*this, false, false) & LOOK_FLAG_FOCUSED) != 0) {
        CRect focus;
        getFocusRect(clientRect, focus);
        m_painter->DrawFocus(dc, focus);
    }
}

void AbstractSliderCtrl::drawBackGround(CDC& dc, const RECT& clientRect)
{
    const bool disabled = !IsWindowEnabled();
    if (isVertical())
        m_painter->DrawVerticalBackGround(dc, clientRect, disabled);
    else
        m_painter->DrawHorizontalBackGround(dc, clientRect, disabled);
}

void AbstractSliderCtrl::drawChannel(CDC& dc)
{
    if (m_painter == NULL)
        return;
    CRect channel;
    SendMessage(TBM_GETCHANNELRECT, 0, (LPARAM)&channel);
    const bool disabled = !IsWindowEnabled();
    // For example, a reported channel of left 8, top 10, right 192, bottom 14 becomes left 10, top
    // 8, right 14, bottom 192.
    if (isVertical()) {
        // The platform reports a vertical channel in horizontal orientation.
        channel = CRect(channel.top, channel.left, channel.bottom, channel.right);
        m_painter->DrawVerticalChannel(dc, channel, disabled);
    } else {
        m_painter->DrawHorizontalChannel(dc, channel, disabled);
    }
}

void AbstractSliderCtrl::drawThumb(CDC& dc)
{
    CRect thumb;
    if (m_painter == NULL || !getThumbRect(thumb))
        return;
    // Drawn pressed only while the pointer is also over it.
    const UINT flags = LookFlagsOf(*this, m_thumbHot, m_thumbPressed && m_thumbHot);
    const bool disabled = (flags & LOOK_FLAG_DISABLED) != 0;
    const bool pressed = (flags & LOOK_FLAG_PRESSED) != 0;
    const bool hot = (flags & LOOK_FLAG_HOT) != 0;
    if (isVertical())
        m_painter->DrawVerticalThumb(dc, thumb, disabled, pressed, hot);
    else
        m_painter->DrawHorizontalThumb(dc, thumb, disabled, pressed, hot);
}
