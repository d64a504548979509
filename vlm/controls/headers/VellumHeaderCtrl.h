// VellumHeaderCtrl  the skin's header control (the column header of a
//                   skinned list view)
#pragma once

#include "controls/headers/AbstractHeaderCtrl.h"
#include "controls/headers/VellumHeaderPainter.h"

class AFX_EXT_CLASS VellumHeaderCtrl : public AbstractHeaderCtrl
{
public:
    VellumHeaderCtrl();
    virtual ~VellumHeaderCtrl();

protected:
    DECLARE_MESSAGE_MAP()

    VellumHeaderPainter m_headerPainter;
};
