/*
 * Pairs recharge replies with the orders that wait for them and hands a paired order to the
 * platform SDK. SetPay counts an order and remembers its item; Pay later takes the reply, counts
 * it off and either refuses it or builds the order and role data for PaySdk. m_unanswered, m_item
 * and m_paidOrders carry the state between those calls. An item is paid only while its reply can
 * belong to no other order.
 */
#include "pay/GlobalPayData.h"

#include <algorithm>

#include "core/DebugHelper.h"
#include "core/GameGlobalData.h"
#include "core/SystemHardInfo.h"
#include "core/TrackEventManager.h"
#include "core/UserData.h"
#include "helpers/GameHelpers.h"
#include "helpers/HelperHooks.h"
#include "login/EnterGameSteps.h"
#include "login/ServerDataManager.h"
#include "login/sdk/TrackChargeInfo.h"
#include "login/sdk/ZSDKManager.h"
#include "pay/VipPayManager.h"
#include "protocol/block_320xx.pb.h"
#include "ui/framework/UIVipPrepaidBroadcastEvent.h"
#include "world/WorldExitSteps.h"
#include "world/player/PlayerData.h"
#include "world/units/GameCharacterInfo.h"

using Zenfold::SDK::GameInfo;
using Zenfold::SDK::ZSDKManager;

// Arguments 7, 9, 2, 5, 31 give "roleid_7_uid_9_serverid_2_itemid_5_merOrderId_31_ip_" followed by
// the ip text.
std::string GlobalPayData::MakeExt(std::int64_t roleId, std::int64_t userId, int serverId, int payId,
                                   std::int64_t orderId, const std::string& ip) {
    return "roleid_" + std::to_string(roleId) + "_uid_" + std::to_string(userId) + "_serverid_" +
           std::to_string(serverId) + "_itemid_" + std::to_string(payId) + "_merOrderId_" +
           std::to_string(orderId) + "_ip_" + ip;
}

namespace {

// Bounds the memory of orders already handed on: a 33rd id pushes out the oldest.
constexpr std::size_t kPaidKept = 32;

}  // namespace

// Only reports. The caller has to settle the count and release the order itself.
void GlobalPayData::Refuse(std::int64_t orderId, const char* why, bool tell) {
    DebugHelper::LogWarning(DebugTypeEnum::RunningLog,
                            "order " + std::to_string(orderId) + " " + why + ": nothing is paid");
    if (tell)
        HelperHooks::FloatingText()(GameHelpers::Language(kOrderNotThroughText));
}

// Changes to the count go through here so that listeners hear only the edges: 0 to 1 sends true, 1
// to 2 and back send nothing, 1 to 0 sends false. At 0 the item is dropped as well.
void GlobalPayData::Unanswered(std::size_t count) {
    const bool waited = m_unanswered > 0;
    m_unanswered = count;
    if (count == 0)
        m_item.reset();
    if (waited != (count > 0))
        UIVIPBE::instance().OnEvent(VIPBroadcast::OrderUnanswered, count > 0);
}

// Once a second order is out, both replies are refused, and so are those of further orders placed
// before the count is back at 0. Only then can an item be paired again. A null item is not
// counted.
void GlobalPayData::SetPay(std::shared_ptr<::Pay> item) {
    if (!item)
        return;
    // With a second order out, either reply may come first: neither is paired any more.
    if (m_unanswered == 0)
        m_item = std::move(item);
    else
        m_item.reset();
    Unanswered(m_unanswered + 1);
}

// Paid ids are kept, so a repeated reply to a paid order is still recognised afterwards.
void GlobalPayData::ForgetWaiting() {
    Unanswered(0);
    VipPayManager::instance().ReleaseOrder();
}

void GlobalPayData::ClearOrders() {
    ForgetWaiting();
    m_paidOrders.clear();
}

