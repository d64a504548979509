/*
 * Supplies the empty base part of a static text painter; without data, copying transfers nothing.
 */
#include "controls/static/AbstractStaticPainter.h"

AbstractStaticPainter::AbstractStaticPainter()
{
}

AbstractStaticPainter::AbstractStaticPainter(const AbstractStaticPainter&)
{
}

AbstractStaticPainter& AbstractStaticPainter::operator=(const AbstractStaticPainter&)
{
    return *this;
}

AbstractStaticPainter::~AbstractStaticPainter()
{
}
