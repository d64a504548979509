/*
 * Gives the spin button its look by installing the control's own painter member.
 */
#include "controls/range/VellumSpinButtonCtrl.h"

IMPLEMENT_DYNAMIC(VellumSpinButtonCtrl, AbstractSpinButtonCtrl)

VellumSpinButtonCtrl::VellumSpinButtonCtrl()
{
    SetPainter(&m_spinPainter);
}

VellumSpinButtonCtrl::~VellumSpinButtonCtrl()
{
}
