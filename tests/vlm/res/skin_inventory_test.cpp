// The skin bitmaps inside Vlm.dll, read back from the built library: the set
// of identifiers, their format and sizes, the exact pixels of every slicing
// piece, and the fixed traits of the symbols (backgrounds, colours, shapes).
#include <windows.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/SkinBitmaps.h"

namespace {

// A bitmap resource as stored: the header and the pixel rows.
struct Dib {
    int width = 0;
    int height = 0;           // as stored; positive means bottom-up
    WORD bitCount = 0;
    DWORD compression = 0;
    DWORD headerSize = 0;
    // Points into the resource memory of the loaded module, so nothing has to be freed, and the
    // pointer is good only while that library stays loaded. It is null until ReadDib succeeds.
    const BYTE* bits = nullptr;
    DWORD dataSize = 0;

    // The sign of height gives only the row order, so loops and size checks must use Rows() rather
    // than height.
    int Rows() const { return height < 0 ? -height : height; }
    // Each stored row is padded to a multiple of four bytes. A 24-bit row of width 3 has 9 bytes
    // of pixels: (72 + 31) / 32 = 3, times 4 gives a stride of 12.
    int Stride() const { return ((width * bitCount + 31) / 32) * 4; }

    // "RRGGBB" of the pixel at (x, y), y counted from the top.
    std::string At(int x, int y) const
    {
        // Bottom-up images store the last row first. With height 3, y = 0 reads stored row 2 and y
        // = 2 reads stored row 0.
        int row = height > 0 ? height - 1 - y : y;
        // The factor 3 ties this to 24-bit pixels, and x and y are not range-checked. Callers must
        // know the size before they ask for a pixel.
        const BYTE* p = bits + row * Stride() + x * 3;
        char text[8];
        // A 24-bit pixel is stored as blue, green, red, so the bytes are printed in reverse to
        // give RRGGBB.
        std::snprintf(text, sizeof text, "%02X%02X%02X", p[2], p[1], p[0]);
        return text;
    }

    // All pixels, rows top to bottom separated by " / ".
    std::string Text() const
    {
        // The result has the same layout as the strings in ExpectedPieces, so a plain string
        // comparison covers the width and the row count as well as the colours. A 2 x 2 image
        // reads "a b / c d"; an empty Dib gives an empty string.
        std::string out;
        for (int y = 0; y < Rows(); ++y) {
            if (y)
                out += " / ";
            for (int x = 0; x < width; ++x) {
                if (x)
                    out += ' ';
                out += At(x, y);
            }
        }
        return out;
    }
};

HMODULE Library()
{
    return GetLibraryModuleHandle();
}

// Returns false before any field is written, so after a failure dib still holds what the caller
// passed in.
bool ReadDib(unsigned id, Dib& dib)
{
    // The type is written as MAKEINTRESOURCEW(2) because RT_BITMAP expands to the narrow or the
    // wide form depending on UNICODE, while this call needs the wide one.
    HRSRC found = FindResourceW(Library(), MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(2) /* RT_BITMAP */);
    if (!found)
        return false;
    HGLOBAL loaded = LoadResource(Library(), found);
    const BYTE* data = loaded ? static_cast<const BYTE*>(LockResource(loaded)) : nullptr;
    DWORD size = SizeofResource(Library(), found);
    // The header is about to be read through a cast pointer, so the resource must be at least as
    // long as that structure.
    if (!data || size < sizeof(BITMAPINFOHEADER))
        return false;
    // A bitmap resource has no BITMAPFILEHEADER; its data begins directly with the info header.
    const BITMAPINFOHEADER* info = reinterpret_cast<const BITMAPINFOHEADER*>(data);
    dib.width = info->biWidth;
    dib.height = info->biHeight;
    dib.bitCount = info->biBitCount;
    dib.compression = info->biCompression;
    dib.headerSize = info->biSize;
    // The pixels follow the header and the colour table, which has four bytes per entry. With a
    // 40-byte header and no table entries they begin at offset 40.
    dib.bits = data + info->biSize + info->biClrUsed * 4;
    dib.dataSize = size - (info->biSize + info->biClrUsed * 4);
    return true;
}

// Records a failure and carries on, since ASSERT_* cannot be used in a function that returns a
// value. A missing bitmap comes back with zero size and null bits, which is why the tests assert
// the dimensions before they call At.
Dib Bitmap(unsigned id)
{
    Dib dib;
    EXPECT_TRUE(ReadDib(id, dib)) << "no bitmap " << id;
    return dib;
}

// Callback for EnumResourceNamesW; param carries the address of the vector that BitmapIds fills.
BOOL CALLBACK CollectName(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR param)
{
    auto* ids = reinterpret_cast<std::vector<long>*>(param);
    // A resource can be named by a string instead of a number. Such a name is recorded as -1,
    // which is not in AssignedIds and so makes the comparison of the two lists fail instead of
    // passing unnoticed.
    ids->push_back(IS_INTRESOURCE(name) ? long(reinterpret_cast<ULONG_PTR>(name)) : -1L);
    // Returning FALSE here would end the enumeration after the first bitmap.
    return TRUE;
}

std::vector<long> BitmapIds()
{
    std::vector<long> ids;
    EnumResourceNamesW(Library(), MAKEINTRESOURCEW(2), CollectName, reinterpret_cast<LONG_PTR>(&ids));
    // AssignedIds is built in ascending order and the two vectors are compared element by element,
    // so the result must not depend on the order of enumeration.
    std::sort(ids.begin(), ids.end());
    return ids;
}

// The identifiers 13017 to 13633 without the unassigned numbers.
std::vector<long> AssignedIds()
{
    // Both ends of a range belong to the gap, so a single missing number is written twice, as in
    // {13309, 13309}. The ten ranges cover 63 numbers.
    const std::pair<long, long> unassigned[] = {
        {13033, 13039}, {13042, 13045}, {13048, 13058}, {13096, 13097}, {13108, 13109},
        {13116, 13133}, {13222, 13230}, {13309, 13309}, {13408, 13408}, {13429, 13436}};
    std::vector<long> ids;
    for (long id = 13017; id <= 13633; ++id) {
        bool gap = false;
        for (const auto& range : unassigned)
            gap = gap || (id >= range.first && id <= range.second);
        if (!gap)
            ids.push_back(id);
    }
    return ids;
}

TEST(SkinInventory, IdentifiersAreTheRangeWithoutItsGaps)
{
    // Stops the test here because the resource functions take a null module to mean the running
    // executable, and the lists below would then describe the wrong file.
    ASSERT_NE(nullptr, Library());
    std::vector<long> ids = BitmapIds();
    // 13017 to 13633 is 617 numbers; less the 63 in the gaps, 554 remain. A change to the gap
    // table has to be matched here and in CountOfEverySize.
    EXPECT_EQ(554u, ids.size());
    EXPECT_EQ(AssignedIds(), ids);
}

TEST(SkinInventory, EveryBitmapIsNeutralUncompressed24BitBottomUp)
{
    for (long id : AssignedIds()) {
        SCOPED_TRACE(id);
        EXPECT_NE(nullptr, FindResourceExW(Library(), MAKEINTRESOURCEW(2), MAKEINTRESOURCEW(id),
                                           MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL)));
        Dib dib;
        // Fatal, because the checks that follow would otherwise judge the default values of an
        // unfilled Dib.
        ASSERT_TRUE(ReadDib(id, dib));
        EXPECT_EQ(40u, dib.headerSize);
        // At and its three bytes per pixel depend on this depth, and with it all the pixel tests
        // below.
        EXPECT_EQ(24, dib.bitCount);
        EXPECT_EQ(DWORD(BI_RGB), dib.compression);
        EXPECT_GT(dib.height, 0);
        // The data may be longer than the padded rows but not shorter; otherwise At could read
        // past the end of the resource.
        EXPECT_GE(dib.dataSize, DWORD(dib.Stride() * dib.Rows()));
    }
}

