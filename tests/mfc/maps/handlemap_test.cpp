// The handle maps: a temporary object made by FromHandle belongs to the map
// until idle time, whatever permanent objects attach and detach the same
// handle meanwhile, and every temporary is freed at idle time.
#include <afxwin.h>
#include <afxcmn.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "Census.h"
#include "VlmTest.h"

namespace {

// One wrapper kind: how to make and free a raw handle, its FromHandle, and
// one attach-detach round of a permanent wrapper object over the handle.
struct MapKind {
    const char* name;
    std::function<HANDLE()> make;
    std::function<void(HANDLE)> destroy;
    std::function<CObject*(HANDLE)> fromHandle;
    std::function<void(HANDLE)> attachDetach;
};

template <class W>
void AttachDetachGdi(HANDLE h)
{
    W w;
    w.Attach((HGDIOBJ)h);
    w.Detach();
}

const std::vector<MapKind>& Kinds()
{
    static const std::vector<MapKind> kinds = {
        {"dc", [] { return (HANDLE)::CreateCompatibleDC(NULL); }, [](HANDLE h) { ::DeleteDC((HDC)h); },
         [](HANDLE h) { return (CObject*)CDC::FromHandle((HDC)h); },
         [](HANDLE h) {
             CDC dc;
             dc.Attach((HDC)h);
             dc.Detach();
         }},
        {"pen", [] { return (HANDLE)::CreatePen(PS_SOLID, 1, RGB(255, 0, 0)); },
         [](HANDLE h) { ::DeleteObject((HGDIOBJ)h); },
         [](HANDLE h) { return (CObject*)CPen::FromHandle((HPEN)h); }, &AttachDetachGdi<CPen>},
        {"brush", [] { return (HANDLE)::CreateSolidBrush(RGB(0, 0, 255)); },
         [](HANDLE h) { ::DeleteObject((HGDIOBJ)h); },
         [](HANDLE h) { return (CObject*)CBrush::FromHandle((HBRUSH)h); }, &AttachDetachGdi<CBrush>},
        {"font", [] { return (HANDLE)::CreateFontW(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, L"Tahoma"); },
         [](HANDLE h) { ::DeleteObject((HGDIOBJ)h); },
         [](HANDLE h) { return (CObject*)CFont::FromHandle((HFONT)h); }, &AttachDetachGdi<CFont>},
        {"bitmap", [] { return (HANDLE)::CreateBitmap(4, 4, 1, 1, NULL); },
         [](HANDLE h) { ::DeleteObject((HGDIOBJ)h); },
         [](HANDLE h) { return (CObject*)CBitmap::FromHandle((HBITMAP)h); }, &AttachDetachGdi<CBitmap>},
        {"region", [] { return (HANDLE)::CreateRectRgn(0, 0, 4, 4); }, [](HANDLE h) { ::DeleteObject((HGDIOBJ)h); },
         [](HANDLE h) { return (CObject*)CRgn::FromHandle((HRGN)h); }, &AttachDetachGdi<CRgn>},
        {"window",
         [] {
             return (HANDLE)::CreateWindowExW(0, L"Static", L"", WS_POPUP, 0, 0, 10, 10, NULL, NULL, NULL, NULL);
         },
         [](HANDLE h) { ::DestroyWindow((HWND)h); },
         [](HANDLE h) { return (CObject*)CWnd::FromHandle((HWND)h); },
         [](HANDLE h) {
             CWnd w;
             w.Attach((HWND)h);
             w.Detach();
         }},
        {"menu", [] { return (HANDLE)::CreatePopupMenu(); }, [](HANDLE h) { ::DestroyMenu((HMENU)h); },
         [](HANDLE h) { return (CObject*)CMenu::FromHandle((HMENU)h); },
         [](HANDLE h) {
             CMenu m;
             m.Attach((HMENU)h);
             m.Detach();
         }},
        {"image list", [] { return (HANDLE)::ImageList_Create(4, 4, ILC_COLOR24, 1, 1); },
         [](HANDLE h) { ::ImageList_Destroy((HIMAGELIST)h); },
         [](HANDLE h) { return (CObject*)CImageList::FromHandle((HIMAGELIST)h); },
         [](HANDLE h) {
             CImageList l;
             l.Attach((HIMAGELIST)h);
             l.Detach();
         }},
    };
    return kinds;
}

// Heap bytes that may come and go around a measured loop for reasons of the
// platform's own (allocator bookkeeping); far below one object per round.
const long long kHeapSlack = 1024;

}  // namespace

// A permanent object that attaches and detaches a handle leaves the
// temporary of that handle where it was: the same object answers until idle
// time, and a thousand rounds cost no memory once idle time has passed.
TEST(HandleMaps, DetachKeepsTheTemporaryOfTheHandle)
{
    for (const MapKind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        HANDLE h = kind.make();
        ASSERT_TRUE(h != NULL);

        CObject* temp = kind.fromHandle(h);
        ASSERT_TRUE(temp != NULL);
        kind.attachDetach(h);
        EXPECT_EQ(temp, kind.fromHandle(h)) << "the temporary is still the map's answer after the detach";

        // Warm the maps and the allocator up, then measure.
        for (int i = 0; i < 50; ++i) {
            kind.fromHandle(h);
            kind.attachDetach(h);
        }
        AfxDeleteTempMaps();
        SIZE_T before = vlmtest::HeapBytesInUse();
        for (int i = 0; i < 1000; ++i) {
            kind.fromHandle(h);
            kind.attachDetach(h);
        }
        AfxDeleteTempMaps();
        long long growth = (long long)vlmtest::HeapBytesInUse() - (long long)before;
        EXPECT_LT(growth, kHeapSlack) << "heap growth over 1000 FromHandle-Attach-Detach rounds";
        kind.destroy(h);
    }
}

// A thousand temporaries of distinct handles are all freed at idle time.
TEST(HandleMaps, ThousandTemporariesFreedAtIdle)
{
    for (const MapKind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        const int count = std::string(kind.name) == "window" ? 200 : 1000;
        std::vector<HANDLE> handles;
        for (int i = 0; i < count; ++i)
            handles.push_back(kind.make());
        ASSERT_TRUE(handles.back() != NULL);

        for (int round = 0; round < 2; ++round) {   // the first round warms up
            SIZE_T before = vlmtest::HeapBytesInUse();
            for (HANDLE h : handles)
                ASSERT_TRUE(kind.fromHandle(h) != NULL);
            AfxDeleteTempMaps();
            long long growth = (long long)vlmtest::HeapBytesInUse() - (long long)before;
            if (round == 1) {
                EXPECT_LT(growth, kHeapSlack) << count << " temporaries, then idle time";
            }
        }
        for (HANDLE h : handles)
            kind.destroy(h);
    }
}
