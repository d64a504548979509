// Objects whose memory outlives their deletion: Tracked<T> takes its memory
// from the graveyard, and deleting it fills the block with a pattern and keeps
// it. A write through a dangling pointer to a deleted object then shows as a
// changed byte (Intact() false) instead of going unnoticed.
#pragma once
#include <cstddef>
#include <utility>

namespace vlmtest {

class Graveyard {
public:
    static void* Allocate(size_t size);
    static void Retire(void* p);
    // Every block deleted since the last Clear still holds the pattern.
    static bool Intact();
    static int Retired();
    // Frees the retired blocks.
    static void Clear();
};

template <class T>
class Tracked : public T {
public:
    template <class... Args>
    explicit Tracked(Args&&... args) : T(std::forward<Args>(args)...) {}

    static void* operator new(size_t size) { return Graveyard::Allocate(size); }
    static void operator delete(void* p) { Graveyard::Retire(p); }
};

}  // namespace vlmtest
