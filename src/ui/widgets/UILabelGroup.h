#pragma once

#include <vector>

#include "platform/Behaviour.h"
#include "platform/Color.h"
#include "platform/Ref.h"

namespace Engine {
template <class T>
class ClassInfo;
}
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
