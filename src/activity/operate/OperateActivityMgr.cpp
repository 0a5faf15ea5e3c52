/*
 * Holds the activities the server configures and the player's progress in them, and answers date,
 * level and claim questions about both. ReqData and the received messages are handed through
 * HotFixManager to the module named by kCore, which gets a borrowed pointer to this manager and
 * fills its lists; claims go straight to MapServer. RecData empties the definitions before that
 * call, so pointers returned by GetActivityById end there. A timer and the role reset drop old
 * state, and the blocks at the end connect the manager to login, item and helper hooks.
 */
#include "activity/operate/OperateActivityMgr.h"

#include <exception>
#include <string>

#include "activity/lottery/FuDaiMgr.h"
#include "activity/lottery/UISpecialLotteryPanel.h"
#include "activity/operate/DaBiaoPrizeMgr.h"
#include "activity/operate/UIActivityMall.h"
#include "activity/operate/UITimeLimitActivity.h"
#include "core/DebugHelper.h"
#include "core/hotfix/HotFixManager.h"
#include "helpers/GameHelpers.h"
#include "helpers/HelperHooks.h"
#include "helpers/UIHelper.h"
#include "items/ItemHooks.h"
#include "items/store/ItemManager.h"
#include "login/EnterGameSteps.h"
#include "net/MapServer.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "tasks/UGuideData.h"
#include "tasks/guide/UIGuide.h"
#include "ui/framework/FloatingText.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "world/auto/AutoRealize.h"
#include "world/auto/ui/UIOnhookReward.h"
#include "world/player/PlayerData.h"

namespace {

using ProtoNetWorkMessage::GameCode;

bool IsLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int DaysInMonth(int y, int m) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

using FloatingText::Notice;

template <class T>
bool Shown(T* window) {
    return window && window->sceneObject() && window->sceneObject()->activeInHierarchy();
}

}  // namespace

void OperateActivityDataBase::InitProp() {
    // Cleared before the definition test, so a repeated call never doubles the items and an entry
    // without a prize definition ends with none.
    m_props.clear();
    if (!m_hasPrizeDef)
        return;
    const std::int32_t sex = GameHelpers::Sex();
    for (const auto& item : m_prizeDef.award_items())
        if (item.item_sex() == 2 || item.item_sex() == sex)
            m_props.emplace_back(item.item_id(), item.item_num(), item.item_bind() == 1);
}

OperateActivityMgr::OperateActivityMgr() {
    m_activityDefList.reserve(32);
    m_activityData.reserve(32);
}

// Returns a pointer into m_activityDefList, good only until that list changes. An unknown id gives
// null, which CheckInTime and CheckUnLockByActId answer with false.
const OperateActivityMgr::Activity* OperateActivityMgr::GetActivityById(std::int32_t actId) const {
    for (const Activity& act : m_activityDefList)
        if (act.activity_id() == actId)
            return &act;
    return nullptr;
}

std::vector<OperateActivityMgr::Activity> OperateActivityMgr::GetOperateActivitysByType(
    eOperateActivityType etype) const {
    std::vector<Activity> list;
    for (const Activity& act : m_activityDefList)
        if (act.activity_type() == static_cast<std::int32_t>(etype))
            list.push_back(act);
    return list;
}

const ProtoNetWorkMessage::operate_activity_data* OperateActivityMgr::GetActivityDataById(
    std::int32_t activityId) const {
    for (const auto& data : m_activityData)
        if (data.activity_id() == activityId)
            return &data;
    return nullptr;
}

const OperateActivityMgr::PrizeData* OperateActivityMgr::GetActivityPrizeProgressDataByID(
    std::int32_t activityId, std::int32_t prizeId) const {
    for (const auto& data : m_activityData) {
        if (data.activity_id() != activityId || data.prizes_size() == 0)
            continue;
        for (const PrizeData& prize : data.prizes())
            if (prize.prize_id() == prizeId)
                return &prize;
    }
    return nullptr;
}

DateTime OperateActivityMgr::GetDateTimeByInt(std::int32_t timeNum) {
    // Splits the digits by division: 20240229 gives year 2024, month 202402 - 202400 = 2 and day
    // 29, which passes because 2024 is a leap year.
    const int year = timeNum / 10000;
    const int month = timeNum / 100 - year * 100;
    const int day = timeNum % 100;
    // The month range is tested before DaysInMonth runs, since || stops at the first true part and
    // a month of 0 or 13 would index outside the day table.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) {
        if (DebugHelper::m_debug)
            DebugHelper::Log(DebugTypeEnum::OtherLog, "时间格式转换失败:" + std::to_string(timeNum));
        return DateTime::FromParts(1970, 1, 1);
    }
    return DateTime::FromParts(year, month, day);
}

