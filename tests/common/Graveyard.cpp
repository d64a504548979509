/*
 * Keeps deleted blocks allocated and filled with a fixed byte, so that later writes to them can be
 * detected. Allocate enters a block in the live list, Retire fills it and moves it to the dead
 * list, and Intact scans the dead list, which Clear frees.
 */
#include "Graveyard.h"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace vlmtest {

namespace {

const unsigned char kPattern = 0xDD;

struct Block {
    size_t size;
    unsigned char* bytes;
};

std::vector<Block>& Live() { static std::vector<Block> blocks; return blocks; }
std::vector<Block>& Dead() { static std::vector<Block> blocks; return blocks; }

}  // namespace

void* Graveyard::Allocate(size_t size)
{
    unsigned char* bytes = static_cast<unsigned char*>(std::malloc(size));
    Live().push_back(Block{size, bytes});
    return bytes;
}

void Graveyard::Retire(void* p)
{
    std::vector<Block>& live = Live();
    for (size_t i = 0; i < live.size(); ++i) {
        if (live[i].bytes == p) {
            std::memset(live[i].bytes, kPattern, live[i].size);
            Dead().push_back(live[i]);
            live.erase(live.begin() + i);
            return;
        }
    }
    // A pointer not in the live list goes straight to free and is not counted as retired.
    std::free(p);
}

bool Graveyard::Intact()
{
    for (const Block& b : Dead())
        for (size_t i = 0; i < b.size; ++i)
            if (b.bytes[i] != kPattern)
                return false;
    return true;
}

int Graveyard::Retired()
{
    return (int)Dead().size();
}

void Graveyard::Clear()
{
    for (const Block& b : Dead())
        std::free(b.bytes);
    Dead().clear();
}

}  // namespace vlmtest
