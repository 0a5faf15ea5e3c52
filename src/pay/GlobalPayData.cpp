#include "pay/GlobalPayData.h"

#include <algorithm>

#include "core/DebugHelper.h"
#include "core/GameGlobalData.h"
#include "core/SystemHardInfo.h"
#include "core/TrackEventManager.h"
#include "core/UserData.h"
#include "helpers/GameHelpers.h"
#include "login/EnterGameSteps.h"
#include "login/ServerDataManager.h"
#include "login/sdk/TrackChargeInfo.h"
#include "login/sdk/ZSDKManager.h"
#include "platform/Time.h"
#include "protocol/block_320xx.pb.h"
#include "world/WorldExitSteps.h"
#include "world/player/PlayerData.h"
#include "world/units/GameCharacterInfo.h"

using Zenfold::SDK::GameInfo;
using Zenfold::SDK::ZSDKManager;

std::string GlobalPayData::MakeExt(std::int64_t roleId, std::int64_t userId, int serverId, int payId,
                                   std::int64_t orderId, const std::string& ip) {
    return "roleid_" + std::to_string(roleId) + "_uid_" + std::to_string(userId) + "_serverid_" +
           std::to_string(serverId) + "_itemid_" + std::to_string(payId) + "_merOrderId_" +
           std::to_string(orderId) + "_ip_" + ip;
}

namespace {

constexpr std::size_t kPaidKept = 32;

void Refuse(std::int64_t orderId, const char* why) {
    DebugHelper::LogWarning(DebugTypeEnum::RunningLog,
                            "order " + std::to_string(orderId) + " " + why + ": nothing is paid");
}

}  // namespace

void GlobalPayData::Expire() {
    const double now = Engine::Time::realTimeAsDouble();
    std::erase_if(m_unanswered, [now](const Unanswered& o) { return o.until <= now; });
}

void GlobalPayData::SetPay(std::shared_ptr<::Pay> item) {
    if (!item)
        return;
    Expire();
    // An order still waiting is given up: the next reply could answer either.
    GiveUpOrder();
    m_unanswered.push_back({Engine::Time::realTimeAsDouble() + kAnswerBound, std::move(item)});
}

void GlobalPayData::GiveUpOrder() {
    if (!m_unanswered.empty())
        m_unanswered.back().item.reset();
}

std::size_t GlobalPayData::WaitingOrders() const {
    return !m_unanswered.empty() && m_unanswered.back().item ? 1 : 0;
}

std::size_t GlobalPayData::GivenUpOrders() const {
    return m_unanswered.size() - WaitingOrders();
}

void GlobalPayData::ForgetWaiting() {
    m_unanswered.clear();
}

void GlobalPayData::ClearOrders() {
    ForgetWaiting();
    m_paidOrders.clear();
}

void GlobalPayData::Pay(const ProtoNetWorkMessage::gs2c_recharge& reply) {
    DebugHelper::Log(DebugTypeEnum::RunningLog,
                     "orderId:" + std::to_string(reply.id()) + "   callbackUrl:" + reply.url());
    if (std::find(m_paidOrders.begin(), m_paidOrders.end(), reply.id()) != m_paidOrders.end()) {
        DebugHelper::LogWarning(DebugTypeEnum::RunningLog,
                                "order " + std::to_string(reply.id()) + " was handed on already");
        return;
    }
    Expire();
    if (m_unanswered.size() != 1 || !m_unanswered.back().item) {
        const bool waiting = WaitingOrders() > 0;
        // It answers one of the orders still unanswered, which one is not known: one fewer is
        // looked for, none of them keeps its item, and the bound of the latest ones is kept.
        if (!m_unanswered.empty()) {
            m_unanswered.back().item.reset();
            m_unanswered.pop_front();
        }
        Refuse(reply.id(), waiting ? "may answer an order given up" : "answers no waiting order");
        return;
    }
    const std::shared_ptr<::Pay> pay = std::move(m_unanswered.back().item);
    m_unanswered.clear();
    m_paidOrders.push_back(reply.id());
    while (m_paidOrders.size() > kPaidKept)
        m_paidOrders.pop_front();
    ZSDKManager& sdk = ZSDKManager::instance();
    const std::int64_t userId = GameGlobalData::instance().userData().userId();
    const std::string accountId = sdk.UseSdk() && !ZSDKManager::UseGameLogin() && sdk.LoginInfo()
                                      ? sdk.LoginInfo()->userId
                                      : std::to_string(userId);
    const GamePlayerInfo& info = GameHelpers::playerInfo();
    const auto& server = ServerDataManager::instance().choiceServer();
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
    PaySdk(order, role, *pay);
}

void GlobalPayData::PaySdk(const UserPayInfo& order, const GameInfo& role, const ::Pay& item) {
    ZSDKManager& sdk = ZSDKManager::instance();
    sdk.Pay(order, role);
    TrackEM::instance().OnEvent(
        TrackEventEnum::ChargeRequest,
        TrackChargeInfo(order.orderNum, sdk.GetPayName(), "CNY", static_cast<float>(item.m_realMoney),
                        static_cast<float>(item.m_gameMoney), item.m_name, GameHelpers::playerInfo().m_level,
                        1));
}

ORRIN_REGISTER {
    EnterGameSteps::RoleReset().Register("GlobalPayData.ClearOrders", [] {
        // An order reply lost with the old connection must not be matched with the next order.
        GlobalPayData::instance().ClearOrders();
    });
    WorldExitSteps::Reconnected().Register("GlobalPayData.ForgetWaiting", [] {
        if (GlobalPayData::HasInstance())
            GlobalPayData::instance().ForgetWaiting();
    });
}
