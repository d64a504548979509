#include "core/SkinBitmaps.h"

#include "core/NinePartFaces_p.h"

#include <map>

namespace {

// Ordered by the full 32-bit identifier; only its low 16 bits name the
// resource. Created empty by static initialisation.
typedef std::map<unsigned int, CBitmap*> SkinBitmapMap;
SkinBitmapMap g_skinBitmaps;

// DIB sections: the stretch blits of the nine-part frames cost about a
// fifth of the same blits from device-dependent bitmaps, with the same pixels.
bool g_loadAsDibSections = true;

HINSTANCE g_hLibraryModule = NULL;
HINSTANCE g_hSavedResource = NULL;

}  // namespace

CBitmap* GetSkinBitmap(unsigned int id)
{
    SkinBitmapMap::iterator it = g_skinBitmaps.find(id);
    if (it != g_skinBitmaps.end())
        return it->second;

    // The library's own module is searched first, so that a bitmap with the
    // same number in the host or in another extension module never takes the
    // place of the library's.
    HINSTANCE hOldResource = AfxGetResourceHandle();
    AfxSetResourceHandle(GetLibraryModuleHandle());

    CBitmap* pBitmap = new CBitmap;
    LPCTSTR lpszName = MAKEINTRESOURCE(LOWORD(id));
    HINSTANCE hInst = AfxFindResourceHandle(lpszName, RT_BITMAP);
    HBITMAP hBitmap = g_loadAsDibSections
        ? (HBITMAP)::LoadImageW(hInst, lpszName, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)
        : ::LoadBitmapW(hInst, lpszName);
    if (hBitmap != NULL)
        pBitmap->Attach(hBitmap);
    g_skinBitmaps.insert(SkinBitmapMap::value_type(id, pBitmap));

    AfxSetResourceHandle(hOldResource);
    return pBitmap;
}

void ReleaseSkinBitmaps()
{
    // The composed frames are made of these bitmaps.
    ReleaseNinePartFaces();
    for (SkinBitmapMap::iterator it = g_skinBitmaps.begin(); it != g_skinBitmaps.end(); ++it)
        delete it->second;
    g_skinBitmaps.clear();
}

void SetSkinBitmapsAsDibSections(bool dibSections)
{
    g_loadAsDibSections = dibSections;
}

void SetLibraryModuleHandle(HINSTANCE hModule)
{
    g_hLibraryModule = hModule;
}

HINSTANCE GetLibraryModuleHandle()
{
    return g_hLibraryModule;
}

void SetSavedResourceHandle(HINSTANCE hResource)
{
    g_hSavedResource = hResource;
}

HINSTANCE GetSavedResourceHandle()
{
    return g_hSavedResource;
}
