/*
 * Turns 32-bit pixels into a complete PNG in memory and can save it to disk. EncodeBgra lays out
 * the rows, wraps them in a zlib stream and passes each chunk body to PutChunk, which adds length,
 * type and checksum. WriteBgra checks the dimensions against the pixel count first; EncodeBgra
 * does not, so its direct callers must supply at least width * height pixels.
 */
#include "PngWriter.h"

#include <cstdio>

namespace vlmpng {
namespace {

// The value is inverted on entry and exit, so passing an earlier result as crc continues it over
// further data.
uint32_t Crc32(const unsigned char* data, size_t n, uint32_t crc = 0)
{
    static uint32_t table[256];
    static bool ready = false;
    if (!ready) {
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            table[i] = c;
        }
        ready = true;
    }
    crc = ~crc;
    for (size_t i = 0; i < n; ++i)
        crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

void PutU32(std::vector<unsigned char>& out, uint32_t v)
{
    out.push_back((unsigned char)(v >> 24));
    out.push_back((unsigned char)(v >> 16));
    out.push_back((unsigned char)(v >> 8));
    out.push_back((unsigned char)v);
}

void PutChunk(std::vector<unsigned char>& out, const char* type, const std::vector<unsigned char>& data)
{
    PutU32(out, (uint32_t)data.size());
    // The checksum covers type and data but not the length, hence the start after it.
    size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    PutU32(out, Crc32(&out[start], out.size() - start));
}

}  // namespace

std::vector<unsigned char> EncodeBgra(int width, int height, const std::vector<uint32_t>& pixels)
{
    std::vector<unsigned char> raw;
    raw.reserve(size_t(height) * (size_t(width) * 3 + 1));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);  // filter: none
        for (int x = 0; x < width; ++x) {
            uint32_t p = pixels[size_t(y) * width + x];
            raw.push_back((unsigned char)(p >> 16));  // red
            raw.push_back((unsigned char)(p >> 8));   // green
            raw.push_back((unsigned char)p);          // blue
        }
    }

    std::vector<unsigned char> z;
    z.push_back(0x78);
    z.push_back(0x01);
    size_t pos = 0;
    // A stored block's length has 16 bits, so 70001 raw bytes become blocks of 65535 and 4466. The
    // loop tests at its end so that even empty data gets a final block.
    do {
        size_t n = raw.size() - pos;
        if (n > 65535) n = 65535;
        bool last = pos + n == raw.size();
        z.push_back(last ? 1 : 0);
        z.push_back((unsigned char)n);
        z.push_back((unsigned char)(n >> 8));
        z.push_back((unsigned char)~n);
        z.push_back((unsigned char)(~n >> 8));
        z.insert(z.end(), raw.begin() + pos, raw.begin() + pos + n);
        pos += n;
    } while (pos < raw.size());
    // Adler-32 over the unwrapped row bytes, stored high byte first, unlike the block lengths
    // above.
    uint32_t a = 1, b = 0;
    for (unsigned char c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    PutU32(z, (b << 16) | a);

    std::vector<unsigned char> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<unsigned char> ihdr;
    PutU32(ihdr, (uint32_t)width);
    PutU32(ihdr, (uint32_t)height);
    ihdr.push_back(8);  // bit depth
    ihdr.push_back(2);  // colour type: RGB
    ihdr.push_back(0);
    ihdr.push_back(0);
    ihdr.push_back(0);
    PutChunk(out, "IHDR", ihdr);
    PutChunk(out, "IDAT", z);
    PutChunk(out, "IEND", std::vector<unsigned char>());
    return out;
}

bool WriteBgra(const std::wstring& path, int width, int height, const std::vector<uint32_t>& pixels)
{
    if (width <= 0 || height <= 0 || pixels.size() < size_t(width) * height)
        return false;
    std::vector<unsigned char> data = EncodeBgra(width, height, pixels);
    FILE* f = _wfopen(path.c_str(), L"wb");
    if (!f)
        return false;
    bool ok = fwrite(data.data(), 1, data.size(), f) == data.size();
    // fclose comes first in the expression so that it runs even after a short write.
    ok = (fclose(f) == 0) && ok;
    return ok;
}

}  // namespace vlmpng
