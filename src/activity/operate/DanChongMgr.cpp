/*
 * Keeps the player's recharge counts per activity and derives from them the tier rows, their order
 * and whether something can be claimed. RecSinglePayInfo replaces the counts as a whole, then
 * updates the red dot, the activity button and the page. SinglePayMode rows hold no counts of
 * their own but ask the manager each time, so their state follows the latest reply. A granted
 * claim changes nothing locally; it requests the counts again, and that reply brings the display
 * up to date.
 */
#include "activity/operate/DanChongMgr.h"

#include <algorithm>

#include "core/DebugHelper.h"
#include "login/EnterGameSteps.h"
#include "login/sdk/TrackGameSDKManager.h"
#include "net/MapServer.h"
#include "pay/VipPayManager.h"
#include "ui/framework/UIEventManager.h"
#include "ui/reddot/ZRedDotMgr.h"

SinglePayMode::SinglePayMode(const ProtoNetWorkMessage::operate_activity& act,
                             const ProtoNetWorkMessage::operate_activity_prize& prize) {
    m_activityDef = act;
    m_prizeDef = prize;
    m_hasPrizeDef = true;
    InitProp();
}

// The record is found by the activity id and the tier's from_value. The pointer leads into
// m_payDataDic, which RecSinglePayInfo clears, so it must not be kept.
const ProtoNetWorkMessage::single_pay_info* SinglePayMode::m_payInfo() const {
    if (!m_hasPrizeDef)
        return nullptr;
    return DanChongMgr::instance().GetPayInfo(m_activityDef.activity_id(), m_prizeDef.from_value());
}

// The limit is tested first so that a used-up tier reads 3 even when both counts are equal. With
// limit 3: 1 taken of 2 earned gives 0, 2 of 2 gives 1, 3 of 3 gives 3. No record gives 2.
std::int32_t SinglePayMode::m_takeRewardState() const {
    const auto* info = m_payInfo();
    if (!info)
        return 2;
    if (info->get_times() >= m_prizeDef.limit())
        return 3;
    if (info->get_times() < info->can_get_times())
        return 0;
    if (info->get_times() == info->can_get_times())
        return 1;
    return 2;
}

// Works because the state numbers are themselves in display order; renumbering them would reorder
// the rows.
bool SinglePayMode::operator<(const SinglePayMode& other) const {
    const std::int32_t a = m_takeRewardState();
    const std::int32_t b = other.m_takeRewardState();
    if (a != b)
        return a < b;
    return m_prizeDef.prize_id() < other.m_prizeDef.prize_id();
}

// Each call refills the member, so references, pointers and iterators into the earlier contents
// become invalid.
const std::vector<ProtoNetWorkMessage::operate_activity>& DanChongMgr::DanChongActDefList() {
    m_danChongActDefList =
        OperateActivityMgr::instance().GetOperateActivitysByType(eOperateActivityType::DanChong);
    return m_danChongActDefList;
}

// The first listed activity becomes the choice when none is set, and it is kept as a copy that
// survives refills of the list. Returns null when there is no choice and the list is empty.
const ProtoNetWorkMessage::operate_activity* DanChongMgr::CurrentShowAct() {
    if (!m_currentShowAct) {
        const auto& list = DanChongActDefList();
        if (!list.empty())
            m_currentShowAct = list.front();
    }
    return m_currentShowAct ? &*m_currentShowAct : nullptr;
}

void DanChongMgr::set_CurrentShowAct(const ProtoNetWorkMessage::operate_activity* act) {
    if (act)
        m_currentShowAct = *act;
    else
        m_currentShowAct.reset();
}

bool DanChongMgr::IsOpen() {
    // Asked by the claim buttons and the module's tab poll: silently, or each ask posts a notice
    // per ended activity.
    for (const auto& act : DanChongActDefList())
        if (OperateActivityMgr::instance().CheckInTime(&act, false))
            return true;
    return false;
}

bool DanChongMgr::HaveCanTakeReward() {
    // Copied on purpose: the check inside the loop reaches DanChongActDefList through
    // GetActivityById, and that refills the very list a reference would be iterating.
    const auto list = DanChongActDefList();
    for (const auto& act : list)
        if (CheckCanTakeRewardByActId(act.activity_id()))
            return true;
    return false;
}

// Besides answering, this replaces m_tagActModeData with the rows of actId, or empties it for an
// unknown activity. HaveCanTakeReward therefore leaves there the rows of the last activity it
// looked at.
bool DanChongMgr::CheckCanTakeRewardByActId(std::int32_t actId) {
    auto rows = GetRuntimePlatformDataById(actId);
    m_tagActModeData = rows ? std::move(*rows) : std::vector<SinglePayMode>{};
    return std::any_of(m_tagActModeData.begin(), m_tagActModeData.end(),
                       [](const SinglePayMode& row) { return row.m_takeRewardState() == 0; });
}

