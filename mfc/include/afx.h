// afx.h - the base of the class layer.
//
//   diagnostics       ASSERT, VERIFY, ASSERT_VALID, ASSERT_KINDOF, TRACE, TRACE0..TRACE3
//   CRuntimeClass     run-time class information (name, size, creation, base class)
//   CObject           root of the classes with run-time class information
//   DECLARE_DYNAMIC / IMPLEMENT_DYNAMIC, DECLARE_DYNCREATE / IMPLEMENT_DYNCREATE,
//   DECLARE_SERIAL / IMPLEMENT_SERIAL, RUNTIME_CLASS, STATIC_DOWNCAST, DYNAMIC_DOWNCAST
//   resource modules  AfxGetResourceHandle, AfxSetResourceHandle, AfxGetInstanceHandle,
//                     AfxFindResourceHandle, AfxFindStringResourceHandle
//   temporary maps    AfxLockTempMaps, AfxUnlockTempMaps, AfxDeleteTempMaps
//
// Classes link to their base class through a function (the form of the shared
// DLL): RUNTIME_CLASS(c) is c::GetThisClass(), so a class of another DLL is
// reached without importing its data. The layer throws no exceptions.
#pragma once

#ifndef __AFX_H__
#define __AFX_H__

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <tchar.h>
#include <stdarg.h>
#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <wchar.h>
#include <new>

#include <afxver_.h>

// Function-like macros of windows.h that clash with member names of the
// layer's classes become functions.
#ifdef GetNextWindow
#undef GetNextWindow
AFX_INLINE HWND GetNextWindow(HWND hWnd, UINT wCmd) { return ::GetWindow(hWnd, wCmd); }
#endif

class CObject;
class CArchive;
class CDumpContext;
struct CRuntimeClass;
struct AFX_CLASSINIT;

// Iterator of the collection classes.
struct __POSITION {};
typedef __POSITION* POSITION;
#define BEFORE_START_POSITION ((POSITION)-1L)

/////////////////////////////////////////////////////////////////////////////
// Diagnostics

// A trace category (TRACE(traceAppMsg, 0, "...")): a name shown before the message.
class CTraceCategory
{
public:
    explicit CTraceCategory(LPCTSTR pszCategoryName, UINT nStartingLevel = 0)
        : m_pszName(pszCategoryName), m_nLevel(nStartingLevel) {}
    LPCTSTR GetCategoryName() const { return m_pszName; }
    UINT GetLevel() const { return m_nLevel; }

private:
    LPCTSTR m_pszName;
    UINT m_nLevel;
};

extern AFX_VMFC_API const CTraceCategory traceAppMsg;
extern AFX_VMFC_API const CTraceCategory traceWinMsg;
extern AFX_VMFC_API const CTraceCategory traceCmdRouting;
extern AFX_VMFC_API const CTraceCategory traceOle;
extern AFX_VMFC_API const CTraceCategory traceDatabase;
extern AFX_VMFC_API const CTraceCategory traceInternet;
extern AFX_VMFC_API const CTraceCategory traceDumpContext;
extern AFX_VMFC_API const CTraceCategory traceMemory;
extern AFX_VMFC_API const CTraceCategory traceHtml;
extern AFX_VMFC_API const CTraceCategory traceSocket;

AFX_VMFC_API BOOL AFXAPI AfxAssertFailedLine(LPCSTR lpszFileName, int nLine);
// Formats like printf and writes the text to the debugger (OutputDebugString). The format may be wide or
// narrow; a category and level may come first.
AFX_VMFC_API void AFX_CDECL AfxTrace(LPCWSTR lpszFormat, ...);
AFX_VMFC_API void AFX_CDECL AfxTrace(LPCSTR lpszFormat, ...);
AFX_VMFC_API void AFX_CDECL AfxTrace(const CTraceCategory& category, UINT nLevel, LPCWSTR lpszFormat, ...);
AFX_VMFC_API void AFX_CDECL AfxTrace(const CTraceCategory& category, UINT nLevel, LPCSTR lpszFormat, ...);
AFX_VMFC_API void AFXAPI AfxAssertValidObject(const CObject* pOb, LPCSTR lpszFileName, int nLine);

