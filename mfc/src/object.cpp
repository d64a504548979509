// CObject, CRuntimeClass, the registry of classes and the diagnostics.
#include <afx.h>

#include <vector>

/////////////////////////////////////////////////////////////////////////////
// Registry of the classes for CRuntimeClass::FromName

namespace {

// One list for the process, kept in this DLL; classes of a module enter it as
// the module starts and leave it when the module unloads.
struct ClassRegistry
{
    // Guards classes, which modules may change while another thread is looking up a name.
    CRITICAL_SECTION lock;
    std::vector<CRuntimeClass*> classes;
    ClassRegistry() { ::InitializeCriticalSection(&lock); }
};

ClassRegistry& Registry()
{
    // Creation on first use lets static AFX_CLASSINIT objects register in whatever order the
    // source files are initialised.
    static ClassRegistry* s_pRegistry = new ClassRegistry;   // never destroyed: modules unload after us
    return *s_pRegistry;
}

template<class CHAR>
CRuntimeClass* FindClass(const CHAR* lpszClassName)
{
    if (lpszClassName == NULL)
        return NULL;
    ClassRegistry& reg = Registry();
    CRuntimeClass* pFound = NULL;
    ::EnterCriticalSection(&reg.lock);
    // Entries are in order of registration, so of two classes with the same name the one
    // registered first is found.
    for (CRuntimeClass* pClass : reg.classes) {
        LPCSTR a = pClass->m_lpszClassName;
        const CHAR* b = lpszClassName;
        // The loop stops at the first difference or at the end of the class name. Both strings
        // must have ended for a match: "CObject" against "CObjectX" stops with X left over and is
        // rejected.
        while (*a != 0 && (unsigned char)*a == (unsigned)*b) {
            a++;
            b++;
        }
        if (*a == 0 && *b == 0) {
            pFound = pClass;
            break;
        }
    }
    ::LeaveCriticalSection(&reg.lock);
    // The descriptor is used after the lock is released, so the module that owns the class must
    // stay loaded while the caller works with it.
    return pFound;
}

}  // namespace

void AFXAPI AfxClassInit(CRuntimeClass* pNewClass)
{
    if (pNewClass == NULL)
        return;
    ClassRegistry& reg = Registry();
    ::EnterCriticalSection(&reg.lock);
    // Duplicates are not filtered: each registration adds an entry, and each AFX_CLASSINIT
    // destructor removes one.
    reg.classes.push_back(pNewClass);
    ::LeaveCriticalSection(&reg.lock);
}

AFX_CLASSINIT::AFX_CLASSINIT(CRuntimeClass* pNewClass) : m_pClass(pNewClass)
{
    AfxClassInit(pNewClass);
}

AFX_CLASSINIT::~AFX_CLASSINIT()
{
    ClassRegistry& reg = Registry();
    ::EnterCriticalSection(&reg.lock);
    // Searching from the back removes the latest entry for this descriptor and leaves an earlier
    // duplicate in place. Testing i before decrementing it lets the unsigned index reach 0 and
    // stop without wrapping.
    for (size_t i = reg.classes.size(); i-- > 0;) {
        if (reg.classes[i] == m_pClass) {
            reg.classes.erase(reg.classes.begin() + i);
            break;
        }
    }
    ::LeaveCriticalSection(&reg.lock);
}

/////////////////////////////////////////////////////////////////////////////
// CRuntimeClass

CObject* CRuntimeClass::CreateObject()
{
    // A class without a creation function cannot be made dynamically, and the caller gets NULL,
    // the same answer as for an unknown name.
    if (m_pfnCreateObject == NULL)
        return NULL;
    return (*m_pfnCreateObject)();
}

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBaseClass) const
{
    if (pBaseClass == NULL)
        return FALSE;
    // The walk starts at this class, so a class counts as derived from itself. Descriptors are
    // compared by address, not by name, and the walk ends when a class has no base, as
    // CObject::_GetBaseClass reports.
    for (const CRuntimeClass* pClass = this; pClass != NULL;
         pClass = pClass->m_pfnGetBaseClass != NULL ? (*pClass->m_pfnGetBaseClass)() : NULL) {
        if (pClass == pBaseClass)
            return TRUE;
    }
    return FALSE;
}

