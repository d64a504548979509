#include "controls/lists/VellumComboBox.h"

IMPLEMENT_DYNAMIC(VellumComboBox, AbstractComboBox)

BEGIN_MESSAGE_MAP(VellumComboBox, AbstractComboBox)
END_MESSAGE_MAP()

VellumComboBox::VellumComboBox()
{
    SetPainter(&m_comboPainter);
    setScrollBarPaintHook(&m_scrollBarHook);
}

VellumComboBox::~VellumComboBox()
{
    // Destroyed here, while the whole object still handles its messages,
    // so that the list's hook is removed before the hook object goes.
    DestroyWindow();
}
