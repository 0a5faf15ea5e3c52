#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "activity/operate/FirstPayGroupBuyMgr.h"
#include "helpers/DateTime.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

class Prop;
namespace Engine {
class SceneObject;
namespace UI {
class Grid;
class Label;
class ScrollView;
}  // namespace UI
}  // namespace Engine

class FirstPayGroupBuyItem;
class GroupBuyBtn;

// One prize row as the group-buy page shows it.
struct GroupBuyItemData {
    ProtoNetWorkMessage::operate_activity_prize _prize;
    // 0 claimable, 1 unreached, 2 claimed.
    std::int32_t state = 1;
};

// The first-pay group buy page: one tab per group size and the prizes of the selected one.
class FirstPayGroupBuy : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Label> m_activityTimeContent;
    Engine::Ref<Engine::UI::Label> m_currentPeopleCount;
    Engine::Ref<Engine::UI::Label> m_currentMoney;
    Engine::Ref<Engine::UI::Label> m_des;
    Engine::Ref<Engine::UI::ScrollView> m_ScrollView;
    Engine::Ref<Engine::UI::Grid> m_itemGrid;
    std::vector<Engine::Ref<FirstPayGroupBuyItem>> m_prizes;
    Engine::Ref<Engine::UI::Grid> m_groupGrid;
    std::vector<Engine::Ref<GroupBuyBtn>> m_btns;
    Engine::Ref<Engine::SceneObject> m_recharge;
    DateTime m_startTime;
    DateTime m_endTime;
    std::int32_t m_curGroupIndex = 0;
    std::vector<std::int32_t> m_GroupList;
    std::vector<ProtoNetWorkMessage::operate_activity_prize> m_onetabGroupItems;
    std::vector<GroupBuyItemData> m_onetabGroupData;
    ProtoNetWorkMessage::operate_activity_data _activity_data;
    ProtoNetWorkMessage::operate_activity _act;
    bool m_hasAct = false;

    void Init(const ProtoNetWorkMessage::operate_activity* act);
    void TabClick();
    void OnClickReCharge();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<FirstPayGroupBuy> s_class;
};

// One prize row of a group-buy tab; it finds its parts on its first fill.
class FirstPayGroupBuyItem : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Label> m_lbl_1;
    Engine::Ref<Engine::UI::Label> m_lbl_2;
    std::vector<Engine::Ref<Prop>> m_propList;
    Engine::Ref<Engine::UI::Grid> m_grid;
    Engine::Ref<Engine::SceneObject> m_gainbtn;
    Engine::Ref<Engine::SceneObject> m_nobtn;
    Engine::Ref<Engine::SceneObject> m_donebtn;
    bool isInit = false;
    GroupBuyItemData m_data;
    ProtoNetWorkMessage::operate_activity_data m_processData;
    std::string m_eventName;

    void Init(const GroupBuyItemData& data, const ProtoNetWorkMessage::operate_activity_data& record);
    void OnClickGain();
    void OnClickNo();
    void UnInit();

private:
    void FindParts();

    bool m_clicksBound = false;
    static const Engine::ClassInfo<FirstPayGroupBuyItem> s_class;
};

// A tab of one group size.
class GroupBuyBtn : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Label> m_name;
    Engine::Ref<Engine::SceneObject> m_reminder;
    Engine::Ref<Engine::SceneObject> m_check;
    bool isInit = false;
    std::int32_t m_curCount = 0;

    void InitData(std::int32_t count);
    // `click` is true for the player's own click, which refreshes the page.
    void OnClickBtn(bool click);
    void ResetData();
    void ShowOrHideRed(bool show);

private:
    bool m_clickBound = false;
    static const Engine::ClassInfo<GroupBuyBtn> s_class;
};
