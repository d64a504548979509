// Entry point of Vlm.dll, an extension module of the class layer.
#include <afxext.h>

#include "core/SkinBitmaps.h"

static AFX_EXTENSION_MODULE VlmDLL = { FALSE, NULL, NULL, NULL, NULL };

extern "C" BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID /*lpReserved*/)
{
    if (dwReason == DLL_PROCESS_ATTACH) {
        if (!AfxInitExtensionModule(VlmDLL, hInstance))
            return 0;
        SetLibraryModuleHandle(hInstance);
        // Puts the library into the host's chain of extension modules, so
        // that its dialog template, strings and run-time classes are found.
        // AfxTermExtensionModule deletes it.
        new CDynLinkLibrary(VlmDLL, FALSE);
    } else if (dwReason == DLL_PROCESS_DETACH) {
        ReleaseSkinBitmaps();
        AfxTermExtensionModule(VlmDLL, FALSE);
    }
    return 1;
}
