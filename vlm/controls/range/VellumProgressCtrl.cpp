/*
 * Hands its own painter member to the base control and passes each glow step to it.
 */
#include "controls/range/VellumProgressCtrl.h"

IMPLEMENT_DYNAMIC(VellumProgressCtrl, AbstractProgressCtrl)

VellumProgressCtrl::VellumProgressCtrl()
    : AbstractProgressCtrl(2, 2)
{
    SetPainter(&m_progressPainter);
}

VellumProgressCtrl::~VellumProgressCtrl()
{
}

void VellumProgressCtrl::Animation()
{
    m_progressPainter.Animation();
}
