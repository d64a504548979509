#include "controls/static/AbstractStatic.h"

#include "core/DrawHelpers.h"
#include "core/PaintCycle.h"

IMPLEMENT_DYNAMIC(AbstractStatic, CStatic)

BEGIN_MESSAGE_MAP(AbstractStatic, CStatic)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_ENABLE()
    ON_WM_SYSCOLORCHANGE()
    ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
END_MESSAGE_MAP()

AbstractStatic::AbstractStatic()
    : m_painter(NULL)
{
}

AbstractStatic::~AbstractStatic()
{
}

void AbstractStatic::SetPainter(AbstractStaticPainter* painter)
{
    m_painter = painter;
}

CFont* AbstractStatic::getFont()
{
    return WindowFontOf(GetParent());
}

UINT AbstractStatic::getTextFormat()
{
    DWORD style = GetStyle();
    UINT format;
    if (style & SS_CENTER)
        format = DT_CENTER;
    else if (style & SS_RIGHT)
        format = DT_RIGHT;
    else
        format = DT_LEFT;

    format |= ((style & SS_LEFTNOWORDWRAP) == SS_LEFTNOWORDWRAP) ? DT_SINGLELINE : DT_WORDBREAK;
    if (style & SS_NOPREFIX)
        format |= DT_NOPREFIX;

    switch (style & SS_ELLIPSISMASK) {
    case SS_ENDELLIPSIS: format |= DT_END_ELLIPSIS | DT_SINGLELINE; break;
    case SS_PATHELLIPSIS: format |= DT_PATH_ELLIPSIS | DT_SINGLELINE; break;
    case SS_WORDELLIPSIS: format |= DT_WORD_ELLIPSIS | DT_SINGLELINE; break;
    }
    if (style & SS_CENTERIMAGE)
        format |= DT_VCENTER;
    return format;
}

void AbstractStatic::drawAll(CDC& dc, const CRect& client)
{
    bool disabled = !IsWindowEnabled();
    m_painter->DrawBackGround(dc, client, disabled);
    FontScope font(dc, getFont());
    CString text;
    GetWindowText(text);
    m_painter->DrawTextW(dc, client, text, getTextFormat(), disabled);
}

void AbstractStatic::OnPaint()
{
    MemberPaint<AbstractStatic> picture(*this, &AbstractStatic::drawAll);
    PaintBuffered(*this, m_painter != NULL ? &picture : NULL);
}

LRESULT AbstractStatic::OnPrintClient(WPARAM wParam, LPARAM)
{
    MemberPaint<AbstractStatic> picture(*this, &AbstractStatic::drawAll);
    PrintClient(*this, (HDC)wParam, m_painter != NULL ? &picture : NULL);
    return 0;
}

BOOL AbstractStatic::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

LRESULT AbstractStatic::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_SETTEXT) {
        // The platform would draw the new text itself at once; keep it off
        // the screen and repaint through OnPaint instead.
        HiddenRepaint hidden(*this);
        return CStatic::WindowProc(message, wParam, lParam);
    }
    return CStatic::WindowProc(message, wParam, lParam);
}

void AbstractStatic::OnEnable(BOOL)
{
    // The platform would draw its own static at once.
    HiddenRepaint hidden(*this);
    Default();
}

void AbstractStatic::OnSysColorChange()
{
    // The platform redraws its own static with the new colours at once.
    HiddenRepaint hidden(*this);
    Default();
}
