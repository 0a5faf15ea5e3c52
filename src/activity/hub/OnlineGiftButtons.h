#pragma once

#include <memory>

#include "platform/Behaviour.h"
#include "platform/Ref.h"

class PrizeData;
namespace Engine {
template <class T>
class ClassInfo;
class SceneObject;
namespace UI {
class Button;
class Label;
}  // namespace UI
}  // namespace Engine

// The main view's online-time button: shown while an online prize is still to be taken, with the
// time left to the prize on offer.
class Online : public Engine::Behaviour {
public:
    // The online prize on offer (the one the online activity counts towards), shared with the
    // reward window's rows; empty before the first refresh.
    static std::weak_ptr<PrizeData> data;

    void UpdatePrizeData();
    void ChangeState() { UpdatePrizeData(); }
    // One tick of the one-second countdown.
    void OnTimeTick();
    void ButtonOnClick();

    Engine::Ref<Engine::SceneObject> m_state;
    Engine::Ref<Engine::UI::Label> m_time;
    Engine::Ref<Engine::UI::Button> m_button;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<Online> s_class;
};

// The main view's login-gift button: shown while a login gift can be taken.
class LoginGift : public Engine::Behaviour {
public:
    void UpdatePrizeData();
    void ChangeState() { UpdatePrizeData(); }
    void ButtonOnClick();

    PrizeData* m_data = nullptr;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<LoginGift> s_class;
};
