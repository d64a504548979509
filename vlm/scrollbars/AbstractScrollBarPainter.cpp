/*
 * The painter base holds no state, so its constructors, assignment and destructor have nothing to
 * copy or release.
 */
#include "scrollbars/AbstractScrollBarPainter.h"

AbstractScrollBarPainter::AbstractScrollBarPainter()
{
}

AbstractScrollBarPainter::AbstractScrollBarPainter(const AbstractScrollBarPainter&)
{
}

AbstractScrollBarPainter& AbstractScrollBarPainter::operator=(const AbstractScrollBarPainter&)
{
    return *this;
}

AbstractScrollBarPainter::~AbstractScrollBarPainter()
{
}
