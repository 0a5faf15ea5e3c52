/*
 * Clears what the last role left in the managers, and after entry reports the new role and asks
 * the server for each feature's data. BeforeOnEnter does the clearing and is reached through the
 * ResetRoleManagers hook set at the end; AfterOnEnter sends the role reports and then walks the
 * table of first steps. The two halves are linked by the managers: one forgotten in the first half
 * is made anew when a step in the second calls instance(). All three entry points also call the
 * hot-fix method that bears their own name.
 */
#include "login/EnterGame.h"

#include <exception>
#include <string>

#include "activity/hub/ActivityManager.h"
#include "activity/hub/SIDM.h"
#include "activity/lottery/DrawCardMgr.h"
#include "activity/lottery/GoldDrawMgr.h"
#include "activity/lottery/LotteryManager.h"
#include "activity/lottery/UIPrayDataMgr.h"
#include "activity/lottery/XunLongMgr.h"
#include "activity/operate/DanChongMgr.h"
#include "activity/operate/DiscountMgr.h"
#include "activity/operate/LianChongMgr.h"
#include "activity/operate/LianXuXiaoFeiMgr.h"
#include "activity/operate/MergeActivityMgr.h"
#include "activity/operate/OperateActivityMgr.h"
#include "activity/operate/ServerCompletitionManager.h"
#include "activity/operate/SpecialBundlesManager.h"
#include "boss/BossHomeData.h"
#include "boss/HuntBossMgr.h"
#include "boss/PveBossAgainData.h"
#include "boss/SYBossManager.h"
#include "boss/TianFuBossManager.h"
#include "boss/WorldBossManager.h"
#include "config/eConstDefine.h"
#include "core/DebugHelper.h"
#include "core/GameGlobalData.h"
#include "core/PoolManager.h"
#include "core/TimeTaskManager.h"
#include "core/UserData.h"
#include "core/hotfix/HotFixManager.h"
#include "equip/forge/EquipIntensifyEffect.h"
#include "equip/forge/ForgeSentItems.h"
#include "equip/godcast/GodCastMgr.h"
#include "equip/inherit/EquipSmritiDataMgr.h"
#include "equip/suits/UIEquipHandbookDataMgr.h"
#include "growth/artifact/ArtifactMgr.h"
#include "growth/basuit/BaEquipMgr.h"
#include "growth/basuit/BaEquipRoadMgr.h"
#include "growth/character/ShouWeiWuShengMgr.h"
#include "growth/dragon/GodDragonMgr.h"
#include "growth/fashion/FashionManager.h"
#include "growth/fashion/fashionMgr.h"
#include "growth/fourimages/FourInagesMgr.h"
#include "growth/ghost/MoHunMgr.h"
#include "growth/hero/HeroManager.h"
#include "growth/magic/MagicWuMgr.h"
#include "growth/refine/UIShenLianMgr.h"
#include "growth/rings/UISpecialRingDataMgr.h"
#include "growth/runes/RuneStoneManager.h"
#include "growth/samsara/SamsaraMgr.h"
#include "growth/talent/TianFuManager.h"
#include "growth/titles/UTitleData.h"
#include "growth/treasure/UICimeliaDataMgr.h"
#include "growth/warsoul/FightSoulMgr.h"
#include "growth/weaponsoul/wuHunMgr.h"
#include "growth/wings/UIWingMgr.h"
#include "guild/GuildInfo.h"
#include "guild/GuildRedPacketManager.h"
#include "guild/GuildWareHouseMgr.h"
#include "helpers/GameHelpers.h"
#include "instance/EndlessPurgatoryManager.h"
#include "login/NoticeDataManager.h"
#include "login/ServerDataManager.h"
#include "login/StoreReviewMgr.h"
#include "login/sdk/TrackGame.h"
#include "login/sdk/TrackGameSDKManager.h"
#include "login/sdk/ZSDKManager.h"
#include "net/NetworkHooks.h"
#include "pay/GlobalPayData.h"
#include "pay/VIPCardManager.h"
#include "platform/Resources.h"
#include "pvp/NewShaBaKeManager.h"
#include "pvp/UArenaData.h"
#include "rank/RankingListDataManager.h"
#include "shop/UAuctionData.h"
#include "social/Chat.h"
#include "social/FriendManager.h"
#include "social/MailManager.h"
#include "social/SMSManager.h"
#include "social/TeamManager.h"
#include "tasks/ChengJiuManager.h"
#include "tasks/EliteChallengeManager.h"
#include "tasks/TaskManager.h"
#include "tasks/UGuideData.h"
#include "tasks/npc/TaskNpc.h"
#include "ui/framework/UIChatBroadcastEvent.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRootInstrance.h"
#include "ui/hud/ForecastDataMgr.h"
#include "ui/hud/NewTipsManager.h"
#include "ui/hud/UnlockFunctionManager.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "world/auto/AutoPick.h"
#include "world/auto/TaskAutoProcess.h"
#include "world/auto/UIOnhookRewardDataMgr.h"
#include "world/auto/ui/UIOnhookReward.h"
#include "world/combat/effects/EffectManager.h"
#include "world/player/MainCharacterDeadState.h"
#include "world/player/PlayerData.h"

