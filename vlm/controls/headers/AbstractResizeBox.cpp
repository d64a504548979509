#include "controls/headers/AbstractResizeBox.h"

#include "core/DrawHelpers.h"

IMPLEMENT_DYNAMIC(AbstractResizeBox, CScrollBar)

BEGIN_MESSAGE_MAP(AbstractResizeBox, CScrollBar)
    ON_WM_PAINT()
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
