/*
 * Keeps no per-object state; the one module handle is shared and starts NULL.
 */
#include "core/VellumAPI.h"

HINSTANCE VellumAPI::m_hUxThemeModule = NULL;

VellumAPI::VellumAPI()
{
}

VellumAPI::VellumAPI(const VellumAPI&)
{
}

VellumAPI& VellumAPI::operator=(const VellumAPI&)
{
    return *this;
}

VellumAPI::~VellumAPI()
{
}

bool VellumAPI::EnableLuna(bool /*enable*/)
{
    // True even when false is passed.
    return true;
}
