/*
 * Runs the player's head panel: portrait, name, level, VIP level, fight value and PK mode. OnStart
 * draws it from the main character's record and wires the taps; afterwards the UI events
 * subscribed in OnCreate keep it current. m_currentLevel is the level last handled, and
 * ChangeLevelInfo compares against it before passing a new level on to the payment prompt, red
 * dots, tasks, activities and SDK. Choosing a PK mode only sends a request; the display changes
 * when StateChangeEvent is called with the new mode.
 */
#include "ui/hud/MainHeadInfo.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "activity/hub/ActivityManager.h"
#include "config/eConstDefine.h"
#include "config/tables/CharacterCombat.h"
#include "config/tables/GlobalTunables.h"
#include "core/DebugHelper.h"
#include "core/GameGlobalData.h"
#include "core/SystemControlManager.h"
#include "core/TimeTaskManager.h"
#include "core/TrackEventManager.h"
#include "core/audio/AudioManager.h"
#include "guild/GuildInfo.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "helpers/UIHelper.h"
#include "login/ServerDataManager.h"
#include "login/sdk/ZSDKManager.h"
#include "net/MapServer.h"
#include "pay/DailyPayData.h"
#include "pay/UIDailyPay.h"
#include "pay/UIFirstPay.h"
#include "pay/UIVipPrepaid.h"
#include "pay/VIPCardManager.h"
#include "pay/VIPHelper.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_21xxx.pb.h"
#include "protocol/block_321xx.pb.h"
#include "tasks/TaskManager.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRootInstrance.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "world/combat/effects/EffectManager.h"
#include "world/player/MainCharacter.h"
#include "world/player/PlayerData.h"
#include "world/scene/SceneHelper.h"
#include "world/units/MessageCharacterController.h"

using UICommon::UICommonMethod;
using Zenfold::SDK::ZSDKManager;

// VipBtnCallBack is the one tap handler registered by name; the others are attached in code by
// OnStart.
const Engine::ClassInfo<MainHeadInfo> MainHeadInfo::s_class =
    Engine::ClassInfo<MainHeadInfo>("MainHeadInfo")
        .Field("m_head", &MainHeadInfo::m_head)
        .Field("m_name", &MainHeadInfo::m_name)
        .Field("m_level", &MainHeadInfo::m_level)
        .Field("m_vip", &MainHeadInfo::m_vip)
        .Field("m_fightValue", &MainHeadInfo::m_fightValue)
        .Field("m_stateValue", &MainHeadInfo::m_stateValue)
        .Field("m_stateLab", &MainHeadInfo::m_stateLab)
        .Field("m_stateChose", &MainHeadInfo::m_stateChose)
        .Field("m_stateChoseBack", &MainHeadInfo::m_stateChoseBack)
        .Field("m_stateModel", &MainHeadInfo::m_stateModel)
        .Field("m_statecurrent", &MainHeadInfo::m_statecurrent)
        .Field("m_vipReminder", &MainHeadInfo::m_vipReminder)
        .Field("m_mainHeadReminder", &MainHeadInfo::m_mainHeadReminder)
        .Field("m_btnStrong", &MainHeadInfo::m_btnStrong)
        .Method("VipBtnCallBack", &MainHeadInfo::VipBtnCallBack);

namespace {

// Takes a language table id, not a text. The two refusal functions return such ids, so their
// results can be passed straight in.
void Hint(int id) {
    UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(id));
}

GamePlayerInfo& Record() {
    return GameGlobalData::instance().playerData().m_info;
}

// Nothing ties the id to the request type here, so each caller must pass the GameCode that belongs
// to its message.
template <class T>
void Send(T& req, ProtoNetWorkMessage::GameCode id) {
    MapServer::instance().Send(&req, id);
}

}  // namespace

