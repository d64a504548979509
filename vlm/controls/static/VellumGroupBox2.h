// VellumGroupBox2  the group box drawn as a classic frame by
//                  VellumGroupBoxPainter2
#pragma once

#include "controls/static/AbstractGroupBox.h"
#include "controls/static/VellumGroupBoxPainter2.h"

class AFX_EXT_CLASS VellumGroupBox2 : public AbstractGroupBox
{
public:
    VellumGroupBox2();
    virtual ~VellumGroupBox2();

protected:
    DECLARE_MESSAGE_MAP()

    VellumGroupBoxPainter2 m_groupBoxPainter;
};
