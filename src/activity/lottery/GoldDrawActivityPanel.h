#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/TimeTaskManager.h"
#include "helpers/DateTime.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "platform/Vector.h"
#include "protocol/block_322xx.pb.h"

class DaZhuanPan;
class Prop;
class zhuanpanTrigger;
namespace Engine {
class BoxCollider;
class SceneObject;
class Transform;
namespace UI {
class Button;
class Label;
class Panel;
class SpringPanel;
class Sprite;
class Toggle;
class Widget;
}  // namespace UI
}  // namespace Engine

// One row of the gold draw's list of wins: who won what, how many.
class drawRecordItem : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Widget> m_widget;
    Engine::Ref<Engine::UI::Label> m_heroName, m_goodsName, m_count;

    void InitShowData(const ProtoNetWorkMessage::recharge_turutable_record& _record);
    void ResetData();

private:
    static const Engine::ClassInfo<drawRecordItem> s_class;
};

// The gold draw's page of the time-limited window: the wheel of the current stage's ten prizes,
// the draws the recharged amount allows, the spin onto the sector the server chose, the claim
// through the reward window, and the list of wins that grows one line a second.
class GoldDrawActivityPanel : public Engine::Behaviour {
public:
    using Activity = ProtoNetWorkMessage::operate_activity;
    using Stage = ProtoNetWorkMessage::operate_activity_prize;
    using Record = ProtoNetWorkMessage::recharge_turutable_record;

    static constexpr const char* m_dontShowName = "PrayTip";
    static constexpr const char* kEventName = "元宝转盘(";

    Engine::Ref<DaZhuanPan> m_dazhuanPan;
    Engine::Ref<Engine::UI::Label> m_activityTimeContent;
    Engine::Ref<Engine::SceneObject> m_effect;
    Engine::Ref<Engine::SceneObject> m_drawObj, m_rechargeObj;
    Engine::Ref<Engine::BoxCollider> m_box;
    Engine::Ref<Engine::UI::Button> m_buttonScal;
    std::vector<Engine::Ref<Prop>> m_DrawList;
    std::vector<Engine::Ref<drawRecordItem>> m_recordList;
    Engine::Ref<Engine::UI::Panel> m_panel;
    Engine::Ref<Engine::UI::SpringPanel> m_spring;
    DateTime m_startTime;
    DateTime m_endTime;
    std::int32_t nextIndex = 0;
    std::int32_t m_initIndex = 0;
    std::int32_t TotalAngle = 0;
    Engine::Ref<Engine::UI::Label> m_needMoney, m_nowChance;
    Engine::Ref<Engine::SceneObject> m_moneyTip, m_done;
    ProtoNetWorkMessage::operate_activity_prize_data _curZhuanPanData;
    std::int32_t m_curPrizeId = 0;
    Activity _curActivityData;
    Stage _curActivityDataPrize;
    std::optional<ProtoNetWorkMessage::activity_item> _curItem;
    ProtoNetWorkMessage::operate_activity_data _curActivityProgressData;
    std::vector<Record> m_showList;
    // The newest records shown; older ones scroll out so a busy server cannot grow the rows without end.
    static constexpr std::size_t kMaxShownRecords = 30;
    void AppendRecord(const Record& record);
    bool isLast = false;
    TimeTaskManager::TaskPtr m_RecordDelayReq;
    Engine::Vector3 _arrowPos{34, 100, 0};
    Engine::Ref<Engine::Transform> m_arrow;
    std::vector<Engine::Ref<Engine::UI::Sprite>> m_guangList;
    Engine::Ref<Engine::UI::Toggle> m_toggle;
    std::optional<Activity> m_act;
    std::int32_t tempMoney = 0, tempCount = 0, startIndex = 0, endIndex = 0, Index = 0;
    bool isJump = false;

    void Init(const Activity* act);
    void FreshData();
    void OneByOneShow();
    void OnClickDrawBtn();
    void OnClickRechargeBtn();
    void ToggleCallBack();
    void OnDrawStart();
    void OnDrawEnd();
    void UpdateNeedMoney(const std::vector<Stage>& m_prizes);
    void ShowRecord();
    void RefreshRecordShow();
    void ChaBoRecord();
    // The claim the reward window's take button runs.
    void TakeReward();
    // Called by the hosting window.
    void OnHideWnd();
    void EnableClick();
    void ResetArrow();
    void Hide();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void FindChildren();
    void StartRecordTimer();
    void StopRecordTimer();
    void SetDrawEnabled(bool enabled);
    std::vector<Engine::Ref<zhuanpanTrigger>> m_triggers;
    std::mt19937 m_random{std::random_device{}()};
    static const Engine::ClassInfo<GoldDrawActivityPanel> s_class;
};
