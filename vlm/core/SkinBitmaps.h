// The skin bitmap store and the library-wide module handles.
//
//   GetSkinBitmap            the bitmap object of a skin identifier, loaded from
//                            this library's resources on the first request
//   ReleaseSkinBitmaps       deletes every stored bitmap (library detach)
//   SetSkinBitmapsAsDibSections  bench and test hook: DIB sections (the
//                            default) or device-dependent bitmaps
//   Set/GetLibraryModuleHandle   the library's own module
//   Set/GetSavedResourceHandle   a caller's resource module kept while the
//                                library's own module is the current one
//
// The store owns its bitmap objects: a caller never deletes one and may keep
// the pointer until the library is unloaded. An identifier without a bitmap
// resource yields an empty bitmap object, cached like any other.
#pragma once

#include <afxwin.h>

AFX_EXT_API CBitmap* GetSkinBitmap(unsigned int id);
AFX_EXT_API void ReleaseSkinBitmaps();

// Test and benchmark hook. Skin bitmaps are loaded as DIB sections
// (LoadImageW with LR_CREATEDIBSECTION, the default) or, after a call with
// false, as the device-dependent bitmaps of LoadBitmapW; the pictures are the
// same. Call ReleaseSkinBitmaps() first to reload the ones already stored.
// Not for hosts.
AFX_EXT_API void SetSkinBitmapsAsDibSections(bool dibSections);

AFX_EXT_API void SetLibraryModuleHandle(HINSTANCE hModule);
AFX_EXT_API HINSTANCE GetLibraryModuleHandle();

AFX_EXT_API void SetSavedResourceHandle(HINSTANCE hResource);
AFX_EXT_API HINSTANCE GetSavedResourceHandle();
