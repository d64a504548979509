// Reads pixels back from a device context: the one pixel grabber of the
// tests, the gallery's screenshots and the benchmarks' picture comparisons.
//
//   std::vector<uint32_t> pixels;
//   if (vlmpng::GrabPixels(hdc, rect, pixels))
//       vlmpng::WriteBgra(path, width, height, pixels);
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

namespace vlmpng {

// The rectangle of the DC as 32-bit top-down pixels (blue in the low byte,
// the top byte as the blit left it), read by one BitBlt into a DIB section
// (GetPixel on a window DC is unreliable under Wine). False, with pixels
// empty, for an empty rectangle, a NULL DC or a failed read.
bool GrabPixels(HDC hdc, const RECT& rect, std::vector<uint32_t>& pixels);

}  // namespace vlmpng
