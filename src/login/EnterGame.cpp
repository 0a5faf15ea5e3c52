#include "login/EnterGame.h"

#include <exception>
#include <string>

#include "config/eConstDefine.h"
#include "core/DebugHelper.h"
#include "core/GameGlobalData.h"
#include "core/PoolManager.h"
#include "core/TimeTaskManager.h"
#include "core/UserData.h"
#include "core/hotfix/HotFixManager.h"
#include "helpers/GameHelpers.h"
#include "login/EnterGameSteps.h"
#include "login/NoticeDataManager.h"
#include "login/ServerDataManager.h"
#include "login/StoreReviewMgr.h"
#include "login/sdk/TrackGame.h"
#include "login/sdk/TrackGameSDKManager.h"
#include "login/sdk/ZSDKManager.h"
#include "net/NetworkHooks.h"
#include "platform/Resources.h"
#include "ui/framework/UIChatBroadcastEvent.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRootInstrance.h"
#include "ui/hud/UnlockFunctionManager.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "world/auto/AutoPick.h"
#include "world/auto/UIOnhookRewardDataMgr.h"
#include "world/auto/ui/UIOnhookReward.h"
#include "world/combat/effects/EffectManager.h"
#include "world/player/MainCharacterDeadState.h"
#include "world/player/PlayerData.h"

using Zenfold::SDK::ZSDKManager;

void EnterGame::BeforeOnEnter() {
    // A failing step ends the reset and reaches the caller.
    EnterGameSteps::RoleReset().Run([](const std::string&, const char*) { throw; });
}

namespace {

std::string Text(std::int64_t value) {
    return std::to_string(value);
}

// The role as the channel SDK is told of it; `userMoney` differs between the reports.
void SendRoleReport(bool once, const std::string& extraData, std::int32_t userMoney) {
    ZSDKManager& sdk = ZSDKManager::instance();
    const GamePlayerInfo& info = GameHelpers::playerInfo();
    const auto& server = ServerDataManager::instance().choiceServer();
    const std::string accountId = sdk.LoginInfo() ? sdk.LoginInfo()->userId : std::string();
    const std::string zoneId = server ? Text(server->id()) : std::string();
    const std::string zoneName = server ? server->name() : std::string();
    const std::string created = Text(GameGlobalData::instance().playerData().RoleCreateTime);
    if (once)
        sdk.SendRoleInfoOnce(extraData, accountId, Text(info.m_ID), info.m_name, Text(info.m_level),
                             Text(info.m_vipLevel), userMoney, zoneId, zoneName, created, "", "", "", "", "");
    else
        sdk.SendRoleInfo(extraData, accountId, Text(info.m_ID), info.m_name, Text(info.m_level),
                         Text(info.m_vipLevel), userMoney, zoneId, zoneName, created, "", "", "", "", "");
}

void ReportRole() {
    if (TrackGameSDKManager::UseSdk()) {
        const GamePlayerInfo& info = GameHelpers::playerInfo();
        const auto& server = ServerDataManager::instance().choiceServer();
        TrackGame::Gender gender = TrackGame::Gender::track_o;
        if (info.m_sex == 1)
            gender = TrackGame::Gender::track_m;
        else if (info.m_sex == 0)
            gender = TrackGame::Gender::track_f;
        TrackGameSDKManager::instance().Game_Login(Text(GameGlobalData::instance().userData().m_userId),
                                                   gender, "-1", server ? server->name() : std::string(),
                                                   info.m_level, info.m_name);
    }
    ZSDKManager& sdk = ZSDKManager::instance();
    if (!sdk.UseSdk() || ZSDKManager::UseGameLogin())
        return;
    GameGlobalData& global = GameGlobalData::instance();
    const std::int32_t gold = global.playerData().m_gold;
    if (global.CreatePlayer()) {
        SendRoleReport(false, "1", gold);
        global.set_CreatePlayer(false);
    }
    SendRoleReport(false, "2", gold);
    SendRoleReport(true, "2", GameHelpers::playerInfo().m_totalGold);
}

void OnhookReward() {
    if (StoreReviewMgr::IsInReview)
        return;
    UIOnhookRewardDataMgr& onhook = UIOnhookRewardDataMgr::instance();
    onhook.InitData();
    if (UnlockFunctionManager::IsUnlockByFunctionType(Function_Type::OnhookExp, true) &&
        onhook.OnhookTime() >= GameHelpers::GetConstInt(eConstDefine::OnhookEarningsRate))
        UIManager::instance().OpenUI<UIOnhookReward>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}

// The steps of the lower parts and of the login itself; each feature fills its own.
ORRIN_REGISTER {
    Hooks::OrderedSteps& reset = EnterGameSteps::RoleReset();
    reset.Register("ZRedDotMgr.ReleaseAll", [] { RedDot::ZRedDotMgr::instance().ReleaseAll(); });
    reset.Register("AutoPick.Stop", [] { AutoPick::instance().Stop(); });
    reset.Register("TimeTaskManager.Release", [] { TimeTaskManager::instance().Release(); });
    reset.Register("EffectManager.Remove", [] { EffectManager::instance().Remove(); });
    reset.Register("PoolManager.Clear", [] { Common::Pool::Orrin::PoolManager::instance().Clear(); });
    reset.Register("UIManager.ClearState", [] { UIManager::instance().ClearState(); });
    reset.Register("GameHelpers", [] { EnterGameSteps::Forget<GameHelpers>(); });
    reset.Register("MainCharacterDeadState.Clear", [] { MainCharacterDeadState::Clear(); });
    reset.Register("UICBE.LogoutVoiceChat",
                   [] { UICBE::instance().OnEvent(ChatBroadcast::LogoutVoiceChat); });
    reset.Register("ZSDKManager.Destroy", [] { ZSDKManager::instance().Destroy(); });
    reset.Register("UIManager.ClearDontShowList", [] { UIManager::instance().ClearDontShowList(); });
    reset.Register("HotFix.BeforeOnEnter",
                   [] { HotFixManager::CallStaticMethod("HotFix.HFEnterGame", "BeforeOnEnter"); });
    // What the forgotten managers held goes now rather than at some later frame.
    reset.Register("Resources.UnloadUnused", [] { Engine::Resources::UnloadUnused(); });

    Hooks::OrderedSteps& first = EnterGameSteps::FirstRequests();
    first.Register("UIRootInstrance.ShieldAllUI", [] {
        UIRootInstrance* root = UIRootInstrance::instance();
        root->bIsBottomFlag = false;
        root->ShieldAllUI(true);
    });
    first.Register("NoticeDataManager", [] { NoticeDataManager::instance().notice().clear(); });
    first.Register("UIOnhookRewardDataMgr", [] { OnhookReward(); });
}

}  // namespace

void EnterGame::AfterOnEnter() {
    ReportRole();
    EnterGameSteps::FirstRequests().Run([](const std::string& name, const char* what) {
        DebugHelper::LogError(DebugTypeEnum::RunningLog, "AfterOnEnter " + name + " error: " + what);
    });
    HotFixManager::CallStaticMethod("HotFix.HFEnterGame", "AfterOnEnter");
}

void EnterGame::OnEnter() {
    HotFixManager::CallStaticMethod("HotFix.HFEnterGame", "OnEnter");
}

ORRIN_REGISTER {
    NetworkHooks::ResetRoleManagers().Set([] { EnterGame::BeforeOnEnter(); });
}
