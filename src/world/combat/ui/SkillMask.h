#pragma once

#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace Engine {
template <class T>
class ClassInfo;
}
namespace Engine::UI {
class Sprite;
}

// Prepares the atlas material of a skill icon for the masking shader: the icon's share of the
// atlas texture goes into the material. The material is shared by every sprite of the atlas, so
// the icon set last wins.
class SkillMask : public Engine::Behaviour {
public:
    void Set();

    float wr = 0;
    float hr = 0;
    Engine::Ref<Engine::UI::Sprite> s;
    // False: the icon draws with the plain coloured shader instead.
    bool m_IsRang = true;

private:
    static const Engine::ClassInfo<SkillMask> s_class;
};