void MainHeadInfo::OnCreate() {
    UIEventManager& ui = UIEM::instance();
    ui.AddEvent(UIEventEnum::MainHeadLevelInfoChange, this, &MainHeadInfo::ChangeLevelInfo);
    ui.AddEvent(UIEventEnum::MainPlayerFightingChange, this, &MainHeadInfo::ChangeFightValue);
    ui.AddEvent(UIEventEnum::MainPlayerPKStateChange, this, &MainHeadInfo::StateChangeEvent);
    ui.AddEvent(UIEventEnum::MainHeadVipLvChange, this, &MainHeadInfo::ChangeVip);
    ui.AddEvent(UIEventEnum::VipReminder, this, &MainHeadInfo::VipReminder);
    ui.AddEvent(UIEventEnum::MainPlayerCloseStateChoice, this, &MainHeadInfo::CloseState);
    ui.AddEvent(UIEventEnum::MainHeadReminder, this, &MainHeadInfo::MainHeadReminder);
    m_subscribed = true;
}

// Does nothing unless OnCreate subscribed, and clears the flag so that a second call has no
// effect. The pairs must match those in OnCreate one for one.
void MainHeadInfo::OnDestroy() {
    if (!m_subscribed)
        return;
    UIEventManager& ui = UIEM::instance();
    ui.RemoveEvent(UIEventEnum::MainHeadLevelInfoChange, this, &MainHeadInfo::ChangeLevelInfo);
    ui.RemoveEvent(UIEventEnum::MainPlayerFightingChange, this, &MainHeadInfo::ChangeFightValue);
    ui.RemoveEvent(UIEventEnum::MainPlayerPKStateChange, this, &MainHeadInfo::StateChangeEvent);
    ui.RemoveEvent(UIEventEnum::MainHeadVipLvChange, this, &MainHeadInfo::ChangeVip);
    ui.RemoveEvent(UIEventEnum::VipReminder, this, &MainHeadInfo::VipReminder);
    ui.RemoveEvent(UIEventEnum::MainPlayerCloseStateChoice, this, &MainHeadInfo::CloseState);
    ui.RemoveEvent(UIEventEnum::MainHeadReminder, this, &MainHeadInfo::MainHeadReminder);
    m_subscribed = false;
}

// Without a main character the panel logs an error and stays unfilled, with its head, mode and
// chooser taps unwired; only the m_btnStrong tap is attached in both cases. The callbacks that
// need the panel hold a Ref and check it, since a tap may come after the panel is gone.
void MainHeadInfo::OnStart() {
    UIRootInstrance::instance()->JoinPanel(sceneObject(), eAnchorType::TopLeft, true);
    Engine::Ref<MainHeadInfo> self(this);
    MainCharacter* main = MainCharacter::instance();
    MainCharacterController* player = main ? main->m_control.Get() : nullptr;
    if (!player) {
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::RunningLog, "MainPlayer is null, error :", false);
    } else {
        m_mainPlayer = player;
        InitMainInfo();
        for (const Engine::Ref<Engine::SceneObject>& entry : m_stateModel)
            UICommonMethod::SetUiEventListenerClick(entry.Get(), [self](Engine::SceneObject* sender) {
                if (MainHeadInfo* panel = self.Get())
                    panel->StateChoseModel(sender);
            });
        UICommonMethod::SetUiEventListenerClick(m_head.Get() ? m_head->sceneObject() : nullptr,
                                                [self](Engine::SceneObject*) {
                                                    if (MainHeadInfo* panel = self.Get())
                                                        panel->OpenMainCharacter();
                                                });
        // The tap target is the parent of the mode sprite, not the sprite itself.
        Engine::Transform* icon = m_stateValue.Get() ? m_stateValue->transform()->parent() : nullptr;
        UICommonMethod::SetUiEventListenerClick(icon, [self](Engine::SceneObject*) {
            if (MainHeadInfo* panel = self.Get())
                panel->OpenStateChose();
        });
        // Closing goes through the event rather than a direct call, so this tap and any other
        // sender of MainPlayerCloseStateChoice end in the same CloseState.
        UICommonMethod::SetUiEventListenerClick(m_stateChoseBack.Get(), [](Engine::SceneObject*) {
            UIEM::instance().OnEvent(UIEventEnum::MainPlayerCloseStateChoice);
        });
        // Works out the dot once now, so it is right before the first VipReminder event arrives.
        VipReminder();
    }
    UICommonMethod::SetUiEventListenerClick(m_btnStrong.Get(), [self](Engine::SceneObject*) {
        if (MainHeadInfo* panel = self.Get())
            panel->ChangeStrongOnClick();
    });
}

