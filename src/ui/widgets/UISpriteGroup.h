#pragma once

#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Color.h"
#include "platform/Ref.h"

namespace Engine {
template <class T>
class ClassInfo;
}
namespace Engine::UI {
class Button;
class Sprite;
}  // namespace Engine::UI

// Switches a group of sprites (and a button) between a normal and a disabled look.
class UISpriteGroup : public Engine::Behaviour {
public:
    struct SpriteGroup {
        Engine::Ref<Engine::UI::Sprite> m_target;
        Engine::Color m_normalColor = Engine::Color::White();
        Engine::Color m_disabledColor = Engine::Color::White();
        std::string m_normal;
        std::string m_disabled;
    };

    Engine::Ref<Engine::UI::Button> m_button;
    std::vector<SpriteGroup> m_group;

    void Normal();
    void Disabled();

private:
    static const Engine::ClassInfo<UISpriteGroup> s_class;
};
