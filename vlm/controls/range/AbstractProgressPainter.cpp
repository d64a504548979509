/*
 * Empty construction, copying and destruction for the base of the progress painters, which holds
 * no data to copy.
 */
#include "controls/range/AbstractProgressPainter.h"

AbstractProgressPainter::AbstractProgressPainter()
{
}

AbstractProgressPainter::AbstractProgressPainter(const AbstractProgressPainter&)
{
}

AbstractProgressPainter& AbstractProgressPainter::operator=(const AbstractProgressPainter&)
{
    return *this;
}

AbstractProgressPainter::~AbstractProgressPainter()
{
}
