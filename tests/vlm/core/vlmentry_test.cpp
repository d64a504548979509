// Vlm.dll loaded and unloaded at run time by a host, as an extension module.
// This program uses nothing of the library through its import library, so
// LoadLibrary and FreeLibrary really load and unload it.
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "core/SkinBitmaps.h"

namespace {

// The exported store functions, found by their C++ names.
typedef decltype(&GetSkinBitmap) GetSkinBitmapFn;
typedef decltype(&GetLibraryModuleHandle) GetLibraryModuleHandleFn;
const char kGetSkinBitmap[] = "_Z13GetSkinBitmapj";
const char kGetLibraryModuleHandle[] = "_Z22GetLibraryModuleHandlev";

// The message box's dialog template, one of the library's resources.
const UINT kDialogTemplate = 13054;

bool InExtensionChain(HMODULE hModule)
{
    for (CDynLinkLibrary* p = AfxGetModuleState()->m_libraryList; p != NULL; p = p->m_pNextDLL)
        if (p->m_hModule == hModule)
            return true;
    return false;
}

// The first few bitmap resources of a module.
std::vector<UINT> SomeBitmapIds(HMODULE hModule)
{
    struct Collect {
        static BOOL CALLBACK Name(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR param)
        {
            std::vector<UINT>& ids = *reinterpret_cast<std::vector<UINT>*>(param);
            if (IS_INTRESOURCE(name))
                ids.push_back((UINT)(ULONG_PTR)name);
            return ids.size() < 8;
        }
    };
    std::vector<UINT> ids;
    ::EnumResourceNamesW(hModule, (LPCWSTR)RT_BITMAP, Collect::Name, (LONG_PTR)&ids);
    return ids;
}

TEST(VlmEntryTest, LoadsAndUnloadsAsExtensionModule)
{
    ASSERT_TRUE(::GetModuleHandleW(L"Vlm.dll") == NULL) << "the program must not import Vlm.dll";
    HINSTANCE hResourceBefore = AfxGetResourceHandle();

    for (int cycle = 0; cycle < 2; ++cycle) {
        SCOPED_TRACE(cycle == 0 ? "first load" : "second load");
        HMODULE hVlm = ::LoadLibraryW(L"Vlm.dll");
        ASSERT_TRUE(hVlm != NULL);

        // Attach registered the library and recorded its module.
        EXPECT_TRUE(InExtensionChain(hVlm));
        EXPECT_EQ(hVlm, AfxFindResourceHandle(MAKEINTRESOURCE(kDialogTemplate), RT_DIALOG));
        EXPECT_EQ(hResourceBefore, AfxGetResourceHandle());
        GetLibraryModuleHandleFn getModule =
            reinterpret_cast<GetLibraryModuleHandleFn>(::GetProcAddress(hVlm, kGetLibraryModuleHandle));
        GetSkinBitmapFn getBitmap = reinterpret_cast<GetSkinBitmapFn>(::GetProcAddress(hVlm, kGetSkinBitmap));
        ASSERT_TRUE(getModule != NULL && getBitmap != NULL);
        EXPECT_EQ(hVlm, getModule());

        // Bitmaps fetched while loaded are gone after the unload.
        std::vector<UINT> ids = SomeBitmapIds(hVlm);
        ASSERT_FALSE(ids.empty()) << "the library holds no bitmaps";
        std::vector<HGDIOBJ> handles;
        for (UINT id : ids) {
            CBitmap* bitmap = getBitmap(id);
            ASSERT_TRUE(bitmap != NULL);
            ASSERT_EQ(OBJ_BITMAP, ::GetObjectType(bitmap->GetSafeHandle())) << "bitmap " << id;
            handles.push_back(bitmap->GetSafeHandle());
        }

        ASSERT_TRUE(::FreeLibrary(hVlm));
        ASSERT_TRUE(::GetModuleHandleW(L"Vlm.dll") == NULL) << "the library stayed loaded";
        EXPECT_FALSE(InExtensionChain(hVlm));
        for (size_t i = 0; i < handles.size(); ++i)
            EXPECT_EQ(0u, ::GetObjectType(handles[i])) << "bitmap " << ids[i] << " outlived the library";
        EXPECT_EQ(hResourceBefore, AfxGetResourceHandle());
    }
}

}  // namespace
