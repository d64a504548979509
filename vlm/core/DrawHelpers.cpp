#include "core/DrawHelpers.h"

#include "core/BitmapDrawer.h"
#include "core/NinePartFaces_p.h"
#include "core/SkinBitmaps.h"

#include <string.h>

// ---- OffscreenBuffer

OffscreenBuffer::OffscreenBuffer(CDC& target, int cx, int cy)
    : m_pOldBitmap(NULL), m_cx(cx), m_cy(cy)
{
    if (cx <= 0 || cy <= 0)
        return;
    if (!m_memDC.CreateCompatibleDC(&target))
        return;
    if (!m_bitmap.CreateCompatibleBitmap(&target, cx, cy))
        return;
    m_pOldBitmap = m_memDC.SelectObject(&m_bitmap);
}

OffscreenBuffer::~OffscreenBuffer()
{
    if (m_pOldBitmap != NULL)
        m_memDC.SelectObject(m_pOldBitmap);
    // m_bitmap and m_memDC delete their handles in their destructors.
}

BOOL OffscreenBuffer::CopyTo(CDC& target, int x, int y)
{
    if (!IsReady())
        return FALSE;
    return target.BitBlt(x, y, m_cx, m_cy, &m_memDC, 0, 0, SRCCOPY);
}

// ---- FontScope

FontScope::FontScope(CDC& dc, CFont* pFont)
    : m_dc(dc), m_pOldFont(NULL)
{
    if (pFont != NULL && pFont->GetSafeHandle() != NULL)
        m_pOldFont = m_dc.SelectObject(pFont);
}

FontScope::~FontScope()
{
    if (m_pOldFont != NULL)
        m_dc.SelectObject(m_pOldFont);
}

// ---- fonts

CFont* AFXAPI WindowFontOf(const CWnd* pWnd)
{
    if (pWnd == NULL || pWnd->GetSafeHwnd() == NULL)
        return NULL;
    HFONT hFont = (HFONT)::SendMessageW(pWnd->GetSafeHwnd(), WM_GETFONT, 0, 0);
    return hFont != NULL ? CFont::FromHandle(hFont) : NULL;
}

// ---- frames and outlines

bool AFXAPI DrawNinePart(CDC& dc, const RECT& rect, UINT firstId)
{
    // Draw9 order: top-left, top, top-right, left, centre, right,
    // bottom-left, bottom, bottom-right.
    static const UINT offsets[9] = { 7, 6, 8, 4, 3, 5, 1, 0, 2 };
    CBitmap* pieces[9];
    for (int i = 0; i < 9; ++i)
        pieces[i] = GetSkinBitmap(firstId + offsets[i]);
    // A face drawn before at this size is one blit.
    if (DrawComposedNinePart(dc, rect, firstId, pieces))
        return true;
    return BitmapDrawer::Draw9(dc, rect, pieces);
}

void AFXAPI DrawOutline(CDC& dc, const RECT& rect, COLORREF color)
{
    int cx = rect.right - rect.left;
    int cy = rect.bottom - rect.top;
    if (cx > 0 && cy > 0 && (cx > 1 || cy > 1)) {
        // The same pixels as the pen's path below, without making a pen:
        // the top and bottom rows and the left and right columns.
        COLORREF oldBk = dc.GetBkColor();
        dc.FillSolidRect(rect.left, rect.top, cx, 1, color);
        dc.FillSolidRect(rect.left, rect.bottom - 1, cx, 1, color);
        dc.FillSolidRect(rect.left, rect.top, 1, cy, color);
        dc.FillSolidRect(rect.right - 1, rect.top, 1, cy, color);
        dc.SetBkColor(oldBk);
        return;
    }
    // An empty, inverted or single-pixel rectangle (the pen draws nothing
    // there): the pen's path as it falls.
    CPen pen;
    if (!pen.CreatePen(PS_SOLID, 1, color))
        return;
    CPen* pOldPen = dc.SelectObject(&pen);
    dc.MoveTo(rect.left, rect.top);
    dc.LineTo(rect.right - 1, rect.top);
    dc.LineTo(rect.right - 1, rect.bottom - 1);
    dc.LineTo(rect.left, rect.bottom - 1);
    dc.LineTo(rect.left, rect.top);
    dc.SelectObject(pOldPen);
}

void AFXAPI DrawFocusOutline(CDC& dc, const RECT& rect)
{
    DrawOutline(dc, rect, VLM_FOCUS_COLOR);
}

// ---- text

int AFXAPI DrawTextRestoring(CDC& dc, const RECT& rect, const CString& text, UINT format,
                             COLORREF textColor, COLORREF background)
{
    COLORREF oldText = CLR_INVALID, oldBk = CLR_INVALID;
    int oldMode = 0;
    if (textColor != CLR_NONE)
        oldText = dc.SetTextColor(textColor);
    if (background == CLR_NONE)
        oldMode = dc.SetBkMode(TRANSPARENT);
    else
        oldBk = dc.SetBkColor(background);

    CRect rc(rect);
    int height = dc.DrawText(text, &rc, format);

    if (background == CLR_NONE)
        dc.SetBkMode(oldMode);
    else
        dc.SetBkColor(oldBk);
    if (textColor != CLR_NONE)
        dc.SetTextColor(oldText);
    return height;
}

// ---- menu text

void AFXAPI InitMenuTextParams(DRAWTEXTPARAMS& params)
{
    memset(&params, 0, sizeof(params));
    params.cbSize = sizeof(DRAWTEXTPARAMS);
    params.iTabLength = 10;
    params.iLeftMargin = 2;
    params.iRightMargin = 2;
}
