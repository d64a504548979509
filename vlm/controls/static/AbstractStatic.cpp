#include "controls/static/AbstractStatic.h"

#include "core/DrawHelpers.h"

// ---- AbstractStaticPainter

AbstractStaticPainter::AbstractStaticPainter()
{
}

AbstractStaticPainter::AbstractStaticPainter(const AbstractStaticPainter&)
{
}

AbstractStaticPainter& AbstractStaticPainter::operator=(const AbstractStaticPainter&)
{
    return *this;
}

AbstractStaticPainter::~AbstractStaticPainter()
{
}

// ---- AbstractStatic

IMPLEMENT_DYNAMIC(AbstractStatic, CStatic)

BEGIN_MESSAGE_MAP(AbstractStatic, CStatic)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_ENABLE()
    ON_MESSAGE(WM_SETTEXT, OnSetText)
    ON_WM_SYSCOLORCHANGE()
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

void AbstractStatic::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    OffscreenBuffer buffer(dc, client.right, client.bottom);
    if (!buffer.IsReady() || m_painter == NULL)
        return;
    CDC& mem = buffer.GetDC();
    bool disabled = !IsWindowEnabled();
    m_painter->DrawBackGround(mem, client, disabled);
    {
        FontScope font(mem, getFont());
        CString text;
        GetWindowText(text);
        m_painter->DrawTextW(mem, client, text, getTextFormat(), disabled);
    }
    buffer.CopyTo(dc);
}

BOOL AbstractStatic::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void AbstractStatic::OnEnable(BOOL)
{
    // The platform would draw its own static at once.
    {
        HiddenScope hidden(*this);
        Default();
    }
    InvalidateWhole(*this);
}

LRESULT AbstractStatic::OnSetText(WPARAM, LPARAM)
{
    // The platform would draw the new text itself at once; keep it off the
    // screen and repaint through OnPaint instead.
    LRESULT result;
    {
        HiddenScope hidden(*this);
        result = Default();
    }
    InvalidateWhole(*this);
    return result;
}

void AbstractStatic::OnSysColorChange()
{
    // The platform redraws its own static with the new colours at once.
    {
        HiddenScope hidden(*this);
        Default();
    }
    InvalidateWhole(*this);
}
