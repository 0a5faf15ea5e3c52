#pragma once

#include <cstdint>
#include <typeindex>
#include <typeinfo>

namespace Engine {

// A small number for every component type, registered or not, handed out by the class registry:
// look-ups by type compare these instead of walking type information. Never 0.
struct ClassTypeId {
    static std::uint32_t Of(std::type_index type);
    template <class T>
    static std::uint32_t Of() {
        static const std::uint32_t id = Of(typeid(T));
        return id;
    }
};

}  // namespace Engine
