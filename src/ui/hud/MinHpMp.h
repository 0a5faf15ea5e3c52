#pragma once

#include <cstdint>

#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace Engine {
template <class T>
class ClassInfo;
class Renderer;
class SceneObject;
}  // namespace Engine
namespace Engine::UI {
class Label;
class Sprite;
}  // namespace Engine::UI
class MainCharacterController;

// The player's HP and MP display at the bottom of the main view, with the toggle of the bottom
// button bar, a bag shortcut and the bar's reminder effect.
class MinHpMp : public Engine::Behaviour {
public:
    static constexpr float min = -0.33f;
    static constexpr float max = 0.49f;

    void ChangeHpInfo(int nowHp, int maxHp);
    void ChangeMpInfo(int nowMp, int maxMp);
    void Ref();
    void OnBottomBtnsChanges(bool pShow);
    void SetActiveHpMpEffect();
    void BackOnClickCallBack(Engine::SceneObject* sender);
    void MainPlayerBtnCallBack(Engine::SceneObject* sender);
    void JoinIn(bool b);
    // The fill level of a value: the "_Per" of the mesh and the label's text, or none for the label
    // when it is to stay as it is.
    static float PerOf(std::int64_t now, std::int64_t maxValue, bool* labelChanges, int* percent);

    Engine::Ref<Engine::SceneObject> m_back;
    Engine::Ref<Engine::SceneObject> m_ObjHpMpEffect;
    Engine::Ref<Engine::Renderer> m_hp;
    Engine::Ref<Engine::Renderer> m_mp;
    Engine::Ref<Engine::UI::Label> m_hpValue;
    Engine::Ref<Engine::UI::Label> m_mpValue;
    Engine::Ref<Engine::SceneObject> m_SuperAddHp;
    Engine::Ref<Engine::SceneObject> m_SuperAddMp;
    Engine::Ref<Engine::SceneObject> m_ObjBag;
    Engine::Ref<Engine::SceneObject> mExpBtn;
    Engine::Ref<Engine::SceneObject> m_heroButton;
    Engine::Ref<MainCharacterController> m_mainPlayer;
    std::int32_t m_currentHp = 0;
    std::int32_t m_currentMp = 0;
    std::int32_t m_maxHp = 0;
    std::int32_t m_maxMp = 0;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<MinHpMp> s_class;
    static void Fill(Engine::Renderer* mesh, Engine::UI::Label* label, std::int32_t now,
                     std::int32_t maxValue);
    MainCharacterController* Player();
};

// The experience bar: current and needed experience, and the floating messages of experience
// gained and lost.
class MinExp : public Engine::Behaviour {
public:
    void SetExpValue(std::int64_t changValue);
    void SetMaxExpValue(std::int64_t changValue);
    void JoinIn(bool b);

    Engine::Ref<Engine::UI::Sprite> m_exp;
    Engine::Ref<Engine::UI::Label> m_value;
    std::int64_t m_MaxExpValue = 0;
    std::int64_t m_CurrentExpValue = 0;
    std::int64_t m_totalExpValue = 0;
    bool m_init = false;
    bool m_started = false;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<MinExp> s_class;
    void Show();
};
