#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "activity/operate/XSLeichongMgr.h"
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
class Sprite;
}  // namespace UI
}  // namespace Engine

class XSLeichongItem;
class XSLeichongDayItem;

// The time-limited cumulative recharge page: total-days rows above, one box per day below, and
// the pop-up of a box.
class XSLeichong : public Engine::Behaviour {
public:
    // The strip of day boxes is this wide; boxes and segments share it out.
    static constexpr int kStripWidth = 720;

    Engine::Ref<Engine::UI::Label> m_alltime;
    Engine::Ref<Engine::UI::Label> m_des;
    Engine::Ref<Engine::UI::ScrollView> m_rewardScroll;
    Engine::Ref<Engine::UI::Grid> m_rewardGrid;
    std::vector<Engine::Ref<XSLeichongItem>> m_rewardList;
    Engine::Ref<Engine::UI::Grid> m_dayGrid;
    std::vector<Engine::Ref<XSLeichongDayItem>> m_dayList;
    Engine::Ref<Engine::SceneObject> m_popPanel;
    Engine::Ref<Engine::UI::Grid> m_popGrid;
    Engine::Ref<Engine::UI::Label> m_popTitle;
    Engine::Ref<Engine::SceneObject> m_popdoneObj;
    Engine::Ref<Engine::SceneObject> m_popnoObj;
    Engine::Ref<Engine::SceneObject> m_popgainObj;
    std::vector<Engine::Ref<Prop>> m_popList;
    Engine::Ref<XSLeichongDayItem> m_popShowItem;
    ProtoNetWorkMessage::operate_activity _act;
    bool m_hasAct = false;
    ProtoNetWorkMessage::operate_activity_data _activity_data;
    std::vector<XSData> m_curtopShowData;
    std::vector<XSData> m_curbottomShowData;

    // The width of one step between day boxes; the whole strip for a single day.
    static int StepWidth(int days);

    void InitData(const ProtoNetWorkMessage::operate_activity* act);
    void FreshData();
    void ShowPopPanel(XSLeichongDayItem* box);
    void ClickRechargeBtn();
    void OnclickPopGain();
    void OnClickPopClose();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<XSLeichong> s_class;
};

// A total-days row.
class XSLeichongItem : public Engine::Behaviour {
public:
    static constexpr const char* noCol = "[ff8080]({0}/{1})[-]";
    static constexpr const char* canCol = "[63e74e]({0}/{1})[-]";

    Engine::Ref<Engine::UI::Label> m_level;
    Engine::Ref<Engine::UI::Label> m_state;
    Engine::Ref<Engine::UI::Grid> m_grid;
    std::vector<Engine::Ref<Prop>> m_awardList;
    Engine::Ref<Engine::SceneObject> m_doneObj;
    Engine::Ref<Engine::SceneObject> m_noObj;
    Engine::Ref<Engine::SceneObject> m_gainObj;
    XSData _curData;
    bool m_hasData = false;

    void SetData(const XSData& data);
    void Reset();
    void OnClickGain();

protected:
    void OnCreate() override;

private:
    static const Engine::ClassInfo<XSLeichongItem> s_class;
};

// A daily box.
class XSLeichongDayItem : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Label> m_day;
    Engine::Ref<Engine::SceneObject> m_light;
    Engine::Ref<Engine::UI::Sprite> m_box;
    Engine::Ref<Engine::UI::Sprite> m_progress;
    Engine::Ref<Engine::SceneObject> m_effect;
    Engine::Ref<Engine::SceneObject> m_guoqi;
    // The word a claimed day's box carries, as the rest of the game's claimed rewards do.
    Engine::Ref<Engine::SceneObject> m_done;
    XSData _curData;
    bool m_hasData = false;
    std::int32_t nameIndex = 0;
    std::int32_t goneDay = 0;

    void SetData(const XSData& data, int days);
    void Reset();
    void OnClickBox();

protected:
    void OnCreate() override;

private:
    static const Engine::ClassInfo<XSLeichongDayItem> s_class;
};