void MainHeadInfo::InitMainInfo() {
    CharacterBase* player = m_mainPlayer.Get();
    if (!player)
        return;
    const GamePlayerInfo& record = player->Info();
    // Must be set before drawing, because ChangeLevel takes its text from m_currentLevel. It is
    // also the baseline: a later ChangeLevelInfo with this same level counts as no change.
    m_currentLevel = record.m_level;
    m_vipLevel = record.m_vipLevel;
    ChangeFightValue(record.m_fightIngcapacity);
    StateChangeEvent(record.m_pkState);
    UICommonMethod::SetSprite(m_head.Get(),
                              GameHelpers::GetCareer(static_cast<Career_Type>(record.m_career),
                                                     static_cast<Sex_Type>(record.m_sex), false));
    UICommonMethod::SetLabel(m_name.Get(), record.m_name);
    ChangeLevel();
    UICommonMethod::SetLabel(m_vip.Get(), std::to_string(m_vipLevel));
}

void MainHeadInfo::ChangeLevel() {
    UICommonMethod::SetLabel(m_level.Get(),
                             GameHelpers::instance().GetTransmigrationLevel(m_currentLevel, false));
}

// Modes count from 1 and m_stateModel from 0, so mode 3 uses entry 2. A mode below 1 or beyond the
// list, or one whose entry is missing, leaves the mark, sprite and label as they were.
void MainHeadInfo::StateChangeEvent(std::int32_t mode) {
    if (mode < 1 || static_cast<std::size_t>(mode) > m_stateModel.size())
        return;
    Engine::SceneObject* entry = m_stateModel[static_cast<std::size_t>(mode - 1)].Get();
    if (!entry)
        return;
    if (Engine::SceneObject* mark = m_statecurrent.Get()) {
        // Scale and position are relative to the parent, so they are set after the mark has moved
        // under the chosen entry.
        mark->transform()->SetParent(entry->transform(), false);
        mark->transform()->set_localScale(Engine::Vector3::One());
        mark->transform()->set_localPosition({125, 0, 0});
    }
    UICommonMethod::SetSprite(m_stateValue.Get(), GameHelpers::instance().GetPkStateString(mode));
    UICommonMethod::SetLabel(m_stateLab.Get(), GameHelpers::instance().GetPkStatetext(mode));
}

void MainHeadInfo::ChangeFightValue(std::int32_t v) {
    UICommonMethod::SetLabel(m_fightValue.Get(), std::to_string(v));
}

void MainHeadInfo::ChangeVip(std::int32_t v) {
    m_vipLevel = v;
    UICommonMethod::SetLabel(m_vip.Get(), std::to_string(v));
}

void MainHeadInfo::MainHeadReminder(bool show) {
    if (Engine::SceneObject* dot = m_mainHeadReminder.Get())
        dot->set_active(show);
}

// The dot is on if any VIP level the player has reached holds a reward to take or, failing that,
// if a VIP card does. The cards are asked only when the levels give nothing.
void MainHeadInfo::VipReminder() {
    const auto& datas = VIPHelper::instance().Datas;
    const std::int32_t vip = Record().m_vipLevel;
    bool on = false;
    // Datas is indexed by VIP level and entry 0 is not looked at. The size check guards a level
    // beyond the table: with VIP 5 and 4 entries, levels 1 to 3 are checked.
    for (std::int32_t v = 1; v <= vip && static_cast<std::size_t>(v) < datas.size(); ++v) {
        if (datas[static_cast<std::size_t>(v)].state == eVipAwardStateType::CanGet) {
            on = true;
            break;
        }
    }
    if (!on)
        on = VIPCardManager::instance().CanTakeReward();
    if (Engine::SceneObject* dot = m_vipReminder.Get())
        if (dot->active() != on)
            dot->set_active(on);
}

