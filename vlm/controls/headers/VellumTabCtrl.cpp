/*
 * Hands the base class the embedded painter; both mapped messages run the inherited handlers.
 */
#include "controls/headers/VellumTabCtrl.h"

IMPLEMENT_DYNAMIC(VellumTabCtrl, AbstractTabCtrl)

BEGIN_MESSAGE_MAP(VellumTabCtrl, AbstractTabCtrl)
    ON_WM_PAINT()
    ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

VellumTabCtrl::VellumTabCtrl()
{
    SetPainter(&m_tabPainter);
}

VellumTabCtrl::~VellumTabCtrl()
{
}