bool OperateActivityMgr::CheckInTime(const Activity* act, bool showNotice) {
    if (!act)
        return false;
    serverDT = GameHelpers::DTServerTime();
    startDT = GetDateTimeByInt(act->start_time());
    // The period ends with the receive day and not with end_time. Adding a day makes that last day
    // count in full: receive_time 20240310 gives 2024-03-11 00:00, so 23:59 on the 10th still
    // passes.
    endDT = GetDateTimeByInt(act->receive_time()).AddDays(1);
    if (serverDT < startDT) {
        if (showNotice)
            Notice(9909436);
        return false;
    }
    if (serverDT > endDT) {
        if (showNotice)
            Notice(1011476);
        return false;
    }
    return true;
}

// The gates run from level to VIP to dates and the first failure decides, so the player gets at
// most one notice. An id absent from the definitions fails without one.
bool OperateActivityMgr::CheckUnLockByActId(std::int32_t activityId, bool showNotice) {
    const Activity* act = GetActivityById(activityId);
    if (!act)
        return false;
    if (GameHelpers::level() < act->level()) {
        if (showNotice)
            Notice(70062);
        return false;
    }
    if (GameHelpers::playerData().m_vipLevel < act->vip_level()) {
        if (showNotice)
            Notice(8808026);
        return false;
    }
    return CheckInTime(act, true);
}

const OperateActivityMgr::Activity* OperateActivityMgr::CurrentDaiBiMallAct() const {
    return m_hasCurrentDaiBiMallAct ? &m_currentDaiBiMallAct : nullptr;
}

// Copies the definition, so the held mall outlives changes to the list it came from. Null drops it
// and resets the copy to an empty Activity.
void OperateActivityMgr::set_CurrentDaiBiMallAct(const Activity* act) {
    m_hasCurrentDaiBiMallAct = act != nullptr;
    m_currentDaiBiMallAct = act ? *act : Activity();
}

bool OperateActivityMgr::DaiBiMallIsOpen() {
    for (const Activity& act : m_activityDefList) {
        if (act.activity_type() != static_cast<std::int32_t>(eOperateActivityType::DaiBiMall))
            continue;
        if (!CheckInTime(&act, false))
            continue;
        // A side effect of the query: the first open mall becomes the current one, but a mall
        // already held stays until the setter is called elsewhere.
        if (!m_hasCurrentDaiBiMallAct)
            set_CurrentDaiBiMallAct(&act);
        return true;
    }
    return false;
}

bool OperateActivityMgr::HaveCanDuiHuanInDaiBiMall() {
    for (const Activity& act : m_activityDefList)
        if (act.activity_type() == static_cast<std::int32_t>(eOperateActivityType::DaiBiMall)) {
            set_CurrentDaiBiMallAct(&act);
            break;
        }
    const Activity* current = CurrentDaiBiMallAct();
    if (!current || current->prizes_size() == 0)
        return false;
    // Only the first prize decides. With stored progress the answer is what remains of its limit:
    // limit 5 and v 3 leave 2, so true; v 5 gives false.
    const auto& prize = current->prizes(0);
    if (const PrizeData* progress =
            GetActivityPrizeProgressDataByID(current->activity_id(), prize.prize_id()))
        return prize.limit() - progress->v() > 0;
    // A cost of zero or less is turned away here, so the division below cannot divide by zero.
    if (prize.cost_items_size() == 0 || prize.cost_items(0).item_num() <= 0)
        return false;
    const std::int64_t have =
        GameHelpers::playerData().m_items.GetPackageIDItemNum(prize.cost_items(0).item_id());
    // Whole exchanges the bag can pay for: 25 tokens at a cost of 10 give 2, while 9 tokens give 0
    // and the answer false.
    return have / prize.cost_items(0).item_num() > 0;
}

void OperateActivityMgr::CheckShowDaiBiMallPanel() {
    if (UIHelper::m_hadShowActivityMallPanel || !DaiBiMallIsOpen())
        return;
    AutoRealize::instance().StopFindWay();
    UIManager& ui = UIManager::instance();
    UGuideData& guide = UGuideData::instance();
    if (guide.OverGuideDic.empty() || guide.IsGuideIng) {
        guide.HideGuide();
        ui.OpenUI<UIActivityMall>(ePanelShowStyle::Nomal, EUICameraType::Normal);
        ui.PushRelevan<UIActivityMall, UIGuide>();
    } else if (Shown(ui.GetUI<UIOnhookReward>())) {
        ui.CloseUI<UIOnhookReward>();
        ui.OpenUI<UIActivityMall>(ePanelShowStyle::Nomal, EUICameraType::Normal);
        ui.PushRelevan<UIActivityMall, UIOnhookReward>();
    } else {
        ui.OpenUI<UIActivityMall>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    }
    // Set only after a panel was opened, so a definitions message that finds no open mall leaves
    // the way free for a later one.
    UIHelper::m_hadShowActivityMallPanel = true;
}

