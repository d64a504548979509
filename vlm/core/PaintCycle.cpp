#include "core/PaintCycle.h"

#include "core/DrawHelpers.h"
#include "core/PaintSurface_p.h"

namespace {

// One memory DC with a compatible bitmap of at least the size of the largest
// picture asked for, kept between paints.
class ThreadSurface
{
public:
    // A surface larger than this many pixels is released after its picture.
    enum { MAX_KEPT_PIXELS = 2048 * 1536 };
    // After this many idle milliseconds a surface more than four times the
    // size asked for is made again at that size.
    enum { IDLE_SHRINK_MS = 30000 };
    // The display's colour depth is read again after this many milliseconds.
    enum { DISPLAY_DEPTH_MS = 1000 };

    ThreadSurface()
        : m_pOldBitmap(NULL), m_cx(0), m_cy(0), m_bits(0), m_lastUse(0), m_busy(false),
          m_textColor(0), m_bkColor(0), m_bkMode(0), m_textAlign(0), m_stretchMode(0), m_rop2(0),
          m_hFont(NULL), m_hPen(NULL), m_hBrush(NULL), m_displayBits(0), m_displayRead(0) {}
    ~ThreadSurface() { freeBitmap(); }   // m_memDC deletes its DC

    // The memory DC with at least cx x cy pixels selected, its state saved;
    // NULL while a picture is being drawn (a nested paint) or on failure.
    CDC* Acquire(CDC& target, int cx, int cy);
    // Restores the DC state after a picture.
    void Release();

    // The memory DC that source bitmaps are selected into for blits.
    CDC* BlitSource(CDC& target);

private:
    ThreadSurface(const ThreadSurface&);
    ThreadSurface& operator=(const ThreadSurface&);

    void freeBitmap();
    // The colour depth of target's device (bits per pixel times planes).
    int depthOf(CDC& target, DWORD now);
    // The state of the fresh memory DC, and putting it back after a picture
    // (cheaper than SaveDC and RestoreDC, which make a DC object each time).
    void recordState();
    void resetState();

    CDC m_memDC;
    CDC m_sourceDC;
    CBitmap m_bitmap;
    CBitmap* m_pOldBitmap;
    int m_cx, m_cy;
    int m_bits;          // colour depth of the DC the bitmap was made for
    DWORD m_lastUse;
    bool m_busy;
    COLORREF m_textColor, m_bkColor;
    int m_bkMode, m_textAlign, m_stretchMode, m_rop2;
    HGDIOBJ m_hFont, m_hPen, m_hBrush;
    int m_displayBits;
    DWORD m_displayRead;
};

void ThreadSurface::freeBitmap()
{
    if (m_pOldBitmap != NULL) {
        m_memDC.SelectObject(m_pOldBitmap);
        m_pOldBitmap = NULL;
    }
    m_bitmap.DeleteObject();
    m_cx = m_cy = 0;
}

int ThreadSurface::depthOf(CDC& target, DWORD now)
{
    // Asking a display DC (a window's or a memory DC made for the display)
    // for its depth can read the display settings each time, which costs as
    // much as a small paint; the display's depth is kept for a while.
    if (target.GetDeviceCaps(TECHNOLOGY) != DT_RASDISPLAY)
        return target.GetDeviceCaps(BITSPIXEL) * target.GetDeviceCaps(PLANES);
    if (m_displayBits == 0 || now - m_displayRead > (DWORD)DISPLAY_DEPTH_MS) {
        m_displayBits = target.GetDeviceCaps(BITSPIXEL) * target.GetDeviceCaps(PLANES);
        m_displayRead = now;
    }
    return m_displayBits;
}

CDC* ThreadSurface::Acquire(CDC& target, int cx, int cy)
{
    if (m_busy)
        return NULL;
    if (m_memDC.GetSafeHdc() == NULL) {
        if (!m_memDC.CreateCompatibleDC(&target))
            return NULL;
        recordState();
    }

    DWORD now = ::GetTickCount();
    int bits = depthOf(target, now);
    bool idle = m_lastUse != 0 && now - m_lastUse > (DWORD)IDLE_SHRINK_MS;
    bool shrink = idle && (LONGLONG)m_cx * m_cy > 4 * (LONGLONG)cx * cy;
    bool sameKind = bits == m_bits && m_bitmap.GetSafeHandle() != NULL;
    if (!sameKind || shrink || cx > m_cx || cy > m_cy) {
        int newCx = (sameKind && !shrink && m_cx > cx) ? m_cx : cx;
        int newCy = (sameKind && !shrink && m_cy > cy) ? m_cy : cy;
        freeBitmap();
        if (!m_bitmap.CreateCompatibleBitmap(&target, newCx, newCy))
            return NULL;
        m_pOldBitmap = m_memDC.SelectObject(&m_bitmap);
        if (m_pOldBitmap == NULL) {
            m_bitmap.DeleteObject();
            return NULL;
        }
        m_cx = newCx;
        m_cy = newCy;
        m_bits = bits;
    }
    m_busy = true;
    m_lastUse = now != 0 ? now : 1;
    return &m_memDC;
}

void ThreadSurface::recordState()
{
    HDC hDC = m_memDC.GetSafeHdc();
    m_textColor = ::GetTextColor(hDC);
    m_bkColor = ::GetBkColor(hDC);
    m_bkMode = ::GetBkMode(hDC);
    m_textAlign = (int)::GetTextAlign(hDC);
    m_stretchMode = ::GetStretchBltMode(hDC);
    m_rop2 = ::GetROP2(hDC);
    m_hFont = ::GetCurrentObject(hDC, OBJ_FONT);
    m_hPen = ::GetCurrentObject(hDC, OBJ_PEN);
    m_hBrush = ::GetCurrentObject(hDC, OBJ_BRUSH);
}

void ThreadSurface::resetState()
{
    // Painters restore what they select and most of what they set; what a
    // fill or a line leaves behind is put back here.
    HDC hDC = m_memDC.GetSafeHdc();
    ::SetTextColor(hDC, m_textColor);
    ::SetBkColor(hDC, m_bkColor);
    ::SetBkMode(hDC, m_bkMode);
    ::SetTextAlign(hDC, (UINT)m_textAlign);
    ::SetStretchBltMode(hDC, m_stretchMode);
    ::SetROP2(hDC, m_rop2);
    ::MoveToEx(hDC, 0, 0, NULL);
    ::SelectObject(hDC, m_hFont);
    ::SelectObject(hDC, m_hPen);
    ::SelectObject(hDC, m_hBrush);
}

CDC* ThreadSurface::BlitSource(CDC& target)
{
    if (m_sourceDC.GetSafeHdc() == NULL && !m_sourceDC.CreateCompatibleDC(&target))
        return NULL;
    return &m_sourceDC;
}

void ThreadSurface::Release()
{
    if (!m_busy)
        return;
    resetState();
    m_busy = false;
    if ((LONGLONG)m_cx * m_cy > MAX_KEPT_PIXELS)
        freeBitmap();
}

DWORD g_surfaceSlot = TLS_OUT_OF_INDEXES;

ThreadSurface* surfaceOfThread()
{
    if (g_surfaceSlot == TLS_OUT_OF_INDEXES)
        return NULL;
    ThreadSurface* pSurface = static_cast<ThreadSurface*>(::TlsGetValue(g_surfaceSlot));
    if (pSurface == NULL) {
        pSurface = new ThreadSurface;
        if (!::TlsSetValue(g_surfaceSlot, pSurface)) {
            delete pSurface;
            return NULL;
        }
    }
    return pSurface;
}

}  // namespace