void MainHeadInfo::CloseState() {
    if (Engine::SceneObject* chooser = m_stateChose.Get())
        if (chooser->active())
            chooser->set_active(false);
}

// Returns the language id of the reason the chooser may not open, or 0 if it may. The level is
// tested first, so a player below m_newProtectLevel gets 901071 even on the maps listed below.
// Without the global table the level limit is skipped.
int MainHeadInfo::ChooserRefusal(std::int32_t level) {
    const GlobalVariableDef* global = GameHelpers::globalVariable();
    if (global && level < global->m_newProtectLevel)
        return 901071;
    switch (SceneHelper::s_currentMapType) {
        case Map_Type::Feast:
        case Map_Type::KungFu:
        case Map_Type::SandCityWar:
            return 70347;
        default:
            return 0;
    }
}

// A toggle, despite its name: it also closes an open chooser. The refusal comes first and so
// blocks closing this way too, whereas CloseState closes without asking.
void MainHeadInfo::OpenStateChose() {
    if (const int refusal = ChooserRefusal(Record().m_level)) {
        Hint(refusal);
        return;
    }
    if (Engine::SceneObject* chooser = m_stateChose.Get())
        chooser->set_active(!chooser->active());
}

// Takes the zero-based entry index, not the mode number, and returns a language id or 0 for
// allowed. The order decides which reason is shown: index 2 without a guild gives 1011359 on any
// map, before the map rules are reached. On the GuildBoss map only index 0 passes, on GuildPVP
// only index 2.
int MainHeadInfo::StateChoiceRefusal(int i) {
    const Map_Type map = SceneHelper::s_currentMapType;
    if (i == 5)
        return 1011527;
    if (i == 2 && !GuildInfo::instance().m_haveGuild)
        return 1011359;
    if (i != 0 && map == Map_Type::GuildBoss)
        return 1011513;
    if (i != 2 && map == Map_Type::GuildPVP)
        return 1011514;
    return 0;
}

// The entry's position in m_stateModel is what selects the mode, so the list order must follow the
// mode numbers: the third entry has index 2 and sends pk_state 3. An object that is not in the
// list is ignored.
void MainHeadInfo::StateChoseModel(Engine::SceneObject* entry) {
    const auto it =
        std::find_if(m_stateModel.begin(), m_stateModel.end(),
                     [entry](const Engine::Ref<Engine::SceneObject>& e) { return e.Get() == entry; });
    if (!entry || it == m_stateModel.end())
        return;
    const int i = static_cast<int>(it - m_stateModel.begin());
    if (const int refusal = StateChoiceRefusal(i)) {
        Hint(refusal);
        return;
    }
    ProtoNetWorkMessage::c2gs_change_pk_state req;
    req.set_pk_state(i + 1);
    Send(req, ProtoNetWorkMessage::GameCode::cmd_c2gs_change_pk_state);
    // The chooser is open when one of its entries is tapped, so the toggle closes it. The mark,
    // sprite and label are not touched here.
    OpenStateChose();
}

void MainHeadInfo::OpenMainCharacter() {
    if (SceneHelper::s_currentMapType == Map_Type::FightLand) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, std::string("竞技场内无法进行此操作"));
        return;
    }
    // Asks for the opposite of the current flag, so taps alternate between the two. The flag is
    // not written here; the alternation relies on whoever handles BottomBtns to update it.
    UIEM::instance().OnEvent(UIEventEnum::BottomBtns, !UIRootInstrance::instance()->bIsBottomFlag,
                             std::function<void()>());
}

