// Entry point of Vlm.dll, an extension module of the class layer.
#include <afxext.h>

#include "core/PaintCycle.h"
#include "core/PaintSurface_p.h"
#include "core/SkinBitmaps.h"

static AFX_EXTENSION_MODULE VlmDLL = { FALSE, NULL, NULL, NULL, NULL };

extern "C" BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID lpReserved)
{
    if (dwReason == DLL_PROCESS_ATTACH) {
        if (!AfxInitExtensionModule(VlmDLL, hInstance))
            return 0;
        InitPaintSurfaces();
        SetLibraryModuleHandle(hInstance);
        // Puts the library into the host's chain of extension modules, so
        // that its dialog template, strings and run-time classes are found.
        // AfxTermExtensionModule deletes it.
        new CDynLinkLibrary(VlmDLL, FALSE);
    } else if (dwReason == DLL_THREAD_DETACH) {
        ReleaseThreadSurface();
    } else if (dwReason == DLL_PROCESS_DETACH) {
        // At process exit (lpReserved set) the other threads are gone
        // without detaching; the system frees what their surfaces held.
        if (lpReserved == NULL)
            ReleaseThreadSurface();
        TermPaintSurfaces();
        ReleaseSkinBitmaps();
        AfxTermExtensionModule(VlmDLL, FALSE);
    }
    return 1;
}
