// Writes 24-bit RGB PNG files without any image library: the pixel rows go
// into stored (uncompressed) deflate blocks inside a zlib stream.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace vlmpng {

// pixels: top-down rows of 0x00RRGGBB or BGRA-in-memory DWORDs as GDI's 32-bit
// DIBs give them (blue in the low byte); width * height entries.
bool WriteBgra(const std::wstring& path, int width, int height, const std::vector<uint32_t>& pixels);

// The encoded file, for callers that write it themselves.
std::vector<unsigned char> EncodeBgra(int width, int height, const std::vector<uint32_t>& pixels);

}  // namespace vlmpng
