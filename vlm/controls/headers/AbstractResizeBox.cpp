#include "controls/headers/AbstractResizeBox.h"

#include "core/DrawHelpers.h"

IMPLEMENT_DYNAMIC(AbstractResizeBox, CScrollBar)

BEGIN_MESSAGE_MAP(AbstractResizeBox, CScrollBar)
    ON_WM_PAINT()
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
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    OffscreenBuffer buffer(dc, client.Width(), client.Height());
    if (!buffer.IsReady() || m_painter == NULL)
        return;
    m_painter->Draw(buffer.GetDC(), client);
    buffer.CopyTo(dc);
}

void AbstractResizeBox::OnSetFocus(CWnd*)
{
    // The platform gives a focused scroll bar a blinking caret, drawn
    // inverted straight onto the screen: on a size box it would blink over
    // the grip. The box keeps the focus, without the caret.
    Default();
    ::HideCaret(m_hWnd);
}
