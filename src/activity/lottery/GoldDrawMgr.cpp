/*
 * Answers questions about open gold draw activities, waiting draws and sector prizes, and takes in
 * the server's records and claim replies. Definitions and progress come from OperateActivityMgr
 * each time they are asked for. New records replace the queue before GoldDrawRecord is raised, so
 * a listener finds them in place. A claim reply counts only if m_pendingClaim was set beforehand
 * with the same activity and prize.
 */
#include "activity/lottery/GoldDrawMgr.h"

#include <utility>

#include "activity/operate/OperateActivityMgr.h"
#include "activity/operate/OperatePageRules.h"
#include "core/DebugHelper.h"
#include "login/EnterGameSteps.h"
#include "login/sdk/TrackGameSDKManager.h"
#include "net/MapServer.h"
#include "ui/framework/UIEventManager.h"

namespace {

void Warn(const std::string& text) {
    if (DebugHelper::m_debugWarn)
        DebugHelper::LogWarning(DebugTypeEnum::UI, "gold draw: " + text);
}

}  // namespace

// Refills the member but hands out a copy, so a caller's loop is not disturbed when another call
// refills the list.
std::vector<GoldDrawMgr::Activity> GoldDrawMgr::GoldDrawActDefList() {
    m_goldDrawActDefList =
        OperateActivityMgr::instance().GetOperateActivitysByType(eOperateActivityType::GoldDraw);
    return m_goldDrawActDefList;
}

bool GoldDrawMgr::IsOpen() {
    return OperatePageRules::IsOpen(GoldDrawActDefList());
}

bool GoldDrawMgr::HaveCanTakeReward() {
    for (const Activity& act : GoldDrawActDefList())
        if (CanShowRedDot(act.activity_id()))
            return true;
    return false;
}

bool GoldDrawMgr::CanShowRedDot(std::int32_t acId) const {
    const Progress* progress = GetGoldDrawProgressById(acId);
    // Earlier entries are not looked at; missing progress or an empty prize list means no dot.
    return progress && !progress->prizes().empty() && progress->prizes().rbegin()->s() == 0;
}

const GoldDrawMgr::Progress* GoldDrawMgr::GetGoldDrawProgressById(std::int32_t activityId) const {
    return OperateActivityMgr::instance().GetActivityDataById(activityId);
}

std::optional<GoldDrawMgr::Activity> GoldDrawMgr::GetGoldDrawData(std::int32_t actId) {
    for (const Activity& act : GoldDrawActDefList())
        if (act.activity_id() == actId)
            return act;
    return std::nullopt;
}

void GoldDrawMgr::ReqRecordData() {
    const ProtoNetWorkMessage::c2gs_recharge_turutable_record request;
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_recharge_turutable_record);
}

void GoldDrawMgr::AddRecordData(const ProtoNetWorkMessage::gs2c_recharge_turutable_record& msg) {
    m_recordQue.assign(msg.records().begin(), msg.records().end());
    UIEM::instance().OnEvent(UIEventEnum::GoldDrawRecord);
}

void GoldDrawMgr::RecTakeReward(const ProtoNetWorkMessage::gs2c_operate_activity_reward& msg) {
    // A reply for another activity or prize leaves the pending claim waiting for its own.
    if (!m_pendingClaim || m_pendingClaim->activityId != msg.activity_id() ||
        m_pendingClaim->prizeId != msg.prize_id())
        return;
    // Emptied before the code is checked, so a refused claim is dropped too and a repeated reply
    // cannot be reported twice.
    const PendingClaim claim = *std::exchange(m_pendingClaim, std::nullopt);
    if (msg.ret_code() == 0)
        TrackGameSDKManager::instance().Game_SetEvent(claim.eventName);
}

const ProtoNetWorkMessage::activity_item* GoldDrawMgr::SectorItem(
    const ProtoNetWorkMessage::operate_activity_prize& stage, std::int32_t v) {
    // The order is reversed: sector 10 shows item 0 and sector 1 shows item 9. With only 8 items,
    // sector 3 still gets item 7, while sectors 1 and 2 are refused.
    const int index = kSectors - v;
    if (v < 1 || v > kSectors || index >= stage.award_items_size()) {
        Warn("stage " + std::to_string(stage.prize_id()) + " has no prize for sector " + std::to_string(v));
        return nullptr;
    }
    // Points into the stage passed in, so the result must not outlive that stage.
    return &stage.award_items(index);
}

ORRIN_REGISTER {
    EnterGameSteps::RoleReset().Register("GoldDrawMgr", [] { EnterGameSteps::Forget<GoldDrawMgr>(); });
}
