/*
 * Joins two sources into claimable tiers: the activity definitions, fetched from
 * OperateActivityMgr at each lookup, and the hunt records from the server, kept in
 * m_dragonDataList. A tier stores no claim state but works it out from the current records when
 * asked. New hunt info replaces the records and then notifies the page, the activity buttons and
 * the red dot. A successful claim only requests that info, so its result reaches the screen by the
 * same path.
 */
#include "activity/lottery/XunLongMgr.h"

#include <algorithm>
#include <string>

#include "activity/lottery/DrawDataProcessers.h"
#include "activity/operate/OperatePageRules.h"
#include "core/DebugHelper.h"
#include "core/Finder.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "login/EnterGameSteps.h"
#include "net/MapServer.h"
#include "ui/framework/UIEventManager.h"
#include "ui/reddot/ZRedDotMgr.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_gs2c_search_dragon_info);

XunLongDataMode::XunLongDataMode(const ProtoNetWorkMessage::operate_activity& act,
                                 const ProtoNetWorkMessage::operate_activity_prize& prize) {
    m_activityDef = act;
    m_prizeDef = prize;
    m_hasPrizeDef = true;
    InitProp();
}

// Claimed thresholds are looked up before the count is compared, or a claimed tier would look
// claimable again. With a threshold of 10, a count of 9 gives Not and a count of 10 gives Can, but
// 10 among the states gives Yet.
eActivityPrizeStateType XunLongDataMode::m_takeRewardState() const {
    const auto* info = XunLongMgr::instance().GetXunLongProgressById(m_activityDef.activity_id());
    if (!info)
        return eActivityPrizeStateType::Not;
    const std::int32_t from = m_prizeDef.from_value();
    if (std::find(info->states().begin(), info->states().end(), from) != info->states().end())
        return eActivityPrizeStateType::Yet;
    return info->num() < from ? eActivityPrizeStateType::Not : eActivityPrizeStateType::Can;
}

// The first key is the numeric order of the enumerators, so reordering eActivityPrizeStateType
// would reorder the rows. Both states are computed from the live records, which must therefore not
// change during a sort.
bool XunLongDataMode::operator<(const XunLongDataMode& other) const {
    const auto mine = m_takeRewardState(), theirs = other.m_takeRewardState();
    if (mine != theirs)
        return mine < theirs;
    return m_prizeDef.prize_id() < other.m_prizeDef.prize_id();
}

std::vector<ProtoNetWorkMessage::operate_activity> XunLongMgr::XunLongActDefList() {
    m_xunLongActDefList =
        OperateActivityMgr::instance().GetOperateActivitysByType(eOperateActivityType::XunLong);
    return m_xunLongActDefList;
}

bool XunLongMgr::IsOpen() {
    return OperatePageRules::IsOpen(XunLongActDefList());
}

bool XunLongMgr::HaveCanTakeReward() {
    // The loop has to walk the returned copy: CheckCanTakeRewardByActId ends up in
    // XunLongActDefList again, which reassigns the member list while the loop is running.
    for (const auto& act : XunLongActDefList())
        if (CheckCanTakeRewardByActId(act.activity_id()))
            return true;
    return false;
}

bool XunLongMgr::CheckCanTakeRewardByActId(std::int32_t actId) {
    auto tiers = GetModeDataByActId(actId);
    // An unknown activity leaves an empty list, for which any_of is false. Each call overwrites
    // the list, so it holds the tiers of the activity checked last.
    m_tagActModeData = tiers ? std::move(*tiers) : std::vector<XunLongDataMode>{};
    return std::any_of(m_tagActModeData.begin(), m_tagActModeData.end(), [](const XunLongDataMode& tier) {
        return tier.m_takeRewardState() == eActivityPrizeStateType::Can;
    });
}

// The pointer leads into m_xunLongActDefList and holds only until that list is fetched again,
// which IsOpen, HaveCanTakeReward and another lookup all do.
const ProtoNetWorkMessage::operate_activity* XunLongMgr::GetActivityById(std::int32_t actId) {
    XunLongActDefList();
    for (const auto& act : m_xunLongActDefList)
        if (act.activity_id() == actId)
            return &act;
    return nullptr;
}