void GlobalPayData::Pay(const ProtoNetWorkMessage::gs2c_recharge& reply) {
    DebugHelper::Log(DebugTypeEnum::RunningLog,
                     "orderId:" + std::to_string(reply.id()) + "   callbackUrl:" + reply.url());
    // Checked before the count is touched: a repeat answers no waiting order and must not use up
    // the place of one that is still out.
    if (std::find(m_paidOrders.begin(), m_paidOrders.end(), reply.id()) != m_paidOrders.end()) {
        DebugHelper::LogWarning(DebugTypeEnum::RunningLog,
                                "order " + std::to_string(reply.id()) + " was handed on already");
        return;
    }
    if (m_unanswered == 0) {
        // No order of this player waits for it (a player who has just paid may see one late or
        // twice): telling them an order failed would be false.
        Refuse(reply.id(), "answers no order placed on this connection", false);
        return;
    }
    const bool pairs = ReplyPairs();
    // The item has to be taken before the count drops, since Unanswered(0) clears m_item.
    const std::shared_ptr<::Pay> pay = pairs ? m_item : nullptr;
    Unanswered(m_unanswered - 1);
    if (!pay) {
        Refuse(reply.id(), "may answer another order", true);
        // While other replies are still due the order stays held; the last one releases it.
        if (m_unanswered == 0)
            VipPayManager::instance().ReleaseOrder();
        return;
    }
    // Noted before the SDK is called, so a second reply with this id stops at the check above.
    m_paidOrders.push_back(reply.id());
    while (m_paidOrders.size() > kPaidKept)
        m_paidOrders.pop_front();
    ZSDKManager& sdk = ZSDKManager::instance();
    const std::int64_t userId = GameGlobalData::instance().userData().userId();
    // The SDK's own user id counts only when the SDK is in use, the game's login is not, and login
    // data exists; otherwise the game's user id stands in.
    const std::string accountId = sdk.UseSdk() && !ZSDKManager::UseGameLogin() && sdk.LoginInfo()
                                      ? sdk.LoginInfo()->userId
                                      : std::to_string(userId);
    const GamePlayerInfo& info = GameHelpers::playerInfo();
    const auto& server = ServerDataManager::instance().choiceServer();
    // With no server chosen the id is 0 and the zone name below is empty.
    const int serverId = server ? server->id() : 0;

    UserPayInfo order;
    order.price = pay->m_realMoney;
    order.productName = pay->m_name;
    order.fixProductDiyId = std::to_string(pay->m_id);
    order.callbackUrl = reply.url();
    order.orderNum = std::to_string(reply.id());
    order.ext = MakeExt(info.m_ID, userId, serverId, pay->m_id, reply.id(), SystemHardInfo::GetClientIP());
    order.appProductID = pay->m_storeProductID;
    order.giveYuanBaoShu = std::to_string(pay->GiveGameMoney());

    GameInfo role;
    role.accountId = accountId;
    role.roleId = std::to_string(info.m_ID);
    role.roleName = info.m_name;
    role.roleLevel = std::to_string(info.m_level);
    role.vipLevel = std::to_string(info.m_vipLevel);
    role.userMoney = info.m_totalGold;
    role.zoneId = std::to_string(serverId);
    role.zoneName = server ? server->name() : std::string();
    role.roleCTime = std::to_string(GameGlobalData::instance().playerData().RoleCreateTime);
    role.guildName = info.m_leagueName;
    // The local shared pointer keeps the item alive for this call although m_item may already be
    // cleared.
    PaySdk(order, role, *pay);
}

// The tracking event follows the SDK call and records a charge request, not a completed payment.
void GlobalPayData::PaySdk(const UserPayInfo& order, const GameInfo& role, const ::Pay& item) {
    ZSDKManager& sdk = ZSDKManager::instance();
    sdk.Pay(order, role);
    TrackEM::instance().OnEvent(
        TrackEventEnum::ChargeRequest,
        TrackChargeInfo(order.orderNum, sdk.GetPayName(), "CNY", static_cast<float>(item.m_realMoney),
                        static_cast<float>(item.m_gameMoney), item.m_name, GameHelpers::playerInfo().m_level,
                        1));
}

// A role reset forgets waiting and paid orders alike, while a reconnect forgets only the waiting
// ones.
ORRIN_REGISTER {
    EnterGameSteps::RoleReset().Register("GlobalPayData.ClearOrders", [] {
        // An order reply lost with the old connection must not be matched with the next order.
        GlobalPayData::instance().ClearOrders();
    });
    WorldExitSteps::Reconnected().Register("GlobalPayData.ForgetWaiting", [] {
        // Without an instance no order can be waiting, so none is created just to be emptied.
        if (GlobalPayData::HasInstance())
            GlobalPayData::instance().ForgetWaiting();
    });
}
