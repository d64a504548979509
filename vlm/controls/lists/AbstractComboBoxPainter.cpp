/*
 * Supplies the empty lifetime members of the painter interface, which holds no data, so copying
 * and assigning transfer nothing.
 */
#include "controls/lists/AbstractComboBoxPainter.h"

AbstractComboBoxPainter::AbstractComboBoxPainter()
{
}

AbstractComboBoxPainter::AbstractComboBoxPainter(const AbstractComboBoxPainter&)
{
}

AbstractComboBoxPainter& AbstractComboBoxPainter::operator=(const AbstractComboBoxPainter&)
{
    return *this;
}

AbstractComboBoxPainter::~AbstractComboBoxPainter()
{
}
