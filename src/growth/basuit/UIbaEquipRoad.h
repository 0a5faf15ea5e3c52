#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "ui/framework/UIPanelBase.h"

namespace Engine::UI {
class Grid;
class Label;
}  // namespace Engine::UI
class ActivityDataBase;
class BaRoadDef;
class Prop;
namespace ProtoNetWorkMessage {
class ba_road_info;
}

// The 'ba' road window: its layout holds the road page, told to show itself once the layout is
// in and on every later show.
class UIbaEquipRoad : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    // The layout's name has a capital B.
    static constexpr const char* Name = "UIBaEquipRoad";

    void Show() override;
    bool IsShield() override { return true; }
    bool misJoinDepthManage() override { return true; }
    void MeshInitOver(bool loaded, Engine::SceneObject* object);

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<UIbaEquipRoad> s_class;
};

// One road: its activity's time, bosses alive of the total, players there, the reward preview and
// the travel button; greyed out while the player is in another road.
class BaEquipRoadItem : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Label> m_openTime, m_bossAllCount, m_bossAliveCount, m_peopleCount;
    // The road's own name over its row: the rows' travel buttons all read alike.
    Engine::Ref<Engine::UI::Label> m_roadName;
    Engine::Ref<Engine::UI::Grid> m_grid;
    std::vector<Engine::Ref<Prop>> m_awardList;
    Engine::Ref<Engine::SceneObject> m_mask, m_closelbl, m_changleBtn, m_effect;
    const ProtoNetWorkMessage::ba_road_info* _roadInfo = nullptr;
    const BaRoadDef* _def = nullptr;
    ActivityDataBase* _curActivity = nullptr;

    void InitData(const BaRoadDef* def);
    void FreshEffect(std::int32_t m_actId);
    void OnClickChangeBtn();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<BaEquipRoadItem> s_class;
};

// The road page: one row per road, by map id.
class BaEquipRoad : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<BaEquipRoadItem>> m_showList;
    Engine::Ref<Engine::UI::Label> m_tips;

    void Show();
    void FreshData();
    void OnclikClose();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<BaEquipRoad> s_class;
};
