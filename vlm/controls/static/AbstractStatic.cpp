/*
 * Paints the text kinds of static control through a painter and leaves the other kinds to the
 * platform. isTextKind makes that choice for painting, printing and erasing alike, so that one
 * control is never handled half by each. For text, drawAll draws the background first and then the
 * window text, with the DT_ flags that getTextFormat derives from the style.
 */
#include "controls/static/AbstractStatic.h"

#include "core/ControlLook.h"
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
    // Only the pointer is kept and nothing here deletes it, so the painter must outlive its use by
    // the control.
    m_painter = painter;
}

CFont* AbstractStatic::getFont()
{
    return WindowFontOf(GetParent());
}

bool AbstractStatic::isTextKind()
{
    // The kind is a number in the low style bits, not a set of flags, so it is masked out and
    // compared as a whole.
    switch (GetStyle() & SS_TYPEMASK) {
    case SS_LEFT:
    case SS_CENTER:
    case SS_RIGHT:
    case SS_SIMPLE:
    case SS_LEFTNOWORDWRAP:
        return true;
    default:
        return false;
    }
}

UINT AbstractStatic::getTextFormat()
{
    DWORD style = GetStyle();
    UINT format;
    switch (style & SS_TYPEMASK) {
    case SS_CENTER: format = DT_CENTER | DT_WORDBREAK; break;
    case SS_RIGHT: format = DT_RIGHT | DT_WORDBREAK; break;
    case SS_SIMPLE:
    case SS_LEFTNOWORDWRAP: format = DT_LEFT | DT_SINGLELINE; break;
    default: format = DT_LEFT | DT_WORDBREAK; break;
    }    if (style & SS_NOPREFIX)
        format |= DT_NOPREFIX;

    // The ellipsis style is a two-bit value too: SS_WORDELLIPSIS has the bits of both others, so
    // testing single bits would confuse them. Each ellipsis adds DT_SINGLELINE, even to a kind
    // that got DT_WORDBREAK above; SS_CENTER with SS_ENDELLIPSIS ends up with both.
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
    // The painter has to cover the whole client area, since OnEraseBkgnd leaves it unerased for
    // text kinds.
    m_painter->DrawBackGround(dc, client, disabled);
    FontScope font(dc, getFont());
    CString text;
    GetWindowText(text);
    UINT format = getTextFormat();
    // With SS_NOPREFIX an ampersand is an ordinary character, so the text is passed on untouched.
    if ((format & DT_NOPREFIX) == 0)
        text = CueText(*this, text);
    m_painter->DrawTextW(dc, client, text, format, disabled);
}

// Icons, bitmaps, rectangles, frames, etched lines and owner-drawn statics
// keep the platform's drawing; the skin draws the text kinds.
void AbstractStatic::OnPaint()
{
    if (!isTextKind()) {
        Default();
        return;
    }
    MemberPaint<AbstractStatic> picture(*this, &AbstractStatic::drawAll);
    PaintBuffered(*this, m_painter != NULL ? &picture : NULL);
}

LRESULT AbstractStatic::OnPrintClient(WPARAM wParam, LPARAM)
{
    if (!isTextKind())
        return Default();
    MemberPaint<AbstractStatic> picture(*this, &AbstractStatic::drawAll);
    PrintClient(*this, (HDC)wParam, m_painter != NULL ? &picture : NULL);
    return 0;
}

BOOL AbstractStatic::OnEraseBkgnd(CDC*)
{
    if (!isTextKind())
        return (BOOL)Default();
    // Claiming the erase as done avoids a flash of background before drawAll fills it.
    return TRUE;
}

LRESULT AbstractStatic::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_SETTEXT || message == WM_UPDATEUISTATE) {
        // The platform would draw the new text (or its underlines) itself at
        // once; keep it off the screen and repaint through OnPaint instead.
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