CRuntimeClass* PASCAL CRuntimeClass::FromName(LPCSTR lpszClassName)
{
    return FindClass(lpszClassName);
}

CRuntimeClass* PASCAL CRuntimeClass::FromName(LPCWSTR lpszClassName)
{
    return FindClass(lpszClassName);
}

CObject* PASCAL CRuntimeClass::CreateObject(LPCSTR lpszClassName)
{
    CRuntimeClass* pClass = FromName(lpszClassName);
    return pClass != NULL ? pClass->CreateObject() : NULL;
}

CObject* PASCAL CRuntimeClass::CreateObject(LPCWSTR lpszClassName)
{
    CRuntimeClass* pClass = FromName(lpszClassName);
    return pClass != NULL ? pClass->CreateObject() : NULL;
}

/////////////////////////////////////////////////////////////////////////////
// CObject

const CRuntimeClass CObject::classCObject = {
    "CObject", sizeof(CObject), 0xFFFF, NULL, &CObject::_GetBaseClass, NULL, NULL };
// Enters CObject in the registry, so that FromName finds the root class as well.
static const AFX_CLASSINIT _init_CObject(_RUNTIME_CLASS(CObject));

CRuntimeClass* PASCAL CObject::_GetBaseClass()
{
    return NULL;
}

CRuntimeClass* PASCAL CObject::GetThisClass()
{
    return _RUNTIME_CLASS(CObject);
}

CRuntimeClass* CObject::GetRuntimeClass() const
{
    return _RUNTIME_CLASS(CObject);
}

CObject::CObject()
{
}

CObject::~CObject()
{
}

BOOL CObject::IsSerializable() const
{
    // Schema 0xFFFF marks a class that cannot be serialized; CObject's own descriptor carries it.
    return GetRuntimeClass()->m_wSchema != 0xFFFF;
}

BOOL CObject::IsKindOf(const CRuntimeClass* pClass) const
{
    // GetRuntimeClass is virtual, so the test starts from the object's actual class, whatever the
    // type of the pointer.
    return GetRuntimeClass()->IsDerivedFrom(pClass);
}

void CObject::Serialize(CArchive&)
{
}

void CObject::AssertValid() const
{
}

void CObject::Dump(CDumpContext&) const
{
}

CObject* AFXAPI AfxDynamicDownCast(CRuntimeClass* pClass, CObject* pObject)
{
    // A NULL object gives NULL, so the result of one cast can be passed straight to another.
    if (pObject != NULL && pObject->IsKindOf(pClass))
        return pObject;
    return NULL;
}

CObject* AFXAPI AfxStaticDownCast(CRuntimeClass* pClass, CObject* pObject)
{
    // The type is checked only by the assertion. The pointer is returned unchanged even when the
    // check fails, so the caller must be sure of the class.
    ASSERT(pObject == NULL || pObject->IsKindOf(pClass));
    (void)pClass;
    return pObject;
}

/////////////////////////////////////////////////////////////////////////////
// Diagnostics

BOOL AFXAPI AfxAssertFailedLine(LPCSTR lpszFileName, int nLine)
{
    char sz[MAX_PATH + 64];
    _snprintf(sz, sizeof(sz) - 1, "Assertion failed: %s(%d)\n", lpszFileName ? lpszFileName : "?", nLine);
    // _snprintf writes no terminator when the text is cut off, so the last byte, which the size
    // argument leaves free, is set by hand.
    sz[sizeof(sz) - 1] = 0;
    ::OutputDebugStringA(sz);
    fputs(sz, stderr);
    // Without a debugger the breakpoint would be an unhandled exception and end the process, so
    // the program just continues after the message.
    if (::IsDebuggerPresent())
        ::DebugBreak();
    return FALSE;
}

