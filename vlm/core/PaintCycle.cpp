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

    ThreadSurface() : m_pOldBitmap(NULL), m_cx(0), m_cy(0), m_bits(0), m_lastUse(0), m_saved(0), m_busy(false) {}
    ~ThreadSurface() { freeBitmap(); }   // m_memDC deletes its DC

    // The memory DC with at least cx x cy pixels selected, its state saved;
    // NULL while a picture is being drawn (a nested paint) or on failure.
    CDC* Acquire(CDC& target, int cx, int cy);
    // Restores the DC state after a picture.
    void Release();

private:
    ThreadSurface(const ThreadSurface&);
    ThreadSurface& operator=(const ThreadSurface&);

    void freeBitmap();

    CDC m_memDC;
    CBitmap m_bitmap;
    CBitmap* m_pOldBitmap;
    int m_cx, m_cy;
    int m_bits;          // colour depth of the DC the bitmap was made for
    DWORD m_lastUse;
    int m_saved;
    bool m_busy;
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

CDC* ThreadSurface::Acquire(CDC& target, int cx, int cy)
{
    if (m_busy)
        return NULL;
    if (m_memDC.GetSafeHdc() == NULL && !m_memDC.CreateCompatibleDC(&target))
        return NULL;

    int bits = target.GetDeviceCaps(BITSPIXEL) * target.GetDeviceCaps(PLANES);
    DWORD now = ::GetTickCount();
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
    m_saved = m_memDC.SaveDC();
    m_busy = true;
    m_lastUse = now != 0 ? now : 1;
    return &m_memDC;
}

void ThreadSurface::Release()
{
    if (!m_busy)
        return;
    if (m_saved != 0)
        m_memDC.RestoreDC(m_saved);
    m_saved = 0;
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