// Data of old 16-bit code segments: nothing on this platform.
#ifndef BASED_CODE
#define BASED_CODE
#endif

#ifdef _DEBUG
#define ASSERT(f) \
    do { if (!(f)) AfxAssertFailedLine(__FILE__, __LINE__); } while (0)
#define VERIFY(f) ASSERT(f)
#define ASSERT_VALID(pOb) AfxAssertValidObject(pOb, __FILE__, __LINE__)
#define TRACE ::AfxTrace
#define DEBUG_ONLY(f) (f)
#else
#define ASSERT(f) ((void)0)
#define VERIFY(f) ((void)(f))
#define ASSERT_VALID(pOb) ((void)0)
#define TRACE(...) ((void)0)
#define DEBUG_ONLY(f) ((void)0)
#endif

#define TRACE0(sz) TRACE(_T("%s"), _T(sz))
#define TRACE1(sz, p1) TRACE(_T(sz), p1)
#define TRACE2(sz, p1, p2) TRACE(_T(sz), p1, p2)
#define TRACE3(sz, p1, p2, p3) TRACE(_T(sz), p1, p2, p3)
#define ASSERT_KINDOF(class_name, object) ASSERT((object)->IsKindOf(RUNTIME_CLASS(class_name)))
#define ASSERT_POINTER(p, type) ASSERT(((p) != NULL) && AfxIsValidAddress((p), sizeof(type), FALSE))
#define ASSERT_NULL_OR_POINTER(p, type) ASSERT(((p) == NULL) || AfxIsValidAddress((p), sizeof(type), FALSE))
#ifndef DEBUG_NEW
#define DEBUG_NEW new
#endif
#define THIS_FILE __FILE__

AFX_VMFC_API BOOL AFXAPI AfxIsValidAddress(const void* lp, UINT_PTR nBytes, BOOL bReadWrite = TRUE);
AFX_VMFC_API BOOL AFXAPI AfxIsValidString(LPCWSTR lpsz, int nLength = -1);
AFX_VMFC_API BOOL AFXAPI AfxIsValidString(LPCSTR lpsz, int nLength = -1);

/////////////////////////////////////////////////////////////////////////////
// Run-time class information

struct AFX_VMFC_API CRuntimeClass
{
    LPCSTR m_lpszClassName;
    int m_nObjectSize;
    UINT m_wSchema;                                   // 0xFFFF for classes that are not serial
    CObject* (PASCAL* m_pfnCreateObject)();           // NULL for classes that are not dynamically creatable
    CRuntimeClass* (PASCAL* m_pfnGetBaseClass)();
    CRuntimeClass* m_pNextClass;                      // not used: registered classes are kept by the layer
    const AFX_CLASSINIT* m_pClassInit;

    CObject* CreateObject();
    BOOL IsDerivedFrom(const CRuntimeClass* pBaseClass) const;

    // The registered class of that name (every class with IMPLEMENT_...), else NULL.
    static CRuntimeClass* PASCAL FromName(LPCSTR lpszClassName);
    static CRuntimeClass* PASCAL FromName(LPCWSTR lpszClassName);
    static CObject* PASCAL CreateObject(LPCSTR lpszClassName);
    static CObject* PASCAL CreateObject(LPCWSTR lpszClassName);
};

// Registers a class for CRuntimeClass::FromName for the lifetime of its module.
struct AFX_VMFC_API AFX_CLASSINIT
{
    explicit AFX_CLASSINIT(CRuntimeClass* pNewClass);
    ~AFX_CLASSINIT();
    CRuntimeClass* m_pClass;
};

AFX_VMFC_API void AFXAPI AfxClassInit(CRuntimeClass* pNewClass);

#define _RUNTIME_CLASS(class_name) ((CRuntimeClass*)(&class_name::class##class_name))
#define RUNTIME_CLASS(class_name) (class_name::GetThisClass())

#define DECLARE_DYNAMIC(class_name) \
public: \
    static const CRuntimeClass class##class_name; \
    static CRuntimeClass* PASCAL _GetBaseClass(); \
    static CRuntimeClass* PASCAL GetThisClass(); \
    virtual CRuntimeClass* GetRuntimeClass() const;

