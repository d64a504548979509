/*
 * Lays the group box out as a heading by replacing the two geometry steps that
 * AbstractGroupBox::drawAll relies on, and installs the matching painter.
 */
#include "controls/static/VellumGroupBox.h"

#include "core/DrawHelpers.h"

BEGIN_MESSAGE_MAP(VellumGroupBox, AbstractGroupBox)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

VellumGroupBox::VellumGroupBox()
{
    SetPainter(&m_groupBoxPainter);
}

VellumGroupBox::~VellumGroupBox()
{
}

void VellumGroupBox::getLineRect(CDC& dc, const RECT& c, RECT& line)
{
    CString text;
    GetWindowText(text);
    CSize extent = measureText(dc, text, true);
    line = c;
    // A caption 16 high at c.top 0 puts the line at 20, clear of the text.
    line.top = c.top + extent.cy + 4;
}

void VellumGroupBox::getTextRect(CDC& dc, const RECT& c, const CString& text, RECT& t)
{
    if (getTextFormat() != 0) {
        AbstractGroupBox::getTextRect(dc, c, text, t);
        return;
    }
    CSize extent = measureText(dc, text, false);
    ::SetRect(&t, c.left + 2, c.top, c.left + 2 + extent.cx, c.top + extent.cy);
}
