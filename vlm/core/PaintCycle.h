// The double-buffered paint cycle of every skinned control and window.
//
//   PaintTarget        the drawing callback: the whole picture of a client area
//   MemberPaint<T>     a PaintTarget that calls a member function (CDC&, const CRect&)
//   PaintBuffered      WM_PAINT: begin paint, draw into the thread's off-screen
//                      surface, one BitBlt to the client area, end paint
//   PaintDirect        WM_PAINT of a window with a see-through interior (group
//                      boxes): the callback draws straight into the paint DC
//   PrintClient        WM_PRINTCLIENT (and so WM_PRINT with PRF_CLIENT, whose
//                      default processing sends it): the same picture drawn
//                      into the DC of the message
//   DrawBuffered       one picture of a rectangle through the surface (non-client)
//   ReleaseThreadSurface  frees the calling thread's surface (library entry only)
//
// Usage in a control (drawAll draws the complete picture; no painter, nothing drawn):
//
//   BEGIN_MESSAGE_MAP(AbstractFoo, CWnd)
//       ON_WM_PAINT()
//       ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
//   END_MESSAGE_MAP()
//
//   void AbstractFoo::OnPaint()
//   {
//       MemberPaint<AbstractFoo> target(*this, &AbstractFoo::drawAll);
//       PaintBuffered(*this, m_painter != NULL ? &target : NULL);
//   }
//
//   LRESULT AbstractFoo::OnPrintClient(WPARAM wParam, LPARAM)
//   {
//       MemberPaint<AbstractFoo> target(*this, &AbstractFoo::drawAll);
//       PrintClient(*this, (HDC)wParam, m_painter != NULL ? &target : NULL);
//       return 0;
//   }
//
// The surface is one memory DC and bitmap per thread, grown to the largest
// client asked for and reused: a paint creates and deletes no GDI object. Its
// colours, modes, current position and stock objects are put back after each
// picture, so a painter starts from the defaults of a fresh memory DC every
// time. A surface larger than 2048 x 1536 pixels is released after its
// picture; one more than four times the size asked for is made again at that
// size at the first paint after 30 idle seconds.
#pragma once

#include <afxwin.h>

class AFX_EXT_CLASS PaintTarget
{
public:
    virtual ~PaintTarget() {}
    // The complete picture of the client rectangle (left and top are 0).
    virtual void Draw(CDC& dc, const CRect& client) = 0;
};

template <class T>
class MemberPaint : public PaintTarget
{
public:
    typedef void (T::*DrawFn)(CDC& dc, const CRect& client);

    MemberPaint(T& object, DrawFn fn) : m_object(object), m_fn(fn) {}
    virtual void Draw(CDC& dc, const CRect& client) { (m_object.*m_fn)(dc, client); }

private:
    T& m_object;
    DrawFn m_fn;
};

// The whole WM_PAINT cycle of wnd. The update region is validated in every
// case; nothing is drawn (and nothing is allocated) when pTarget is NULL, the
// client area is empty or no surface can be had.
AFX_EXT_API void AFXAPI PaintBuffered(CWnd& wnd, PaintTarget* pTarget);

// WM_PAINT without a buffer: begin paint, the callback on the paint DC, end
// paint. For windows whose interior shows the parent through.
AFX_EXT_API void AFXAPI PaintDirect(CWnd& wnd, PaintTarget* pTarget);

// Draws the client picture of wnd into hDC, as WM_PRINTCLIENT asks: through
// the surface and one BitBlt (buffered), or straight into hDC with its state
// saved and restored. Nothing for a NULL target or DC or an empty client area.
AFX_EXT_API void AFXAPI PrintClient(CWnd& wnd, HDC hDC, PaintTarget* pTarget, bool buffered = true);

// Draws pTarget into the surface at the size of rect and copies it to
// (rect.left, rect.top) of dc with one BitBlt; the target is given the
// rectangle moved to (0, 0). Returns false when nothing was drawn.
AFX_EXT_API bool AFXAPI DrawBuffered(CDC& dc, const RECT& rect, PaintTarget* pTarget);

// Frees the calling thread's surface; the library entry calls it at thread
// and module detach. Safe to call when the thread has none.
AFX_EXT_API void AFXAPI ReleaseThreadSurface();
