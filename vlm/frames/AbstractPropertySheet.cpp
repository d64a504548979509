#include "frames/AbstractPropertySheet.h"

#include <afxpriv.h>

#include "core/DrawHelpers.h"
#include "core/PaintCycle.h"
#include "frames/CaptionFrame.h"

namespace {

// Repaints a visible top-level window of the thread being activated where
// it overlaps the sheet (lParam: the sheet's window rectangle).
BOOL CALLBACK redrawOverlappingRectProc(HWND hWnd, LPARAM lParam)
{
    const RECT* pSheet = reinterpret_cast<const RECT*>(lParam);
    LONG style = ::GetWindowLongW(hWnd, GWL_STYLE);
    if ((style & WS_CHILD) != 0 || (style & WS_VISIBLE) == 0)
        return TRUE;
    RECT windowRect, overlap;
    ::GetWindowRect(hWnd, &windowRect);
    if (::IntersectRect(&overlap, &windowRect, pSheet)) {
        ::ScreenToClient(hWnd, reinterpret_cast<POINT*>(&overlap.left));
        ::ScreenToClient(hWnd, reinterpret_cast<POINT*>(&overlap.right));
        ::RedrawWindow(hWnd, &overlap, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
    }
    return TRUE;
}

}  // namespace

IMPLEMENT_DYNAMIC(AbstractPropertySheet, CPropertySheet)

BEGIN_MESSAGE_MAP(AbstractPropertySheet, CPropertySheet)
    ON_WM_CREATE()
    ON_WM_NCPAINT()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_NCACTIVATE()
    ON_WM_NCHITTEST()
    ON_MESSAGE(WM_KICKIDLE, OnKickIdle)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

AbstractPropertySheet::AbstractPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(nIDCaption, pParentWnd, iSelectPage),
      m_buttonCount(0), m_buttonWidth(0), m_painter(NULL), m_activationRepaint(false)
{
}

AbstractPropertySheet::AbstractPropertySheet(const wchar_t* pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(pszCaption, pParentWnd, iSelectPage),
      m_buttonCount(0), m_buttonWidth(0), m_painter(NULL), m_activationRepaint(false)
{
}

AbstractPropertySheet::~AbstractPropertySheet()
{
    // A sheet deleted with its window still open: destroy the window while
    // this object's handlers can still release what they own. A derived
    // class's painter is gone already: nothing is drawn any more.
    m_painter = NULL;
    if (m_hWnd != NULL && ::IsWindow(m_hWnd))
        DestroyWindow();
    releaseSubclassedWindows();
    m_subclassedWindows.RemoveAll();
    m_captionFont.DeleteObject();
}

void AbstractPropertySheet::SetPainter(AbstractDialogPainter* painter)
{
    m_painter = painter;
}

void AbstractPropertySheet::addSubclassedWindow(CWnd* pWnd)
{
    m_subclassedWindows.Add(pWnd);
}

void AbstractPropertySheet::PaintCallBack(void* pThis)
{
    if (pThis != NULL)
        static_cast<AbstractPropertySheet*>(pThis)->OnNcPaint();
}

int AbstractPropertySheet::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (Default() == -1)
        return -1;
    InitCaptionMetrics(*lpCreateStruct, m_captionFont, true, m_buttonWidth, m_buttonCount);
    m_capPaint.Install(this, &AbstractPropertySheet::PaintCallBack);
    return 0;
}

BOOL AbstractPropertySheet::OnInitDialog()
{
    CPropertySheet::OnInitDialog();
    ShowWindow(SW_SHOW);
    PlaceInWorkArea(*this, true);
    return TRUE;
}

LRESULT AbstractPropertySheet::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_ACTIVATEAPP && !wParam && m_hWnd != NULL) {
        RECT sheet;
        GetWindowRect(&sheet);
        ::EnumThreadWindows((DWORD)lParam, redrawOverlappingRectProc, (LPARAM)&sheet);
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

void AbstractPropertySheet::OnDestroy()
{
    CWnd::OnDestroy();
    releaseSubclassedWindows();
}

void AbstractPropertySheet::releaseSubclassedWindows()
{
    for (INT_PTR i = 0; i < m_subclassedWindows.GetSize(); ++i) {
        CWnd* pWnd = m_subclassedWindows[i];
        if (pWnd == NULL)
            continue;
        if (pWnd->m_hWnd != NULL)
            pWnd->UnsubclassWindow();
        delete pWnd;
    }
    // The sheet may create its window again (DoModal once more).
    m_subclassedWindows.RemoveAll();
}

// ---- caption geometry and buttons

void AbstractPropertySheet::getCaptionRect(RECT& rect)
{
    // The title starts 3 pixels right of the frame: a sheet shows no icon.
    GetCaptionBarRect(m_hWnd, rect);
    rect.left += 3;
}

void AbstractPropertySheet::drawSystemButtons(CDC& dc, const RECT& captionRect)
{
    // A sheet keeps the minimize glyph when iconic.
    DWORD boxes = (DWORD)::GetWindowLongW(m_hWnd, GWL_STYLE) & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
    DrawCaptionButtons(dc, m_hWnd, captionRect, boxes, *m_painter, m_capPaint, false);
}

// ---- painting

void AbstractPropertySheet::OnNcPaint()
{
    if (GetSafeHwnd() == NULL || !::IsWindow(m_hWnd))
        return;
    if (m_activationRepaint && IsWindowVisible()) {
        m_activationRepaint = false;
        InvalidateRect(NULL, TRUE);
    }
    if (m_painter == NULL)
        return;

    CWindowDC dc(this);
    CRect window;
    GetWindowRect(&window);
    CRect client = ClientRectInWindow(m_hWnd);
    dc.ExcludeClipRect(&client);
    MemberPaint<AbstractPropertySheet> target(*this, &AbstractPropertySheet::drawNonClient);
    DrawBuffered(dc, CRect(0, 0, window.Width(), window.Height()), &target);
}

void AbstractPropertySheet::drawNonClient(CDC& dc, const CRect& bounds)
{
    bool active = m_capPaint.IsActive();
    CRect caption;
    getCaptionRect(caption);
    m_painter->DrawNonClient(dc, bounds, active);
    m_painter->DrawTitleBar(dc, caption, active);
    drawSystemButtons(dc, caption);
    DrawCaptionTitle(dc, m_hWnd, caption, m_buttonWidth * m_buttonCount, m_captionFont, *m_painter, active);
}

void AbstractPropertySheet::OnPaint()
{
    MemberPaint<AbstractPropertySheet> target(*this, &AbstractPropertySheet::drawClient);
    PaintBuffered(*this, m_painter != NULL ? &target : NULL);
}

void AbstractPropertySheet::drawClient(CDC& dc, const CRect& client)
{
    m_painter->DrawClient(dc, client);
}

BOOL AbstractPropertySheet::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

BOOL AbstractPropertySheet::OnNcActivate(BOOL)
{
    BOOL result = (BOOL)Default();
    // Every change of activation repaints the whole sheet. The caption hook
    // runs this processing with WS_VISIBLE removed and asks for the frame
    // right after: the client is invalidated then, when the window shows
    // again. A sheet the host has hidden stays hidden.
    m_activationRepaint = true;
    if (m_hWnd != NULL && ::IsWindow(m_hWnd) && IsWindowVisible())
        OnNcPaint();
    return result;
}

#if _MFC_VER >= 0x0800
LRESULT AbstractPropertySheet::OnNcHitTest(CPoint point)
#else
UINT AbstractPropertySheet::OnNcHitTest(CPoint point)
#endif
{
    CRect window;
    GetWindowRect(&window);
    DWORD style = (DWORD)::GetWindowLongW(m_hWnd, GWL_STYLE);
    DWORD boxes = style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
    CRect caption;
    getCaptionRect(caption);
    CaptionButtonCells cells(caption, style, (DWORD)::GetWindowLongW(m_hWnd, GWL_EXSTYLE), boxes);
    UINT button = HitTestCaptionCells(cells, CPoint(point.x - window.left, point.y - window.top));
    if (button != HTNOWHERE)
        return button;
    return (UINT)Default();
}

LRESULT AbstractPropertySheet::OnKickIdle(WPARAM, LPARAM)
{
    UpdateDialogControls(this, FALSE);
    return 0;
}
