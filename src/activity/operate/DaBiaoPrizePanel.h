/*
 * The page owns the order of the data and hands each row a DaBiaoItemData to draw. A row keeps its
 * own copies, so a click on it needs nothing from the page and goes straight to the manager.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "activity/operate/DaBiaoPrizeMgr.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

class Prop;
namespace Engine {
class SceneObject;
namespace UI {
class Label;
}
}  // namespace Engine

class DaBiaoPrizeItem;

// The reach-target page of the time-limited window: the targets of the selected tab (growth or
// consume), claimable first, and a shortcut to where the value grows.
class DaBiaoPrizePanel : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Label> m_alltime;
    Engine::Ref<Engine::UI::Label> m_des;
    Engine::Ref<Engine::SceneObject> m_grid;
    // Copy of the activity from the last InitData; meaningful only while m_hasAct is true, and
    // FreshData does nothing before that.
    ProtoNetWorkMessage::operate_activity _act;
    bool m_hasAct = false;
    // Snapshot taken by FreshData and read by CheckTabReminder; empty when the manager has no
    // progress for the activity.
    std::optional<ProtoNetWorkMessage::gs2c_reach_info> m_reach_info;
    std::vector<Engine::Ref<DaBiaoPrizeItem>> m_list;
    // Sorted data of the selected tab only; element i is drawn by row i of m_list.
    std::vector<DaBiaoItemData> m_curShowData;
    Engine::Ref<Engine::SceneObject> m_tabCheck1;
    Engine::Ref<Engine::SceneObject> m_tabCheck2;
    Engine::Ref<Engine::SceneObject> m_tab1Red;
    Engine::Ref<Engine::SceneObject> m_tab2Red;

    void InitData(const ProtoNetWorkMessage::operate_activity* act);
    void FreshData();
    void CheckTabReminder(const std::vector<ProtoNetWorkMessage::reach_config>& _tempprizes);
    void OnClickTab1();
    void OnClickTab2();
    void OnClickGo();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void SelectTab(std::int32_t tab);

    static const Engine::ClassInfo<DaBiaoPrizePanel> s_class;
};

// One target row of the reach-target page.
class DaBiaoPrizeItem : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Label> m_title;
    std::vector<Engine::Ref<Prop>> m_awards;
    Engine::Ref<Engine::SceneObject> m_gainBtn;
    Engine::Ref<Engine::SceneObject> m_doneObj;
    Engine::Ref<Engine::SceneObject> m_noObj;
    Engine::Ref<Engine::SceneObject> m_grid;
    // m_prizedata and m_activity repeat two parts of this, and InitData sets the three together.
    DaBiaoItemData m_data;
    ProtoNetWorkMessage::reach_config m_prizedata;
    ProtoNetWorkMessage::operate_activity m_activity;

    void InitData(const DaBiaoItemData& _data);
    void OnClickGainBtn();

protected:
    void OnCreate() override;

private:
    static const Engine::ClassInfo<DaBiaoPrizeItem> s_class;
};
