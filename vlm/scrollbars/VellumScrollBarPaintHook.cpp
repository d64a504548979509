#include "scrollbars/VellumScrollBarPaintHook.h"

VellumScrollBarPaintHook::VellumScrollBarPaintHook()
{
    SetPainter(&m_scrollBarPainter);
}

VellumScrollBarPaintHook::~VellumScrollBarPaintHook()
{
    // The painter dies before the base unhooks: no paint may reach it.
    SetPainter(NULL);
}

VellumScrollBarPaintHook2::VellumScrollBarPaintHook2()
{
    SetPainter(&m_scrollBarPainter);
}

VellumScrollBarPaintHook2::~VellumScrollBarPaintHook2()
{
    SetPainter(NULL);
}
