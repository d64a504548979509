// afxext.h - extension-module support and the extended classes; everything of an extension DLL that uses
// the class layer is reachable from here (AFX_EXTENSION_MODULE, CDynLinkLibrary, AFX_EXT_CLASS ...).
#pragma once

#ifndef __AFXEXT_H__
#define __AFXEXT_H__

#include <afxwin.h>
#if __has_include(<afxdlgs.h>)
#include <afxdlgs.h>
#endif

#endif // __AFXEXT_H__
