/*
 * Copies part of a device context into a vector by blitting it into a temporary DIB section and
 * reading that section's memory.
 */
#include "PixelGrab.h"

namespace vlmpng {

bool GrabPixels(HDC hdc, const RECT& rect, std::vector<uint32_t>& pixels)
{
    pixels.clear();
    int w = rect.right - rect.left, h = rect.bottom - rect.top;
    if (w <= 0 || h <= 0 || hdc == NULL)
        return false;
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
    bi.bmiHeader.biWidth = w;
    // The negative height makes row 0 the top one, so pixel (x, y) lands at index y * w + x.
    bi.bmiHeader.biHeight = -h;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    void* bits = NULL;
    HDC mem = ::CreateCompatibleDC(hdc);
    HBITMAP dib = ::CreateDIBSection(hdc, &bi, DIB_RGB_COLORS, &bits, NULL, 0);
    bool ok = false;
    if (mem != NULL && dib != NULL && bits != NULL) {
        HGDIOBJ old = ::SelectObject(mem, dib);
        ok = ::BitBlt(mem, 0, 0, w, h, hdc, rect.left, rect.top, SRCCOPY) != FALSE;
        ::GdiFlush();
        // Rows of 32-bit pixels need no padding, so w * h values lie contiguously.
        const uint32_t* src = static_cast<const uint32_t*>(bits);
        if (ok)
            pixels.assign(src, src + size_t(w) * h);
        ::SelectObject(mem, old);
    }
    if (dib != NULL)
        ::DeleteObject(dib);
    if (mem != NULL)
        ::DeleteDC(mem);
    return ok;
}

}  // namespace vlmpng
