/*
 * Dresses a list view in frame strips, hooked scroll bars and a subclassed header, and draws its
 * owner-drawn rows. The row height is settled while the window is being bound, in
 * PreSubclassWindow; the rest waits for Vellum(), so the handlers have to cope with strips and a
 * header object that have no window yet. Enable, show, size and position messages go to the list
 * view first and are then mirrored to the strips. OnEraseBkgnd lays its stripes with the same
 * height that MeasureItem answers, which keeps both in step.
 */
#include "controls/lists/VellumListCtrl.h"

#include "controls/lists/ListRows_p.h"
#include "controls/lists/VellumEdit.h"
#include "core/DrawHelpers.h"

#include <commctrl.h>
#include <vector>

IMPLEMENT_DYNAMIC(VellumListCtrl, CListCtrl)

BEGIN_MESSAGE_MAP(VellumListCtrl, CListCtrl)
    ON_WM_MEASUREITEM_REFLECT()
    ON_WM_ERASEBKGND()
    ON_WM_ENABLE()
    ON_WM_SHOWWINDOW()
    ON_WM_SIZE()
    ON_WM_WINDOWPOSCHANGED()
END_MESSAGE_MAP()

VellumListCtrl::VellumListCtrl()
{
}

VellumListCtrl::~VellumListCtrl()
{
}

CHeaderCtrl* VellumListCtrl::header()
{
    // Asks the list view each time, so the result is right before Vellum() has subclassed the
    // header and NULL where the view has none. Before that, the pointer comes from FromHandle and
    // may be temporary: use it at once, do not store it.
    HWND hHeader = (HWND)::SendMessageW(m_hWnd, LVM_GETHEADER, 0, 0);
    if (hHeader == NULL)
        return NULL;
    if (m_headerCtrl.GetSafeHwnd() == hHeader)
        return &m_headerCtrl;
    return (CHeaderCtrl*)CWnd::FromHandle(hHeader);
}

void VellumListCtrl::PreSubclassWindow()
{
    // An owner-drawn list view asks its parent for the item height again
    // when its position changes; that reaches MeasureItem.
    CRect window;
    GetWindowRect(&window);
    WINDOWPOS pos;
    memset(&pos, 0, sizeof(pos));
    pos.hwnd = m_hWnd;
    pos.hwndInsertAfter = NULL;
    pos.cx = window.Width();
    pos.cy = window.Height();
    pos.flags = SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER;
    // MFC calls this method with the handle attached but the window procedure not yet replaced, so
    // the message reaches the list view's own procedure and not OnWindowPosChanged below.
    SendMessage(WM_WINDOWPOSCHANGED, 0, (LPARAM)&pos);
    CListCtrl::PreSubclassWindow();
}

void VellumListCtrl::Vellum()
{
    if (m_hWnd == NULL)
        return;
    VellumEdge* const strips[4] = { &m_leftEdge, &m_topEdge, &m_rightEdge, &m_bottomEdge };
    CreateEdgeStrips(*this, strips);
    m_scrollBarHook.HookWindow(this);
    HWND hHeader = (HWND)::SendMessageW(m_hWnd, LVM_GETHEADER, 0, 0);
    // The test for an attached window keeps a second call from subclassing the header twice.
    if (hHeader != NULL && m_headerCtrl.GetSafeHwnd() == NULL)
        m_headerCtrl.SubclassWindow(hHeader);
}

void VellumListCtrl::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    if (lpMeasureItemStruct != NULL)
        lpMeasureItemStruct->itemHeight = LIST_ROW_HEIGHT;
}

