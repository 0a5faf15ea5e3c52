#pragma once

#include <vector>

#include "platform/Behaviour.h"
#include "platform/Color.h"
#include "platform/Ref.h"

#include "platform/ClassRegistry.h"

namespace Engine::UI {
class Label;
}

// Switches labels between their normal and disabled colours; driven from the layout.
class UILabelGroup : public Engine::Behaviour {
public:
    struct LabelGroup {
        Engine::Ref<Engine::UI::Label> m_target;
        Engine::Color m_normalColor = Engine::Color::White();
        Engine::Color m_disabledColor = Engine::Color::White();
    };
    std::vector<LabelGroup> m_group;

    void Normal();
    void Disabled();

private:
    static const Engine::ClassInfo<UILabelGroup> s_class;
};

// An entry of the group in a layout: "Target|normal colour|disabled colour", colours optional.
template <>
struct Engine::FieldCodec<UILabelGroup::LabelGroup> {
    static constexpr bool kIsList = false;
    static std::string TypeName() { return "label group entry"; }
    static bool Parse(std::string_view s, UILabelGroup::LabelGroup& out, const BindContext& ctx,
                      std::string& error);
    static void Copy(UILabelGroup::LabelGroup& target, const UILabelGroup::LabelGroup& source,
                     const BindContext& ctx);
};
