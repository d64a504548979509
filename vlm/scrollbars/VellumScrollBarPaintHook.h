// VellumScrollBarPaintHook   the scroll bar hook with the skin's first
//                            painter built in
// VellumScrollBarPaintHook2  the same with the second painter
#pragma once

#include "scrollbars/AbstractScrollBarPaintHook.h"
#include "scrollbars/VellumScrollBarPainter.h"
#include "scrollbars/VellumScrollBarPainter2.h"

class AFX_EXT_CLASS VellumScrollBarPaintHook : public AbstractScrollBarPaintHook
{
public:
    VellumScrollBarPaintHook();
    virtual ~VellumScrollBarPaintHook();

protected:
    VellumScrollBarPainter m_scrollBarPainter;
};

class AFX_EXT_CLASS VellumScrollBarPaintHook2 : public AbstractScrollBarPaintHook
{
public:
    VellumScrollBarPaintHook2();
    virtual ~VellumScrollBarPaintHook2();

protected:
    VellumScrollBarPainter2 m_scrollBarPainter;
};
