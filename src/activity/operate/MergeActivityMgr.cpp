/*
 * Keeps the activity data last received from the server and answers what the player can still buy
 * or claim. The configuration reply replaces all lists and, if enough time is left, sends the
 * requests for purchases and recharge; their replies then refresh the red dots. Comparison
 * requests put their type in a queue, because the replies have to be matched to them by order. The
 * time left is not counted down but derived from the value received and the clock reading at that
 * moment.
 */
#include "activity/operate/MergeActivityMgr.h"

#include <cmath>

#include "helpers/GameHelpers.h"
#include "login/EnterGameSteps.h"
#include "net/MapServer.h"
#include "platform/Time.h"
#include "ui/framework/UIEventManager.h"

// Rounds to the nearest second, so 12.4 gives 12 and 12.5 gives 13.
std::int32_t MergeActivityMgr::RealSeconds() {
    return static_cast<std::int32_t>(std::lround(Engine::Time::realTimeAsDouble()));
}

void MergeActivityMgr::RequestMergeActivityCfgData() {
    const ProtoNetWorkMessage::c2gs_merge_activity_config request;
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_merge_activity_config);
}

void MergeActivityMgr::ResponseMergeActivityCfgData(
    const ProtoNetWorkMessage::gs2c_merge_activity_config& msg) {
    // These two values belong together: their sum is the moment the activity ends on the local
    // clock. Setting one without the other would shift GetRestTime.
    RestTime = msg.rest_time();
    UpdateTime = RealSeconds();
    m_CompareConfig.assign(msg.compare_config_list().begin(), msg.compare_config_list().end());
    m_ShopConfig.assign(msg.shop_config_list().begin(), msg.shop_config_list().end());
    m_PayConfig.assign(msg.pay_config_list().begin(), msg.pay_config_list().end());
    m_OpenList.assign(msg.open_list().begin(), msg.open_list().end());
    // Raised only after every list is replaced, because listeners read the lists back from the
    // manager.
    UIEM::instance().OnEvent(UIEventEnum::MergeActivity_ConfigInfoFresh);
    // With 10 seconds or fewer left the new configuration is kept, but the entry is not announced
    // and no further data is requested.
    if (RestTime < 11)
        return;
    UIEM::instance().OnEvent(UIEventEnum::MergeActivity_State, true);
    const ProtoNetWorkMessage::c2gs_merge_shop_info shop;
    MapServer::instance().Send(&shop, ProtoNetWorkMessage::GameCode::cmd_c2gs_merge_shop_info);
    const ProtoNetWorkMessage::c2gs_merge_pay_info pay;
    MapServer::instance().Send(&pay, ProtoNetWorkMessage::GameCode::cmd_c2gs_merge_pay_info);
}

// The reply replaces the whole list, which invalidates pointers obtained earlier from GetShopInfo.
void MergeActivityMgr::ResponseMergeShopInfo(const ProtoNetWorkMessage::gs2c_merge_shop_info& msg) {
    m_ShopInfo.assign(msg.info_list().begin(), msg.info_list().end());
    UIEM::instance().OnEvent(UIEventEnum::MergeActivity_Red);
}

void MergeActivityMgr::ResponseMergePayInfo(const ProtoNetWorkMessage::gs2c_merge_pay_info& msg) {
    m_YetPay = msg.pay();
    m_PayInfo = std::set<std::int32_t>(msg.get_list().begin(), msg.get_list().end());
    UIEM::instance().OnEvent(UIEventEnum::MergeActivity_Red);
}

std::int32_t MergeActivityMgr::GetRestTime() const {
    // Added in 64 bits so that a large RestTime cannot overflow. With 100 seconds received at 50,
    // a clock of 120 leaves 30, and 151 gives -1, returned as 0.
    const std::int64_t left = std::int64_t{RestTime} + UpdateTime - RealSeconds();
    return left < 0 ? 0 : static_cast<std::int32_t>(left);
}

// Exactly 1 second left already counts as closed. Each call in that state raises both events
// again, so this is not a query to poll.
bool MergeActivityMgr::IsOpen() {
    if (GetRestTime() > 1)
        return true;
    UIEM::instance().OnEvent(UIEventEnum::MergeActivity_State, false);
    UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(1011486));
    return false;
}

bool MergeActivityMgr::CheckCanShopBuy() const {
    // Records arrive in the server's order and only for goods bought once: match them by id.
    for (const auto& row : m_ShopConfig) {
        // Stays 0 for goods without a record, so they are available under any positive limit. With
        // a limit of 3, two purchases still return true and three move on to the next row.
        std::int32_t times = 0;
        for (const auto& info : m_ShopInfo)
            if (info.id() == row.id()) {
                times = info.times();
                break;
            }
        if (times < row.limit())
            return true;
    }
    return false;
}

bool MergeActivityMgr::CheckCanPayGet() const {
    // As many claims as tiers means nothing is left; an empty configuration ends here too.
    if (m_PayInfo.size() >= m_PayConfig.size())
        return false;
    // Reaching the amount exactly is enough. With 500 paid and tiers of 100, 500 and 1000, of
    // which 100 is claimed, the 500 tier gives true.
    for (const auto& tier : m_PayConfig)
        if (!CheckIsGet(tier.id()) && tier.money() <= m_YetPay)
            return true;
    return false;
}

// Points into m_ShopInfo, so a caller can change the record in place, but must not keep the
// pointer across an insertion or a new reply.
ProtoNetWorkMessage::merge_shop_info* MergeActivityMgr::GetShopInfo(std::int32_t id) {
    for (auto& info : m_ShopInfo)
        if (info.id() == id)
            return &info;
    return nullptr;
}

void MergeActivityMgr::ReqCompareInfo(MergeActivityCompareViewType type) {
    // Queued in the same order as sent, which is what lets TakePending pair replies with requests.
    // Sending without queuing would shift every later match.
    m_pendingInfoTypes.push_back(static_cast<std::int32_t>(type));
    ProtoNetWorkMessage::c2gs_merge_compare_info request;
    request.set_type(static_cast<std::int32_t>(type));
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_merge_compare_info);
}

void MergeActivityMgr::ReqCompareRank(MergeActivityCompareViewType type) {
    m_pendingRankTypes.push_back(static_cast<std::int32_t>(type));
    ProtoNetWorkMessage::c2gs_merge_compare_rank request;
    request.set_type(static_cast<std::int32_t>(type));
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_merge_compare_rank);
}

// Removes the oldest entry, so it must be called exactly once per reply. A queue of 1, 3 yields
// Luck and leaves 3; an empty one yields None.
MergeActivityCompareViewType MergeActivityMgr::TakePending(std::deque<std::int32_t>& pending) {
    if (pending.empty())
        return MergeActivityCompareViewType::None;
    const std::int32_t type = pending.front();
    pending.pop_front();
    return static_cast<MergeActivityCompareViewType>(type);
}

// Both steps look the instance up when they run instead of holding a pointer, because OnDestory
// ends by calling Destroy.
ORRIN_REGISTER {
    EnterGameSteps::RoleReset().Register("MergeActivityMgr.OnDestory",
                                         [] { MergeActivityMgr::instance().OnDestory(); });
    EnterGameSteps::FirstRequests().Register("MergeActivityMgr.RequestMergeActivityCfgData", [] {
        MergeActivityMgr::instance().RequestMergeActivityCfgData();
    });
}