TEST(SkinInventory, CountOfEverySize)
{
    // Keys are {width, rows}. The counts add up to 554, and the twelve sizes of at most four
    // pixels a side add up to 343, the number of entries in ExpectedPieces.
    const std::map<std::pair<int, int>, int> expected = {
        {{1, 1}, 90}, {{2, 2}, 84}, {{1, 2}, 47}, {{2, 1}, 44}, {{3, 3}, 20}, {{3, 1}, 16},
        {{1, 3}, 14}, {{4, 3}, 8}, {{3, 4}, 8}, {{4, 1}, 4}, {{1, 4}, 4}, {{3, 2}, 4},
        {{240, 14}, 60}, {{14, 240}, 60},
        {{13, 11}, 24}, {{20, 16}, 12}, {{12, 12}, 8}, {{10, 5}, 8}, {{5, 10}, 8},
        {{10, 7}, 8}, {{7, 10}, 8}, {{9, 6}, 4}, {{26, 26}, 6}, {{32, 32}, 4}, {{14, 14}, 1}};
    std::map<std::pair<int, int>, int> counts;
    for (long id : AssignedIds()) {
        Dib dib = Bitmap(id);
        ++counts[{dib.width, dib.Rows()}];
    }
    // Comparing whole maps also catches a size that is not listed at all, not just a wrong count
    // for a listed one.
    EXPECT_EQ(expected, counts);
}

TEST(SkinInventory, EveryBitmapLoadsThroughThePlatform)
{
    for (long id : AssignedIds()) {
        SCOPED_TRACE(id);
        Dib dib = Bitmap(id);
        HBITMAP loaded = LoadBitmapW(Library(), MAKEINTRESOURCEW(id));
        ASSERT_NE(nullptr, loaded);
        BITMAP bm = {};
        // GetObjectW returns the number of bytes it stored, so anything other than the full
        // structure size means that bm was not filled.
        EXPECT_EQ(int(sizeof bm), GetObjectW(loaded, sizeof bm, &bm));
        EXPECT_EQ(dib.width, bm.bmWidth);
        EXPECT_EQ(dib.Rows(), bm.bmHeight);
        // Each pass creates a GDI object of its own, and the loop runs 554 times; without this
        // they would all stay allocated until the process ends.
        DeleteObject(loaded);
    }
}

// ---------------------------------------------------------------------------
// The slicing pieces. Colours RRGGBB, rows top to bottom separated by " / ".
// A nine-part set N..N+8 holds B, BL, BR, C, L, R, T, TL, TR.

using Pieces = std::map<unsigned, std::string>;
using NineSet = std::vector<std::string>;  // B, BL, BR, C, L, R, T, TL, TR

