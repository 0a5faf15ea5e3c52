/*
 * Loads the ground ring model matching the career in m_type once, at start, so m_type must be set
 * before OnStart; other careers load nothing.
 */
#include "world/combat/CharacterHalo.h"

const char* CharacterHalo::ResourceOf(Career_Type type) {
    switch (type) {
        case Career_Type::Warrior:
            return "guangquan_yellow";
        case Career_Type::Master:
            return "guangquan_blue";
        case Career_Type::Taoist:
            return "guangquan_green";
        default:
            return "";
    }
}

void CharacterHalo::OnStart() {
    const std::string name = ResourceOf(m_type);
    if (!name.empty())
        InitResource(name, nullptr);
}