using Zenfold::SDK::ZSDKManager;

namespace {

// Forgets a per-role manager: its next use makes a fresh one.
template <class T>
void Forget() {
    // Asking first matters: instance() alone would make a manager only to destroy it. T has to
    // offer HasInstance, instance and Destroy.
    if (T::HasInstance())
        T::instance().Destroy();
}

}  // namespace

// Managers are reset in two ways. Forget drops the whole object, so its fields start from their
// defaults at the next use; the others are cleared through a method of their own, which decides
// what goes and what stays. A new manager that holds data of one role needs a line here, or the
// next role will see the old values.
void EnterGame::BeforeOnEnter() {
    RedDot::ZRedDotMgr::instance().ReleaseAll();
    // Automatic picking and task running stop first, before TaskManager and the other role data
    // are dropped further down.
    AutoPick::instance().Stop();
    TaskAutoProcess::instance().Stop();
    Forget<SMSManager>();
    Forget<FriendManager>();
    Forget<MailManager>();
    Forget<RankingListDataManager>();
    Forget<SIDM>();
    ActivityManager::instance().OnDestroy();
    MergeActivityMgr::instance().OnDestory();
    ArtifactMgr::instance().OnDestory();
    // Forgotten here and made again by its entry in the first steps, unless something uses it
    // sooner. The same goes for RuneStoneManager, EliteChallengeManager, VIPCardManager,
    // UTitleData, GuildRedPacketManager, UIShenLianMgr, UIPrayDataMgr and HuntBossMgr.
    Forget<EndlessPurgatoryManager>();
    Forget<TaskManager>();
    Forget<UAuctionData>();
    Forget<UArenaData>();
    Forget<RuneStoneManager>();
    TeamManager::instance().Clear();
    ForecastDataMgr::instance().Reset();
    // This data is a static of TaskNpc with no manager around it, so it has to be reset by name.
    TaskNpc::g_data.reset();
    TimeTaskManager::instance().Release();
    // Effects are removed before the pool is cleared, so that whatever they hand back to the pool
    // is cleared along with it.
    EffectManager::instance().Remove();
    Common::Pool::Orrin::PoolManager::instance().Clear();
    UIManager::instance().ClearState();
    // ChoiceRoleData::PlayerIntoGame destroys this one and EquipIntensifyEffect as well. The
    // guarded form here does nothing when they are already gone.
    Forget<GameHelpers>();
    Forget<EquipIntensifyEffect>();
    MainCharacterDeadState::Clear();
    UICBE::instance().OnEvent(ChatBroadcast::LogoutVoiceChat);
    Forget<FashionManager>();
    GuildWareHouseMgr::instance().OnDestroy();
    EquipSmritiDataMgr::instance().ClearData();
    ZSDKManager::instance().Destroy();
    Forget<EliteChallengeManager>();
    Forget<VIPCardManager>();
    Forget<UTitleData>();
    // Only this flag is set back; the manager and its other data stay. The new role's state is
    // asked for by the RequireGetServerDataState step.
    LianChongMgr::instance().needConfig = true;
    Forget<GuildRedPacketManager>();
    GuildInfo::instance().Clear();
    Forget<TianFuManager>();
    TianFuBossManager::instance().OnDestroy();
    OperateActivityMgr::instance().OnDestroy();
    // Cleared by its own method, but only if it exists, so that the reset doesn't make it for
    // nothing. The SYBossManager.ReqData step makes it when needed.
    if (SYBossManager::HasInstance())
        SYBossManager::instance().OnDestroy();
    Forget<WorldBossManager>();
    Forget<BossHomeData>();
    Forget<PveBossAgainData>();
    // An order reply lost with the old connection must not be matched with the next order.
    GlobalPayData::instance().ClearOrders();
    Forget<HeroManager>();
    UIManager::instance().ClearDontShowList();
    Forget<ShouWeiWuShengMgr>();
    Forget<UIShenLianMgr>();
    Forget<UIPrayDataMgr>();
    Forget<DrawCardMgr>();
    Forget<GoldDrawMgr>();
    Forget<HuntBossMgr>();
    // A reply lost with the old connection must not block wearing 'ba' pieces for good.
    BaEquipMgr::instance().ClearPending();
    ForgeSentItems::instance().Clear();
    // The reason given for BaEquipMgr holds here too: what still waits for a reply is dropped with
    // the old connection. EquipSmritiDataMgr is visited twice, for its data further up and for its
    // pending state here.
    GodCastMgr::instance().ClearPending();
    EquipSmritiDataMgr::instance().ClearPending();
    // The script's turn comes after the resets above, so it finds the managers already cleared,
    // and before the unload below, so what it lets go of can be unloaded as well.
    HotFixManager::CallStaticMethod("HotFix.HFEnterGame", "BeforeOnEnter");
    // What the forgotten managers held goes now rather than at some later frame.
    Engine::Resources::UnloadUnused();
}

