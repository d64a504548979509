/*
 * Connects the inherited header behaviour to an embedded painter; the map's entries resolve to
 * AbstractHeaderCtrl's handlers, as this class declares none itself.
 */
#include "controls/headers/VellumHeaderCtrl.h"

BEGIN_MESSAGE_MAP(VellumHeaderCtrl, AbstractHeaderCtrl)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_MESSAGE(WM_MOUSELEAVE, OnMouseLeave)
    ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
END_MESSAGE_MAP()

VellumHeaderCtrl::VellumHeaderCtrl()
{
    SetPainter(&m_headerPainter);
}

VellumHeaderCtrl::~VellumHeaderCtrl()
{
}
