/*
 * Empty construction, copying and destruction for the base of the spin button painters, which has
 * no data to copy.
 */
#include "controls/range/AbstractSpinButtonPainter.h"

AbstractSpinButtonPainter::AbstractSpinButtonPainter()
{
}

AbstractSpinButtonPainter::AbstractSpinButtonPainter(const AbstractSpinButtonPainter&)
{
}

AbstractSpinButtonPainter& AbstractSpinButtonPainter::operator=(const AbstractSpinButtonPainter&)
{
    return *this;
}

AbstractSpinButtonPainter::~AbstractSpinButtonPainter()
{
}
