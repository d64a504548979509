/*
 * The base of a tab painter has no fields, so copy and assignment transfer nothing.
 */
#include "controls/headers/AbstractTabPainter.h"

AbstractTabPainter::AbstractTabPainter()
{
}

AbstractTabPainter::AbstractTabPainter(const AbstractTabPainter&)
{
}

AbstractTabPainter& AbstractTabPainter::operator=(const AbstractTabPainter&)
{
    return *this;
}

AbstractTabPainter::~AbstractTabPainter()
{
}
