#pragma once

#include <string>
#include <vector>

#include "platform/Behaviour.h"

namespace Engine {
template <class T>
class ClassInfo;
}

// Sprite names a layout lists, indexed by an enumeration value.
class SpriteArray : public Engine::Behaviour {
public:
    // Empty for an index outside the list.
    std::string GetSpriteName(int index) const {
        return index >= 0 && index < static_cast<int>(m_spriteNames.size())
                   ? m_spriteNames[static_cast<std::size_t>(index)]
                   : std::string();
    }

    std::vector<std::string> m_spriteNames;

private:
    static const Engine::ClassInfo<SpriteArray> s_class;
};
