/*
 * Gives the stateless painter interface empty special members; copying or assigning one transfers
 * nothing, since there are no fields.
 */
#include "controls/buttons/AbstractRadioCheckPainter.h"

AbstractRadioCheckPainter::AbstractRadioCheckPainter()
{
}

AbstractRadioCheckPainter::AbstractRadioCheckPainter(const AbstractRadioCheckPainter&)
{
}

AbstractRadioCheckPainter& AbstractRadioCheckPainter::operator=(const AbstractRadioCheckPainter&)
{
    return *this;
}

AbstractRadioCheckPainter::~AbstractRadioCheckPainter()
{
}
