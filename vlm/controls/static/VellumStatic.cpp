#include "controls/static/VellumStatic.h"

#include "core/DrawHelpers.h"

static const COLORREF FACE_COLOR = RGB(215, 221, 224);

// ---- VellumStaticPainter

VellumStaticPainter::VellumStaticPainter()
{
}

VellumStaticPainter::VellumStaticPainter(const VellumStaticPainter& other)
    : AbstractStaticPainter(other)
{
}

VellumStaticPainter& VellumStaticPainter::operator=(const VellumStaticPainter&)
{
    return *this;
}

VellumStaticPainter::~VellumStaticPainter()
{
}

void VellumStaticPainter::DrawBackGround(CDC& dc, const RECT& rect, bool)
{
    dc.FillSolidRect(&rect, FACE_COLOR);
}

void VellumStaticPainter::DrawTextW(CDC& dc, const RECT& rect, const CString& text, UINT format, bool disabled)
{
    // The text cells get the face colour, so no box shows around the text.
    COLORREF color = disabled ? RGB(172, 177, 179) : RGB(0, 0, 0);
    DrawTextRestoring(dc, rect, text, format, color, FACE_COLOR);
}

// ---- VellumStatic

IMPLEMENT_DYNAMIC(VellumStatic, AbstractStatic)

BEGIN_MESSAGE_MAP(VellumStatic, AbstractStatic)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

VellumStatic::VellumStatic()
{
    SetPainter(&m_staticPainter);
}

VellumStatic::~VellumStatic()
{
}
