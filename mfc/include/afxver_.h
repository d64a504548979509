// afxver_.h - export and calling-convention macros of the class layer.
//
//   AFX_VMFC_API        classes and functions of vmfc.dll (exported while the
//                       layer itself is built, _AFX_VMFC_BUILD; imported otherwise)
//   AFX_EXT_CLASS       classes of an extension DLL (exported when _AFXEXT is
//   AFX_EXT_API         defined, imported otherwise)
//   AFX_EXT_DATA
//   AFXAPI, AFX_CDECL, AFX_NOVTABLE, AFX_INLINE, afx_msg
//   _MFC_VER            the version of the class library the layer follows
#pragma once

#ifndef _AFX_VER_H_
#define _AFX_VER_H_

#ifndef UNICODE
#error The class layer is built for Unicode only: define UNICODE and _UNICODE.
#endif

// The class library version whose interface the layer follows (7.1: UINT OnNcHitTest, void OnTimer(UINT)).
// Code that serves several versions tests it (#if _MFC_VER >= 0x0800 ...).
#ifndef _MFC_VER
#define _MFC_VER 0x0710
#endif

#define AFX_CLASS_EXPORT __declspec(dllexport)
#define AFX_CLASS_IMPORT __declspec(dllimport)
#define AFX_API_EXPORT   __declspec(dllexport)
#define AFX_API_IMPORT   __declspec(dllimport)
#define AFX_DATA_EXPORT  __declspec(dllexport)
#define AFX_DATA_IMPORT  __declspec(dllimport)

#ifdef _AFX_VMFC_BUILD
#define AFX_VMFC_API AFX_CLASS_EXPORT
#else
#define AFX_VMFC_API AFX_CLASS_IMPORT
#endif

// MFC's own names for the layer's linkage.
#define AFX_API       AFX_VMFC_API
#define AFX_DATA      AFX_VMFC_API
#define AFX_DATADEF
#define AFX_CORE_DATA AFX_VMFC_API

#ifdef _AFXEXT
#define AFX_EXT_CLASS AFX_CLASS_EXPORT
#define AFX_EXT_API   AFX_API_EXPORT
#define AFX_EXT_DATA  AFX_DATA_EXPORT
#else
#define AFX_EXT_CLASS AFX_CLASS_IMPORT
#define AFX_EXT_API   AFX_API_IMPORT
#define AFX_EXT_DATA  AFX_DATA_IMPORT
#endif
#define AFX_EXT_DATADEF

#ifndef PASCAL
#define PASCAL __stdcall
#endif
#ifndef AFXAPI
#define AFXAPI __stdcall
#endif
#ifndef AFX_CDECL
#define AFX_CDECL __cdecl
#endif
#ifndef AFX_NOVTABLE
#define AFX_NOVTABLE
#endif
#ifndef AFX_INLINE
#define AFX_INLINE inline
#endif
#ifndef AFX_STATIC
#define AFX_STATIC static
#endif
#ifndef AFX_STATIC_DATA
#define AFX_STATIC_DATA static
#endif
#ifndef afx_msg
#define afx_msg
#endif

#endif // _AFX_VER_H_