// Joins colours with single spaces, exactly as Dib::Text does within a row. Row({"747980",
// "FFFFFF"}) gives "747980 FFFFFF".
std::string Row(std::initializer_list<std::string> colours)
{
    std::string out;
    for (const std::string& c : colours)
        out += (out.empty() ? "" : " ") + c;
    return out;
}

// Builds a frame with an outer line o and an inner line i. Edge pieces are one pixel long and two
// deep; each corner is 2 x 2 with three outer pixels and one inner pixel on the side of the
// centre. With o = 747980 and i = FFFFFF the top left corner is "747980 747980 / 747980 FFFFFF".
NineSet TwoPixelFrame(const std::string& o, const std::string& i, const std::string& centre)
{
    return {i + " / " + o,
            Row({o, i}) + " / " + Row({o, o}),
            Row({i, o}) + " / " + Row({o, o}),
            centre,
            Row({o, i}),
            Row({i, o}),
            o + " / " + i,
            Row({o, o}) + " / " + Row({o, i}),
            Row({o, o}) + " / " + Row({i, o})};
}

// All nine pieces are single pixels here: eight of the frame colour, and index 3, the C position,
// for the centre.
NineSet OnePixelFrame(const std::string& frame, const std::string& centre)
{
    NineSet set(9, frame);
    set[3] = centre;
    return set;
}

// Replaces colours token by token. The "/" separators are not in the map and pass through, so the
// layout survives. Each token is looked up once, so a replacement is not itself replaced. The set
// is taken by value and the caller's copy stays as it was.
NineSet Recolour(NineSet set, const std::map<std::string, std::string>& swap)
{
    for (std::string& piece : set) {
        std::istringstream in(piece);
        std::string token, out;
        while (in >> token) {
            auto found = swap.find(token);
            out += (out.empty() ? "" : " ") + (found == swap.end() ? token : found->second);
        }
        piece = out;
    }
    return set;
}

// Works on a copy, which lets several looks share one base set and differ just in the piece at
// index 3.
NineSet WithCentre(NineSet set, const std::string& centre)
{
    set[3] = centre;
    return set;
}

// The position in the set is the offset from the first identifier, so the order B, BL, BR, C, L,
// R, T, TL, TR must be kept and the set needs nine entries. Overlapping sets would overwrite each
// other silently here; the count of 343 in the test below then fails.
void AddSet(Pieces& pieces, unsigned first, const NineSet& set)
{
    for (unsigned k = 0; k < 9; ++k)
        pieces[first + k] = set[k];
}

