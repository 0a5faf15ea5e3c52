#pragma once

#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Color.h"
#include "platform/Ref.h"

#include "platform/ClassRegistry.h"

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

// An entry of the group in a layout: "Target|normal sprite|disabled sprite|normal colour|disabled
// colour", the colours optional (white).
template <>
struct Engine::FieldCodec<UISpriteGroup::SpriteGroup> {
    static constexpr bool kIsList = false;
    static std::string TypeName() { return "sprite group entry"; }
    static bool Parse(std::string_view s, UISpriteGroup::SpriteGroup& out, const BindContext& ctx,
                      std::string& error);
    static void Copy(UISpriteGroup::SpriteGroup& target, const UISpriteGroup::SpriteGroup& source,
                     const BindContext& ctx);
};
