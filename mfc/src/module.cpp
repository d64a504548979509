// Instance and resource handles, the search for a resource through the extension modules, and the extension
// modules themselves (AFX_EXTENSION_MODULE, CDynLinkLibrary).
#include <afxwin.h>

/////////////////////////////////////////////////////////////////////////////
// Handles

HINSTANCE AFXAPI AfxGetInstanceHandle()
{
    return AfxGetModuleState()->m_hCurrentInstanceHandle;
}

HINSTANCE AFXAPI AfxGetResourceHandle()
{
    return AfxGetModuleState()->m_hCurrentResourceHandle;
}

void AFXAPI AfxSetResourceHandle(HINSTANCE hInstResource)
{
    AfxGetModuleState()->m_hCurrentResourceHandle = hInstResource;
}

/////////////////////////////////////////////////////////////////////////////
// Resource search: the current resource module, then the extension modules (those that are not system modules
// first), and the current resource module when none has it.

namespace {

// The caller's test has runs once per candidate module and the first hit wins. The result is no
// proof of a hit: when no module passes, the current resource handle comes back, which may be
// NULL, and the caller's own load then fails.
template <class Has>
HINSTANCE FindModuleWith(Has has)
{
    AFX_MODULE_STATE* pState = AfxGetModuleState();
    HINSTANCE hCurrent = pState->m_hCurrentResourceHandle;
    if (hCurrent != NULL && has(hCurrent))
        return hCurrent;
    // Pass 0 takes the libraries with m_bSystem FALSE and pass 1 the others, so a system library
    // linked last, and therefore first in the list, still cannot hide a resource of an ordinary
    // one.
    for (int pass = 0; pass < 2; ++pass) {
        const BOOL bSystem = pass == 1;
        for (CDynLinkLibrary* pDLL = pState->m_libraryList; pDLL != NULL; pDLL = pDLL->m_pNextDLL) {
            // Both flags are reduced to true or false before they are compared, so any nonzero
            // m_bSystem counts as system.
            if ((pDLL->m_bSystem != FALSE) == (bSystem != FALSE) && pDLL->m_hResource != NULL &&
                has(pDLL->m_hResource))
                return pDLL->m_hResource;
        }
    }
    return hCurrent;
}

// TRUE if the module's string table holds a non-empty string nID (block nID / 16 + 1, entry nID % 16).
BOOL HasString(HINSTANCE hInst, UINT nID)
{
    // Strings are stored in blocks of 16. For nID 100 the block is (100 >> 4) + 1 = 7 and the
    // entry is 100 & 15 = 4.
    HRSRC hRes = ::FindResourceW(hInst, MAKEINTRESOURCEW((nID >> 4) + 1), (LPCWSTR)RT_STRING);
    if (hRes == NULL)
        return FALSE;
    HGLOBAL hData = ::LoadResource(hInst, hRes);
    const WORD* p = hData ? (const WORD*)::LockResource(hData) : NULL;
    if (p == NULL)
        return FALSE;
    // SizeofResource counts bytes, so the end is computed on a BYTE pointer; adding to the WORD
    // pointer would go twice as far.
    const WORD* pEnd = (const WORD*)((const BYTE*)p + ::SizeofResource(hInst, hRes));
    // Each entry is a length word followed by that many characters, without a terminator, so entry
    // 4 is reached by stepping over entries 0 to 3. An unused entry is a single zero word and
    // advances p by 1.
    for (UINT i = 0; i < (nID & 15); ++i) {
        if (p >= pEnd)
            return FALSE;
        p += 1 + *p;
    }
    return p < pEnd && *p != 0;
}

}  // namespace

HINSTANCE AFXAPI AfxFindResourceHandle(LPCTSTR lpszName, LPCTSTR lpszType)
{
    return FindModuleWith([=](HINSTANCE h) { return ::FindResourceW(h, lpszName, lpszType) != NULL; });
}

HINSTANCE AFXAPI AfxFindStringResourceHandle(UINT nID)
{
    return FindModuleWith([=](HINSTANCE h) { return HasString(h, nID) != FALSE; });
}

/////////////////////////////////////////////////////////////////////////////
// Extension modules

BOOL AFXAPI AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE hModule)
{
    // A repeated call leaves the handles and lists of the first one untouched.
    if (state.bInitialized)
        return TRUE;
    state.hModule = hModule;
    state.hResource = hModule;
    state.pFirstSharedClass = NULL;
    state.pFirstSharedFactory = NULL;
    state.bInitialized = TRUE;
    return TRUE;
}

void AFXAPI AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL bAll)
{
    AFX_MODULE_STATE* pState = AfxGetModuleState();
    CDynLinkLibrary* pDLL = pState->m_libraryList;
    while (pDLL != NULL) {
        // The next link is read first because the destructor clears it and the memory is then
        // gone.
        CDynLinkLibrary* pNext = pDLL->m_pNextDLL;
        if (bAll || pDLL->m_hModule == state.hModule)
            delete pDLL;                // unlinks itself
        pDLL = pNext;
    }
}

IMPLEMENT_DYNAMIC(CDynLinkLibrary, CCmdTarget)

CDynLinkLibrary::CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL bSystem)
    : m_hModule(state.hModule),
      m_hResource(state.hResource),
      m_pFirstSharedClass(state.pFirstSharedClass),
      m_bSystem(bSystem),
      m_pNextDLL(NULL)
{
    Link();
}

// Without an AFX_EXTENSION_MODULE there is no class list to take over, and the library is searched
// in the first pass.
CDynLinkLibrary::CDynLinkLibrary(HINSTANCE hModule, HINSTANCE hResource)
    : m_hModule(hModule), m_hResource(hResource), m_pFirstSharedClass(NULL), m_bSystem(FALSE), m_pNextDLL(NULL)
{
    Link();
}

void CDynLinkLibrary::Link()
{
    AFX_MODULE_STATE* pState = AfxGetModuleState();
    // Entering at the head means that the library linked last is searched first within its pass.
    m_pNextDLL = pState->m_libraryList;
    pState->m_libraryList = this;
}

CDynLinkLibrary::~CDynLinkLibrary()
{
    AFX_MODULE_STATE* pState = AfxGetModuleState();
    // pp points at the link that leads to the current entry, so removing the head and removing a
    // later entry are the same assignment. An object that is not in this list changes nothing.
    for (CDynLinkLibrary** pp = &pState->m_libraryList; *pp != NULL; pp = &(*pp)->m_pNextDLL) {
        if (*pp == this) {
            *pp = m_pNextDLL;
            break;
        }
    }
    m_pNextDLL = NULL;
}

HINSTANCE AFXAPI AfxLoadLibrary(LPCTSTR lpszModuleName)
{
    return ::LoadLibraryW(lpszModuleName);
}

BOOL AFXAPI AfxFreeLibrary(HINSTANCE hInstLib)
{
    return hInstLib != NULL && ::FreeLibrary(hInstLib);
}
