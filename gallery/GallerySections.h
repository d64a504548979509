// The gallery shows one section per family of controls. A section creates
// its controls as children of the gallery dialog inside the area it is given
// and hands the objects to the gallery, which deletes them when the dialog
// is destroyed. Sections register themselves with a static registrar:
//
//     static GallerySection s_buttons(L"Buttons", 10, CSize(560, 300), &GalleryAddButtons);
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

// A picture of its own beside the gallery's screenshot (windows that are not
// controls of the dialog: open menus, property sheets). Registered like a
// section; in snapshot mode the gallery calls save with the gallery dialog
// and the path NAME-suffix.png next to its own screenshot NAME.png:
//
//     static GallerySnapshot s_sheet(L"sheet", &SaveSheetSnapshot);
typedef bool (*GallerySnapshotFn)(CWnd* pGallery, const CString& path);

struct GallerySnapshot {
    GallerySnapshot(const wchar_t* suffix, GallerySnapshotFn save);

    const wchar_t* suffix;
    GallerySnapshotFn save;
    GallerySnapshot* next;

    static GallerySnapshot* First();  // in registration order
};
