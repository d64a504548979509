// BitmapDrawer: stateless primitives that draw skin bitmaps by slicing.
//
//   Draw1            one bitmap stretched over the rectangle
//   Draw3Horizontal  left and right ends at their own width, middle stretched
//   Draw3Vertical    top and bottom ends at their own height, middle stretched
//   Draw9            nine-part frame: three bands of Draw3Horizontal
//   DrawCenter       the bitmap centred at its own size on each axis where it
//                    fits, stretched to the rectangle on an axis where not
//
// Every operation returns true only if every stretch blit it made succeeded;
// a composed operation still draws all of its parts. A bitmap object without
// an image (or a null pointer in the array forms) draws nothing and makes the
// result false.
#pragma once

#include <afxwin.h>

class AFX_EXT_CLASS BitmapDrawer
{
public:
    BitmapDrawer();
    BitmapDrawer(const BitmapDrawer& other);
    BitmapDrawer& operator=(const BitmapDrawer& other);
    virtual ~BitmapDrawer();

    static bool Draw1(CDC& dc, const RECT& rect, CBitmap& bitmap);

    static bool Draw3Horizontal(CDC& dc, const RECT& rect, CBitmap& left, CBitmap& middle, CBitmap& right);
    static bool Draw3Horizontal(CDC& dc, const RECT& rect, CBitmap* const bitmaps[]);

    static bool Draw3Vertical(CDC& dc, const RECT& rect, CBitmap& top, CBitmap& middle, CBitmap& bottom);

    // Pieces in the order top-left, top, top-right, left, centre, right,
    // bottom-left, bottom, bottom-right.
    static bool Draw9(CDC& dc, const RECT& rect, CBitmap& topLeft, CBitmap& top, CBitmap& topRight,
                      CBitmap& left, CBitmap& center, CBitmap& right,
                      CBitmap& bottomLeft, CBitmap& bottom, CBitmap& bottomRight);
    static bool Draw9(CDC& dc, const RECT& rect, CBitmap* const bitmaps[]);

    static bool DrawCenter(CDC& dc, const RECT& rect, CBitmap& bitmap);
};