const ProtoNetWorkMessage::single_pay_info* DanChongMgr::GetPayInfo(std::int32_t activityId,
                                                                    std::int32_t price) const {
    const auto it = m_payDataDic.find(activityId);
    if (it == m_payDataDic.end())
        return nullptr;
    for (const auto& info : it->second)
        if (info.id() == price)
            return &info;
    return nullptr;
}

// No value means the activity is unknown; an empty vector means it is known but has no prize for
// the current payment platform.
std::optional<std::vector<SinglePayMode>> DanChongMgr::GetRuntimePlatformDataById(std::int32_t actId) {
    const auto* act = GetActivityById(actId);
    if (!act)
        return std::nullopt;
    // act points into the list that DanChongActDefList refills, so a copy is used from here on.
    const ProtoNetWorkMessage::operate_activity activity = *act;
    const std::int32_t platform = VipPayManager::instance().PayPlatform();
    std::vector<SinglePayMode> rows;
    for (const auto& prize : activity.prizes())
        if (prize.platform() == platform)
            rows.emplace_back(activity, prize);
    std::stable_sort(rows.begin(), rows.end());
    return rows;
}

// The result is good only until the next call of DanChongActDefList, which many methods here make
// indirectly.
const ProtoNetWorkMessage::operate_activity* DanChongMgr::GetActivityById(std::int32_t actId) {
    for (const auto& act : DanChongActDefList())
        if (act.activity_id() == actId)
            return &act;
    return nullptr;
}

void DanChongMgr::ReqData() {
    const ProtoNetWorkMessage::c2gs_single_pay_info request;
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_single_pay_info);
}

void DanChongMgr::RecSinglePayInfo(const ProtoNetWorkMessage::gs2c_single_pay_info& msg) {
    // The message is the complete state: activities it does not mention lose their counts. The
    // table is filled before the notifications below, whose listeners may read it.
    m_payDataDic.clear();
    for (const auto& entry : msg.activity_infos())
        m_payDataDic[entry.activity_id()].assign(entry.infos().begin(), entry.infos().end());
    RedDot::ZRedDotMgr::instance().UpdateRedDot(RedDot::ZRedDotEnum::TimeLimitActivity);
    UIEM::instance().OnEvent(UIEventEnum::UpdateActivityBtn);
    // Can be null when no activity is listed, so receivers of the event must allow for that.
    const ProtoNetWorkMessage::operate_activity* current = CurrentShowAct();
    UIEM::instance().OnEvent(UIEventEnum::DanChong, current);
}

void DanChongMgr::Claim(std::int32_t actId, std::int32_t prizeId, std::string eventName) {
    // A claim the gates refuse is never sent, so it waits for no reply.
    if (OperateActivityMgr::instance().CheckUnLockByActId(actId, false))
        m_pendingEvents.push_back({{actId, prizeId}, std::move(eventName)});
    OperateActivityMgr::instance().ReqTakeReward(actId, prizeId, 1);
}

// The pending entry is removed whatever the result, so a refused claim also drops its event name.
// A reply that matches no entry raises no event, but if successful it still requests new counts.
void DanChongMgr::RecSingleReward(const ProtoNetWorkMessage::gs2c_operate_activity_reward& msg) {
    const auto key = std::make_pair(msg.activity_id(), msg.prize_id());
    const auto pending = std::find_if(m_pendingEvents.begin(), m_pendingEvents.end(),
                                      [&key](const auto& entry) { return entry.first == key; });
    std::string eventName;
    if (pending != m_pendingEvents.end()) {
        eventName = pending->second;
        m_pendingEvents.erase(pending);
    }
    if (msg.ret_code() != 0) {
        if (DebugHelper::m_debug)
            DebugHelper::Log(DebugTypeEnum::OtherLog,
                             "领奖失败，返回结果码：" + std::to_string(msg.ret_code()));
        return;
    }
    // Counted only once the server granted the claim.
    if (!eventName.empty())
        TrackGameSDKManager::instance().Game_SetEvent(eventName);
    ReqData();
}

// The lambda reaches the manager only when the request is run, not while it is being registered.
ORRIN_REGISTER {
    EnterGameSteps::FirstRequests().Register("DanChongMgr.ReqData",
                                             [] { DanChongMgr::instance().ReqData(); });
}
