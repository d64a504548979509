#include "core/NinePartFaces_p.h"

#include "core/BitmapDrawer.h"
#include "core/PaintSurface_p.h"

#include <map>

#include <string.h>

namespace {

// Faces up to this size are kept (push buttons, check symbols, header items);
// at most this many, the whole set dropped when it is full.
const int MAX_FACE_PIXELS = 512 * 64;
const size_t MAX_FACES = 64;

struct FaceKey {
    UINT firstId;
    int cx, cy;
    bool operator<(const FaceKey& o) const
    {
        if (firstId != o.firstId)
            return firstId < o.firstId;
        if (cx != o.cx)
            return cx < o.cx;
        return cy < o.cy;
    }
};

typedef std::map<FaceKey, CBitmap*> FaceMap;
FaceMap g_faces;

CSize SizeOf(CBitmap* pBitmap)
{
    BITMAP bm;
    if (pBitmap == NULL || pBitmap->GetSafeHandle() == NULL || pBitmap->GetBitmap(&bm) == 0)
        return CSize(0, 0);
    return CSize(bm.bmWidth, bm.bmHeight);
}

// Whether the pieces in Draw9 order cover every pixel of a cx x cy frame.
bool CoversAll(CBitmap* const p[], int cx, int cy)
{
    for (int row = 0; row < 3; ++row) {
        if (SizeOf(p[3 * row]).cx + SizeOf(p[3 * row + 2]).cx > cx)
            return false;
    }
    return SizeOf(p[0]).cy + SizeOf(p[8]).cy <= cy;
}

// Whether the bitmap selected into dc has 32 bits per pixel.
bool Draws32Bits(CDC& dc)
{
    BITMAP bm;
    HGDIOBJ hBitmap = ::GetCurrentObject(dc.GetSafeHdc(), OBJ_BITMAP);
    return hBitmap != NULL && ::GetObjectW(hBitmap, sizeof(bm), &bm) == sizeof(bm) && bm.bmBitsPixel == 32 &&
           bm.bmPlanes == 1;
}

// A bitmap for a face drawn into dc: a 32-bit DIB section when dc draws
// into 32 bits (selecting a device-dependent bitmap into the source DC costs
// as much as a small paint on some systems, a DIB section little), otherwise
// a bitmap compatible with dc.
bool CreateFaceBitmap(CBitmap& face, CDC& dc, int cx, int cy)
{
    if (Draws32Bits(dc)) {
        BITMAPINFO info;
        memset(&info, 0, sizeof(info));
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = cx;
        info.bmiHeader.biHeight = -cy;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* pBits = NULL;
        HBITMAP hFace = ::CreateDIBSection(dc.GetSafeHdc(), &info, DIB_RGB_COLORS, &pBits, NULL, 0);
        if (hFace != NULL)
            return face.Attach(hFace) != FALSE;
    }
    return face.CreateCompatibleBitmap(&dc, cx, cy) != FALSE;
}

// A picture of the frame at (0, 0) for dc; NULL on failure.
CBitmap* Compose(CDC& dc, int cx, int cy, CBitmap* const pieces[])
{
    CDC composeDC;
    if (!composeDC.CreateCompatibleDC(&dc))
        return NULL;
    CBitmap* pFace = new CBitmap;
    if (!CreateFaceBitmap(*pFace, dc, cx, cy)) {
        delete pFace;
        return NULL;
    }
    CBitmap* pOld = composeDC.SelectObject(pFace);
    bool ok = pOld != NULL && BitmapDrawer::Draw9(composeDC, CRect(0, 0, cx, cy), pieces);
    if (pOld != NULL)
        composeDC.SelectObject(pOld);
    if (!ok) {
        delete pFace;
        return NULL;
    }
    return pFace;
}

}  // namespace

bool DrawComposedNinePart(CDC& dc, const RECT& rect, UINT firstId, CBitmap* const pieces[])
{
    int cx = rect.right - rect.left;
    int cy = rect.bottom - rect.top;
    if (cx <= 0 || cy <= 0 || cx * cy > MAX_FACE_PIXELS)
        return false;
    // The stretch blits of the pieces use the destination's mode.
    if (dc.GetStretchBltMode() != BLACKONWHITE)
        return false;

    FaceKey key = { firstId, cx, cy };
    FaceMap::iterator it = g_faces.find(key);
    CBitmap* pFace = it != g_faces.end() ? it->second : NULL;
    if (pFace == NULL) {
        if (!CoversAll(pieces, cx, cy))
            return false;
        pFace = Compose(dc, cx, cy, pieces);
        if (pFace == NULL)
            return false;
        if (g_faces.size() >= MAX_FACES)
            ReleaseNinePartFaces();
        g_faces[key] = pFace;
    }

    CDC* pSource = ThreadBlitSource(dc);
    if (pSource == NULL)
        return false;
    CBitmap* pOld = pSource->SelectObject(pFace);
    if (pOld == NULL)
        return false;
    BOOL ok = dc.BitBlt(rect.left, rect.top, cx, cy, pSource, 0, 0, SRCCOPY);
    pSource->SelectObject(pOld);
    return ok != FALSE;
}

void ReleaseNinePartFaces()
{
    for (FaceMap::iterator it = g_faces.begin(); it != g_faces.end(); ++it)
        delete it->second;
    g_faces.clear();
}
