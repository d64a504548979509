#include "controls/buttons/AbstractRadioCheckButton.h"

#include "controls/buttons/ButtonLook_p.h"
#include "core/ControlLook.h"
#include "core/DrawHelpers.h"
#include "core/PaintCycle.h"
#include "core/WindowGuard_p.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(AbstractRadioCheckButton, CButton)
    ON_WM_ENABLE()
    ON_WM_KILLFOCUS()
    ON_WM_SETFOCUS()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_MOUSEMOVE()
    ON_MESSAGE(WM_MOUSELEAVE, OnMouseLeave)
    ON_WM_LBUTTONUP()
    ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
END_MESSAGE_MAP()

AbstractRadioCheckButton::AbstractRadioCheckButton(int symbolMargin, int symbolWidth, int symbolHeight)
    : m_painter(NULL),
      m_symbolMargin(symbolMargin),
      m_symbolWidth(symbolWidth),
      m_symbolHeight(symbolHeight),
      m_pressed(false),
      m_hot(false)
{
}

AbstractRadioCheckButton::~AbstractRadioCheckButton()
{
}

void AbstractRadioCheckButton::SetPainter(AbstractRadioCheckPainter* painter)
{
    m_painter = painter;
}

BOOL AbstractRadioCheckButton::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                                      const RECT& rect, CWnd* pParentWnd, UINT nID,
                                      CCreateContext* pContext)
{
    BOOL created = CWnd::Create(lpszClassName, lpszWindowName, dwStyle, rect, pParentWnd, nID, pContext);
    if (created && pParentWnd != NULL) {
        HFONT hFont = (HFONT)pParentWnd->SendMessage(WM_GETFONT, 0, 0);
        SendMessage(WM_SETFONT, (WPARAM)hFont, TRUE);
    }
    return created;
}

LRESULT AbstractRadioCheckButton::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case BM_SETSTATE: {
        // The platform draws its own face on both a push and a release. With
        // BS_NOTIFY it tells the host, which may destroy the button there.
        bool pushed = (wParam == 1);
        WindowGuard guard(*this);
        HiddenRepaint hidden(*this);
        LRESULT result = CButton::WindowProc(message, wParam, lParam);
        if (guard.Alive()) {
            m_pressed = pushed;
            if (!pushed)
                m_hot = false;
        }
        return result;
    }
    case BM_SETCHECK: {
        WindowGuard guard(*this);
        HiddenRepaint hidden(*this);
        LRESULT result = CButton::WindowProc(message, wParam, lParam);
        if (guard.Alive()) {
            m_pressed = false;
            m_hot = false;
        }
        return result;
    }
    case WM_SETTEXT:
    case WM_UPDATEUISTATE: {
        // Default processing of these draws the platform's face at once.
        HiddenRepaint hidden(*this);
        return CButton::WindowProc(message, wParam, lParam);
    }
    default:
        return CButton::WindowProc(message, wParam, lParam);
    }
}

// A release sends BM_SETSTATE and BM_SETCHECK to the button itself, which
// hide it on their own; the click notification that follows must find the
// button visible, so the release itself is not hidden.
void AbstractRadioCheckButton::OnLButtonUp(UINT, CPoint)
{
    // The host's handler of the click notification may destroy and delete
    // the button.
    WindowGuard guard(*this);
    Default();
    if (!guard.Alive())
        return;
    m_pressed = false;
    m_hot = false;
    InvalidateWhole(*this);
}

void AbstractRadioCheckButton::OnEnable(BOOL)
{
    WindowGuard guard(*this);
    HiddenRepaint hidden(*this);
    Default();
    if (guard.Alive()) {
        m_pressed = false;
        m_hot = false;
    }
}

// The platform draws its own focus mark on a focus change; the skin's mark
// comes from the repaint.
void AbstractRadioCheckButton::OnKillFocus(CWnd*)
{
    HiddenRepaint hidden(*this);
    Default();
}

void AbstractRadioCheckButton::OnSetFocus(CWnd* pOldWnd)
{
    HiddenRepaint hidden(*this);
    CButton::OnSetFocus(pOldWnd);
}

