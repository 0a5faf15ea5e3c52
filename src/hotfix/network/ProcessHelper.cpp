#include "hotfix/network/ProcessHelper.h"

#include <string>
#include <unordered_map>

#include "core/DebugHelper.h"
#include "hotfix/HFLottery.h"
#include "hotfix/HFOperateActivityMgr.h"
#include "hotfix/HFShops.h"
#include "hotfix/network/HFOfflineExp.h"

namespace HotFix::Network {
namespace {

constexpr std::int32_t kLoginExDataId = 10003;
constexpr std::int32_t kCrossLoginRetId = 10015;
constexpr std::int32_t kLeagueInviteRetId = 29071;
// The answer to the tower reset, which the client never asks for: logged and left.
constexpr std::int32_t kTowerResetRetId = 13035;
// The sky boss's info: no feature of this edition shows that boss, so it is logged and left.
constexpr std::int32_t kSkyBossInfoId = 32282;

// Built once and only read afterwards, so the workers read it without a lock.
const std::unordered_map<std::int32_t, ProcessHelper::Handler>& Handlers() {
    static const std::unordered_map<std::int32_t, ProcessHelper::Handler> handlers = {
        {HFOfflineExp::kOfflineExpId, HFOfflineExp::OnOfflineExp},
        {HFOfflineExp::kGetOfflineExpId, HFOfflineExp::OnGetOfflineExp},
        // The login server's extra login data and the cross-server login answer: this edition
        // uses neither, so they are taken and left.
        {kLoginExDataId, [](const Engine::Module::Bytes&) {}},
        {kCrossLoginRetId, [](const Engine::Module::Bytes&) {}},
        // The answer to a guild invitation the player sent: the client reads nothing of it.
        {kLeagueInviteRetId,
         [](const Engine::Module::Bytes& body) {
             DebugHelper::Log(DebugTypeEnum::MsgLog,
                              "HotFix: guild invitation answered, " + std::to_string(body.size()) + " bytes");
         }},
        {kTowerResetRetId,
         [](const Engine::Module::Bytes& body) {
             if (DebugHelper::m_debugWarn)
                 DebugHelper::LogWarning(
                     DebugTypeEnum::NetWorkLog,
                     "HotFix: tower reset answer of " + std::to_string(body.size()) + " bytes dropped");
         }},
        {kSkyBossInfoId,
         [](const Engine::Module::Bytes& body) {
             DebugHelper::Log(DebugTypeEnum::MsgLog,
                              "HotFix: sky boss info of " + std::to_string(body.size()) + " bytes dropped");
         }},
        {HFOperateActivityMgr::kCostRankListId, HFOperateActivityMgr::OnCostRankList},
        {HFOperateActivityMgr::kRebateRewardId, HFOperateActivityMgr::OnRebateReward},
    };
    return handlers;
}

}  // namespace

void ProcessHelper::Register(Engine::Module::Registry& registry) {
    Handlers();
    registry.Class("HotFix.Network.ProcessHelper").Static("ProcessMsg", 2, [](Engine::Module::Args a) {
        ProcessMsg(a[0].As<std::int32_t>(), a[1].As<Engine::Module::Bytes>());
    });
}

void ProcessHelper::ProcessMsg(std::int32_t id, const Engine::Module::Bytes& body) {
    if (HFLottery::Handle(id, body) || HFShops::Handle(id, body))
        return;
    const auto& handlers = Handlers();
    const auto it = handlers.find(id);
    if (it == handlers.end()) {
        if (DebugHelper::m_debugWarn)
            DebugHelper::LogWarning(DebugTypeEnum::NetWorkLog,
                                    "HotFix: no handler for message " + std::to_string(id) + ", frame of " +
                                        std::to_string(body.size()) + " bytes dropped");
        return;
    }
    it->second(body);
}

}  // namespace HotFix::Network