// The table of expected texts by identifier, built anew on each call. It feeds both SkinPieces
// tests: one checks the pixels, the other that the table is complete.
Pieces ExpectedPieces()
{
    const std::string grey = "747980", white = "FFFFFF", black = "000000";
    Pieces p;
    // Push buttons.
    AddSet(p, 13059, TwoPixelFrame(grey, white, "CED4D9"));
    AddSet(p, 13068, TwoPixelFrame(grey, white, "B7C1C6"));
    AddSet(p, 13077, TwoPixelFrame(grey, white, grey));
    AddSet(p, 13086, OnePixelFrame("C3C9CD", "D7DDE0"));
    AddSet(p, 13466, TwoPixelFrame(grey, white, "EEEFF1"));
    AddSet(p, 13457, TwoPixelFrame(grey, white, "CFD5D9"));
    AddSet(p, 13448, TwoPixelFrame(grey, white, grey));
    AddSet(p, 13439, OnePixelFrame("E3E4E6", white));
    // Scroll-bar buttons and the single white pixel.
    AddSet(p, 13134, TwoPixelFrame(grey, white, "CED4D9"));
    AddSet(p, 13143, TwoPixelFrame("C3C9CD", "DFE4E6", "D5DBDF"));
    AddSet(p, 13152, TwoPixelFrame(grey, white, grey));
    AddSet(p, 13161, TwoPixelFrame(grey, white, "B7C1C6"));
    p[13364] = white;
    // Thumbs.
    const NineSet vertical = {
        "FFFFFF / 000000 / FFFFFF",
        "747980 FFFFFF 000000 FFFFFF / 747980 FFFFFF 000000 000000 / 747980 FFFFFF FFFFFF FFFFFF",
        "FFFFFF 000000 FFFFFF / 000000 000000 FFFFFF / FFFFFF FFFFFF FFFFFF",
        "747980",
        "747980 FFFFFF 000000 FFFFFF",
        "FFFFFF 000000 FFFFFF",
        "FFFFFF / 000000 / FFFFFF",
        "747980 FFFFFF FFFFFF FFFFFF / 747980 FFFFFF 000000 000000 / 747980 FFFFFF 000000 FFFFFF",
        "FFFFFF FFFFFF FFFFFF / 000000 000000 FFFFFF / FFFFFF 000000 FFFFFF"};
    const NineSet horizontal = {
        "FFFFFF / 000000 / FFFFFF",
        "FFFFFF 000000 FFFFFF / FFFFFF 000000 000000 / FFFFFF FFFFFF FFFFFF",
        "FFFFFF 000000 FFFFFF / 000000 000000 FFFFFF / FFFFFF FFFFFF FFFFFF",
        "747980",
        "FFFFFF 000000 FFFFFF",
        "FFFFFF 000000 FFFFFF",
        "747980 / FFFFFF / 000000 / FFFFFF",
        "747980 747980 747980 / FFFFFF FFFFFF FFFFFF / FFFFFF 000000 000000 / FFFFFF 000000 FFFFFF",
        "747980 747980 747980 / FFFFFF FFFFFF FFFFFF / 000000 000000 FFFFFF / FFFFFF 000000 FFFFFF"};
    // These three colours are all that the thumb sets contain, so Recolour leaves none of the
    // originals behind. The centre changes too, from 747980 to C3C9CD.
    const std::map<std::string, std::string> disable = {
        {"FFFFFF", "DFE4E6"}, {"000000", "ACB1B3"}, {"747980", "C3C9CD"}};
    // The plain set already has 747980 as its centre. The next two looks change just that piece,
    // while the fourth recolours the whole set.
    AddSet(p, 13204, vertical);
    AddSet(p, 13195, WithCentre(vertical, "4F5357"));
    AddSet(p, 13213, WithCentre(vertical, black));
    AddSet(p, 13186, Recolour(vertical, disable));
    AddSet(p, 13258, horizontal);
    AddSet(p, 13249, WithCentre(horizontal, "4F5357"));
    AddSet(p, 13240, WithCentre(horizontal, black));
    AddSet(p, 13231, Recolour(horizontal, disable));
    // Combo-box button.
    AddSet(p, 13319, TwoPixelFrame(grey, white, "CED4D9"));
    AddSet(p, 13310, TwoPixelFrame(grey, white, "B7C1C6"));
    AddSet(p, 13300, TwoPixelFrame(grey, white, grey));
    AddSet(p, 13291, OnePixelFrame("C3C9CD", "D7DDE0"));
    // Spin buttons.
    AddSet(p, 13355, TwoPixelFrame(grey, white, "CED4D9"));
    AddSet(p, 13346, TwoPixelFrame(grey, white, "B7C1C6"));
    AddSet(p, 13337, TwoPixelFrame(grey, white, grey));
    AddSet(p, 13328, OnePixelFrame("C3C9CD", "D7DDE0"));
    // Progress trough, as listed piece by piece.
    AddSet(p, 13395, {"000000 / D7DDE0", "D7DDE0 000000 / D7DDE0 D7DDE0", "000000 D7DDE0 / D7DDE0 D7DDE0",
                      "728EAB", "D7DDE0 000000", "000000 D7DDE0", "D7DDE0 / 000000",
                      "D7DDE0 D7DDE0 / D7DDE0 000000", "D7DDE0 D7DDE0 / 000000 D7DDE0"});
    // Slider box.
    AddSet(p, 13411, TwoPixelFrame(grey, white, "CED4D9"));
    AddSet(p, 13420, TwoPixelFrame("C3C9CD", "DFE4E6", "D5DBDF"));
    // Tab control: page, tabs, selected tab.
    AddSet(p, 13475, TwoPixelFrame(black, white, "D7DDE0"));
    AddSet(p, 13484, OnePixelFrame("ACB1B3", "D7DDE0"));
    // These sets have six pieces and no bottom row, so AddSet does not fit: here C comes first, at
    // offset 0. The two sets differ in the centre alone.
    for (unsigned first : {13493u, 13499u}) {  // C, L, R, T, TL, TR
        p[first] = first == 13493 ? "C3C9CD" : "B7C1C6";
        p[first + 1] = "747980 C3C9CD";
        p[first + 2] = "C3C9CD 747980";
        p[first + 3] = "747980 / C3C9CD";
        p[first + 4] = "747980 747980 / 747980 C3C9CD";
        p[first + 5] = "747980 747980 / C3C9CD 747980";
    }
    // Another run of six, all single pixels: the first is the centre and the other five share the
    // line colour.
    for (unsigned id = 13505; id <= 13510; ++id)
        p[id] = id == 13505 ? "D7DDE0" : "C3C9CD";
    // The edges are three pixels deep here: black, white, then D7DDE0. The last colour stays
    // D7DDE0 in the second set too, although its centre is B7C1C6.
    for (unsigned first : {13511u, 13517u}) {  // C, L, R, T, TL, TR
        p[first] = first == 13511 ? "D7DDE0" : "B7C1C6";
        p[first + 1] = "000000 FFFFFF D7DDE0";
        p[first + 2] = "D7DDE0 FFFFFF 000000";
        p[first + 3] = "000000 / FFFFFF / D7DDE0";
        p[first + 4] = "000000 000000 000000 / 000000 FFFFFF FFFFFF / 000000 FFFFFF D7DDE0";
        p[first + 5] = "000000 000000 000000 / FFFFFF FFFFFF 000000 / D7DDE0 FFFFFF 000000";
    }
    // The order is reversed compared with a nine-part set: right corner first, then the edge, then
    // the left corner. Each piece is two rows high.
    for (unsigned first : {13529u, 13532u}) {  // BR, B, BL
        p[first] = "D7DDE0 FFFFFF 000000 / D7DDE0 FFFFFF FFFFFF";
        p[first + 1] = "D7DDE0 / D7DDE0";
        p[first + 2] = "000000 FFFFFF D7DDE0 / FFFFFF FFFFFF D7DDE0";
    }
    for (unsigned id = 13523; id <= 13528; ++id)
        p[id] = id == 13523 ? "D7DDE0" : "ACB1B3";
    p[13535] = "D7DDE0 / D7DDE0";
    p[13536] = "ACB1B3 / D7DDE0";
    p[13537] = "ACB1B3 / D7DDE0";
    return p;
}

