#pragma once

#include <cstdint>
#include <vector>

#include "activity/operate/OpenServerActivity.h"
#include "boss/BossCarousel.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

namespace Engine {
class SceneObject;
namespace UI {
class Grid;
class Label;
}  // namespace UI
}  // namespace Engine
namespace ProtoNetWorkMessage {
class people_boss_data;
}
class Prop;

// The people-boss fight's page of the open-server activity window: one boss group at a time with
// its bosses and kill marks, its reward and the button that goes to a boss, claims or shows the
// claim. It finds its parts by name under its own object when the window sets it up.
class PeopleBossPkUI : public OpenServerActivity {
public:
    void OnInit() override;
    void OnShow() override;
    void OnHide() override;
    void Refresh();
    void CallBack() { Refresh(); }
    void TitleInfosData();
    void BossInfos();
    void SetCurIndex();
    void SetBtnShow();
    void SetBossSelect();
    void BossHeadOnClick(const ProtoNetWorkMessage::people_boss_data& boss, Engine::SceneObject* slot);
    void GoPkOnCilck(std::int32_t id);
    void GetRewardsOnClick(std::int32_t id);
    void RefCurChoose();
    void SetRewardsBtnState();
    void NextBtnOnClick(Engine::SceneObject* sender);
    void LastbtnOnClick(Engine::SceneObject* sender);
    void OnDrag(Engine::Vector2 delta);
    void OnPressEnd();

    Engine::Ref<Engine::UI::Label> m_TimeLabel, m_Tips, m_TitleName, m_RewardsName;
    Engine::Ref<Engine::SceneObject> m_NextButton, m_LastButton, m_PKBtn;
    Engine::Ref<Engine::UI::Grid> m_BossGrid, m_RewardsGrid;
    std::vector<Engine::Ref<Engine::SceneObject>> m_BossItems;
    Engine::Ref<Prop> m_RewardsItem;
    std::vector<Engine::Ref<Prop>> m_ListRewards;
    std::int32_t m_curGoPKId = 0;
    BossCardSwipe swipe;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void MoveBy(int step);
    bool m_subscribed = false;
    static const Engine::ClassInfo<PeopleBossPkUI> s_class;
};
