// VellumStaticPainter  flat face, black text (grey when disabled)
// VellumStatic         the skin's static text
#pragma once

#include "controls/static/AbstractStatic.h"

class AFX_EXT_CLASS VellumStaticPainter : public AbstractStaticPainter
{
public:
    VellumStaticPainter();
    VellumStaticPainter(const VellumStaticPainter& other);
    VellumStaticPainter& operator=(const VellumStaticPainter& other);
    virtual ~VellumStaticPainter();

    virtual void DrawBackGround(CDC& dc, const RECT& rect, bool disabled);
    virtual void DrawTextW(CDC& dc, const RECT& rect, const CString& text, UINT format, bool disabled);
};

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
