// VellumAPI: library-wide switches offered to hosts.
#pragma once

#include <afxwin.h>

class AFX_EXT_CLASS VellumAPI
{
public:
    VellumAPI();
    VellumAPI(const VellumAPI& other);
    VellumAPI& operator=(const VellumAPI& other);
    virtual ~VellumAPI();

    // Accepted for compatibility; the skin looks the same either way.
    static bool EnableLuna(bool enable);

    // Kept for hosts that store the theme library's module here; the library
    // itself neither sets nor reads it.
    static HINSTANCE m_hUxThemeModule;
};
