/*
 * Lets a painter draw the frame of an edit control in place of the platform. OnNcPaint works in
 * window coordinates, clips away the client area and gives the painter the rest; without a painter
 * no frame is drawn.
 */
#include "controls/lists/AbstractEdit2.h"

// ---- AbstractEdit2Painter

AbstractEdit2Painter::AbstractEdit2Painter()
{
}

AbstractEdit2Painter::AbstractEdit2Painter(const AbstractEdit2Painter&)
{
}

AbstractEdit2Painter& AbstractEdit2Painter::operator=(const AbstractEdit2Painter&)
{
    return *this;
}

AbstractEdit2Painter::~AbstractEdit2Painter()
{
}

// ---- AbstractEdit2

IMPLEMENT_DYNAMIC(AbstractEdit2, CEdit)

BEGIN_MESSAGE_MAP(AbstractEdit2, CEdit)
    ON_WM_NCPAINT()
    ON_WM_ENABLE()
END_MESSAGE_MAP()

AbstractEdit2::AbstractEdit2()
    : m_painter(NULL)
{
}

AbstractEdit2::~AbstractEdit2()
{
}

void AbstractEdit2::setPainter(AbstractEdit2Painter* painter)
{
    m_painter = painter;
}

void AbstractEdit2::OnNcPaint()
{
    if (m_painter == NULL || GetSafeHwnd() == NULL)
        return;
    CWindowDC dc(this);
    if (dc.GetSafeHdc() == NULL)
        return;
    CRect window, client;
    GetWindowRect(&window);
    GetClientRect(&client);
    ClientToScreen(&client);
    // The client has to be shifted before the window rectangle, whose left and top become 0 in the
    // next step. A window at (100, 50) with its client at (102, 52) gives a client origin of (2,
    // 2).
    client.OffsetRect(-window.left, -window.top);
    window.OffsetRect(-window.left, -window.top);
    CRect screenWindow;
    GetWindowRect(&screenWindow);

    // A region in the message (screen coordinates) limits the painting: the
    // scroll bar hook hands on the update region without its bars.
    const MSG* pMsg = GetCurrentMessage();
    HRGN hUpdate = (pMsg != NULL && pMsg->message == WM_NCPAINT) ? (HRGN)pMsg->wParam : NULL;
    // A wParam of 1 means the whole frame and is not a region, so nothing is clipped then.
    if (hUpdate != NULL && LOWORD((ULONG_PTR)hUpdate) > 1 && ::GetObjectType(hUpdate) == OBJ_REGION) {
        CRgn clip;
        if (clip.CreateRectRgn(0, 0, 0, 0) && clip.CopyRgn(CRgn::FromHandle(hUpdate)) != ERROR) {
            clip.OffsetRgn(-screenWindow.left, -screenWindow.top);
            dc.SelectClipRgn(&clip);
        }
    }
    dc.ExcludeClipRect(&client);
    m_painter->DrawEdge(dc, window, IsWindowEnabled() != FALSE, (GetStyle() & ES_READONLY) != 0);
}

void AbstractEdit2::OnEnable(BOOL bEnable)
{
    CEdit::OnEnable(bEnable);
    // The current message is not WM_NCPAINT here, so the whole frame is painted in its new state.
    OnNcPaint();
}
