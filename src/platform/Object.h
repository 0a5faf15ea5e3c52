#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

namespace Engine {

class Object;

namespace detail {

class World;

// A slot and its generation: a handle whose generation no longer matches names a destroyed
// object and resolves to null. Slots are reused, generations never repeat.
struct Handle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    constexpr bool operator==(const Handle&) const = default;
};

class Handles {
public:
    static Object* Resolve(Handle h) noexcept {
        return h.index < s_slots.size() && s_slots[h.index].generation == h.generation
                   ? s_slots[h.index].object
                   : nullptr;
    }
    // Starts fetching what Resolve(h) reads.
    static void Prefetch(Handle h) noexcept {
        if (h.index < s_slots.size())
            __builtin_prefetch(&s_slots[h.index]);
    }
    static Handle Acquire(Object* object);
    static void Release(Handle h);
    static std::size_t LiveCount();

private:
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };
    inline static std::vector<Slot> s_slots;
};

}  // namespace detail

// Base of everything a weak reference can point at (scene objects and components).
// Objects live on the main thread; a destroyed object reads as null through every `Ref`.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // False once the object has been destroyed.
    bool alive() const noexcept { return detail::Handles::Resolve(m_handle) == this; }
    // True between a deferred destroy and the end of the frame that carries it out.
    bool destroyPending() const noexcept { return m_destroyPending; }
    detail::Handle handle() const noexcept { return m_handle; }

    // Objects are taken from the object arena (ObjectArena.h), so that a unit's objects lie
    // together in few pages.
    static void* operator new(std::size_t bytes);
    static void operator delete(void* p, std::size_t bytes) noexcept;
    // Over-aligned classes and placement keep the usual forms.
    static void* operator new(std::size_t bytes, std::align_val_t align) {
        return ::operator new(bytes, align);
    }
    static void operator delete(void* p, std::size_t bytes, std::align_val_t align) noexcept {
        (void)bytes;
        ::operator delete(p, align);
    }
    static void* operator new(std::size_t, void* where) noexcept { return where; }
    static void operator delete(void*, void*) noexcept {}

protected:
    Object();

private:
    friend class detail::World;
    void Invalidate();

    detail::Handle m_handle;
    bool m_destroyPending = false;
};

}  // namespace Engine
