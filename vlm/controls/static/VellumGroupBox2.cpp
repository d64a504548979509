#include "controls/static/VellumGroupBox2.h"

#include "core/DrawHelpers.h"

// ---- VellumGroupBoxPainter2

VellumGroupBoxPainter2::VellumGroupBoxPainter2()
{
}

VellumGroupBoxPainter2::VellumGroupBoxPainter2(const VellumGroupBoxPainter2& other)
    : AbstractGroupBoxPainter(other)
{
}

VellumGroupBoxPainter2& VellumGroupBoxPainter2::operator=(const VellumGroupBoxPainter2&)
{
    return *this;
}

VellumGroupBoxPainter2::~VellumGroupBoxPainter2()
{
}

void VellumGroupBoxPainter2::DrawBackGround(CDC& dc, const RECT& rect)
{
    dc.FillSolidRect(&rect, RGB(215, 221, 224));
}

void VellumGroupBoxPainter2::DrawLine(CDC& dc, const RECT& rect)
{
    DrawOutline(dc, rect, RGB(116, 121, 128));
}

void VellumGroupBoxPainter2::DrawTextW(CDC& dc, const RECT& rect, const CString& text, UINT alignment)
{
    dc.FillSolidRect(&rect, RGB(215, 221, 224));
    DrawTextRestoring(dc, rect, text, alignment | DT_CENTER, CLR_NONE, CLR_NONE);
}

// ---- VellumGroupBox2

BEGIN_MESSAGE_MAP(VellumGroupBox2, AbstractGroupBox)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

VellumGroupBox2::VellumGroupBox2()
{
    SetPainter(&m_groupBoxPainter);
}

VellumGroupBox2::~VellumGroupBox2()
{
}
