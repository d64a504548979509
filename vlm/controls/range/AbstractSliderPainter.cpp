/*
 * Empty construction, copying and destruction for the base of the slider painters, which holds no
 * data members.
 */
#include "controls/range/AbstractSliderPainter.h"

AbstractSliderPainter::AbstractSliderPainter()
{
}

AbstractSliderPainter::AbstractSliderPainter(const AbstractSliderPainter&)
{
}

AbstractSliderPainter& AbstractSliderPainter::operator=(const AbstractSliderPainter&)
{
    return *this;
}

AbstractSliderPainter::~AbstractSliderPainter()
{
}