void OperateActivityMgr::AddActivityData(const ProtoNetWorkMessage::operate_activity_data& actData) {
    m_activityData.push_back(actData);
}

void OperateActivityMgr::UpdateTagActivityData(const ProtoNetWorkMessage::operate_activity_data& actData) {
    // Stays true only if no stored record has this id, in which case the push is appended whole
    // below.
    isCanAdd = true;
    for (auto& stored : m_activityData) {
        if (stored.activity_id() != actData.activity_id())
            continue;
        isCanAdd = false;
        if (stored.prizes_size() == 0) {
            stored = actData;
            break;
        }
        // The progress values move on with every push (totals, ranks, group counts), not only the prizes.
        stored.set_value1(actData.value1());
        stored.set_value2(actData.value2());
        // Copies the prizes into a temporary vector, the form the merge takes. Held prizes that
        // the push leaves out keep their progress.
        UpdateTagActPrizeData(actData.activity_id(), {actData.prizes().begin(), actData.prizes().end()});
    }
    if (isCanAdd)
        m_activityData.push_back(actData);
}

void OperateActivityMgr::UpdateTagActPrizeData(std::int32_t activityId,
                                               const std::vector<PrizeData>& newPrizeData) {
    ProtoNetWorkMessage::operate_activity_data* record = nullptr;
    for (auto& stored : m_activityData)
        if (stored.activity_id() == activityId) {
            record = &stored;
            break;
        }
    if (!record || newPrizeData.empty())
        return;
    // Overwrites by prize id or appends: held 1 and 2 with a push of 2 and 3 end as 1, the new 2
    // and 3. The scan also covers prizes added earlier in this loop, so an id repeated in the push
    // is overwritten instead of stored twice.
    for (const PrizeData& entry : newPrizeData) {
        PrizeData* last = nullptr;
        for (PrizeData& held : *record->mutable_prizes())
            if (held.prize_id() == entry.prize_id())
                last = &held;
        if (last)
            *last = entry;
        else
            *record->add_prizes() = entry;
    }
}

void OperateActivityMgr::ReqData() {
    const float now = Engine::Time::realTime();
    // Calls less than five seconds after the last accepted one are dropped, and a dropped call
    // does not move lastReqTime. After a request at 10.0, one at 14.9 is refused and one at 15.0
    // passes.
    if (now - lastReqTime < 5.0f) {
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::OtherLog, "频繁请求活动数据 逻辑有bug 请检查");
        return;
    }
    lastReqTime = now;
    const Engine::Module::Value args[] = {Engine::Module::ObjectRef::Borrow(this)};
    HotFixManager::CallStaticMethod(kCore, "ReqData", args);
}

void OperateActivityMgr::ReqOperate_activity_data() {
    const ProtoNetWorkMessage::c2gs_operate_activity_data request;
    MapServer::instance().Send(&request, GameCode::cmd_c2gs_operate_activity_data);
}

void OperateActivityMgr::ReqTakeReward(std::int32_t actId, std::int32_t prizeId, std::int32_t count) {
    // Stops a claim locally when the activity is unknown, locked or out of its period, so nothing
    // is sent; prize id and count go to the server as given.
    if (!CheckUnLockByActId(actId, true))
        return;
    ProtoNetWorkMessage::c2gs_operate_activity_reward request;
    request.set_activity_id(actId);
    request.set_prize_id(prizeId);
    request.set_times(count);
    MapServer::instance().Send(&request, GameCode::cmd_c2gs_operate_activity_reward);
}

void OperateActivityMgr::RecData(const ProtoNetWorkMessage::gs2c_operate_activity_info& msg) {
    m_activityDefList.clear();
    // The held mall is a copy from the list replaced here: kept, a season the operator opened since
    // would show the old dates and close at once as ended.
    set_CurrentDaiBiMallAct(nullptr);
    // The module reads the message during the call only.
    const Engine::Module::Value args[] = {
        Engine::Module::ObjectRef::Borrow(this),
        Engine::Module::ObjectRef::Borrow(
            const_cast<ProtoNetWorkMessage::gs2c_operate_activity_info*>(&msg))};
    // The module refills the definitions during this call, so the panel check has to come after
    // it; before it the list is empty.
    HotFixManager::CallStaticMethod(kCore, "RecData", args);
    CheckShowDaiBiMallPanel();
    for (const Activity& act : msg.activitys())
        if (act.activity_type() == static_cast<std::int32_t>(eOperateActivityType::DaBiaoPrize)) {
            DaBiaoPrizeMgr::instance().ReqDaBiaoConfig(act.activity_id());
            DaBiaoPrizeMgr::instance().ReqDaBiaoInfo(act.activity_id());
        }
}

