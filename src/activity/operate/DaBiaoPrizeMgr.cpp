/*
 * Requests go out through MapServer, and the reply handlers file what comes back in two maps keyed
 * by activity id: one for the targets, one for the progress values and claimed ids. A claim also
 * leaves a PendingClaim behind, from which its reply learns the activity and tab. Target states
 * are not stored here; checkTabState works them out from both maps for the red dot and the page
 * alike. The page writes m_curTab and m_curGrowthType into this object, and checkState and
 * ShownGrowth depend on them, so they must be set before rows are built.
 */
#include "activity/operate/DaBiaoPrizeMgr.h"

#include <algorithm>

#include "core/DebugHelper.h"
#include "net/MapServer.h"
#include "ui/framework/UIEventManager.h"
#include "ui/reddot/ZRedDotMgr.h"

namespace {

using ProtoNetWorkMessage::GameCode;

bool Contains(const google::protobuf::RepeatedField<std::int32_t>& list, std::int32_t id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Both bounds are inclusive. The panel tests the same range for the target number in a row's
// title, so a change here must be made there too, or progress and target would be shown on
// different scales.
bool IsTenLevelGrowth(std::int32_t type) {
    return type >= 3 && type <= 6;
}

}  // namespace

void DaBiaoPrizeMgr::ReqDaBiaoConfig(std::int32_t actiId) {
    ProtoNetWorkMessage::c2gs_reach_config request;
    request.set_activity_id(actiId);
    MapServer::instance().Send(&request, GameCode::cmd_c2gs_reach_config);
}

void DaBiaoPrizeMgr::ReqDaBiaoInfo(std::int32_t actId) {
    ProtoNetWorkMessage::c2gs_reach_info request;
    request.set_activity_id(actId);
    MapServer::instance().Send(&request, GameCode::cmd_c2gs_reach_info);
}

// The tab is looked up in the stored targets, so the config reply has to be in before a claim. If
// the target is not found the type stays 0, and the reply then marks neither tab as claimed.
void DaBiaoPrizeMgr::ReqDaBiaoReward(std::int32_t actid, std::int32_t prizeId) {
    m_preActId = actid;
    // The reply carries only the target id: remember which tab that target is on.
    std::int32_t type = 0;
    if (auto it = m_daBiaoActPrizeDic.find(actid); it != m_daBiaoActPrizeDic.end())
        for (const auto& config : it->second)
            if (config.id() == prizeId) {
                type = config.type();
                break;
            }
    m_pendingClaims.push_back({actid, prizeId, type});
    ProtoNetWorkMessage::c2gs_reach_reward request;
    request.set_id(prizeId);
    MapServer::instance().Send(&request, GameCode::cmd_c2gs_reach_reward);
}

// Replaces the activity's whole target list and raises no refresh. New targets become visible with
// the next Notify, such as the one from RecDaBiaoInfo.
void DaBiaoPrizeMgr::RecDaBiaoConfig(const ProtoNetWorkMessage::gs2c_reach_config& msg) {
    auto& list = m_daBiaoActPrizeDic[msg.activity_id()];
    list.assign(msg.configs().begin(), msg.configs().end());
}

void DaBiaoPrizeMgr::RecDaBiaoInfo(const ProtoNetWorkMessage::gs2c_reach_info& msg) {
    m_daBiaoActInfoDic[msg.activity_id()] = msg;
    Notify();
}

// The message carries the new total, not an increment, and leaves the claimed ids alone. A type
// other than 1 or 2 changes no value but still refreshes the listeners.
void DaBiaoPrizeMgr::UpdateDaBiaoInfo(const ProtoNetWorkMessage::gs2c_reach_update& msg) {
    auto& info = m_daBiaoActInfoDic[msg.activity_id()];
    if (msg.type() == 1)
        info.set_grow(msg.value());
    else if (msg.type() == 2)
        info.set_cost(msg.value());
    Notify();
}

void DaBiaoPrizeMgr::RecDaBiaoReward(const ProtoNetWorkMessage::gs2c_reach_reward& msg) {
    // The reply belongs to the oldest claim of that target; without one (a reply nobody asked
    // for) the last claimed activity stands in, as the server's own order would have it.
    PendingClaim claim{m_preActId, msg.id(), 0};
    const auto it = std::find_if(m_pendingClaims.begin(), m_pendingClaims.end(),
                                 [&msg](const PendingClaim& p) { return p.prizeId == msg.id(); });
    if (it != m_pendingClaims.end()) {
        // Copied out before the erase, which invalidates the iterator.
        claim = *it;
        m_pendingClaims.erase(it);
    }
    auto info = m_daBiaoActInfoDic.find(claim.actId);
    if (info == m_daBiaoActInfoDic.end()) {
        m_daBiaoActInfoDic[claim.actId].set_activity_id(claim.actId);
    } else if (claim.type == 2) {
        // The id is added once only, so a repeated reply does not make the claimed list grow.
        if (!Contains(info->second.cost_reward(), msg.id()))
            info->second.add_cost_reward(msg.id());
    } else if (claim.type == 1) {
        if (!Contains(info->second.grow_reward(), msg.id()))
            info->second.add_grow_reward(msg.id());
    } else if (DebugHelper::m_debugWarn) {
        DebugHelper::LogWarning(DebugTypeEnum::OtherLog,
                                "DaBiao: reward " + std::to_string(msg.id()) + " of no known tab");
    }
    Notify();
}

void DaBiaoPrizeMgr::Notify() {
    UIEM::instance().OnEvent(UIEventEnum::DaBiaoFresh);
    RedDot::ZRedDotMgr::instance().UpdateRedDot(RedDot::ZRedDotEnum::TimeLimitActivity);
    UIEM::instance().OnEvent(UIEventEnum::UpdateActivityBtn);
}

// Refills the member on each call and returns a reference to it. A loop over the result must not
// call this again, since the refill invalidates its iterators.
const std::vector<ProtoNetWorkMessage::operate_activity>& DaBiaoPrizeMgr::DaBiaoActDefListActDefList() {
    m_daBiaoActDefList =
        OperateActivityMgr::instance().GetOperateActivitysByType(eOperateActivityType::DaBiaoPrize);
    return m_daBiaoActDefList;
}

std::vector<ProtoNetWorkMessage::reach_config> DaBiaoPrizeMgr::DaBiaoActPrizeList(std::int32_t actId,
                                                                                  std::int32_t type) const {
    std::vector<ProtoNetWorkMessage::reach_config> list;
    if (auto it = m_daBiaoActPrizeDic.find(actId); it != m_daBiaoActPrizeDic.end())
        for (const auto& config : it->second)
            if (config.type() == type)
                list.push_back(config);
    return list;
}

// The pointer leads into the map: a later info message for the same activity changes the object in
// place, and ClearData leaves the pointer dangling. Use it at once or copy the object, as the page
// does.
const ProtoNetWorkMessage::gs2c_reach_info* DaBiaoPrizeMgr::Info(std::int32_t actId) const {
    const auto it = m_daBiaoActInfoDic.find(actId);
    return it == m_daBiaoActInfoDic.end() ? nullptr : &it->second;
}

bool DaBiaoPrizeMgr::IsOpen() {
    // Polled by the module to decide about the tab: silently, or every poll posts a notice.
    for (const auto& act : DaBiaoActDefListActDefList())
        if (OperateActivityMgr::instance().CheckInTime(&act, false))
            return true;
    return false;
}

bool DaBiaoPrizeMgr::CanShowRedDot() {
    for (const auto& act : DaBiaoActDefListActDefList())
        if (OneActShowRedDot(act))
            return true;
    return false;
}

// Each target is judged by its own type rather than by m_curTab, so a claimable target on the tab
// not being viewed counts as well.
bool DaBiaoPrizeMgr::OneActShowRedDot(const ProtoNetWorkMessage::operate_activity& act) {
    const auto* info = Info(act.activity_id());
    const auto configs = m_daBiaoActPrizeDic.find(act.activity_id());
    if (!info || configs == m_daBiaoActPrizeDic.end() || configs->second.empty())
        return false;
    for (const auto& config : configs->second)
        if (checkTabState(config, info, config.type()) == -1)
            return true;
    return false;
}

// The claimed list is checked before the value, because a claimed target usually still meets its
// goal. With target 50, a value of 40 gives 0 and 60 gives -1, but 60 with the id in the claimed
// list gives 1. A tab other than 1 reads the cost side.
std::int32_t DaBiaoPrizeMgr::checkTabState(const ProtoNetWorkMessage::reach_config& config,
                                           const ProtoNetWorkMessage::gs2c_reach_info* info,
                                           std::int32_t tab) {
    if (!info)
        return 0;
    const bool growth = tab == 1;
    if (Contains(growth ? info->grow_reward() : info->cost_reward(), config.id()))
        return 1;
    return (growth ? info->grow() : info->cost()) >= config.target() ? -1 : 0;
}

std::int32_t DaBiaoPrizeMgr::ShownGrowth(std::int32_t value) const {
    if (!IsTenLevelGrowth(m_curGrowthType))
        return value;
    // Integer division after taking one off: 10 gives 0, 11 gives 1, 41 gives 4. Zero and negative
    // values end up as 0.
    const std::int32_t shown = (value - 1) / 10;
    return shown < 1 ? 0 : shown;
}

// Only the progress written to da is scaled for display; the returned state compares the raw
// values. The config should belong to m_curTab, which FreshData ensures by filtering first.
std::int32_t DaBiaoPrizeMgr::checkState(const ProtoNetWorkMessage::reach_config& config,
                                        const ProtoNetWorkMessage::gs2c_reach_info* info,
                                        DaBiaoItemData& da) const {
    if (m_curTab == 1)
        da._progress = info ? ShownGrowth(info->grow()) : 0;
    else
        da._progress = info ? info->cost() : 0;
    return checkTabState(config, info, m_curTab);
}

// Afterwards Info returns null and OneActShowRedDot answers false until both the targets and the
// progress of an activity have arrived again.
void DaBiaoPrizeMgr::ClearData() {
    m_daBiaoActPrizeDic.clear();
    m_daBiaoActInfoDic.clear();
}