TEST(SkinPieces, PixelsOfEverySlicingPiece)
{
    // A missing bitmap yields an empty text, which matches no entry, so it is reported as a
    // difference as well.
    for (const auto& piece : ExpectedPieces())
        EXPECT_EQ(piece.second, Bitmap(piece.first).Text()) << "bitmap " << piece.first;
}

TEST(SkinPieces, EveryBitmapOfAtMostFourPixelsASideIsAPiece)
{
    Pieces expected = ExpectedPieces();
    // Counts distinct identifiers, so two sets that share a number or a set left out change the
    // total.
    EXPECT_EQ(343u, expected.size());
    for (long id : AssignedIds()) {
        Dib dib = Bitmap(id);
        // Both sides must be small. The 5 x 10 and 10 x 5 arrows therefore do not count as pieces.
        // The check works in both directions: a small bitmap missing from the table fails, and so
        // does a larger one listed in it.
        bool small = dib.width <= 4 && dib.Rows() <= 4;
        EXPECT_EQ(small, expected.count(unsigned(id)) == 1) << "bitmap " << id;
    }
}

// ---------------------------------------------------------------------------
// Symbols.

// A bitmap's pixels as a grid of "RRGGBB", turned so that an arrow pointing
// in `direction` points up.
std::vector<std::vector<std::string>> TurnedUp(const Dib& dib, char direction)
{
    int w = dib.width, h = dib.Rows();
    bool sideways = direction == 'l' || direction == 'r';
    // Arrows that point sideways swap their sides: a 5 x 10 image becomes a grid of 5 rows with 10
    // columns.
    int ow = sideways ? h : w, oh = sideways ? w : h;
    std::vector<std::vector<std::string>> out(oh, std::vector<std::string>(ow));
    for (int y = 0; y < oh; ++y)
        for (int x = 0; x < ow; ++x) {
            // The tip ends up in row 0 each time. For 'l' the columns become rows; for 'r' they do
            // so from the right, so row 0 of a 5-wide image is column 4. These are mirrorings
            // rather than true rotations, which makes no difference to a triangle that is
            // symmetrical about its axis.
            switch (direction) {
            case 'u': out[y][x] = dib.At(x, y); break;
            case 'd': out[y][x] = dib.At(x, h - 1 - y); break;
            case 'l': out[y][x] = dib.At(y, x); break;            // tip on the left
            default: out[y][x] = dib.At(w - 1 - y, x); break;     // tip on the right
            }
        }
    return out;
}

// Colours are "RRGGBB" strings. An empty shading means that the test using the table does not
// check it.
struct ArrowLook {
    const char* glyph;
    const char* shading;
    const char* face;
};

TEST(SkinSymbols, SpinArrowsAreTheTriangleOfTheirLook)
{
    // Up arrow rows: "." face, "s" shading, "#" glyph.
    const char* const triangle[5] = {
        "....ss....", "...s##s...", "..s####s..", ".s######s.", "s########s"};
    const ArrowLook looks[4] = {  // disabled, pressed, hot, normal
        {"ACB1B3", "C1C6C9", "D7DDE0"}, {"000000", "495661", "747980"},
        {"000000", "606B75", "B7C1C6"}, {"000000", "6C757E", "CED4D9"}};
    const std::pair<unsigned, char> arrows[] = {{13017, 'u'}, {13021, 'd'}, {13025, 'l'}, {13029, 'r'}};
    for (const auto& arrow : arrows)
        for (unsigned look = 0; look < 4; ++look) {
            // The four looks of an arrow have consecutive identifiers in the order of the table,
            // so look serves as both offset and index: 13021 + 2 is the hot down arrow.
            unsigned id = arrow.first + look;
            SCOPED_TRACE(id);
            Dib dib = Bitmap(id);
            bool sideways = arrow.second == 'l' || arrow.second == 'r';
            ASSERT_EQ(sideways ? 5 : 10, dib.width);
            ASSERT_EQ(sideways ? 10 : 5, dib.Rows());
            // Once turned, all four directions can be compared with the same upright triangle.
            auto grid = TurnedUp(dib, arrow.second);
            for (int y = 0; y < 5; ++y)
                for (int x = 0; x < 10; ++x) {
                    char c = triangle[y][x];
                    const char* want = c == '#' ? looks[look].glyph : c == 's' ? looks[look].shading
                                                                               : looks[look].face;
                    EXPECT_EQ(want, grid[y][x]) << "at " << x << "," << y << " (turned up)";
                }
        }
}

