// Screenshots of the gallery: the whole dialog window as the screen shows
// it, and a sheet of every skin bitmap of the library, magnified.
#include "Gallery.h"

#include <algorithm>

#include <PixelGrab.h>
#include <PngWriter.h>

#include <vector>

// The window DC has its origin at the window's top-left corner, frame included, so the rectangle
// starts at 0,0 and not at the window's screen position. Width and height are set only after the
// pixels were read; on false they keep their earlier values.
bool GrabWindowPicture(CWnd* pWnd, Picture& picture)
{
    // Carries out any pending paint now, so that the picture does not show outdated content.
    pWnd->UpdateWindow();
    CRect window;
    pWnd->GetWindowRect(&window);
    CWindowDC dc(pWnd);
    CRect rc(0, 0, window.Width(), window.Height());
    if (!vlmpng::GrabPixels(dc.GetSafeHdc(), rc, picture.pixels))
        return false;
    picture.width = rc.Width();
    picture.height = rc.Height();
    return true;
}

bool GrabScreenPicture(const CRect& screenRect, Picture& picture)
{
    CRect screen(0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
    CRect rc;
    // The request is clipped to the primary screen, so the picture can be smaller than asked: a
    // rectangle from x = -20 to 300 gives a width of 300. One wholly outside the screen fails
    // here.
    if (!rc.IntersectRect(&screenRect, &screen))
        return false;
    CWindowDC dc(NULL);
    if (!vlmpng::GrabPixels(dc.GetSafeHdc(), rc, picture.pixels))
        return false;
    picture.width = rc.Width();
    picture.height = rc.Height();
    return true;
}

bool SaveWindowPng(CWnd* pWnd, const CString& path)
{
    Picture picture;
    if (!GrabWindowPicture(pWnd, picture))
        return false;
    return vlmpng::WriteBgra((LPCTSTR)path, picture.width, picture.height, picture.pixels);
}

bool SaveScreenPng(CWnd* pWnd, const CString& path)
{
    pWnd->UpdateWindow();
    CRect window;
    pWnd->GetWindowRect(&window);
    Picture picture;
    if (!GrabScreenPicture(window, picture))
        return false;
    return vlmpng::WriteBgra((LPCTSTR)path, picture.width, picture.height, picture.pixels);
}

// Each picture must hold width * height pixels, row by row. The sheet is as wide as the widest
// picture, and narrower ones keep the background to their right.
bool SaveStackedPng(const CString& path, const Picture* pictures, int count)
{
    const int gap = 12;
    const uint32_t background = 0x00F0F0F0;
    int width = 0, height = 0;
    for (int i = 0; i < count; ++i) {
        width = std::max(width, pictures[i].width);
        // The gap goes between pictures only: heights of 100 and 160 give 100 + 12 + 160 = 272.
        height += pictures[i].height + (i > 0 ? gap : 0);
    }
    if (width <= 0 || height <= 0)
        return false;
    std::vector<uint32_t> pixels(size_t(width) * height, background);
    int top = 0;
    for (int i = 0; i < count; ++i) {
        const Picture& p = pictures[i];
        for (int y = 0; y < p.height; ++y)
            std::copy(p.pixels.begin() + size_t(y) * p.width, p.pixels.begin() + size_t(y + 1) * p.width,
                      pixels.begin() + size_t(top + y) * width);
        top += p.height + gap;
    }
    return vlmpng::WriteBgra((LPCTSTR)path, width, height, pixels);
}

bool SaveSkinSheetPng(const CString& path)
{
    // The library's own resources, read as data: the sheet shows what the
    // skin bitmap store would load.
    HMODULE hLib = ::LoadLibraryExW(L"Vlm.dll", NULL, LOAD_LIBRARY_AS_DATAFILE);
    if (!hLib)
        return false;

    const int firstId = 13017, lastId = 13633;
    const int cell = 96, label = 14, columns = 16;
    std::vector<int> ids;
    // Ids without a bitmap are skipped here, so the sheet has no holes for them.
    for (int id = firstId; id <= lastId; ++id)
        if (::FindResourceW(hLib, MAKEINTRESOURCEW(id), (LPCWSTR)RT_BITMAP))
            ids.push_back(id);
    // Rounds up, so a partly filled last row counts: 33 bitmaps need (33 + 15) / 16 = 3 rows.
    int rows = ((int)ids.size() + columns - 1) / columns;
    CRect sheet(0, 0, columns * cell, rows * (cell + label));

    CClientDC screen(NULL);
    CDC dc;
    CBitmap canvas;
    // The canvas is made compatible with the screen, because a new memory DC holds a monochrome
    // bitmap and would yield a monochrome canvas.
    if (!dc.CreateCompatibleDC(&screen) || !canvas.CreateCompatibleBitmap(&screen, sheet.Width(), sheet.Height())) {
        ::FreeLibrary(hLib);
        return false;
    }
    CBitmap* pOldCanvas = dc.SelectObject(&canvas);
    dc.FillSolidRect(&sheet, RGB(215, 221, 224));
    CFont font;
    font.CreatePointFont(70, L"Tahoma", &dc);
    CFont* pOldFont = dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);

    CDC src;
    src.CreateCompatibleDC(&dc);
    for (size_t i = 0; i < ids.size(); ++i) {
        // Index 18 is column 2 of row 1, so its cell starts at 192, 110.
        int cx = int(i % columns) * cell, cy = int(i / columns) * (cell + label);
        CRect cellRect(cx, cy, cx + cell, cy + cell + label);
        dc.FillSolidRect(&cellRect, (i / columns + i % columns) % 2 ? RGB(250, 250, 250) : RGB(235, 235, 235));
        HBITMAP hbm = (HBITMAP)::LoadImageW(hLib, MAKEINTRESOURCEW(ids[i]), IMAGE_BITMAP, 0, 0, 0);
        if (hbm) {
            CBitmap bmp;
            // From here bmp owns the handle and deletes it at the end of the block, which is why
            // it is first selected out of src.
            bmp.Attach(hbm);
            BITMAP bm;
            bmp.GetBitmap(&bm);
            // Largest whole magnification that fits the cell.
            int scale = std::max(1, std::min((cell - 4) / std::max(1, (int)bm.bmWidth), (cell - 4) / std::max(1, (int)bm.bmHeight)));
            // A 16x16 bitmap gets 92 / 16 = 5 and is drawn 80x80; an 8x8 one would get 11 and is
            // held at 8.
            scale = std::min(scale, 8);
            int w = bm.bmWidth * scale, h = bm.bmHeight * scale;
            if (w > cell - 4 || h > cell - 4) {  // the large animation frames: shrink to fit
                // The smaller ratio keeps the proportions: 184x50 has a factor of 0.5 and becomes
                // 92x25.
                double f = std::min((cell - 4) / double(bm.bmWidth), (cell - 4) / double(bm.bmHeight));
                w = std::max(1, int(bm.bmWidth * f));
                h = std::max(1, int(bm.bmHeight * f));
            }
            CBitmap* pOld = src.SelectObject(&bmp);
            dc.SetStretchBltMode(COLORONCOLOR);
            dc.StretchBlt(cx + (cell - w) / 2, cy + (cell - h) / 2, w, h, &src, 0, 0, bm.bmWidth, bm.bmHeight,
                          SRCCOPY);
            src.SelectObject(pOld);
            CString text;
            text.Format(L"%d  %dx%d", ids[i], (int)bm.bmWidth, (int)bm.bmHeight);
            CRect textRect(cx, cy + cell, cx + cell, cy + cell + label);
            dc.SetTextColor(RGB(0, 0, 0));
            dc.DrawText(text, &textRect, DT_CENTER | DT_SINGLELINE | DT_VCENTER);
        }
    }

    std::vector<uint32_t> pixels;
    // Must run while the canvas is still selected into dc.
    bool ok = vlmpng::GrabPixels(dc.GetSafeHdc(), sheet, pixels);
    // The font and canvas are destroyed before dc on return, so both have to be deselected first.
    dc.SelectObject(pOldFont);
    dc.SelectObject(pOldCanvas);
    ::FreeLibrary(hLib);
    return ok && vlmpng::WriteBgra((LPCTSTR)path, sheet.Width(), sheet.Height(), pixels);
}