bool InitPaintSurfaces()
{
    if (g_surfaceSlot == TLS_OUT_OF_INDEXES)
        g_surfaceSlot = ::TlsAlloc();
    return g_surfaceSlot != TLS_OUT_OF_INDEXES;
}

void TermPaintSurfaces()
{
    if (g_surfaceSlot != TLS_OUT_OF_INDEXES) {
        ::TlsFree(g_surfaceSlot);
        g_surfaceSlot = TLS_OUT_OF_INDEXES;
    }
}

CDC* ThreadBlitSource(CDC& target)
{
    ThreadSurface* pSurface = surfaceOfThread();
    return pSurface != NULL ? pSurface->BlitSource(target) : NULL;
}

void AFXAPI ReleaseThreadSurface()
{
    if (g_surfaceSlot == TLS_OUT_OF_INDEXES)
        return;
    ThreadSurface* pSurface = static_cast<ThreadSurface*>(::TlsGetValue(g_surfaceSlot));
    ::TlsSetValue(g_surfaceSlot, NULL);
    delete pSurface;
}

bool AFXAPI DrawBuffered(CDC& dc, const RECT& rect, PaintTarget* pTarget)
{
    int cx = rect.right - rect.left;
    int cy = rect.bottom - rect.top;
    if (pTarget == NULL || cx <= 0 || cy <= 0 || dc.GetSafeHdc() == NULL)
        return false;
    CRect picture(0, 0, cx, cy);

    ThreadSurface* pSurface = surfaceOfThread();
    CDC* pMem = pSurface != NULL ? pSurface->Acquire(dc, cx, cy) : NULL;
    if (pMem != NULL) {
        pTarget->Draw(*pMem, picture);
        BOOL copied = dc.BitBlt(rect.left, rect.top, cx, cy, pMem, 0, 0, SRCCOPY);
        pSurface->Release();
        return copied != FALSE;
    }

    // A paint inside a paint, or no surface: a buffer of this picture alone.
    OffscreenBuffer buffer(dc, cx, cy);
    if (!buffer.IsReady())
        return false;
    pTarget->Draw(buffer.GetDC(), picture);
    return buffer.CopyTo(dc, rect.left, rect.top) != FALSE;
}

void AFXAPI PaintBuffered(CWnd& wnd, PaintTarget* pTarget)
{
    CPaintDC dc(&wnd);
    if (pTarget == NULL)
        return;
    CRect client;
    wnd.GetClientRect(&client);
    DrawBuffered(dc, client, pTarget);
}

void AFXAPI PaintDirect(CWnd& wnd, PaintTarget* pTarget)
{
    CPaintDC dc(&wnd);
    if (pTarget == NULL)
        return;
    CRect client;
    wnd.GetClientRect(&client);
    if (client.IsRectEmpty())
        return;
    pTarget->Draw(dc, client);
}

void AFXAPI PrintClient(CWnd& wnd, HDC hDC, PaintTarget* pTarget, bool buffered)
{
    if (hDC == NULL || pTarget == NULL || wnd.GetSafeHwnd() == NULL)
        return;
    CDC* pDC = CDC::FromHandle(hDC);
    if (pDC == NULL)
        return;
    CRect client;
    wnd.GetClientRect(&client);
    if (client.IsRectEmpty())
        return;
    if (buffered) {
        DrawBuffered(*pDC, client, pTarget);
        return;
    }
    int saved = pDC->SaveDC();
    pTarget->Draw(*pDC, client);
    if (saved != 0)
        pDC->RestoreDC(saved);
}