void MainHeadInfo::VipBtnCallBack() {
    UIManager::instance().ClearState();
    if (UIVipPrepaid* vip = UIManager::instance().OpenUI<UIVipPrepaid>())
        vip->ShowVIPPanel(VIPShowType::Privilege);
}

// Opening by name yields a plain Component, so the dynamic_cast finds out whether it is also an
// IUIPanel. If it is not, or nothing opened, no command is sent.
void MainHeadInfo::ChangeStrongOnClick() {
    AudioPlayHelper::PlaySFX("SFX_OpenUI");
    // The make-strong window belongs to the character window; it opens by name once it exists.
    if (Engine::Component* strong = UIManager::instance().OpenUI("UIStrong", ePanelShowStyle::Nomal))
        if (auto* panel = dynamic_cast<IUIPanel*>(strong))
            panel->SetCommand("1");
}

// Prompts when the step from m_currentLevel to nowLevel reaches a level in the configured list, so
// it must run before m_currentLevel is updated. With levels 30 and 50, going from 29 to 31 crosses
// 30; going from 30 to 31 crosses nothing, as the old level is excluded. A jump over several
// thresholds still prompts once, and a falling level never does.
void MainHeadInfo::RechargePrompt(std::int32_t nowLevel) {
    const auto levels = GameHelpers::GetConstIntList(eConstDefine::ChongZhiPop);
    if (!levels)
        return;
    const auto crossed = std::find_if(levels->begin(), levels->end(),
                                      [&](std::int32_t l) { return m_currentLevel < l && l <= nowLevel; });
    if (crossed == levels->end())
        return;
    const std::int64_t roleId = Record().m_ID;
    // At most one window opens, in a fixed order of preference: first payment, then daily payment,
    // then the VIP prepaid page. A condition that fails in one branch, such as a closed system,
    // falls through to the next.
    FirstPayData* first = VIPHelper::instance().FirstpayPrizeData();
    if (first && first->data && first->prizeState != FistPayPrizeState_Type::Yet &&
        SystemControlManager::IsOpen_ShouChong()) {
        UIManager::instance().OpenUI<UIFirstPay>();
        TrackEM::instance().OnEvent(TrackEventEnum::FirstPay, std::string("首充"),
                                    std::string("PayMainUIBtn"), roleId);
    } else if (DailyPayData::MyTurn && SystemControlManager::IsOpen_MeiRiChongZhi()) {
        // The request goes out before the window opens, without waiting for the answer.
        ProtoNetWorkMessage::c2gs_daily_recharge_info req;
        Send(req, ProtoNetWorkMessage::GameCode::cmd_c2gs_daily_recharge_info);
        UIManager::instance().OpenUI<UIDailyPay>();
        TrackEM::instance().OnEvent(TrackEventEnum::DailyPay, std::string("每日充值"),
                                    std::string("PayMainUIBtn"), roleId, DailyPayData::CurrentLevel);
    } else if (UIVipPrepaid* vip = UIManager::instance().OpenUI<UIVipPrepaid>()) {
        vip->ShowVIPPanel(VIPShowType::Prepaid);
    }
}

// Attaches the effect to the player and removes it after two seconds. With no player to carry it,
// the effect is removed at once rather than left in the scene. The sound plays in every case, even
// if no effect was created.
void MainHeadInfo::PlayLevelUpEffect() {
    CharacterBase* player = m_mainPlayer.Get();
    ParticleSystemBase* effect = EffectManager::instance().Play<ParticleSystemBase>("shenji_buff", 1);
    if (effect && player) {
        effect->transform()->SetParent(player->transform(), false);
        effect->transform()->set_localScale(Engine::Vector3::One());
        effect->transform()->set_localPosition(Engine::Vector3::Zero());
        // The effect may be gone before the two seconds are up, so the task keeps a Ref and checks
        // it instead of holding the raw pointer.
        Engine::Ref<ParticleSystemBase> ref(effect);
        TimeTaskManager::instance().AddTask(
            [ref](const std::any&) {
                if (ParticleSystemBase* e = ref.Get())
                    e->Remove();
            },
            2.0f);
    } else if (effect) {
        effect->Remove();
    }
    AudioPlayHelper::PlaySFX(2000);
}

