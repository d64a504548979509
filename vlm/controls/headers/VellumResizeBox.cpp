/*
 * Hands the base class the embedded painter, which the box itself owns.
 */
#include "controls/headers/VellumResizeBox.h"

IMPLEMENT_DYNAMIC(VellumResizeBox, AbstractResizeBox)

VellumResizeBox::VellumResizeBox()
{
    SetPainter(&m_resizeBoxPainter);
}

VellumResizeBox::~VellumResizeBox()
{
}