namespace {

// The 64-bit parameter takes role ids, server ids, levels and creation times alike without cutting
// them short.
std::string Text(std::int64_t value) {
    return std::to_string(value);
}

// The role as the channel SDK is told of it; `userMoney` differs between the reports.
void SendRoleReport(bool once, const std::string& extraData, std::int32_t userMoney) {
    // Both branches at the end pass the same arguments in the same order, so a change to one has
    // to be made in the other. The caller picks the branch with `once`.
    ZSDKManager& sdk = ZSDKManager::instance();
    const GamePlayerInfo& info = GameHelpers::playerInfo();
    const auto& server = ServerDataManager::instance().choiceServer();
    // The login info and the chosen server may each be missing; the report then goes out with an
    // empty account id, or an empty zone id and name, rather than not at all.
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

// Two separate reports, each with its own switch: the tracking SDK first, then the channel SDK.
// Turning the first off doesn't hold back the second.
void ReportRole() {
    if (TrackGameSDKManager::UseSdk()) {
        const GamePlayerInfo& info = GameHelpers::playerInfo();
        const auto& server = ServerDataManager::instance().choiceServer();
        // Sex 1 is reported as track_m and 0 as track_f; another value, such as 2, stays at
        // track_o.
        TrackGame::Gender gender = TrackGame::Gender::track_o;
        if (info.m_sex == 1)
            gender = TrackGame::Gender::track_m;
        else if (info.m_sex == 0)
            gender = TrackGame::Gender::track_f;
        // The id sent here is the account's user id, while the channel report further down also
        // carries the role's own id.
        TrackGameSDKManager::instance().Game_Login(Text(GameGlobalData::instance().userData().m_userId),
                                                   gender, "-1", server ? server->name() : std::string(),
                                                   info.m_level, info.m_name);
    }
    ZSDKManager& sdk = ZSDKManager::instance();
    // When this returns, CreatePlayer is neither read nor cleared.
    if (!sdk.UseSdk() || ZSDKManager::UseGameLogin())
        return;
    GameGlobalData& global = GameGlobalData::instance();
    const std::int32_t gold = global.playerData().m_gold;
    // The flag is cleared as soon as the creation has been told, so it is told once. A new role's
    // first entry sends "1", then "2", then "2" through the once call; a later entry sends just
    // the last two.
    if (global.CreatePlayer()) {
        SendRoleReport(false, "1", gold);
        global.set_CreatePlayer(false);
    }
    SendRoleReport(false, "2", gold);
    // This report gives m_totalGold where the two before it give the gold held now.
    SendRoleReport(true, "2", GameHelpers::playerInfo().m_totalGold);
}

// Opens the reward window for time spent away from the game's controls, when enough has gathered.
// It runs as one of the first steps, so a failure in it is logged and the next step goes on.
void OnhookReward() {
    if (StoreReviewMgr::IsInReview)
        return;
    UIOnhookRewardDataMgr& onhook = UIOnhookRewardDataMgr::instance();
    // Has to come before OnhookTime is read below, so that the time belongs to this role. The
    // window opens from the threshold on: if the constant were 60, a time of 60 would open it and
    // 59 would not. A locked function keeps it shut whatever the time.
    onhook.InitData();
    if (UnlockFunctionManager::IsUnlockByFunctionType(Function_Type::OnhookExp, true) &&
        onhook.OnhookTime() >= GameHelpers::GetConstInt(eConstDefine::OnhookEarningsRate))
        UIManager::instance().OpenUI<UIOnhookReward>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}

// `name` is used only in the log line of a failed step. `run` is a plain function pointer, so a
// step's lambda can't capture anything and has to reach its manager through instance().
struct FirstStep {
    const char* name;
    void (*run)();
};

// In this order; each runs even when the one before it failed.
constexpr FirstStep kFirstSteps[] = {
    {"UICimeliaDataMgr.ReqMyCimeliaData",
     [] { UICimeliaDataMgr::instance().ReqMyCimeliaData(eCimeliaType::Cimelia); }},
    {"UIPrayDataMgr.ReqPrayData", [] { UIPrayDataMgr::instance().ReqPrayData(PrayType::PrayFun); }},
    {"UISpecialRingDataMgr.ReqSRActivateData", [] { UISpecialRingDataMgr::instance().ReqSRActivateData(); }},
    {"MagicWuMgr.ReqMagicInfo", [] { MagicWuMgr::instance().ReqMagicInfo(); }},
    {"UIEquipHandbookDataMgr.ReqEquipSuitData",
     [] { UIEquipHandbookDataMgr::instance().ReqEquipSuitData(); }},
    {"NewTipsManager.ClearData", [] { NewTipsManager::instance().ClearData(); }},
    {"ChengJiuManager.RequestAchieveInfo", [] { ChengJiuManager::instance().RequestAchieveInfo(); }},
    {"ServerCompletitionManager.RequestOpenServerData",
     [] { ServerCompletitionManager::instance().RequestOpenServerData(); }},
    {"SpecialBundlesManager.GetBundlesList", [] { SpecialBundlesManager::instance().GetBundlesList(); }},
    {"MergeActivityMgr.RequestMergeActivityCfgData",
     [] { MergeActivityMgr::instance().RequestMergeActivityCfgData(); }},
    {"ArtifactMgr.InitArtifact", [] { ArtifactMgr::instance().InitArtifact(); }},
    {"FightSoulMgr.RequestFightSoulData", [] { FightSoulMgr::instance().RequestFightSoulData(); }},
    {"LianChongMgr.RequireGetServerDataState", [] { LianChongMgr::instance().RequireGetServerDataState(); }},
    {"LianXuXiaoFeiMgr.RequestLianXiaoData", [] { LianXuXiaoFeiMgr::instance().RequestLianXiaoData(); }},
    {"DiscountMgr.RequestDiscountData", [] { DiscountMgr::instance().RequestDiscountData(); }},
    {"HuntBossMgr.RequestHuntBossData", [] { HuntBossMgr::instance().RequestHuntBossData(); }},
    {"LotteryManager.SendInventoryInfoReq", [] { LotteryManager::instance().SendInventoryInfoReq(); }},
    {"FourInagesMgr.RequestFourInagesPartInfo",
     [] { FourInagesMgr::instance().RequestFourInagesPartInfo(); }},
    {"EndlessPurgatoryManager.RequestFirstInit",
     [] { EndlessPurgatoryManager::instance().RequestFirstInit(); }},
    {"wuHunMgr.RequestCurTaskInfo", [] { wuHunMgr::instance().RequestCurTaskInfo(); }},
    {"GodDragonMgr.RequestDragonBallInfo", [] { GodDragonMgr::instance().RequestDragonBallInfo(); }},
    {"BaEquipRoadMgr.ReqBaEquipRoadInfo", [] { BaEquipRoadMgr::instance().ReqBaEquipRoadInfo(); }},
    {"fashionMgr.ReqFashionInfo", [] { fashionMgr::instance().ReqFashionInfo(); }},
    {"SamsaraMgr.ReqAllInfo", [] { SamsaraMgr::instance().ReqAllInfo(); }},
    {"MoHunMgr.ReqAll", [] { MoHunMgr::instance().ReqAll(); }},
    {"UIRootInstrance.ShieldAllUI",
     [] {
         UIRootInstrance* root = UIRootInstrance::instance();
         // Set before the call, so that ShieldAllUI already finds the flag false.
         root->bIsBottomFlag = false;
         root->ShieldAllUI(true);
     }},
    {"NewShaBaKeManager.GoToNewShaBaKe", [] { NewShaBaKeManager::instance().GoToNewShaBaKe(); }},
    {"FashionManager",
     [] {
         // BeforeOnEnter forgot this manager already; doing it again drops one that was made
         // between the reset and this step. The bare instance() call then makes the new one at
         // once instead of at its first use.
         Forget<FashionManager>();
         FashionManager::instance();
     }},
    {"NoticeDataManager", [] { NoticeDataManager::instance().notice().clear(); }},
    {"RuneStoneManager.InitRequest", [] { RuneStoneManager::instance().InitRequest(); }},
    {"EliteChallengeManager.RequestEliteChallengeData",
     [] { EliteChallengeManager::instance().RequestEliteChallengeData(); }},
    {"Chat.InitChatTime", [] { Chat::InitChatTime(); }},
    {"UTitleData.AutoEquipShaChengBaZhuTitle", [] { UTitleData::instance().AutoEquipShaChengBaZhuTitle(); }},
    {"VIPCardManager.RequestData", [] { VIPCardManager::instance().RequestData(); }},
    {"GuildRedPacketManager.RequestData", [] { GuildRedPacketManager::instance().RequestData(); }},
    {"TianFuBossManager.RequestData", [] { TianFuBossManager::instance().RequestData(); }},
    {"UIOnhookRewardDataMgr", [] { OnhookReward(); }},
    {"DanChongMgr.ReqData", [] { DanChongMgr::instance().ReqData(); }},
    {"XunLongMgr.ReqData", [] { XunLongMgr::instance().ReqData(); }},
    {"OperateActivityMgr.ReqData", [] { OperateActivityMgr::instance().ReqData(); }},
    {"SYBossManager.ReqData", [] { SYBossManager::instance().ReqData(); }},
    {"UIWingMgr.ReqWingEquipInfo", [] { UIWingMgr::instance().ReqWingEquipInfo(); }},
    {"UIShenLianMgr.DoSkyData", [] { UIShenLianMgr::instance().DoSkyData(); }},
    {"UGuideData.PayRebate", [] { UGuideData::instance().PayRebate(0, 0); }},
};

}  // namespace

// The role is reported before the first step runs, and the script gets its turn only after the
// last one.
void EnterGame::AfterOnEnter() {
    ReportRole();
    for (const FirstStep& step : kFirstSteps) {
        // The try sits inside the loop, so an exception ends just its own step. If
        // MagicWuMgr.ReqMagicInfo throws, the log gets "AfterOnEnter MagicWuMgr.ReqMagicInfo
        // error: " with the reason, and UIEquipHandbookDataMgr.ReqEquipSuitData runs next. Only
        // types derived from std::exception are caught, so a step should throw nothing else.
        try {
            step.run();
        } catch (const std::exception& e) {
            DebugHelper::LogError(DebugTypeEnum::RunningLog,
                                  std::string("AfterOnEnter ") + step.name + " error: " + e.what());
        }
    }
    HotFixManager::CallStaticMethod("HotFix.HFEnterGame", "AfterOnEnter");
}

// Entering has no work of its own here; it just gives the script its call between the two halves.
void EnterGame::OnEnter() {
    HotFixManager::CallStaticMethod("HotFix.HFEnterGame", "OnEnter");
}

// The net code starts the reset through this hook. Only BeforeOnEnter is registered; OnEnter and
// AfterOnEnter have to be called directly.
ORRIN_REGISTER {
    NetworkHooks::ResetRoleManagers().Set([] { EnterGame::BeforeOnEnter(); });
}
