/*
 * Keeps the base class geometry unchanged and only installs the frame painter.
 */
#include "controls/static/VellumGroupBox2.h"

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
