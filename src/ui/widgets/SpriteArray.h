#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "platform/Behaviour.h"

namespace Engine {
template <class T>
class ClassInfo;
}

// Sprite names a layout lists, indexed by an enumeration value.
class SpriteArray : public Engine::Behaviour {
public:
    const std::vector<std::string>& array() const noexcept { return m_array; }
    void set_array(std::vector<std::string> names) { m_array = std::move(names); }

    // Entry i for an enumeration value i inside the list; the empty text for anything else
    // (a plain number included), as layouts and callers rely on.
    template <class A>
    std::string operator[](const A& key) const {
        if constexpr (std::is_enum_v<A>) {
            const auto i = static_cast<long long>(key);
            if (i >= 0 && i < static_cast<long long>(m_array.size()))
                return m_array[static_cast<std::size_t>(i)];
        }
        return std::string();
    }

    std::vector<std::string> m_array;

private:
    static const Engine::ClassInfo<SpriteArray> s_class;
};