void VellumListCtrl::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    if (lpDrawItemStruct == NULL)
        return;
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    if (pDC == NULL)
        return;
    CRect item(lpDrawItemStruct->rcItem);

    RowLook look = DrawRowBackground(*pDC, *this, *lpDrawItemStruct, true);

    CHeaderCtrl* pHeader = header();
    // A view without a header is drawn as a single column; a header with no columns gets the row
    // background alone.
    int columns = pHeader != NULL ? pHeader->GetItemCount() : 1;
    if (columns <= 0)
        return;
    // Columns in the order the header shows them (the user may have dragged
    // them into another order).
    std::vector<int> order(columns);
    for (int i = 0; i < columns; ++i)
        order[i] = i;
    // The array already holds 0, 1, 2 and so on, so a failed query leaves the natural order.
    if (pHeader != NULL)
        ::SendMessageW(m_hWnd, LVM_GETCOLUMNORDERARRAY, columns, (LPARAM)&order[0]);

    const COLORREF color = look == ROW_DISABLED ? ListRowColors::DISABLED_TEXT : ListRowColors::TEXT;
    CRect cell(item);
    for (int i = 0; i < columns; ++i) {
        int column = order[i] >= 0 && order[i] < columns ? order[i] : i;
        int width = GetColumnWidth(column);
        // Cells are laid side by side in display order. With widths 50, 80 and 30 for columns 0 to
        // 2 and the order 2, 0, 1, a row starting at 0 has column 2 at 0 to 30, column 0 at 30 to
        // 80 and column 1 at 80 to 160.
        cell.right = cell.left + width;
        CRect textRect(cell.left + 2, cell.top, cell.right, cell.bottom);
        // A column of two pixels or less has no room after the inset; its text is skipped, but its
        // width still moves the next cell along.
        if (textRect.right > textRect.left)
            DrawRowText(*pDC, textRect, GetItemText(lpDrawItemStruct->itemID, column), color);
        cell.left += width;
    }
}

BOOL VellumListCtrl::OnEraseBkgnd(CDC* pDC)
{
    if (pDC == NULL)
        return TRUE;
    // The first stripe starts below a visible header.
    int top = 0;
    CHeaderCtrl* pHeader = header();
    if (pHeader != NULL && pHeader->IsWindowVisible()) {
        CRect headerRect;
        pHeader->GetClientRect(&headerRect);
        top = headerRect.bottom;
    }
    EraseRows(*pDC, *this, top, GetTopIndex(), LIST_ROW_HEIGHT, false);
    // TRUE reports the background as erased.
    return TRUE;
}

void VellumListCtrl::getEdgeRect(RECT& left, RECT& top, RECT& right, RECT& bottom)
{
    RECT rects[4];
    // On failure the four outputs stay untouched, which is why OnSize tests for null rectangles
    // before it moves a strip.
    if (!GetEdgeStripRects(*this, rects))
        return;
    left = rects[0];
    top = rects[1];
    right = rects[2];
    bottom = rects[3];
}

void VellumListCtrl::OnEnable(BOOL bEnable)
{
    Default();
    VellumEdge* const strips[4] = { &m_leftEdge, &m_topEdge, &m_rightEdge, &m_bottomEdge };
    EnableEdgeStrips(strips, bEnable);
}

void VellumListCtrl::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CListCtrl::OnShowWindow(bShow, nStatus);
    VellumEdge* const strips[4] = { &m_leftEdge, &m_topEdge, &m_rightEdge, &m_bottomEdge };
    ShowEdgeStrips(strips, bShow);
}

void VellumListCtrl::OnSize(UINT, int, int)
{
    Default();
    VellumEdge* const strips[4] = { &m_leftEdge, &m_topEdge, &m_rightEdge, &m_bottomEdge };
    CRect rects[4];
    getEdgeRect(rects[0], rects[1], rects[2], rects[3]);
    for (int i = 0; i < 4; ++i)
        if (strips[i]->GetSafeHwnd() != NULL && !rects[i].IsRectNull())
            strips[i]->MoveWindow(&rects[i], TRUE);
    // A width change moves the header's free end, so all of it is repainted, not just the newly
    // exposed part.
    if (m_headerCtrl.GetSafeHwnd() != NULL)
        InvalidateWhole(m_headerCtrl);
}

void VellumListCtrl::OnWindowPosChanged(WINDOWPOS* lpwndpos)
{
    CListCtrl::OnWindowPosChanged(lpwndpos);
    VellumEdge* const strips[4] = { &m_leftEdge, &m_topEdge, &m_rightEdge, &m_bottomEdge };
    FollowEdgeStrips(*this, strips);
}
