// VellumResizeBox  the skin's size box, for a host's own size-box window
#pragma once

#include "controls/headers/AbstractResizeBox.h"
#include "controls/headers/VellumResizeBoxPainter.h"

class AFX_EXT_CLASS VellumResizeBox : public AbstractResizeBox
{
    DECLARE_DYNAMIC(VellumResizeBox)
public:
    VellumResizeBox();
    virtual ~VellumResizeBox();

protected:
    VellumResizeBoxPainter m_resizeBoxPainter;
};
