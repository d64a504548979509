/*
 * Paints a group box's line and caption through a painter object and leaves the interior to the
 * parent. OnPaint and OnPrintClient both lead to drawAll, which takes its geometry from the
 * virtual getLineRect and getTextRect and then calls the painter. Messages on which the platform
 * would draw by itself are handled under a HiddenRepaint. Without a painter a NULL picture is
 * passed on, so drawAll may use m_painter unchecked.
 */
#include "controls/static/AbstractGroupBox.h"

#include "core/ControlLook.h"
#include "core/DrawHelpers.h"
#include "core/PaintCycle.h"

BEGIN_MESSAGE_MAP(AbstractGroupBox, CButton)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_ENABLE()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
END_MESSAGE_MAP()

AbstractGroupBox::AbstractGroupBox()
    : m_painter(NULL)
{
}

AbstractGroupBox::~AbstractGroupBox()
{
}

// The painter is not owned: nothing here deletes it, so it must stay valid while the control can
// still paint. Setting it does not trigger a repaint.
void AbstractGroupBox::SetPainter(AbstractGroupBoxPainter* painter)
{
    m_painter = painter;
}

LRESULT AbstractGroupBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case BM_SETSTATE:
    case BM_SETCHECK: {
        // The platform would draw its own frame at once.
        HiddenRepaint hidden(*this);
        return CButton::WindowProc(message, wParam, lParam);
    }
    case WM_SETTEXT:
    case WM_UPDATEUISTATE: {
        // The interior is the parent's: the old caption (or its underline)
        // goes by repainting the parent under it, the new one by repainting
        // the box.
        CRect oldText = captionRectInParent();
        LRESULT result;
        {
            HiddenRepaint hidden(*this);
            result = CButton::WindowProc(message, wParam, lParam);
        }
        // Handling the message can run code that destroys the window, so the handle is checked
        // before GetParent uses it.
        if (!::IsWindow(m_hWnd))
            return result;
        CWnd* pParent = GetParent();
        if (pParent != NULL && !oldText.IsRectEmpty())
            pParent->InvalidateRect(&oldText, TRUE);
        return result;
    }
    default:
        return CButton::WindowProc(message, wParam, lParam);
    }
}

CRect AbstractGroupBox::captionRectInParent()
{
    CRect rect(0, 0, 0, 0);
    CString text;
    GetWindowText(text);
    CWnd* pParent = GetParent();
    if (text.IsEmpty() || pParent == NULL)
        return rect;
    CClientDC dc(this);
    CRect client;
    GetClientRect(&client);
    // The virtual call makes the erased area follow a derived class's own caption placement.
    getTextRect(dc, client, text, rect);
    MapWindowPoints(pParent, &rect);
    return rect;
}

CFont* AbstractGroupBox::getFont()
{
    return WindowFontOf(GetParent());
}

UINT AbstractGroupBox::getTextFormat()
{
    DWORD style = GetStyle();
    // BS_LEFT alone or no bit gives 0, BS_RIGHT alone gives 2, both together give 1.
    if (style & BS_LEFT)
        return (style & BS_RIGHT) ? 1 : 0;  // BS_CENTER is both bits
    return (style & BS_RIGHT) ? 2 : 0;
}

CSize AbstractGroupBox::measureText(CDC& dc, const CString& text, bool emptyAsR)
{
    CString measured = (text.IsEmpty() && emptyAsR) ? CString(L"R") : text;
    FontScope font(dc, getFont());
    CSize extent(0, 0);
    ::GetTextExtentPoint32W(dc.GetSafeHdc(), measured, measured.GetLength(), &extent);
    return extent;
}

void AbstractGroupBox::getLineRect(CDC& dc, const RECT& c, RECT& line)
{
    CString text;
    GetWindowText(text);
    CSize extent = measureText(dc, text, true);
    line = c;
    // With c.top 0 and a caption 16 high the line starts at 8.
    line.top = c.top + extent.cy / 2;
}

void AbstractGroupBox::getTextRect(CDC& dc, const RECT& c, const CString& text, RECT& t)
{
    CSize extent = measureText(dc, text, false);
    // For a client 200 wide and text 40 wide, right alignment gives 149 to 191, centring 80 to 120
    // and left alignment 9 to 51; the final InflateRect then adds a pixel on each side. A centred
    // caption wider than the box makes m negative, and its rectangle runs past both edges.
    switch (getTextFormat()) {
    case 2:
        ::SetRect(&t, c.right - extent.cx - 11, c.top, c.right - 9, c.top + extent.cy + 2);
        break;
    case 1: {
        int m = (c.right - c.left - extent.cx) / 2;
        ::SetRect(&t, c.left + m, c.top, c.right - m, c.top + extent.cy + 2);
        break;
    }
    default:
        ::SetRect(&t, c.left + 9, c.top, c.left + extent.cx + 11, c.top + extent.cy + 2);
        break;
    }
    ::InflateRect(&t, 1, 0);
}

void AbstractGroupBox::drawAll(CDC& dc, const CRect& client)
{
    CRect line;
    getLineRect(dc, client, line);
    // The line comes before the caption, because a painter such as VellumGroupBoxPainter2 covers
    // part of it with the caption's patch.
    m_painter->DrawLine(dc, line);

    CString text;
    GetWindowText(text);
    if (text.IsEmpty())
        return;
    CRect textRect;
    getTextRect(dc, client, text, textRect);
    FontScope font(dc, getFont());
    m_painter->DrawTextW(dc, textRect, CueText(*this, text), getTextFormat());
}

// The interior shows the parent: no buffer, which would cover it.
void AbstractGroupBox::OnPaint()
{
    MemberPaint<AbstractGroupBox> picture(*this, &AbstractGroupBox::drawAll);
    PaintDirect(*this, m_painter != NULL ? &picture : NULL);
}

LRESULT AbstractGroupBox::OnPrintClient(WPARAM wParam, LPARAM)
{
    MemberPaint<AbstractGroupBox> picture(*this, &AbstractGroupBox::drawAll);
    PrintClient(*this, (HDC)wParam, m_painter != NULL ? &picture : NULL, false);
    return 0;
}

BOOL AbstractGroupBox::OnEraseBkgnd(CDC*)
{
    // TRUE reports the background as erased although nothing was drawn, which leaves the parent's
    // pixels in the interior.
    return TRUE;
}

// The platform would draw its own frame at once on these.
void AbstractGroupBox::OnEnable(BOOL)
{
    HiddenRepaint hidden(*this);
    Default();
}

void AbstractGroupBox::OnSetFocus(CWnd*)
{
    HiddenRepaint hidden(*this);
    Default();
}

void AbstractGroupBox::OnKillFocus(CWnd*)
{
    HiddenRepaint hidden(*this);
    Default();
}
