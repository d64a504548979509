// The skin bitmap store inside a host: one object per identifier, loaded
// once, always from the library's own resources.
#include <afxwin.h>
#include <gtest/gtest.h>

#include "VlmTest.h"
#include "core/BitmapDrawer.h"
#include "core/SkinBitmaps.h"

namespace {

// The host's bitmaps of the same numbers (skinbitmaps_test.rc).
const unsigned int kHostFirst = 13017;
const unsigned int kHostLast = 13633;
const CSize kHostSize(5, 3);

CSize SizeOf(HBITMAP hBitmap)
{
    BITMAP bm;
    if (hBitmap == NULL || ::GetObjectW(hBitmap, sizeof(bm), &bm) == 0)
        return CSize(0, 0);
    return CSize(bm.bmWidth, bm.bmHeight);
}

// The size of a bitmap resource as a module holds it.
CSize ResourceSize(HINSTANCE hModule, unsigned int id)
{
    HBITMAP hBitmap = ::LoadBitmapW(hModule, MAKEINTRESOURCEW(id));
    CSize size = SizeOf(hBitmap);
    if (hBitmap != NULL)
        ::DeleteObject(hBitmap);
    return size;
}

TEST(SkinBitmapsTest, SameObjectEveryTimeLoadedOnce)
{
    HINSTANCE hResourceBefore = AfxGetResourceHandle();
    CBitmap* first = GetSkinBitmap(kHostFirst);
    ASSERT_TRUE(first != NULL);
    HGDIOBJ hFirst = first->GetSafeHandle();
    ASSERT_TRUE(hFirst != NULL) << "the library has no bitmap " << kHostFirst;
    EXPECT_EQ(hResourceBefore, AfxGetResourceHandle());

    vlmtest::GdiLeakProbe probe;
    for (int n = 0; n < 100; ++n) {
        ASSERT_EQ(first, GetSkinBitmap(kHostFirst));
        ASSERT_EQ(hFirst, first->GetSafeHandle());
    }
    EXPECT_LE(probe.Growth(), 0);

    // The key is the whole 32-bit number; the resource is its low 16 bits.
    CBitmap* high = GetSkinBitmap(0x10000u + kHostFirst);
    ASSERT_TRUE(high != NULL);
    EXPECT_NE(first, high);
    EXPECT_NE(hFirst, high->GetSafeHandle());
    EXPECT_EQ(SizeOf((HBITMAP)hFirst), SizeOf((HBITMAP)high->GetSafeHandle()));
}

// Stored as 24-bit DIB sections by default; either kind gives the same pixels.
TEST(SkinBitmapsTest, DibSectionsByDefaultWithTheSamePixels)
{
    const unsigned int id = 13068;  // a push-button frame corner
    ReleaseSkinBitmaps();
    CBitmap* dib = GetSkinBitmap(id);
    ASSERT_TRUE(dib != NULL && dib->GetSafeHandle() != NULL);
    DIBSECTION section = {};
    ASSERT_EQ((int)sizeof(section), ::GetObjectW(dib->GetSafeHandle(), sizeof(section), &section));
    EXPECT_EQ(24, section.dsBm.bmBitsPixel);
    vlmtest::Image dibPixels = vlmtest::GrabBitmap((HBITMAP)dib->GetSafeHandle());

    ReleaseSkinBitmaps();
    SetSkinBitmapsAsDibSections(false);
    CBitmap* ddb = GetSkinBitmap(id);
    SetSkinBitmapsAsDibSections(true);
    ASSERT_TRUE(ddb != NULL && ddb->GetSafeHandle() != NULL);
    DIBSECTION none = {};
    EXPECT_NE((int)sizeof(none), ::GetObjectW(ddb->GetSafeHandle(), sizeof(none), &none));
    vlmtest::Image ddbPixels = vlmtest::GrabBitmap((HBITMAP)ddb->GetSafeHandle());
    ReleaseSkinBitmaps();

    ASSERT_EQ(dibPixels.Width(), ddbPixels.Width());
    ASSERT_EQ(dibPixels.Height(), ddbPixels.Height());
    for (int y = 0; y < dibPixels.Height(); ++y)
        for (int x = 0; x < dibPixels.Width(); ++x)
            ASSERT_EQ(dibPixels.At(x, y), ddbPixels.At(x, y)) << x << "," << y;
}

TEST(SkinBitmapsTest, HostBitmapOfTheSameNumberNeverWins)
{
    HINSTANCE hHost = ::GetModuleHandleW(NULL);
    ASSERT_EQ(kHostSize, ResourceSize(hHost, kHostLast));
    const CSize librarySize = ResourceSize(GetLibraryModuleHandle(), kHostLast);
    ASSERT_NE(CSize(0, 0), librarySize) << "the library has no bitmap " << kHostLast;

    // The host is the current resource module and also an extension module
    // ahead of the library in the chain.
    HINSTANCE hResourceBefore = AfxGetResourceHandle();
    AfxSetResourceHandle(hHost);
    CDynLinkLibrary* pHostModule = new CDynLinkLibrary(hHost, hHost);
    CBitmap* bitmap = GetSkinBitmap(kHostLast);
    EXPECT_EQ(hHost, AfxGetResourceHandle());
    delete pHostModule;
    AfxSetResourceHandle(hResourceBefore);

    ASSERT_TRUE(bitmap != NULL);
    EXPECT_EQ(librarySize, SizeOf((HBITMAP)bitmap->GetSafeHandle()));
}

TEST(SkinBitmapsTest, UnknownNumberGivesACachedEmptyBitmap)
{
    // Inside the skin's range, but not assigned.
    const unsigned int unassigned = 13033;
    HINSTANCE hResourceBefore = AfxGetResourceHandle();
    CBitmap* bitmap = GetSkinBitmap(unassigned);
    ASSERT_TRUE(bitmap != NULL);
    EXPECT_TRUE(bitmap->GetSafeHandle() == NULL);
    EXPECT_EQ(bitmap, GetSkinBitmap(unassigned));
    EXPECT_EQ(hResourceBefore, AfxGetResourceHandle());

    CClientDC screen(NULL);
    EXPECT_FALSE(BitmapDrawer::Draw1(screen, CRect(0, 0, 4, 4), *bitmap));
}

}  // namespace
