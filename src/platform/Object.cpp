#include "platform/Object.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#include "platform/ObjectArena.h"

namespace Engine {
namespace detail {

namespace {

// The free slots, lowest first: bit i of `bits[w]` is slot w * 64 + i, bit j of `words[v]` is set
// while `bits[v * 64 + j]` has a free slot, and no word of `words` below `low` has one.
struct FreeSlots {
    std::vector<std::uint64_t> bits, words;
    std::size_t low = 0;

    void Add(std::uint32_t index) {
        const std::size_t w = index / 64;
        if (w >= bits.size())
            bits.resize(w + 1);
        if (w / 64 >= words.size())
            words.resize(w / 64 + 1);
        bits[w] |= std::uint64_t{1} << (index % 64);
        words[w / 64] |= std::uint64_t{1} << (w % 64);
        low = std::min(low, w / 64);
    }
    // False when none is free.
    bool TakeLowest(std::uint32_t& index) {
        for (; low < words.size(); ++low) {
            if (!words[low])
                continue;
            const std::size_t w = low * 64 + static_cast<std::size_t>(std::countr_zero(words[low]));
            index = static_cast<std::uint32_t>(w * 64 + static_cast<std::size_t>(std::countr_zero(bits[w])));
            bits[w] &= bits[w] - 1;
            if (!bits[w])
                words[low] &= ~(std::uint64_t{1} << (w % 64));
            return true;
        }
        return false;
    }
};

// Never destroyed: objects may still go after static destruction has begun.
FreeSlots& Free() {
    static FreeSlots* slots = new FreeSlots;
    return *slots;
}

}  // namespace

Handle Handles::Acquire(Object* object) {
    if (s_slots.empty())
        s_slots.emplace_back();  // slot 0 stays empty: the null handle
    // The lowest free slot first, not the last one freed: objects made together (a spawn's) then
    // get neighbouring slots however the ones before them went, and a crowd's look-ups read a few
    // lines of slots in order instead of one line each, anywhere in the table.
    std::uint32_t index;
    if (!Free().TakeLowest(index)) {
        index = static_cast<std::uint32_t>(s_slots.size());
        s_slots.emplace_back();
    }
    s_slots[index].object = object;
    return {index, s_slots[index].generation};
}

void Handles::Release(Handle h) {
    if (h.index == 0 || h.index >= s_slots.size() || s_slots[h.index].generation != h.generation)
        return;
    auto& slot = s_slots[h.index];
    slot.object = nullptr;
    if (++slot.generation == 0)
        slot.generation = 1;
    Free().Add(h.index);
}

std::size_t Handles::LiveCount() {
    std::size_t n = 0;
    for (const auto& slot : s_slots)
        if (slot.object)
            ++n;
    return n;
}

}  // namespace detail

void* Object::operator new(std::size_t bytes) {
    if (void* block = detail::ObjectArena::Process().Allocate(bytes))
        return block;
    return ::operator new(bytes);
}

void Object::operator delete(void* p, std::size_t bytes) noexcept {
    auto& arena = detail::ObjectArena::Process();
    if (arena.Owns(p))
        arena.Free(p, bytes);
    else
        ::operator delete(p);
}

Object::Object() : m_handle(detail::Handles::Acquire(this)) {}

Object::~Object() {
    Invalidate();
}

void Object::Invalidate() {
    detail::Handles::Release(m_handle);
    m_handle = {};
}

}  // namespace Engine