namespace {

void TraceV(const CTraceCategory* pCategory, LPCWSTR lpszFormat, va_list args)
{
    if (lpszFormat == NULL)
        return;
    // Prefix and text are joined and sent in one call, so output of another thread cannot come
    // between them.
    CString str;
    if (pCategory != NULL && pCategory->GetCategoryName() != NULL)
        str.Format(L"%s: ", pCategory->GetCategoryName());
    CString text;
    text.FormatV(lpszFormat, args);
    str += text;
    ::OutputDebugStringW(str);
}

void TraceV(const CTraceCategory* pCategory, LPCSTR lpszFormat, va_list args)
{
    if (lpszFormat == NULL)
        return;
    if (pCategory != NULL && pCategory->GetCategoryName() != NULL) {
        // The category name is wide and the message narrow, so the prefix goes out in a call of
        // its own.
        CString name;
        name.Format(L"%s: ", pCategory->GetCategoryName());
        ::OutputDebugStringW(name);
    }
    char sz[1024];
    int n = _vsnprintf(sz, sizeof(sz) - 1, lpszFormat, args);
    // Terminates the text at its length, or at the last byte if it was cut off. The buffer takes
    // 1023 characters: n = 10 puts the zero at index 10, and n = -1, meaning that the text did not
    // fit, puts it at 1023.
    sz[n < 0 ? sizeof(sz) - 1 : (n < (int)sizeof(sz) - 1 ? n : (int)sizeof(sz) - 1)] = 0;
    ::OutputDebugStringA(sz);
}

}  // namespace

const CTraceCategory traceAppMsg(L"AppMsg");
const CTraceCategory traceWinMsg(L"WinMsg");
const CTraceCategory traceCmdRouting(L"CmdRouting");
const CTraceCategory traceOle(L"Ole");
const CTraceCategory traceDatabase(L"Database");
const CTraceCategory traceInternet(L"Internet");
const CTraceCategory traceDumpContext(L"DumpContext");
const CTraceCategory traceMemory(L"Memory");
const CTraceCategory traceHtml(L"Html");
const CTraceCategory traceSocket(L"Socket");

void AFX_CDECL AfxTrace(LPCWSTR lpszFormat, ...)
{
    va_list args;
    va_start(args, lpszFormat);
    // Without a category the message gets no prefix.
    TraceV(NULL, lpszFormat, args);
    va_end(args);
}

void AFX_CDECL AfxTrace(LPCSTR lpszFormat, ...)
{
    va_list args;
    va_start(args, lpszFormat);
    TraceV(NULL, lpszFormat, args);
    va_end(args);
}

// The unnamed UINT takes no part: a message is output whatever value is passed there.
void AFX_CDECL AfxTrace(const CTraceCategory& category, UINT, LPCWSTR lpszFormat, ...)
{
    va_list args;
    va_start(args, lpszFormat);
    TraceV(&category, lpszFormat, args);
    va_end(args);
}

void AFX_CDECL AfxTrace(const CTraceCategory& category, UINT, LPCSTR lpszFormat, ...)
{
    va_list args;
    va_start(args, lpszFormat);
    TraceV(&category, lpszFormat, args);
    va_end(args);
}

void AFXAPI AfxAssertValidObject(const CObject* pOb, LPCSTR lpszFileName, int nLine)
{
    if (pOb == NULL) {
        // A NULL object is reported at the caller's file and line, and the return keeps the
        // virtual call below from going through it.
        AfxAssertFailedLine(lpszFileName, nLine);
        return;
    }
    pOb->AssertValid();
}

BOOL AFXAPI AfxIsValidAddress(const void* lp, UINT_PTR nBytes, BOOL bReadWrite)
{
    (void)bReadWrite;
    // Only NULL is tested, not the size or the access. A NULL pointer passes when nBytes is 0,
    // since there is nothing to read or write.
    return lp != NULL || nBytes == 0;
}

BOOL AFXAPI AfxIsValidString(LPCWSTR lpsz, int nLength)
{
    (void)nLength;
    // The length plays no part in the answer, and the characters are not read.
    return lpsz != NULL;
}

BOOL AFXAPI AfxIsValidString(LPCSTR lpsz, int nLength)
{
    (void)nLength;
    return lpsz != NULL;
}
