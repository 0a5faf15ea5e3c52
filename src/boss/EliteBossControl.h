#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "boss/BossCarousel.h"
#include "boss/BossCollection.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace Engine {
class SceneObject;
namespace UI {
class Grid;
class Label;
class Sprite;
}  // namespace UI
}  // namespace Engine
class BossHomeShowDef;
class Prop;

// One card of the elite boss carousel.
class EliteBossNode : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Label> m_name, m_lv, m_info;
    Engine::Ref<Engine::UI::Sprite> m_head;
    Engine::Ref<Engine::SceneObject> m_blackBg;
    BossCardSwipe swipe;

    void SetInfo(const BossHomeShowDef& row);
    // Dimmed unless the card is the selected boss.
    void SetBlack(const BossHomeShowDef* row);
    void OnDrag(Engine::Vector2 delta);
    void OnPressEnd();

protected:
    void OnCreate() override;

private:
    static const Engine::ClassInfo<EliteBossNode> s_class;
};

// The boss home as a carousel tab: one card per boss-home boss, the selected boss's rewards, and
// the same entry count and go button as the boss-home tab.
class EliteBossControl : public BossCollection {
public:
    void Init() override;
    void Show() override;
    void Hide() override;
    void Close();
    void Ref();
    void SetScale();
    void ResetDepth();
    void SetBottomInfos();
    void SetBossHomeCount();
    void LastOnClick(Engine::SceneObject* sender);
    void NextOnClick(Engine::SceneObject* sender);
    void OnClickRefresh();
    void SetClickPos(Engine::SceneObject* card);
    void GoOnClick(Engine::SceneObject* sender);
    void BossHome();
    void EnterBossHome();
    void RefeshCurInfos() {}

    Engine::Ref<Engine::UI::Label> m_leftCount, m_leftTime, m_TimeUseoutLabel, m_fight, m_gotoText;
    Engine::Ref<Engine::SceneObject> m_GoPKButton, m_RewardItem, m_WorldNode, m_LastBtn, m_NextBtn;
    Engine::Ref<Engine::UI::Grid> m_RewardsGrid, m_EliteBossGrid;
    std::vector<Engine::Ref<Prop>> m_ListRewards;
    std::vector<Engine::Ref<EliteBossNode>> m_ListBoss;
    const BossHomeShowDef* m_eliteBossInfo = nullptr;
    std::map<std::int32_t, const BossHomeShowDef*> m_bossDic;
    BossCarousel m_carousel;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    std::vector<Engine::SceneObject*> Cards() const;
    void Arrows();
    Engine::Routine SelectNextFrame();
    bool m_subscribed = false;
    static const Engine::ClassInfo<EliteBossControl> s_class;
};
