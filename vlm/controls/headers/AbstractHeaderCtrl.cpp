/*
 * Replaces the drawing of a header control with a skin painter while the control keeps its own
 * behaviour. The mouse handlers record the hot and the pressed item, invalidate, and pass the
 * message on with Default. Painting and WM_PRINTCLIENT both lead to drawAll, which sets the font,
 * and on to drawImpl, which picks a look for each item from that state. SetPainter has to come
 * first, as nothing is drawn through a null painter.
 */
#include "controls/headers/AbstractHeaderCtrl.h"

#include "controls/headers/AbstractHeaderPainter.h"
#include "core/DrawHelpers.h"
#include "core/HiddenDefault.h"
#include "core/PaintCycle.h"

#include <commctrl.h>

const int AbstractHeaderCtrl::NOITEM_INDEX = -1;

BEGIN_MESSAGE_MAP(AbstractHeaderCtrl, CHeaderCtrl)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_MESSAGE(WM_MOUSELEAVE, OnMouseLeave)
    ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
END_MESSAGE_MAP()

AbstractHeaderCtrl::AbstractHeaderCtrl()
    : m_painter(NULL), m_hotIndex(NOITEM_INDEX), m_pressedIndex(NOITEM_INDEX), m_pressed(false)
{
}

AbstractHeaderCtrl::~AbstractHeaderCtrl()
{
}

void AbstractHeaderCtrl::SetPainter(AbstractHeaderPainter* painter)
{
    m_painter = painter;
}

void AbstractHeaderCtrl::invalidate()
{
    InvalidateWhole(*this);
}

UINT AbstractHeaderCtrl::getFormat(int fmt)
{
    UINT format = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS;
    // HDF_RIGHT and HDF_CENTER are values of one justification field; with neither set the text
    // stays left-aligned, as DT_LEFT is 0.
    if (fmt & HDF_RIGHT)
        format |= DT_RIGHT;
    else if (fmt & HDF_CENTER)
        format |= DT_CENTER;
    return format;
}

int AbstractHeaderCtrl::hitTest(CPoint point)
{
    return hitTest(point, NULL);
}

int AbstractHeaderCtrl::hitTest(CPoint point, UINT* pFlags)
{
    HDHITTESTINFO info;
    memset(&info, 0, sizeof(info));
    info.pt = point;
    int index = (int)::SendMessageW(m_hWnd, HDM_HITTEST, 0, (LPARAM)&info);
    if (pFlags != NULL)
        *pFlags = info.flags;
    // HDM_HITTEST answers -1 when the point is on no item.
    return index < 0 ? NOITEM_INDEX : index;
}

void AbstractHeaderCtrl::drawImpl(CDC& dc, const RECT& rect)
{
    const bool buttons = (GetStyle() & HDS_BUTTONS) != 0;
    HWND hParent = ::GetParent(m_hWnd);
    // The disabled look follows the parent's style, not the header's own. It reaches the flat,
    // normal and filler faces; hot and down faces take no such argument.
    const bool disabled = hParent != NULL && (::GetWindowLongW(hParent, GWL_STYLE) & WS_DISABLED) != 0;

    // A header without items is one filler box over the whole width.
    CRect last(rect.left, rect.top, rect.left, rect.bottom);
    for (int i = 0; i < (int)::SendMessageW(m_hWnd, HDM_GETITEMCOUNT, 0, 0); ++i) {
        wchar_t buffer[260];
        // Leaves an empty caption should the query below not fill the buffer.
        buffer[0] = L'\0';
        HDITEMW item;
        memset(&item, 0, sizeof(item));
        item.mask = HDI_TEXT | HDI_FORMAT;
        item.pszText = buffer;
        item.cchTextMax = 260;
        ::SendMessageW(m_hWnd, HDM_GETITEMW, i, (LPARAM)&item);
        // Guarantees a terminator, so a caption holds at most 259 characters.
        buffer[259] = L'\0';
        CRect itemRect;
        if (!::SendMessageW(m_hWnd, HDM_GETITEMRECT, i, (LPARAM)&itemRect))
            continue;
        // Recorded before the width test, so that an item of no width still moves the start of the
        // filler.
        last = itemRect;
        // A column of no width has nothing to show; its frame pieces would
        // land on the neighbours.
        if (itemRect.Width() <= 0)
            continue;
        // Read through item.pszText because the control may point it at its own text instead of
        // filling the buffer.
        CString text(item.pszText != NULL ? item.pszText : L"");
        UINT format = getFormat(item.fmt);
        if (!buttons)
            m_painter->DrawFlat(dc, itemRect, text, format, disabled);
        else if (m_pressed && i == m_pressedIndex && i == m_hotIndex)
            m_painter->DrawButtonDown(dc, itemRect, text, format);
        else if (i == m_hotIndex)
            m_painter->DrawButtonHot(dc, itemRect, text, format);
        else
            m_painter->DrawButtonNormal(dc, itemRect, text, format, disabled);
    }

    // With a client width of 300 and a last item ending at 220, the filler covers 220 to 300.
    if (last.right < rect.right) {
        CRect filler(last.right, last.top, rect.right, last.bottom);
        if (buttons)
            m_painter->DrawButtonNoItem(dc, filler, disabled);
        else
            m_painter->DrawFlatNoItem(dc, filler, disabled);
    }
}

