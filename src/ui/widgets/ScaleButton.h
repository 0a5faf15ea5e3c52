#pragma once

#include <string>

#include "platform/Behaviour.h"
#include "platform/Color.h"
#include "platform/Ref.h"

namespace Engine {
template <class T>
class ClassInfo;
}
namespace Engine::UI {
class Label;
class Sprite;
}  // namespace Engine::UI

// The chosen and normal looks of a tab button: a selection mark or a second back sprite, and the
// label's colour.
class ScaleButton : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Sprite> m_back;
    std::string m_clickSpriteName;
    Engine::Ref<Engine::SceneObject> m_objSelect;
    Engine::Ref<Engine::UI::Label> m_text;
    Engine::Color m_normalColor = Engine::Color::White();
    Engine::Color m_clickColor = Engine::Color::White();
    std::string m_nomalSpriteName;

    void Click() { ClickState(); }
    void ClickState();
    void Release();
    void NormalState();

protected:
    void OnCreate() override;

private:
    static const Engine::ClassInfo<ScaleButton> s_class;
    void ShowBack(const std::string& sprite);
};
