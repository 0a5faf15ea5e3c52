#pragma once

#include <memory>
#include <optional>

#include "growth/hero/HeroData.h"
#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace Engine {
template <class T>
class ClassInfo;
class SceneObject;
}  // namespace Engine
namespace Engine::UI {
class Sprite;
}
class PetBase;

// The group of hero buttons near the bottom of the main view.
class HeroButton : public Engine::Behaviour {
public:
    void CheckReminders();

    Engine::Ref<Engine::SceneObject> heroReminder;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    static const Engine::ClassInfo<HeroButton> s_class;
};

// One hero button: grey while its kind is inactive, the dead mask for a dead hero, the health bar
// while one fights. A tap opens the hero window, or revives the dead hero.
class HeroButtonItem : public Engine::Behaviour {
public:
    enum class HeroBtnState : int { ToActivate = 0, ToRevive = 1, ToSelect = 2, ToUI = 3 };

    void ShowBtns();
    void UpdateHealthBar();
    void HideHealthBar();
    void CheckBtnState();
    void SetBtnSprite(int type);
    void OnWarriorClick() { SetBtnState(1); }
    void OnMasterClick() { SetBtnState(3); }
    void SetBtnState(int type);
    void ShowHealthBar();
    void Revive();
    void CheckBuy();

    Engine::Ref<Engine::UI::Sprite> m_gray;
    // The hero kind (an eHeroType value), set in the layout.
    int m_type = 0;
    Engine::Ref<Engine::UI::Sprite> m_healthBar;
    Engine::Ref<Engine::UI::Sprite> m_deadMask;
    // The dead hero this button would revive: its table id.
    std::optional<std::int32_t> m_data;
    HeroBtnState m_state = HeroBtnState::ToUI;
    Engine::Ref<PetBase> m_hero;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<HeroButtonItem> s_class;
    void Show(Engine::UI::Sprite* sprite, bool shown);
    void HideAll();
    void OpenHeroWindow(int type);
    void SendRevive(std::int32_t heroId);
};