TEST(SkinSymbols, ScrollBarArrowsAreBlendedTrianglesOnTheirFace)
{
    const ArrowLook looks[4] = {  // disabled, pressed, hot, normal (shading: not fixed)
        {"ACB1B3", "", "D5DBDF"}, {"000000", "", "747980"}, {"000000", "", "B7C1C6"},
        {"000000", "", "CED4D9"}};
    const std::pair<unsigned, char> arrows[] = {{13170, 'l'}, {13174, 'd'}, {13178, 'r'}, {13182, 'u'}};
    for (const auto& arrow : arrows)
        for (unsigned look = 0; look < 4; ++look) {
            unsigned id = arrow.first + look;
            SCOPED_TRACE(id);
            auto grid = TurnedUp(Bitmap(id), arrow.second);
            // The two size checks must come before the grid is indexed; a missing bitmap gives an
            // empty grid and stops here.
            ASSERT_EQ(7u, grid.size());
            ASSERT_EQ(10u, grid[0].size());
            const std::string glyph = looks[look].glyph, face = looks[look].face;
            // Rows from the tip down: count glyph pixels and blended pixels.
            int tipRow = -1, baseRow = -1;
            for (int y = 0; y < 7; ++y) {
                int solid = 0, blended = 0;
                for (const std::string& c : grid[y]) {
                    solid += c == glyph;
                    blended += c != glyph && c != face;
                }
                // The tip is the first row with two blended pixels and no solid one.
                if (tipRow < 0 && solid == 0 && blended == 2)
                    tipRow = y;
                // Eight solid and two blended pixels fill the whole width of ten, and the blended
                // ones must be at the two ends. For an arrow drawn the wrong way round this row
                // comes before the tip, and the comparison below fails.
                if (solid == 8 && blended == 2 && grid[y][0] != face && grid[y][9] != face)
                    baseRow = y;
            }
            EXPECT_GE(tipRow, 0) << "no tip of two blended pixels";
            EXPECT_GT(baseRow, tipRow) << "the base lies on the side the arrow points away from";
            // A base row has no face colour at its ends, so these two corners also keep the base
            // out of the first and the last row.
            EXPECT_EQ(face, grid[0][0]);
            EXPECT_EQ(face, grid[6][9]);
        }
}

TEST(SkinSymbols, ComboArrowsFollowTheirPattern)
{
    const char* const pattern[6] = {"abcccccba", "deccccced", "ddecccedd",
                                    "ddabcbadd", "dddeceddd", "ddddedddd"};
    // The letters a to e of the pattern index the five colours of a look. In 13112 the top left
    // pixel is 'a', so C4CACD, and the first pixel of the second row is 'd', so D7DDE0.
    const std::pair<unsigned, std::vector<std::string>> looks[] = {
        {13112, {"C4CACD", "AFB3B6", "ACB1B3", "D7DDE0", "B7BCBF"}},
        {13113, {"515E69", "121E2B", "000000", "747980", "293642"}},
        {13114, {"6B767F", "15212D", "000000", "B7C1C6", "34404B"}},
        {13115, {"788189", "16222F", "000000", "CED4D9", "3A4550"}}};
    for (const auto& look : looks) {
        Dib dib = Bitmap(look.first);
        ASSERT_EQ(9, dib.width);
        ASSERT_EQ(6, dib.Rows());
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 9; ++x)
                EXPECT_EQ(look.second[pattern[y][x] - 'a'], dib.At(x, y))
                    << "bitmap " << look.first << " at " << x << "," << y;
    }
}

TEST(SkinSymbols, SizeGripHasThreeShadedDiagonals)
{
    Dib grip = Bitmap(13095);
    ASSERT_EQ(14, grip.width);
    ASSERT_EQ(14, grip.Rows());
    const std::string face = "D7DDE0", black = "000000", shade = "A1A6A8";
    // x + y is constant along a line rising from lower left to upper right, so each such line
    // leaves one value in the set however many pixels it has.
    std::set<int> diagonals;  // x + y of the black pixels
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 14; ++x) {
            std::string c = grip.At(x, y);
            // The left column is not part of the border, since a diagonal may reach x = 0.
            if (y == 0 || y == 13 || x == 13) {
                EXPECT_EQ(face, c) << "border pixel " << x << "," << y;
                continue;
            }
            EXPECT_TRUE(c == face || c == black || c == shade) << c << " at " << x << "," << y;
            if (c == black) {
                diagonals.insert(x + y);
                EXPECT_GE(x + y, 13) << "outside the lower-right triangle at " << x << "," << y;
                // At x = 0 there is no left neighbour to read. On the right no guard is needed,
                // because x = 13 was skipped above and x + 1 is at most 13.
                if (x > 0)
                    EXPECT_EQ(shade, grip.At(x - 1, y)) << "left of " << x << "," << y;
                EXPECT_EQ(shade, grip.At(x + 1, y)) << "right of " << x << "," << y;
            }
        }
    // Fatal because d[0] to d[2] are read next. The set is ordered, so the differences below are
    // between neighbouring diagonals.
    ASSERT_EQ(3u, diagonals.size());
    std::vector<int> d(diagonals.begin(), diagonals.end());
    EXPECT_EQ(4, d[1] - d[0]);
    EXPECT_EQ(4, d[2] - d[1]);
}