void OperateActivityMgr::RecOperate_activity_data(
    const ProtoNetWorkMessage::gs2c_operate_activity_data& msg) {
    // An empty repeated field reads as absent on the wire.
    if (msg.activity_db_size() == 0)
        return;
    const Engine::Module::Value args[] = {
        Engine::Module::ObjectRef::Borrow(this),
        Engine::Module::ObjectRef::Borrow(
            const_cast<ProtoNetWorkMessage::gs2c_operate_activity_data*>(&msg))};
    HotFixManager::CallStaticMethod(kCore, "RecOperate_activity_data", args);
}

void OperateActivityMgr::RecTakeReward(const ProtoNetWorkMessage::gs2c_operate_activity_reward& msg) {
    const Engine::Module::Value args[] = {
        Engine::Module::ObjectRef::Borrow(this),
        Engine::Module::ObjectRef::Borrow(
            const_cast<ProtoNetWorkMessage::gs2c_operate_activity_reward*>(&msg))};
    HotFixManager::CallStaticMethod(kCore, "RecTakeReward", args);
}

void OperateActivityMgr::AddUpdateActivitysTask() {
    // Removes any earlier task first, so repeated calls do not pile up timers.
    RemoveTimeTask();
    try {
        const DateTime now = GameHelpers::DTServerTime();
        // Midnight of the next server day plus five seconds. At 23:00:05 the span is 3600 seconds;
        // dividing the milliseconds as a float keeps the fraction.
        const DateTime target = now.Date().AddDays(1).AddSeconds(5);
        const float span = static_cast<float>(target.milliseconds() - now.milliseconds()) / 1000.0f;
        m_timeTask = TimeTaskManager::instance().AddTask(
            [](const std::any&) {
                // The task may fire after the manager is gone, so it asks HasInstance before it
                // touches the instance.
                if (OperateActivityMgr::HasInstance())
                    OperateActivityMgr::instance().OnDailyRefresh();
            },
            span, span, {});
    } catch (const std::exception& e) {
        m_timeTask.reset();
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::OtherLog,
                                  std::string("AddUpdateActivitysTask: ") + e.what());
    }
}

void OperateActivityMgr::OnDailyRefresh() {
    m_timeTask.reset();
    UIManager& ui = UIManager::instance();
    if (Shown(ui.GetUI<UITimeLimitActivity>()))
        ui.CloseUI<UITimeLimitActivity>();
    if (Shown(ui.GetUI<UISpecialLotteryPanel>()))
        ui.CloseUI<UISpecialLotteryPanel>();
    // Puts the last request far enough back for the five-second limit in ReqData to let the call
    // below through; the refresh would otherwise be dropped if a request had just gone out.
    lastReqTime = -5.0f;
    DaBiaoPrizeMgr::instance().ClearData();
    ReqData();
    FuDaiMgr::instance().m_canReset = true;
}

void OperateActivityMgr::RemoveTimeTask() {
    if (m_timeTask && TimeTaskManager::HasInstance())
        TimeTaskManager::instance().RemoveTask(m_timeTask);
    m_timeTask.reset();
}

void OperateActivityMgr::OnDestroy() {
    // The module is told first, while this manager and its timer still exist; Destroy comes last
    // because the steps before it use the object.
    HotFixManager::CallStaticMethod(kCore, "OnDestroy");
    RemoveTimeTask();
    Destroy();
}

ORRIN_REGISTER {
    EnterGameSteps::RoleReset().Register("OperateActivityMgr.OnDestroy",
                                         [] { OperateActivityMgr::instance().OnDestroy(); });
    EnterGameSteps::FirstRequests().Register("OperateActivityMgr.ReqData",
                                             [] { OperateActivityMgr::instance().ReqData(); });
}

ORRIN_REGISTER {
    ItemHooks::IsActivityToken().Set([](std::int32_t itemId) {
        for (std::int32_t token : OperateActivityMgr::instance().DaiBiItemList())
            if (token == itemId)
                return true;
        return false;
    });
}

ORRIN_REGISTER {
    HelperHooks::ReaskOperatorActivities().Set([] {
        OperateActivityMgr& mgr = OperateActivityMgr::instance();
        // Raised before ReqData, so the flag is already set when the module's own ReqData runs.
        mgr.m_goldDrawReq = true;
        mgr.ReqData();
    });
}
