#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace Engine {
template <class T>
class ClassInfo;
}
namespace Engine::UI {
class Label;
}

// A drop-down selector over a fixed set of option labels from its layout; the chosen option is
// shown on the selector's own label and a change is reported through an action.
class PopupMenu : public Engine::Behaviour {
public:
    using Action = std::function<void(const std::string&)>;

    Engine::Ref<Engine::SceneObject> m_button;
    Engine::Ref<Engine::UI::Label> m_label;
    Engine::Ref<Engine::SceneObject> m_menu;
    Engine::Ref<Engine::UI::Label> m_click;
    Engine::Ref<Engine::SceneObject> m_selected;
    std::vector<Engine::Ref<Engine::UI::Label>> m_labels;
    Engine::Ref<Engine::UI::Label> m_hover;
    bool m_active = false;
    Action m_action;

    // The chosen option's text; empty when none is chosen.
    std::string value() const;
    void SetClick(Engine::UI::Label* label);
    void SetChangeAction(Action action) { m_action = std::move(action); }
    void SetMenu(const std::string& text, bool notify);
    void SetMenu(int index, bool notify);
    void SetMenu(int index, const std::string& text);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    static const Engine::ClassInfo<PopupMenu> s_class;
    void OnOpenerClick();
    void OnOptionClick(Engine::UI::Label* option);
    void MoveMarker(Engine::UI::Label* option);
    void Choose(Engine::UI::Label* option, bool notify);
    void CloseList();
};