// Null when the server sent no record for the activity. The pointer holds until RecDargonInfo
// replaces the records.
const ProtoNetWorkMessage::activity_search_dragon_info* XunLongMgr::GetXunLongProgressById(
    std::int32_t activityId) const {
    for (const auto& record : m_dragonDataList)
        if (record.activity_id() == activityId)
            return &record;
    return nullptr;
}

std::optional<std::vector<XunLongDataMode>> XunLongMgr::GetModeDataByActId(std::int32_t actId) {
    const auto* found = GetActivityById(actId);
    if (!found)
        return std::nullopt;
    // Copied so that building the tiers does not depend on the member list staying unchanged.
    const ProtoNetWorkMessage::operate_activity act = *found;
    std::vector<XunLongDataMode> tiers;
    for (const auto& prize : act.prizes())
        tiers.emplace_back(act, prize);
    // A known activity without prizes gives an empty list here, unlike the nullopt for an unknown
    // one.
    std::stable_sort(tiers.begin(), tiers.end());
    return tiers;
}

void XunLongMgr::ReqData() {
    const ProtoNetWorkMessage::c2gs_search_dragon_info request;
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_search_dragon_info);
}

void XunLongMgr::RecDargonInfo(const ProtoNetWorkMessage::gs2c_search_dragon_info& msg) {
    // Replaces every record, so an activity absent from the message loses its progress. This must
    // precede the event, because the panel's Init reads the count and the claimed tiers from here.
    m_dragonDataList.assign(msg.activity_infos().begin(), msg.activity_infos().end());
    // The page hears the activity it shows, or none.
    UIEM::instance().OnEvent<const ProtoNetWorkMessage::operate_activity*>(UIEventEnum::XunLong,
                                                                           CurrentShowAct());
    UIEM::instance().OnEvent(UIEventEnum::UpdateActivityBtn);
    RedDot::ZRedDotMgr::instance().UpdateRedDot(RedDot::ZRedDotEnum::TimeLimitActivity);
}

void XunLongMgr::ReqDargonReward(std::int32_t actId, std::int32_t prizeId, std::int32_t count) {
    ProtoNetWorkMessage::c2gs_operate_activity_reward request;
    request.set_activity_id(actId);
    request.set_prize_id(prizeId);
    request.set_times(count);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_operate_activity_reward);
}

void XunLongMgr::RecDargonReward(const ProtoNetWorkMessage::gs2c_operate_activity_reward& msg) {
    if (msg.ret_code() == 0) {
        ReqData();
        return;
    }
    DebugHelper::Log(DebugTypeEnum::OtherLog, "领奖失败，返回结果码：" + std::to_string(msg.ret_code()),
                     false);
    // A refused claim would leave its button disabled: redraw the shown tiers and say why.
    UIEM::instance().OnEvent(UIEventEnum::NewMessage,
                             Format(GameHelpers::Language(kRefused), msg.ret_code()));
    UIEM::instance().OnEvent<const ProtoNetWorkMessage::operate_activity*>(UIEventEnum::XunLong,
                                                                           CurrentShowAct());
}

// Keeps its own copy, so the caller's object need not outlive the call. After null, the XunLong
// events carry null too.
void XunLongMgr::set_CurrentShowAct(const ProtoNetWorkMessage::operate_activity* act) {
    if (act)
        m_currentShowAct = *act;
    else
        m_currentShowAct.reset();
}

namespace NetWorkMessage {

void Processergs2c_gs2c_search_dragon_info::process() {
    XunLongMgr::instance().RecDargonInfo(*m_ProtoObj);
}

}  // namespace NetWorkMessage

// Requests the hunt records without waiting for the page to open, since the reminder needs them as
// well: without a record no tier counts as claimable.
ORRIN_REGISTER {
    EnterGameSteps::FirstRequests().Register("XunLongMgr.ReqData", [] { XunLongMgr::instance().ReqData(); });
}