// Handles a level change once: a repeated event with the same level returns at the top, so
// requests, prompts and effects are not doubled. The old level stays in m_currentLevel through the
// first half, because RechargePrompt and m_lastLevel both need it.
void MainHeadInfo::ChangeLevelInfo(std::int32_t nowLevel) {
    if (nowLevel == m_currentLevel)
        return;
    UIEventManager& ui = UIEM::instance();
    ui.OnEvent(UIEventEnum::FourInagesRefreshPartSolt);
    ProtoNetWorkMessage::c2gs_get_achieve_info achieve;
    Send(achieve, ProtoNetWorkMessage::GameCode::cmd_c2gs_get_achieve_info);
    RechargePrompt(nowLevel);
    ui.OnEvent(UIEventEnum::SamsaraLhFresh);
    RedDot::ZRedDotMgr& dots = RedDot::ZRedDotMgr::instance();
    dots.UpdateRedDot(RedDot::ZRedDotEnum::SamsaraZS);
    // Strictly greater: reaching kYuGaoLevel itself does not raise the event, the next level does.
    if (nowLevel > kYuGaoLevel)
        ui.OnEvent(UIEventEnum::freshYuGaoBtnShow);
    dots.UpdateRedDot(RedDot::ZRedDotEnum::HuanWuDevelop);
    dots.UpdateRedDot(RedDot::ZRedDotEnum::EquipForge);
    PlayLevelUpEffect();
    if (const PlayerExpDef* row = PlayerExpDefManagerInstance::instance().GetDataByID(nowLevel)) {
        // The table keeps the experience as text. from_chars reads the leading digits, so "1200"
        // gives 1200; on text without leading digits or a number too large for 64 bits it leaves
        // maxExp at 0. A level with no row raises no event at all.
        const std::string exp = row->m_exp;
        std::int64_t maxExp = 0;
        std::from_chars(exp.data(), exp.data() + exp.size(), maxExp);
        ui.OnEvent(UIEventEnum::MainPlayerMaxExpChange, maxExp);
    }
    // The experience bar reads the level left behind from the player's own record.
    GameHelpers::playerData().m_info.m_lastLevel = m_currentLevel;
    // Overwritten only once m_lastLevel has the old value: going from 41 to 42 leaves 41 there.
    // ChangeLevel has to follow, as it draws from this field.
    m_currentLevel = nowLevel;
    ChangeLevel();
    TaskManager::instance().CheckByUpgrade(nowLevel);
    ActivityManager::instance().CheckByUpgrade(nowLevel);
    dots.UpdateRedDot(RedDot::ZRedDotEnum::EquipMedal);
    ReportLevelToSdk();
}

// Reports only when an SDK is in use and the login is not the game's own. The level sent comes
// from the player's record, not from m_currentLevel. Missing login info or a missing server choice
// is sent as empty strings instead of stopping the report.
void MainHeadInfo::ReportLevelToSdk() {
    ZSDKManager& sdk = ZSDKManager::instance();
    if (!sdk.UseSdk() || ZSDKManager::UseGameLogin())
        return;
    // The report is a courtesy to the channel: nothing it raises stops the level change.
    try {
        const GamePlayerInfo& info = GameHelpers::playerInfo();
        const auto& server = ServerDataManager::instance().choiceServer();
        const std::string accountId = sdk.LoginInfo() ? sdk.LoginInfo()->userId : std::string();
        sdk.SendRoleInfo(
            "3", accountId, std::to_string(info.m_ID), info.m_name, std::to_string(info.m_level),
            std::to_string(info.m_vipLevel), UIHelper::GetGold(),
            server ? std::to_string(server->id()) : std::string(), server ? server->name() : std::string(),
            std::to_string(GameGlobalData::instance().playerData().RoleCreateTime), "", "", "", "", "");
    } catch (...) {
    }
}
