#include "frames/AbstractDialogPainter.h"

AbstractDialogPainter::AbstractDialogPainter()
{
}

AbstractDialogPainter::AbstractDialogPainter(const AbstractDialogPainter&)
{
}

AbstractDialogPainter& AbstractDialogPainter::operator=(const AbstractDialogPainter&)
{
    return *this;
}

AbstractDialogPainter::~AbstractDialogPainter()
{
}
