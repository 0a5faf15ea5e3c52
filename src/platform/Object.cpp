#include "platform/Object.h"

#include <algorithm>
#include <functional>

#include "platform/ObjectArena.h"

namespace Engine {
namespace detail {

Handle Handles::Acquire(Object* object) {
    if (s_slots.empty())
        s_slots.emplace_back();  // slot 0 stays empty: the null handle
    std::uint32_t index;
    // The lowest free slot first, not the last one freed: objects made together (a spawn's) then
    // get neighbouring slots however the ones before them went, and a crowd's look-ups read a few
    // lines of slots in order instead of one line each, anywhere in the table.
    if (!s_free.empty()) {
        std::pop_heap(s_free.begin(), s_free.end(), std::greater<>());
        index = s_free.back();
        s_free.pop_back();
    } else {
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
    s_free.push_back(h.index);
    std::push_heap(s_free.begin(), s_free.end(), std::greater<>());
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