#define DECLARE_DYNCREATE(class_name) \
    DECLARE_DYNAMIC(class_name) \
    static CObject* PASCAL CreateObject();

// Serialization is not provided: a serial class is a creatable class with a schema.
#define DECLARE_SERIAL(class_name) DECLARE_DYNCREATE(class_name)

#define IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, wSchema, pfnNew) \
    CRuntimeClass* PASCAL class_name::_GetBaseClass() { return RUNTIME_CLASS(base_class_name); } \
    const CRuntimeClass class_name::class##class_name = { \
        #class_name, sizeof(class class_name), wSchema, pfnNew, &class_name::_GetBaseClass, NULL, NULL }; \
    CRuntimeClass* PASCAL class_name::GetThisClass() { return _RUNTIME_CLASS(class_name); } \
    CRuntimeClass* class_name::GetRuntimeClass() const { return _RUNTIME_CLASS(class_name); } \
    static const AFX_CLASSINIT _init_##class_name(_RUNTIME_CLASS(class_name));

#define IMPLEMENT_DYNAMIC(class_name, base_class_name) \
    IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, NULL)

#define IMPLEMENT_DYNCREATE(class_name, base_class_name) \
    CObject* PASCAL class_name::CreateObject() { return new class_name; } \
    IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, class_name::CreateObject)

#define IMPLEMENT_SERIAL(class_name, base_class_name, wSchema) \
    CObject* PASCAL class_name::CreateObject() { return new class_name; } \
    IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, wSchema, class_name::CreateObject)

#define VERSIONABLE_SCHEMA (0x80000000)

/////////////////////////////////////////////////////////////////////////////
// CObject

class AFX_VMFC_API CObject
{
public:
    virtual CRuntimeClass* GetRuntimeClass() const;
    virtual ~CObject() = 0;

protected:
    CObject();

private:
    CObject(const CObject& objectSrc);              // not copyable
    void operator=(const CObject& objectSrc);

public:
    BOOL IsSerializable() const;
    BOOL IsKindOf(const CRuntimeClass* pClass) const;

    virtual void Serialize(CArchive& ar);
    virtual void AssertValid() const;
    virtual void Dump(CDumpContext& dc) const;

    static const CRuntimeClass classCObject;
    static CRuntimeClass* PASCAL _GetBaseClass();
    static CRuntimeClass* PASCAL GetThisClass();
};

AFX_VMFC_API CObject* AFXAPI AfxDynamicDownCast(CRuntimeClass* pClass, CObject* pObject);
AFX_VMFC_API CObject* AFXAPI AfxStaticDownCast(CRuntimeClass* pClass, CObject* pObject);

#define DYNAMIC_DOWNCAST(class_name, object) \
    ((class_name*)AfxDynamicDownCast(RUNTIME_CLASS(class_name), (CObject*)(object)))
#define STATIC_DOWNCAST(class_name, object) \
    (static_cast<class_name*>(AfxStaticDownCast(RUNTIME_CLASS(class_name), (CObject*)(object))))

/////////////////////////////////////////////////////////////////////////////
// Resource modules (the current resource module first, then the extension modules)

AFX_VMFC_API HINSTANCE AFXAPI AfxGetResourceHandle();
AFX_VMFC_API void AFXAPI AfxSetResourceHandle(HINSTANCE hInstResource);
AFX_VMFC_API HINSTANCE AFXAPI AfxGetInstanceHandle();
AFX_VMFC_API HINSTANCE AFXAPI AfxFindResourceHandle(LPCTSTR lpszName, LPCTSTR lpszType);
AFX_VMFC_API HINSTANCE AFXAPI AfxFindStringResourceHandle(UINT nID);

/////////////////////////////////////////////////////////////////////////////
// Temporary objects of the handle maps (FromHandle of an unknown handle)

AFX_VMFC_API void AFXAPI AfxLockTempMaps();
AFX_VMFC_API BOOL AFXAPI AfxUnlockTempMaps(BOOL bDeleteTemps = TRUE);
AFX_VMFC_API void AFXAPI AfxDeleteTempMaps();

/////////////////////////////////////////////////////////////////////////////

#include <atltypes.h>
#include <afxstr.h>

#endif // __AFX_H__
