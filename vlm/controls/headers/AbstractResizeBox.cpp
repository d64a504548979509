#include "controls/headers/AbstractResizeBox.h"

#include "core/PaintCycle.h"

IMPLEMENT_DYNAMIC(AbstractResizeBox, CScrollBar)

BEGIN_MESSAGE_MAP(AbstractResizeBox, CScrollBar)
    ON_WM_PAINT()
    ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
    ON_WM_SETFOCUS()
END_MESSAGE_MAP()

AbstractResizeBox::AbstractResizeBox()
    : m_painter(NULL)
{
}

AbstractResizeBox::~AbstractResizeBox()
{
}

void AbstractResizeBox::SetPainter(AbstractResizeBoxPainter* painter)
{
    m_painter = painter;
}

void AbstractResizeBox::OnPaint()
{
    MemberPaint<AbstractResizeBox> target(*this, &AbstractResizeBox::drawAll);
    PaintBuffered(*this, m_painter != NULL ? &target : NULL);
}

LRESULT AbstractResizeBox::OnPrintClient(WPARAM wParam, LPARAM)
{
    MemberPaint<AbstractResizeBox> target(*this, &AbstractResizeBox::drawAll);
    PrintClient(*this, (HDC)wParam, m_painter != NULL ? &target : NULL);
    return 0;
}

void AbstractResizeBox::drawAll(CDC& dc, const CRect& clientRect)
{
    m_painter->Draw(dc, clientRect);
}

void AbstractResizeBox::OnSetFocus(CWnd*)
{
    // The platform gives a focused scroll bar a blinking caret, drawn
    // inverted straight onto the screen: on a size box it would blink over
    // the grip. The box keeps the focus, without the caret.
    Default();
    ::HideCaret(m_hWnd);
}