TEST(SkinSymbols, CheckBoxes)
{
    const std::string face = "D7DDE0";
    struct Box {
        unsigned id;
        const char* border;   // left column and bottom row of the box
        const char* inner;    // the line inside the border; null for none
        // An empty string is a third case: the box has a tick, but its colour is not checked. The
        // code below therefore tests the pointer first and the first character after it.
        const char* tick;     // a colour the tick shows; null for no tick
    };
    const Box boxes[] = {
        {13103, "000000", "FFFFFF", nullptr}, {13102, "000000", "FFFFFF", nullptr},
        {13101, "000000", "000000", nullptr}, {13100, "ACB1B3", nullptr, nullptr},
        {13099, "000000", "FFFFFF", "E59A2C"}, {13098, "000000", "FFFFFF", "E59A2C"},
        {13041, "000000", "000000", ""}, {13040, "ACB1B3", nullptr, ""},
        {13407, "000000", "FFFFFF", "8896A0"}, {13406, "000000", "FFFFFF", "8896A0"},
        {13405, "000000", "000000", ""}, {13404, "ACB1B3", nullptr, ""}};
    for (const Box& box : boxes) {
        SCOPED_TRACE(box.id);
        Dib dib = Bitmap(box.id);
        ASSERT_EQ(20, dib.width);
        ASSERT_EQ(16, dib.Rows());
        // The box itself takes up columns 0 to 15 of the 20, which leaves columns 16 to 19 for the
        // part of the tick that sticks out.
        for (int i = 0; i < 16; ++i) {
            EXPECT_EQ(box.border, dib.At(0, i));
            EXPECT_EQ(box.border, dib.At(i, 15));
        }
        if (box.inner)
            for (int i = 1; i < 15; ++i)
                EXPECT_EQ(box.inner, dib.At(1, i));
        else
            EXPECT_EQ(face, dib.At(1, 14));
        int right = 0, tickColour = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 20; ++x) {
                // Counts the pixels in the last four columns that are not face colour. This is
                // what tells a box with a tick from one without, even where the tick's colour is
                // not given.
                right += x >= 16 && dib.At(x, y) != face;
                tickColour += box.tick && *box.tick && dib.At(x, y) == box.tick;
            }
        if (!box.tick) {
            EXPECT_EQ(0, right) << "the four right columns are plain face";
        } else {
            EXPECT_GT(right, 0) << "the tick runs into the right columns";
            if (*box.tick)
                EXPECT_GE(tickColour, 20) << "the tick is mainly " << box.tick;
        }
    }
    // The normal box is filled with RGB(235, 238, 240); the pressed one is solid black.
    EXPECT_EQ("EBEEF0", Bitmap(13103).At(8, 8));
    EXPECT_EQ("000000", Bitmap(13101).At(8, 8));
    // Hot symbols are the normal images.
    const std::pair<unsigned, unsigned> sameImage[] = {
        {13102, 13103}, {13098, 13099}, {13406, 13407}, {13106, 13107}, {13110, 13111}};
    for (const auto& pair : sameImage)
        EXPECT_EQ(Bitmap(pair.second).Text(), Bitmap(pair.first).Text()) << pair.first;
}

TEST(SkinSymbols, RadioButtonsAreRoundDiscsOfTheirFill)
{
    const std::pair<unsigned, const char*> radios[] = {
        {13107, "747980"}, {13105, "000000"}, {13104, "C3C9CD"}, {13106, "747980"},
        {13111, "E59A2C"}, {13047, "8D6528"}, {13046, "DAD0BC"}, {13110, "E59A2C"}};
    for (const auto& radio : radios) {
        SCOPED_TRACE(radio.first);
        Dib dib = Bitmap(radio.first);
        ASSERT_EQ(12, dib.width);
        ASSERT_EQ(12, dib.Rows());
        // Face colour in the corners rules out a square, and the checks at the middle of the sides
        // rule out a disc too small to touch the edge of the bitmap.
        const int corners[4][2] = {{0, 0}, {11, 0}, {0, 11}, {11, 11}};
        for (const auto& corner : corners)
            EXPECT_EQ("D7DDE0", dib.At(corner[0], corner[1]));
        // The middle 4 x 4 pixels must have the exact fill colour; the pixels between them and the
        // rim are left open.
        for (int y = 4; y < 8; ++y)
            for (int x = 4; x < 8; ++x)
                EXPECT_EQ(radio.second, dib.At(x, y));
        // Round: the middle of each side is rim, not face.
        EXPECT_NE("D7DDE0", dib.At(0, 6));
        EXPECT_NE("D7DDE0", dib.At(6, 0));
        EXPECT_NE("D7DDE0", dib.At(11, 5));
        EXPECT_NE("D7DDE0", dib.At(5, 11));
    }
}

TEST(SkinSymbols, CaptionButtonsAreGlyphsOnTheirCellColour)
{
    struct Look {
        const char* background;
        const char* glyph;
    };
    const Look pressed = {"8EDFFF", "000000"}, hot = {"3C4E62", "FFFFFF"},
               active = {"000000", "FFFFFF"}, inactive = {"747A80", "ACAFB3"};
    const std::pair<unsigned, Look> buttons[] = {
        {13268, pressed}, {13269, hot}, {13270, active}, {13284, inactive},
        {13272, pressed}, {13273, hot}, {13274, active}, {13286, inactive},
        {13276, pressed}, {13277, hot}, {13278, active}, {13288, inactive},
        {13280, pressed}, {13281, hot}, {13282, active}, {13289, inactive},
        {13629, pressed}, {13630, hot}, {13631, active}, {13633, inactive}};
    for (const auto& button : buttons) {
        SCOPED_TRACE(button.first);
        Dib dib = Bitmap(button.first);
        // The identifiers from 13629 on are 26 x 26 images, the others 13 x 11.
        bool help = button.first >= 13629;
        ASSERT_EQ(help ? 26 : 13, dib.width);
        ASSERT_EQ(help ? 26 : 11, dib.Rows());
        int glyph = 0;
        for (int y = 0; y < dib.Rows(); ++y)
            for (int x = 0; x < dib.width; ++x) {
                // Just the outermost ring must be pure background. Further in, pixels of other
                // colours are allowed, so a smoothed glyph passes as long as eight pixels have its
                // exact colour.
                bool edge = x == 0 || y == 0 || x == dib.width - 1 || y == dib.Rows() - 1;
                if (edge)
                    EXPECT_EQ(button.second.background, dib.At(x, y)) << "at " << x << "," << y;
                glyph += dib.At(x, y) == button.second.glyph;
            }
        EXPECT_GE(glyph, 8) << "glyph pixels of " << button.second.glyph;
    }
}