void AbstractRadioCheckButton::OnMouseMove(UINT, CPoint)
{
    m_tracker.Start(*this);
    if (!m_hot) {
        m_hot = true;
        InvalidateWhole(*this);
    }
    Default();
}

LRESULT AbstractRadioCheckButton::OnMouseLeave(WPARAM, LPARAM)
{
    m_tracker.Left();
    m_hot = false;
    InvalidateWhole(*this);
    return 0;
}

UINT AbstractRadioCheckButton::getState()
{
    UINT check = (UINT)SendMessage(BM_GETCHECK, 0, 0);
    return RadioCheckStateOf(ButtonLookFlags(*this, m_hot, m_pressed), check);
}

UINT AbstractRadioCheckButton::getTextFormat()
{
    DWORD style = GetStyle();
    UINT format;
    switch (style & BS_CENTER) {
    case BS_CENTER: format = DT_CENTER; break;
    case BS_RIGHT: format = DT_RIGHT; break;
    default: format = DT_LEFT; break;
    }
    switch (style & BS_VCENTER) {
    case BS_TOP: format |= DT_TOP; break;
    case BS_BOTTOM: format |= DT_BOTTOM; break;
    default: format |= DT_VCENTER; break;
    }
    if ((GetExStyle() & WS_EX_RIGHT) && (style & BS_CENTER) != BS_CENTER)
        format = (format & ~(DT_CENTER | DT_RIGHT)) | DT_RIGHT;
    format |= (style & BS_MULTILINE) ? DT_WORDBREAK : DT_SINGLELINE;
    return format;
}

// The format for measuring a caption from the top of a rectangle: some
// DrawText implementations apply DT_VCENTER and DT_BOTTOM of a single line
// to the measured rectangle too, which would count the offset as height.
UINT AbstractRadioCheckButton::measureFormat(UINT format)
{
    return (format & ~(DT_VCENTER | DT_BOTTOM)) | DT_CALCRECT;
}

void AbstractRadioCheckButton::getSymbolRect(const RECT& c, RECT& symbol)
{
    DWORD style = GetStyle();
    if (style & BS_LEFTTEXT) {
        symbol.right = c.right - m_symbolMargin;
        symbol.left = symbol.right - m_symbolWidth;
    } else {
        symbol.left = c.left + m_symbolMargin;
        symbol.right = symbol.left + m_symbolWidth;
    }
    switch (style & BS_VCENTER) {
    case BS_BOTTOM:
        symbol.bottom = c.bottom - 2;
        symbol.top = symbol.bottom - m_symbolHeight;
        break;
    case BS_TOP:
        symbol.top = c.top + 2;
        symbol.bottom = symbol.top + m_symbolHeight;
        break;
    default:
        symbol.top = (c.top + c.bottom - m_symbolHeight) / 2;
        symbol.bottom = symbol.top + m_symbolHeight;
        break;
    }
}

void AbstractRadioCheckButton::getTextRect(CDC& dc, const RECT& c, const CString& text, UINT format, RECT& t)
{
    DWORD style = GetStyle();
    int symbolSpace = m_symbolWidth + 2 * m_symbolMargin;
    t = c;
    if (style & BS_LEFTTEXT) {
        // The symbol stands at the right: the caption keeps clear of it and
        // leaves room for the focus outline at the left.
        t.left = c.left + 4;
        t.right = c.right - symbolSpace;
    } else {
        t.left = c.left + symbolSpace;
    }
    // Measured in the width it is drawn in, so that a wrapped caption keeps
    // all of its lines.
    int right = t.right;
    dc.DrawText(text, &t, measureFormat(format));
    t.right = right;
    int h = t.bottom - t.top;
    switch (style & BS_VCENTER) {
    case BS_TOP:
        t.top = c.top + 2;
        t.bottom = t.top + h;
        break;
    case BS_BOTTOM:
        t.bottom = c.bottom - 2;
        t.top = t.bottom - h;
        break;
    default: {
        int e = (h - (c.bottom - c.top)) / 2;
        t.top -= e;
        t.bottom -= e;
        break;
    }
    }
}

