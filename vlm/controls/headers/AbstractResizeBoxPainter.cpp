/*
 * Empty bodies for a drawing interface without fields, so copying or assigning a painter transfers
 * nothing.
 */
#include "controls/headers/AbstractResizeBoxPainter.h"

AbstractResizeBoxPainter::AbstractResizeBoxPainter()
{
}

AbstractResizeBoxPainter::AbstractResizeBoxPainter(const AbstractResizeBoxPainter&)
{
}

AbstractResizeBoxPainter& AbstractResizeBoxPainter::operator=(const AbstractResizeBoxPainter&)
{
    return *this;
}

AbstractResizeBoxPainter::~AbstractResizeBoxPainter()
{
}