TEST(SkinSymbols, MessageBoxIconsOnTheDialogFace)
{
    const std::pair<unsigned, std::vector<std::string>> icons[] = {
        {13409, {"EF585A"}}, {13437, {"0084C4"}}, {13410, {"F9D82A", "000000"}}, {13438, {"0084C4"}}};
    for (const auto& icon : icons) {
        SCOPED_TRACE(icon.first);
        Dib dib = Bitmap(icon.first);
        ASSERT_EQ(32, dib.width);
        ASSERT_EQ(32, dib.Rows());
        const int corners[4][2] = {{0, 0}, {31, 0}, {0, 31}, {31, 31}};
        for (const auto& corner : corners)
            EXPECT_EQ("D7DDE0", dib.At(corner[0], corner[1]));
        // Each listed colour is counted by itself: 13410 needs at least 40 pixels of F9D82A and
        // another 40 of 000000, out of 1024.
        for (const std::string& colour : icon.second) {
            int count = 0;
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x)
                    count += dib.At(x, y) == colour;
            EXPECT_GE(count, 40) << "mainly " << colour;
        }
    }
    // The two blue signs differ (a question mark and an "i").
    EXPECT_NE(Bitmap(13437).Text(), Bitmap(13438).Text());
}

// Frame ids in frame order, horizontal and vertical.
std::vector<unsigned> GlowFrames(bool vertical)
{
    std::vector<unsigned> ids;
    // The 60 frames are not numbered in one run. Horizontally, frames 0 to 29 are 13365 to 13394,
    // frames 30 to 58 are 13569 to 13597, and frame 59 is 13568, the number just before the second
    // run.
    unsigned a = vertical ? 13538 : 13365, b = vertical ? 13599 : 13569, last = vertical ? 13598 : 13568;
    for (unsigned k = 0; k < 30; ++k)
        ids.push_back(a + k);
    for (unsigned k = 0; k < 29; ++k)
        ids.push_back(b + k);
    ids.push_back(last);
    return ids;
}

TEST(SkinSymbols, ProgressGlowBandCrossesTheBarOneRowPerFrame)
{
    const std::string bar = "3BC8FF";
    std::vector<unsigned> horizontal = GlowFrames(false), vertical = GlowFrames(true);
    // Filled by the loop below, 14 colours per frame. A failed size assertion ends the test, so
    // the checks after the loop find every frame complete.
    std::vector<std::vector<std::string>> rows(60);  // the colour of every row of every frame
    for (unsigned k = 0; k < 60; ++k) {
        SCOPED_TRACE(k);
        Dib h = Bitmap(horizontal[k]), v = Bitmap(vertical[k]);
        ASSERT_EQ(240, h.width);
        ASSERT_EQ(14, h.Rows());
        ASSERT_EQ(14, v.width);
        ASSERT_EQ(240, v.Rows());
        for (int y = 0; y < 14; ++y) {
            std::string c = h.At(0, y);
            // Every seventh column is sampled, 35 of the 240, which keeps the number of string
            // comparisons down over 60 frames.
            for (int x = 0; x < 240; x += 7) {
                EXPECT_EQ(c, h.At(x, y)) << "row " << y << " is one colour";
                EXPECT_EQ(c, v.At(y, x)) << "vertical frames are the horizontal ones turned";
            }
            // Every colour lies between the bar colour and white.
            unsigned r = 0, g = 0, b = 0;
            std::sscanf(c.c_str(), "%2x%2x%2x", &r, &g, &b);
            // The limits are the bar colour itself: 3BC8FF is 59, 200, 255. Blue is already at its
            // maximum there, so it must stay 255 on the way to white.
            EXPECT_TRUE(r >= 59 && g >= 200 && b == 255) << c;
            rows[k].push_back(c);
        }
    }
    for (unsigned k : {0u, 54u, 55u, 56u, 57u, 58u, 59u})
        EXPECT_EQ(std::vector<std::string>(14, bar), rows[k]) << "frame " << k << " is plain";
    EXPECT_NE(bar, rows[1][0]) << "the band enters at the top in frame 1";
    EXPECT_NE(bar, rows[53][13]) << "the band leaves at the bottom in frame 53";
    // Each row must reappear one row lower in the next frame. Row 0 of frame 40 is thus row 13 of
    // frame 53. Row 0 has no predecessor, so y starts at 1.
    for (unsigned k = 1; k < 53; ++k)
        for (int y = 1; y < 14; ++y)
            EXPECT_EQ(rows[k][y - 1], rows[k + 1][y]) << "frame " << k + 1 << " row " << y;
    int white = 0;
    // Frame 0 and the frames from 54 on were found plain above, so these 53 hold all the white
    // there is. A white row is seen once in each of the 14 positions, and two of them give 28.
    for (unsigned k = 1; k <= 53; ++k)
        for (const std::string& c : rows[k])
            white += c == "FFFFFF";
    EXPECT_EQ(2 * 14, white) << "two white rows cross all 14 rows";
}

}  // namespace
