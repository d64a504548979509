#include "controls/headers/AbstractTabCtrl.h"

#include <commctrl.h>

#include "core/DrawHelpers.h"
#include "core/HiddenDefault.h"
#include "core/PaintCycle.h"

IMPLEMENT_DYNAMIC(AbstractTabCtrl, CTabCtrl)

BEGIN_MESSAGE_MAP(AbstractTabCtrl, CTabCtrl)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_MOUSEMOVE()
    ON_MESSAGE(WM_MOUSELEAVE, OnMouseLeave)
    ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
END_MESSAGE_MAP()

AbstractTabCtrl::AbstractTabCtrl()
    : m_painter(NULL), m_hotIndex(-1)
{
}

AbstractTabCtrl::~AbstractTabCtrl()
{
}

void AbstractTabCtrl::SetPainter(AbstractTabPainter* painter)
{
    m_painter = painter;
}

void AbstractTabCtrl::PreSubclassWindow()
{
    CTabCtrl::PreSubclassWindow();
    // The platform's scroll arrows are a child window: the paint keeps off it.
    ModifyStyle(0, TCS_OWNERDRAWFIXED | WS_CLIPCHILDREN, 0);
}

void AbstractTabCtrl::getFocusRect(const RECT& itemRect, RECT& focusRect)
{
    focusRect = itemRect;
    ::InflateRect(&focusRect, -1, -1);
}

CString AbstractTabCtrl::getItemText(int nItem)
{
    WCHAR buffer[260];
    buffer[0] = 0;
    TCITEMW item;
    memset(&item, 0, sizeof(item));
    item.mask = TCIF_TEXT;
    item.pszText = buffer;
    item.cchTextMax = 260;
    if (!::SendMessageW(m_hWnd, TCM_GETITEMW, (WPARAM)nItem, (LPARAM)&item))
        return CString();
    buffer[259] = 0;
    // The platform may answer with a pointer of its own.
    return CString(item.pszText != NULL ? item.pszText : buffer);
}

void AbstractTabCtrl::drawBackGround(CDC& dc, const RECT& clientRect)
{
    // The tabs end at the lowest bottom of any of them (several rows when
    // the control has TCS_MULTILINE); with no tabs the page fills the client.
    int y = clientRect.top;
    for (int i = 0; i < GetItemCount(); ++i) {
        CRect item;
        if (GetItemRect(i, &item) && item.bottom > y)
            y = item.bottom;
    }
    CRect strip(clientRect);
    strip.bottom = y;
    if (!strip.IsRectEmpty())
        m_painter->DrawTabBackGround(dc, strip);
    CRect page(clientRect);
    page.top = y;
    m_painter->DrawBackGround(dc, page, !IsWindowEnabled());
}

void AbstractTabCtrl::drawAll(CDC& dc, const CRect& client)
{
    bool disabled = !IsWindowEnabled();
    drawBackGround(dc, client);

    FontScope font(dc, WindowFontOf(this));
    // The selected tab is the control's current selection: its state bits
    // do not always say so (the first page of a property sheet).
    int sel = GetCurSel();
    for (int i = 0; i < GetItemCount(); ++i) {
        if (i == sel)
            continue;
        CRect item;
        if (!GetItemRect(i, &item))
            continue;
        bool highlighted = (GetItemState(i, TCIS_HIGHLIGHTED) & TCIS_HIGHLIGHTED) != 0;
        m_painter->DrawItem(dc, item, getItemText(i), highlighted, disabled);
    }

    CRect selRect;
    if (sel < 0 || !GetItemRect(sel, &selRect))
        return;
    bool selHighlighted = (GetItemState(sel, TCIS_HIGHLIGHTED) & TCIS_HIGHLIGHTED) != 0;
    m_painter->DrawSelectItem(dc, selRect, getItemText(sel), selHighlighted, disabled);
    if (::GetFocus() == m_hWnd) {
        CRect focus;
        getFocusRect(selRect, focus);
        m_painter->DrawFocus(dc, focus);
    }
}

void AbstractTabCtrl::OnPaint()
{
    MemberPaint<AbstractTabCtrl> target(*this, &AbstractTabCtrl::drawAll);
    PaintBuffered(*this, m_painter != NULL ? &target : NULL);
}

LRESULT AbstractTabCtrl::OnPrintClient(WPARAM wParam, LPARAM)
{
    MemberPaint<AbstractTabCtrl> target(*this, &AbstractTabCtrl::drawAll);
    PrintClient(*this, (HDC)wParam, m_painter != NULL ? &target : NULL);
    return 0;
}

BOOL AbstractTabCtrl::OnEraseBkgnd(CDC*)
{
    return FALSE;
}

void AbstractTabCtrl::clearHot()
{
    if (m_hotIndex >= 0)
        HighlightItem(m_hotIndex, FALSE);
    m_hotIndex = -1;
}

void AbstractTabCtrl::OnMouseMove(UINT, CPoint point)
{
    m_tracker.Start(*this);

    TCHITTESTINFO hit;
    hit.pt = point;
    hit.flags = 0;
    int index = HitTest(&hit);
    if (index != m_hotIndex) {
        clearHot();
        if (index >= 0) {
            HighlightItem(index, TRUE);
            m_hotIndex = index;
        }
    }
    Default();
}

LRESULT AbstractTabCtrl::OnMouseLeave(WPARAM, LPARAM)
{
    m_tracker.Left();
    clearHot();
    Default();
    return 0;
}

LRESULT AbstractTabCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case TCM_INSERTITEMW:
    case TCM_INSERTITEMA:
    case TCM_DELETEITEM:
    case TCM_DELETEALLITEMS:
        // The hot index would name another tab once the others move.
        clearHot();
        break;
    }
    LRESULT result = CTabCtrl::WindowProc(message, wParam, lParam);
    switch (message) {
    // Changes of the tabs, the selection, the scroll position, the focus or
    // the enabled state: the selected tab overlaps its neighbours and the
    // page frame, so the whole picture is drawn again.
    case TCM_INSERTITEMW:
    case TCM_INSERTITEMA:
    case TCM_DELETEITEM:
    case TCM_DELETEALLITEMS:
    case TCM_SETITEMW:
    case TCM_SETITEMA:
    case TCM_SETCURSEL:
    case TCM_SETCURFOCUS:
    case TCM_HIGHLIGHTITEM:
    case TCM_SETITEMSIZE:
    case TCM_SETPADDING:
    case WM_KEYDOWN:
    case WM_LBUTTONDOWN:
    case WM_HSCROLL:
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_ENABLE:
    case WM_SETFONT:
    case WM_SIZE:
        InvalidateWhole(*this);
        break;
    }
    return result;
}
