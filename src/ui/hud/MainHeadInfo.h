#pragma once

#include <cstdint>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

namespace Engine {
class SceneObject;
namespace UI {
class Label;
class Sprite;
}  // namespace UI
}  // namespace Engine
class CharacterBase;

// The player's own head panel, top left: portrait, name, level, VIP level and fight value, the PK
// mode with its chooser, two reminder dots and the make-strong button. A level change shown here
// also plays the level-up effect, offers recharge at configured levels and refreshes features.
class MainHeadInfo : public Engine::Behaviour {
public:
    static constexpr int kYuGaoLevel = 84;

    void ChangeLevelInfo(std::int32_t nowLevel);
    void ChangeFightValue(std::int32_t v);
    void StateChangeEvent(std::int32_t mode);
    void ChangeVip(std::int32_t v);
    void VipReminder();
    void CloseState();
    void MainHeadReminder(bool show);

    void OpenMainCharacter();
    void OpenStateChose();
    void StateChoseModel(Engine::SceneObject* entry);
    void VipBtnCallBack();
    void ChangeStrongOnClick();

    void InitMainInfo();

    // The text a PK-mode choice is refused with (entry index i), 0 when it may be sent.
    static int StateChoiceRefusal(int i);
    // The text that stops the chooser from opening, 0 when it may open.
    static int ChooserRefusal(std::int32_t level);

    Engine::Ref<Engine::UI::Sprite> m_head;
    Engine::Ref<Engine::UI::Label> m_name;
    Engine::Ref<Engine::UI::Label> m_level;
    Engine::Ref<Engine::UI::Label> m_vip;
    Engine::Ref<Engine::UI::Label> m_fightValue;
    Engine::Ref<Engine::UI::Sprite> m_stateValue;
    Engine::Ref<Engine::UI::Label> m_stateLab;
    Engine::Ref<Engine::SceneObject> m_stateChose;
    Engine::Ref<Engine::SceneObject> m_stateChoseBack;
    std::vector<Engine::Ref<Engine::SceneObject>> m_stateModel;
    Engine::Ref<Engine::SceneObject> m_statecurrent;
    Engine::Ref<Engine::SceneObject> m_vipReminder;
    Engine::Ref<Engine::SceneObject> m_mainHeadReminder;
    Engine::Ref<Engine::SceneObject> m_btnStrong;
    std::int32_t m_currentLevel = 0;
    std::int32_t m_vipLevel = 0;
    Engine::Ref<CharacterBase> m_mainPlayer;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void ChangeLevel();
    void RechargePrompt(std::int32_t nowLevel);
    void PlayLevelUpEffect();
    void ReportLevelToSdk();

    bool m_subscribed = false;
    static const Engine::ClassInfo<MainHeadInfo> s_class;
};
