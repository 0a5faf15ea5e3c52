#pragma once

#include <vector>

#include "platform/Behaviour.h"
#include "platform/Ref.h"

class Prop;
namespace Engine {
template <class T>
class ClassInfo;
namespace UI {
class Grid;
class Label;
}  // namespace UI
}  // namespace Engine

// The one-yuan window's content: the reward pack of its activity row and one button that buys the
// offer or claims the pack.
class OnePayInterface : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<Prop>> m_arr;
    Engine::Ref<Engine::UI::Label> m_button;
    Engine::Ref<Engine::SceneObject> m_buttonObj;
    Engine::Ref<Engine::SceneObject> m_closeBtn;
    static constexpr int defId = 37;

    void Ref();
    void Jump();
    void Close();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<OnePayInterface> s_class;
};

// The HUD's one-yuan button: shown until the pack is claimed.
class OnPayButton : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Grid> m_grid;

    void Ref();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<OnPayButton> s_class;
};
