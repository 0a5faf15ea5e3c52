#pragma once

#include <vector>

#include "boss/BossCollection.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

namespace Engine {
class SceneObject;
namespace UI {
class Grid;
class Label;
class Panel;
}  // namespace UI
}  // namespace Engine
class BossHomeShowDef;
class Prop;

// The boss-home tab of the boss hub: every boss-home boss, the first boss's rewards, the entry
// purchases left and the entry time held, and the go button that buys time or enters.
class LeaderBossUI : public BossCollection {
public:
    void Show() override;
    void Hide() override;
    void InitData();
    void SetRewards();
    void SetBossInfos();
    void SetBossHomeCount();
    void GoOnClick(Engine::SceneObject* sender);
    void BossHome();
    void EnterBossHome();

    Engine::Ref<Engine::UI::Label> m_leftCount, m_leftTime, m_TimeUseoutLabel, m_fight, m_gotoText;
    Engine::Ref<Engine::SceneObject> m_GoPKButton, m_RewardItem, m_LeaderBossNode;
    Engine::Ref<Engine::UI::Grid> m_RewardsGrid, m_LeaderBossGrid;
    Engine::Ref<Engine::UI::Panel> m_Panel;
    std::vector<Engine::Ref<Prop>> m_ListRewards;
    std::vector<Engine::Ref<Engine::SceneObject>> m_ListLeaderBoss;
    std::vector<const BossHomeShowDef*> m_BossList;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    bool m_subscribed = false;
    static const Engine::ClassInfo<LeaderBossUI> s_class;
};
