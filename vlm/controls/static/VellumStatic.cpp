/*
 * Ties the text behaviour of AbstractStatic to the skin by installing its own painter member.
 */
#include "controls/static/VellumStatic.h"

IMPLEMENT_DYNAMIC(VellumStatic, AbstractStatic)

BEGIN_MESSAGE_MAP(VellumStatic, AbstractStatic)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

VellumStatic::VellumStatic()
{
    SetPainter(&m_staticPainter);
}

VellumStatic::~VellumStatic()
{
}
