// VellumComboBox  the skin's combo box, with skinned scroll bars on its
//                 drop-down list; needs no call after creation
#pragma once

#include "controls/lists/AbstractComboBox.h"
#include "controls/lists/VellumComboBoxPainter.h"
#include "scrollbars/VellumScrollBarPaintHook.h"

class AFX_EXT_CLASS VellumComboBox : public AbstractComboBox
{
    DECLARE_DYNAMIC(VellumComboBox)
public:
    VellumComboBox();
    virtual ~VellumComboBox();

protected:
    DECLARE_MESSAGE_MAP()

    VellumComboBoxPainter m_comboPainter;
    VellumScrollBarPaintHook m_scrollBarHook;
};
