/*
 * Tracks which half of an up-down control the mouse is over and which one is held down, and has a
 * painter draw both halves from those flags. One pair of flags serves both orientations: the first
 * button is up or left, the second down or right, and the style is read again at each use. Mouse
 * moves and button messages end in Default(), so the platform still does the counting. Painting
 * and printing share drawAll, which is reached only when a painter is set, so the draw methods do
 * not test for one.
 */
#include "controls/range/AbstractSpinButtonCtrl.h"

#include "core/ControlLook.h"
#include "core/HiddenDefault.h"
#include "core/PaintCycle.h"

#include <commctrl.h>

IMPLEMENT_DYNAMIC(AbstractSpinButtonCtrl, CSpinButtonCtrl)

BEGIN_MESSAGE_MAP(AbstractSpinButtonCtrl, CSpinButtonCtrl)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
    ON_WM_MOUSEMOVE()
    ON_MESSAGE(WM_MOUSELEAVE, OnMouseLeave)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

AbstractSpinButtonCtrl::AbstractSpinButtonCtrl()
    : m_painter(NULL), m_upLeftHot(false), m_downRightHot(false), m_upLeftPressed(false),
      m_downRightPressed(false), m_tracker(HoverTracker::CLIENT)
{
}

AbstractSpinButtonCtrl::~AbstractSpinButtonCtrl()
{
}

// The painter is not owned: the destructor leaves it alone, so it must live as long as it is set
// here. The call itself causes no repaint.
void AbstractSpinButtonCtrl::SetPainter(AbstractSpinButtonPainter* painter)
{
    m_painter = painter;
}

int AbstractSpinButtonCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // The platform's creation runs first, and its result is returned unchanged, so a failure (-1)
    // still reaches the caller.
    int result = CSpinButtonCtrl::OnCreate(lpCreateStruct);
    // The platform rewrites the style while it creates the control, the
    // visible bit included, and the window is then shown without being
    // invalidated unless the platform also resizes it: ask for the first
    // picture.
    InvalidateWhole(*this);
    return result;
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
        // A height of 21 gives a split of 10: the first button gets rows 0 to 9 and the second
        // rows 10 to 20, so an odd pixel goes to the second. The split is used directly as a
        // coordinate, which requires a rectangle starting at 0, as GetClientRect returns it.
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
    m_tracker.Start(*this);

    CRect client, upLeft, downRight;
    GetClientRect(&client);
    getButtonRect(client, upLeft, downRight);
    // Entering one button clears the other's flag in the same step, so at most one is hot and a
    // crossing costs one invalidation. Moves within the same button change nothing and cause no
    // repaint.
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
        // The point is in neither half here, as can happen while the mouse is captured. Since at
        // most one button is hot, clearing one flag is enough.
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
    m_tracker.Left();
    // The pressed flags are not touched here. getButtonState shows a button as pressed only while
    // it is also hot, so a held button loses its pressed look when the pointer leaves.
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
    // The two halves cover the client area without a gap, so a point outside the first is taken as
    // the second button.
    if (upLeft.PtInRect(point))
        m_upLeftPressed = true;
    else
        m_downRightPressed = true;
    InvalidateWhole(*this);
    Default();
}

void AbstractSpinButtonCtrl::OnLButtonUp(UINT, CPoint)
{
    // The position of the release does not matter: the flag set by the press is cleared even if
    // the pointer has since moved to the other button.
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
    MemberPaint<AbstractSpinButtonCtrl> target(*this, &AbstractSpinButtonCtrl::drawAll);
    PaintBuffered(*this, m_painter != NULL ? &target : NULL);
}

LRESULT AbstractSpinButtonCtrl::OnPrintClient(WPARAM wParam, LPARAM)
{
    MemberPaint<AbstractSpinButtonCtrl> target(*this, &AbstractSpinButtonCtrl::drawAll);
    PrintClient(*this, (HDC)wParam, m_painter != NULL ? &target : NULL);
    return 0;
}

void AbstractSpinButtonCtrl::drawAll(CDC& dc, const CRect& clientRect)
{
    CRect upLeft, downRight;
    getButtonRect(clientRect, upLeft, downRight);
    drawUpLeft(dc, upLeft);
    drawDownRight(dc, downRight);
}

void AbstractSpinButtonCtrl::getButtonState(bool hot, bool pressed, bool& disabledArg, bool& pressedArg,
                                            bool& hotArg)
{
    const UINT flags = LookFlagsOf(*this, hot, pressed);
    disabledArg = false;
    pressedArg = false;
    hotArg = false;
    // A button held down after the pointer has slid off carries pressed without hot. It falls
    // through to the last branch and is drawn normal, or disabled if the window is.
    if ((flags & LOOK_FLAG_HOT) != 0 && (flags & LOOK_FLAG_PRESSED) != 0)
        pressedArg = true;
    else if ((flags & LOOK_FLAG_HOT) != 0)
        hotArg = true;
    else
        disabledArg = (flags & LOOK_FLAG_DISABLED) != 0;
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

// Left uses the same flags as up, and right the same as down; the orientation only decides which
// painter method is called.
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