void AbstractHeaderCtrl::drawAll(CDC& dc, const CRect& client)
{
    // The list view's font: the header sits in it, and the list view in the
    // dialog whose font the columns use.
    CWnd* pParent = GetParent();
    CFont* pFont = WindowFontOf(pParent != NULL ? pParent->GetParent() : NULL);
    // Falls back to the header's own font if there is no grandparent window or it yields no font.
    if (pFont == NULL)
        pFont = WindowFontOf(this);
    FontScope font(dc, pFont);
    drawImpl(dc, client);
}

void AbstractHeaderCtrl::OnPaint()
{
    MemberPaint<AbstractHeaderCtrl> target(*this, &AbstractHeaderCtrl::drawAll);
    // drawImpl uses m_painter unchecked, so a missing painter has to be caught here and in
    // OnPrintClient.
    PaintBuffered(*this, m_painter != NULL ? &target : NULL);
}

LRESULT AbstractHeaderCtrl::OnPrintClient(WPARAM wParam, LPARAM)
{
    MemberPaint<AbstractHeaderCtrl> target(*this, &AbstractHeaderCtrl::drawAll);
    PrintClient(*this, (HDC)wParam, m_painter != NULL ? &target : NULL);
    return 0;
}

BOOL AbstractHeaderCtrl::OnEraseBkgnd(CDC*)
{
    // TRUE tells Windows that no erasing is needed; items and filler cover the background in the
    // paint itself.
    return TRUE;
}

void AbstractHeaderCtrl::OnMouseMove(UINT nFlags, CPoint point)
{
    // Windows sends WM_MOUSELEAVE only on request and once per request, so tracking is started
    // from each move.
    m_tracker.Start(*this);

    if (m_pressed && (nFlags & MK_LBUTTON) == 0) {
        // Released outside the control.
        m_pressed = false;
        m_pressedIndex = NOITEM_INDEX;
        invalidate();
    } else if (m_pressedIndex != NOITEM_INDEX) {
        m_pressed = true;
        invalidate();
    }

    int index = hitTest(point);
    if (index == NOITEM_INDEX) {
        m_hotIndex = NOITEM_INDEX;
        invalidate();
    } else if (index != m_hotIndex) {
        m_hotIndex = index;
        invalidate();
    }
    Default();
}

void AbstractHeaderCtrl::OnLButtonDown(UINT, CPoint point)
{
    // A press on a divider starts a column resize, not a click: the item
    // keeps its look, as the platform's own header shows it.
    UINT flags = 0;
    int index = hitTest(point, &flags);
    // hitTest returns the item next to a divider as well, so the index alone cannot tell a click
    // from a resize.
    if (index != NOITEM_INDEX && (flags & (HHT_ONDIVIDER | HHT_ONDIVOPEN)) == 0) {
        m_pressedIndex = index;
        m_pressed = true;
        invalidate();
    }
    // The control's own processing still has to run, as it carries out resizing, dragging and
    // click notification.
    Default();
}

void AbstractHeaderCtrl::OnLButtonUp(UINT, CPoint)
{
    m_pressedIndex = NOITEM_INDEX;
    m_pressed = false;
    invalidate();
    // Comes after the reset because the default processing may notify the parent of the click, and
    // a repaint from there should see the released state.
    Default();
}

LRESULT AbstractHeaderCtrl::OnMouseLeave(WPARAM, LPARAM)
{
    m_tracker.Left();
    m_hotIndex = NOITEM_INDEX;
    // m_pressedIndex is kept, so a later move over the control sets m_pressed again and the held
    // item can go back down.
    m_pressed = false;
    invalidate();
    return 0;
}
