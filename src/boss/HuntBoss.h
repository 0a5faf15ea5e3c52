#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/TimeTaskManager.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Color.h"
#include "platform/Ref.h"

namespace Engine {
class SceneObject;
namespace UI {
class Label;
class Sprite;
class Texture;
}  // namespace UI
}  // namespace Engine
class Prop;
class WorldBossDef;

// One boss-group card of the hunt: the group's first field boss and whether it is killed.
class HuntBossItem : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Texture> m_tex;
    Engine::Ref<Engine::UI::Label> m_level, m_bossName, m_stateLbl;
    Engine::Ref<Engine::UI::Sprite> m_bottomdi, m_titledi;
    Engine::Ref<Engine::SceneObject> m_kill;

    void SetItemInfo(const WorldBossDef& def);
    void SetState(bool isDeath);
    // Opens the boss hub on the beatable boss tab looking for this boss.
    void GoToBeat();
    const WorldBossDef* currentDef() const { return _currentDef; }

private:
    const WorldBossDef* _currentDef = nullptr;
    static const Engine::ClassInfo<HuntBossItem> s_class;
};

// The hunt boss tab of the open-server competition window: the stage's three boss groups, its
// reward, the countdown to the end of the hunt and the claim.
class HuntBoss : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Label> m_TimeLabel;
    Engine::Ref<Engine::SceneObject> m_NextButton, m_LastButton, m_gainBtn, m_overObj, m_noObj;
    std::vector<Engine::Ref<HuntBossItem>> m_BossItems;
    std::vector<Engine::Ref<Prop>> m_ListRewards;

    void InitData();
    void Hide();
    void OnClickGainBtn();
    void OnClickNextBtn() {}
    void OnClickLastBtn() {}
    const std::string& RewardStr() const { return m_rewardStr; }

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    std::vector<std::int32_t> m_curGroupIdList;
    std::string m_rewardStr;
    TimeTaskManager::TaskPtr countDownTimer;
    bool m_subscribed = false;
    static const Engine::ClassInfo<HuntBoss> s_class;
};