void AbstractRadioCheckButton::getFocusRect(CDC& dc, const RECT& c, RECT& f)
{
    int symbolSpace = m_symbolWidth + 2 * m_symbolMargin;
    // The right edge of the caption's area: the client edge, or the symbol's
    // space when the symbol stands at the right.
    int textRight = c.right;
    if (GetStyle() & BS_LEFTTEXT) {
        f.right -= symbolSpace;
        f.left += 4;  // where getTextRect puts the caption
        textRight -= symbolSpace;
    } else {
        f.left += symbolSpace;
    }

    CString text;
    GetWindowText(text);
    UINT format = getTextFormat();
    ::InflateRect(&f, 2, -2);
    dc.DrawText(text, &f, measureFormat(format));

    if (format & DT_SINGLELINE) {
        CSize extent(0, 0);
        ::GetTextExtentPoint32W(dc.GetSafeHdc(), text, text.GetLength(), &extent);
        if (f.bottom - f.top > extent.cy)
            f.top = f.bottom - extent.cy;
        if (f.right > textRight)
            f.right = textRight;
    } else if (format & DT_VCENTER) {
        int e = ((f.bottom - f.top) - (c.bottom - c.top)) / 2;
        ::OffsetRect(&f, 0, -e);
    } else if (format & DT_BOTTOM) {
        int h = f.bottom - f.top;
        f.bottom = c.bottom;
        f.top = f.bottom - h;
    }

    if (f.bottom - f.top > c.bottom - c.top) {
        f.top = c.top;
        f.bottom = c.bottom;
    }
    if (format & DT_CENTER)
        ::OffsetRect(&f, (textRight - f.right) / 2, 0);
    else if (format & DT_RIGHT)
        ::OffsetRect(&f, textRight - f.right, 0);

    ::InflateRect(&f, 2, 2);
    f.left = std::max(f.left, c.left);
    f.top = std::max(f.top, c.top);
    f.right = std::min(f.right, c.right);
    f.bottom = std::min(f.bottom, c.bottom);
}

void AbstractRadioCheckButton::drawText(CDC& dc, const RECT& clientRect, UINT state)
{
    CString text;
    GetWindowText(text);
    UINT format = getTextFormat();
    CRect textRect;
    getTextRect(dc, clientRect, text, format, textRect);
    m_painter->DrawTextW(dc, textRect, CueText(*this, text), format, state);
}

void AbstractRadioCheckButton::drawFocus(CDC& dc, const RECT& clientRect)
{
    CRect focus(clientRect);
    getFocusRect(dc, clientRect, focus);
    m_painter->DrawFocus(dc, focus);
}

void AbstractRadioCheckButton::drawAll(CDC& dc, const CRect& client)
{
    FontScope font(dc, WindowFontOf(this));
    UINT state = getState();
    m_painter->DrawBackGround(dc, client, state);
    CRect symbol;
    getSymbolRect(client, symbol);
    m_painter->DrawSymbol(dc, symbol, state);
    drawText(dc, client, state);
    if (ShowsFocusCue(*this, ButtonHasFocus(*this)))
        drawFocus(dc, client);
}

// The paint covers the whole client area: the platform's erase would only
// show on the screen before the picture.
BOOL AbstractRadioCheckButton::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void AbstractRadioCheckButton::OnPaint()
{
    MemberPaint<AbstractRadioCheckButton> picture(*this, &AbstractRadioCheckButton::drawAll);
    PaintBuffered(*this, m_painter != NULL ? &picture : NULL);
}

LRESULT AbstractRadioCheckButton::OnPrintClient(WPARAM wParam, LPARAM)
{
    MemberPaint<AbstractRadioCheckButton> picture(*this, &AbstractRadioCheckButton::drawAll);
    PrintClient(*this, (HDC)wParam, m_painter != NULL ? &picture : NULL);
    return 0;
}
