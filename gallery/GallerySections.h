// The gallery shows one section per family of controls. A section creates
// its controls as children of the gallery dialog inside the area it is given
// and hands the objects to the gallery, which deletes them when the dialog
// is destroyed. Sections register themselves with a static registrar:
//
//     static GallerySection s_buttons(L"Buttons", 10, CSize(560, 300), &GalleryAddButtons);
//
// A section whose pictures do not fit in the gallery dialog (a window of its
// own, say) registers a further snapshot in the same way; in snapshot mode
// the gallery calls it after its own pictures with the path NAME-suffix.png:
//
//     static GallerySnapshot s_gripShot(L"grip", &SaveGripSnapshot);
#pragma once
#include <afxwin.h>
#include <afxcoll.h>

typedef void (*GalleryAddFn)(CWnd* pParent, const CRect& area, CObArray& owned);

// Buttons and static decoration.
void GalleryAddButtons(CWnd* pParent, const CRect& area, CObArray& owned);

struct GallerySection {
    GallerySection(const wchar_t* name, int order, CSize size, GalleryAddFn add);

    const wchar_t* name;
    int order;       // sections are laid out in ascending order
    CSize size;      // client area the section needs, in pixels
    GalleryAddFn add;
    GallerySection* next;

    static GallerySection* First();  // in ascending order
};

// Saves one further picture to path; false when it could not be made.
typedef bool (*GallerySnapshotFn)(CWnd* pGallery, const CString& path);

struct GallerySnapshot {
    GallerySnapshot(const wchar_t* suffix, GallerySnapshotFn save);

    const wchar_t* suffix;
    GallerySnapshotFn save;
    GallerySnapshot* next;

    static GallerySnapshot* First();  // in registration order
};
