// VellumStatic  the skin's static text, drawn by VellumStaticPainter
#pragma once

#include "controls/static/AbstractStatic.h"
#include "controls/static/VellumStaticPainter.h"

class AFX_EXT_CLASS VellumStatic : public AbstractStatic
{
    DECLARE_DYNAMIC(VellumStatic)
public:
    VellumStatic();
    virtual ~VellumStatic();

protected:
    DECLARE_MESSAGE_MAP()

    VellumStaticPainter m_staticPainter;
};
