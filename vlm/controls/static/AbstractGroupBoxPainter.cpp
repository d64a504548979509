/*
 * Supplies the empty base part of a group box painter; it has no data, so copying transfers
 * nothing.
 */
#include "controls/static/AbstractGroupBoxPainter.h"

AbstractGroupBoxPainter::AbstractGroupBoxPainter()
{
}

AbstractGroupBoxPainter::AbstractGroupBoxPainter(const AbstractGroupBoxPainter&)
{
}

AbstractGroupBoxPainter& AbstractGroupBoxPainter::operator=(const AbstractGroupBoxPainter&)
{
    return *this;
}

AbstractGroupBoxPainter::~AbstractGroupBoxPainter()
{
}
