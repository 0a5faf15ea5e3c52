#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>

#include "platform/Object.h"

namespace Engine {

// Weak handle to a scene object or component: reads as null once the target is destroyed.
// Trivially copyable; never keep a raw pointer to a scene object across frames, keep one of these.
template <class T>
class Ref {
public:
    constexpr Ref() noexcept = default;
    constexpr Ref(std::nullptr_t) noexcept {}
    Ref(T* target) noexcept {
        if (target)
            m_handle = static_cast<const Object*>(target)->handle();
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
    noexcept : m_handle(other.handle()) {}

    // Null when the target is of another type.
    template <class U>
    static Ref Cast(const Ref<U>& other) noexcept {
        return Ref(dynamic_cast<T*>(other.Get()));
    }

    T* Get() const noexcept {
        Object* o = detail::Handles::Resolve(m_handle);
        return o ? static_cast<T*>(o) : nullptr;
    }
    T* operator->() const noexcept { return Get(); }
    T& operator*() const noexcept { return *Get(); }
    explicit operator bool() const noexcept { return Get() != nullptr; }

    void Reset() noexcept { m_handle = {}; }
    detail::Handle handle() const noexcept { return m_handle; }

    // Two references are equal when they were made from the same object, alive or not.
    template <class U>
    bool operator==(const Ref<U>& other) const noexcept {
        return m_handle == other.handle();
    }
    bool operator==(std::nullptr_t) const noexcept { return Get() == nullptr; }
    bool operator==(const T* other) const noexcept { return Get() == other; }

private:
    detail::Handle m_handle;
};

}  // namespace Engine

template <class T>
struct std::hash<Engine::Ref<T>> {
    std::size_t operator()(const Engine::Ref<T>& r) const noexcept {
        auto h = r.handle();
        return std::hash<std::uint64_t>{}((std::uint64_t{h.index} << 32) | h.generation);
    }
};
