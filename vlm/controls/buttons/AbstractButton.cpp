#include "controls/buttons/AbstractButton.h"

#include "core/DrawHelpers.h"

#include <commctrl.h>

// ---- AbstractButtonPainter

AbstractButtonPainter::AbstractButtonPainter()
{
}

AbstractButtonPainter::AbstractButtonPainter(const AbstractButtonPainter&)
{
}

AbstractButtonPainter& AbstractButtonPainter::operator=(const AbstractButtonPainter&)
{
    return *this;
}

AbstractButtonPainter::~AbstractButtonPainter()
{
}

void AbstractButtonPainter::drawText(CDC& dc, const RECT& rect, COLORREF color, const CString& text)
{
    DrawTextRestoring(dc, rect, text, DT_CENTER | DT_VCENTER | DT_SINGLELINE, color, CLR_NONE);
}

void AbstractButtonPainter::drawDownText(CDC& dc, const RECT& rect, COLORREF color, const CString& text)
{
    CRect moved(rect.left + 2, rect.top + 2, rect.right, rect.bottom);
    drawText(dc, moved, color, text);
}

// ---- AbstractButton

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

void AbstractButton::invalidate()
{
    InvalidateWhole(*this);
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
        LRESULT result;
        {
            HiddenScope hidden(*this);
            result = CButton::WindowProc(message, wParam, lParam);
        }
        invalidate();
        return result;
    }
    LRESULT result = CButton::WindowProc(message, wParam, lParam);
    if (message == BM_SETSTATE)
        invalidate();
    return result;
}

void AbstractButton::getFocusRect(const RECT& clientRect, RECT& focusRect)
{
    focusRect = clientRect;
    ::InflateRect(&focusRect, -4, -4);
}

void AbstractButton::OnMouseMove(UINT nFlags, CPoint point)
{
    TRACKMOUSEEVENT tme;
    tme.cbSize = sizeof(tme);
    tme.dwFlags = TME_LEAVE;
    tme.hwndTrack = m_hWnd;
    tme.dwHoverTime = HOVER_DEFAULT;
    _TrackMouseEvent(&tme);

    CRect client;
    GetClientRect(&client);
    if (client.PtInRect(point)) {
        if (!m_hot) {
            m_hot = true;
            invalidate();
        }
    } else if (m_hot && (::GetKeyState(VK_SPACE) & 0x80) == 0) {
        // Outside while the platform holds the capture of a mouse press.
        m_hot = false;
        invalidate();
    }
    Default();
}

LRESULT AbstractButton::OnMouseLeave(WPARAM, LPARAM)
{
    m_hot = false;
    invalidate();
    return 0;
}

void AbstractButton::OnLButtonDown(UINT, CPoint)
{
    m_pressed = true;
    invalidate();
    Default();
}

void AbstractButton::OnLButtonUp(UINT, CPoint)
{
    if (m_pressed) {
        m_pressed = false;
        invalidate();
    }
    Default();
}

void AbstractButton::OnKeyDown(UINT nChar, UINT, UINT)
{
    if (nChar == VK_SPACE && !m_pressed) {
        m_hot = true;
        m_pressed = true;
    }
    invalidate();
    Default();
}

void AbstractButton::OnKeyUp(UINT nChar, UINT, UINT)
{
    if (nChar == VK_SPACE && m_pressed) {
        m_pressed = false;
        m_hot = false;
        invalidate();
    }
    Default();
}

void AbstractButton::OnSetFocus(CWnd* pOldWnd)
{
    {
        HiddenScope hidden(*this);
        CButton::OnSetFocus(pOldWnd);
    }
    invalidate();
}

void AbstractButton::OnKillFocus(CWnd*)
{
    {
        HiddenScope hidden(*this);
        Default();
    }
    invalidate();
}

void AbstractButton::OnEnable(BOOL)
{
    {
        HiddenScope hidden(*this);
        Default();
    }
    invalidate();
}

BOOL AbstractButton::OnEraseBkgnd(CDC*)
{
    return FALSE;
}

void AbstractButton::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    OffscreenBuffer buffer(dc, client.Width(), client.Height());
    if (!buffer.IsReady() || m_painter == NULL)
        return;
    drawImpl(buffer.GetDC(), client);
    drawFocus(buffer.GetDC(), client);
    buffer.CopyTo(dc);
}

void AbstractButton::drawImpl(CDC& dc, const RECT& rect)
{
    CString text;
    GetWindowText(text);
    FontScope font(dc, WindowFontOf(this));
    if (m_hot) {
        if (m_pressed)
            m_painter->DrawDown(dc, rect, text);
        else
            m_painter->DrawHot(dc, rect, text);
    } else if (IsWindowEnabled()) {
        m_painter->DrawNormal(dc, rect, text);
    } else {
        m_painter->DrawDisable(dc, rect, text);
    }
}

void AbstractButton::drawImpl(CDC& dc, const RECT& rect, DRAWITEMSTRUCT* lpDrawItemStruct)
{
    CString text;
    GetWindowText(text);
    FontScope font(dc, WindowFontOf(this));
    UINT state = lpDrawItemStruct->itemState;
    if (state & ODS_SELECTED) {
        m_painter->DrawDown(dc, rect, text);
    } else if (!m_hot) {
        if (IsWindowEnabled())
            m_painter->DrawNormal(dc, rect, text);
        else
            m_painter->DrawDisable(dc, rect, text);
    } else if (state & ODS_FOCUS) {
        CPoint cursor;
        ::GetCursorPos(&cursor);
        ScreenToClient(&cursor);
        if (::PtInRect(&rect, cursor))
            m_painter->DrawHot(dc, rect, text);
        else
            m_painter->DrawNormal(dc, rect, text);
    } else {
        m_painter->DrawHot(dc, rect, text);
    }
}

void AbstractButton::drawFocus(CDC& dc, const RECT& rect)
{
    if (::GetFocus() != m_hWnd)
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
    OffscreenBuffer buffer(*pDC, item.right, item.bottom);
    if (!buffer.IsReady())
        return;
    drawImpl(buffer.GetDC(), item, lpDrawItemStruct);
    drawFocus(buffer.GetDC(), item);
    buffer.CopyTo(*pDC);
}
