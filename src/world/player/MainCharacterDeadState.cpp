/*
 * Plays out the player's death and offers the ways to revive. Entering the state starts the death
 * animation, greys the camera and, except on one map type, arms a two-second timer that leads
 * through ShowDeadMessage to Send. Send picks by map between nothing, a one-button hint and the
 * full revive window, whose buttons send a revive request and note in s_pending what was paid for.
 * OnReviveAnswer later reads that note to count a paid revive, so the note has to be set before
 * the answer is handled.
 */
#include "world/player/MainCharacterDeadState.h"

#include "core/DebugHelper.h"
#include "core/GameGlobalData.h"
#include "core/TrackEventManager.h"
#include "core/audio/AudioManager.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UIHelper.h"
#include "net/MapServer.h"
#include "platform/ui/Markup.h"
#include "protocol/block_12xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRootInstrance.h"
#include "ui/widgets/UICommonHint.h"
#include "world/player/MainCharacter.h"
#include "world/player/MainCharacterController.h"
#include "world/player/PlayerData.h"
#include "world/player/PlayerHooks.h"
#include "world/player/Wing.h"
#include "world/scene/SceneEventManager.h"
#include "world/scene/SceneHelper.h"
#include "world/units/PlayerManager.h"

namespace {

// Only asks the server; the unit stays dead here until the state is left. The types sent from this
// code are 2 or 3 for the left button, 4 for the centre one, 6 for the contest hint and 7 for the
// forced revive.
void SendRevive(int type) {
    ProtoNetWorkMessage::c2gs_recover_life req;
    req.set_recover_type(type);
    MapServer::instance().Send(&req, ProtoNetWorkMessage::GameCode::cmd_c2gs_recover_life);
}

using HintWindow::CloseHint;

// Looks the unit up afresh through the singleton, so a missing player or unit counts as not dead.
bool OwnUnitDead() {
    MainCharacter* own = MainCharacter::instance();
    MainCharacterController* unit = own ? own->m_control.Get() : nullptr;
    return unit && unit->m_fsmMachine.IsState(CharacterStateType::DEAD_STATE);
}

}  // namespace

// The caster may be null or gone by the time the message is built; Send then falls back on
// KillerName.
MainCharacterDeadState::MainCharacterDeadState(bool isDeadAnimationOver, CharacterBase* caster)
    : m_caster(caster) {
    (void)isDeadAnimationOver;
}

void MainCharacterDeadState::Enter(MainCharacterController* data) {
    AudioPlayHelper::PlaySFX(GameHelpers::GetStateSoundID(
        static_cast<std::int32_t>(CharacterStateType::DEAD_STATE), data->Info().m_sex));
    SEM::instance().OnEvent(Scene::SceneEventEnum::Camera_Gray, true);
    data->CloseAllStateEffect();
    if (DebugHelper::m_debug)
        DebugHelper::Log(DebugTypeEnum::RunningLog, "dead");
    data->Play("dead", 0, 0);
    if (Wing* wing = data->m_wing.Get())
        wing->SetAnimator("dead", true);
    // Sound, grey camera and animation have already happened by this point; this map type only
    // goes without the timer, and so without any revive window from here.
    if (SceneHelper::s_currentMapType == Map_Type::FightLand)
        return;
    // Held weakly: a map change may destroy the unit and its machine before the timer ends.
    std::weak_ptr<MainCharacterDeadState> self = weak_from_this();
    g_deadEvent = TimeTaskManager::instance().AddTask(
        [self](const std::any&) {
            if (auto state = self.lock())
                state->ShowDeadMessage();
        },
        2.0f);
}

// Undoes what Enter switched on: the animator flags on body and wing, and the grey camera. It also
// closes the revive window, so a revive that comes without a button press leaves no stale choices
// on screen.
void MainCharacterDeadState::Release(MainCharacterController* data) {
    data->SetBodyAndWing("dead", false);
    data->SetBodyAndWing("deadOver", false);
    SEM::instance().OnEvent(Scene::SceneEventEnum::Camera_Gray, false);
    PlayerHooks::CloseReviveWindow()();
}

// Raises the animator flag again without repeating the sound, the camera change or the timer.
void MainCharacterDeadState::ResetAnimat(MainCharacterController* data) {
    data->SetBodyAndWing("dead", true);
}

void MainCharacterDeadState::ShowDeadMessage() {
    const Map_Type type = SceneHelper::s_currentMapType;
    if (type != Map_Type::Tower && type != Map_Type::KungFu && type != Map_Type::Transmigration_Map)
        CommonHint::m_autoSend = true;
    Send();
}

// Runs from the timer and again from the shortage hint, so tickets, map and death state are read
// anew each time.
void MainCharacterDeadState::Send() {
    // Names are other players' text: shown as written, never as mark-up.
    std::string killText;
    if (CharacterBase* caster = m_caster.Get())
        killText = Format("[{0}] 击杀了你!", Engine::UI::EscapeMarkup(caster->Info().m_name));
    else
        killText = Engine::UI::EscapeMarkup(KillerName);
    // Cleared even when the caster supplied the text, and before the map checks return, so a name
    // left from this death can't show up at the next one.
    KillerName.clear();

    PlayerData& player = GameHelpers::playerData();
    const std::int64_t tickets = player.m_items.GetPackageIDItemNum(kTicketItem);
    // With 1 ticket or more the type is 2; with 0 it is 3, the type sent once the gold check
    // passes.
    const int inPlaceType = tickets >= 1 ? 2 : 3;
    const Map_Type mapType = SceneHelper::s_currentMapType;
    if (mapType == Map_Type::Tower || mapType == Map_Type::Transmigration_Map)
        return;
    // The contest field offers its own one-button revive; without its activity nothing is shown.
    if (mapType == Map_Type::KungFu) {
        const std::optional<std::string> killer = PlayerHooks::KungFuKillerName()();
        if (!killer)
            return;
        // This revive leaves s_pending alone, since it isn't one of the two counted kinds.
        if (UICommonHint* hint =
                UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal))
            hint->SetHint(HintType::Resurgence | HintType::Text | HintType::Center,
                          Format(GameHelpers::Language(30109), *killer), GameHelpers::Language(30110), [] {
                              SendRevive(6);
                              CloseHint();
                          });
        return;
    }

    UIManager::instance().CloseAllUI();
    CloseHint();
    if (UIRootInstrance* root = UIRootInstrance::instance())
        root->ShieldAllUI(true);
    if (PlayerHooks::Guiding()())
        UIEM::instance().OnEvent(UIEventEnum::OverGuide);
    // The killer's name in the chat line is another player's text: shown as written.
    const auto killLine = [this] {
        CharacterBase* caster = m_caster.Get();
        if (caster && PlayerManager::HasInstance() && PlayerManager::instance().Find(caster->Info().m_ID))
            PlayerHooks::KillChatLine()(
                Format(GameHelpers::Language(301402001), Engine::UI::EscapeMarkup(caster->Info().m_name)));
    };
    // The player may have been revived during the two seconds before the timer fired; the chat
    // line still goes out, but no choices are offered.
    if (!OwnUnitDead()) {
        killLine();
        return;
    }

    // The windows can outlive this state, so their callbacks hold a weak pointer and copied values
    // instead of this.
    std::weak_ptr<MainCharacterDeadState> self = weak_from_this();
    // Too little: back to the choices, or to the recharge window.
    auto shortage = [self] {
        static const UICommonHint::Action toRecharge = [] {
            UIManager::instance().CloseAllUI();
            CloseHint();
            PlayerHooks::OpenRechargeForRevive()();
        };
        UICommonHint* hint =
            UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
        if (!hint)
            return;
        hint->SetHint(
            HintType::Both | HintType::Text, GameHelpers::Language(100016), GameHelpers::Language(70002),
            [self] {
                if (auto state = self.lock())
                    state->Send();
            },
            GameHelpers::Language(100032), toRecharge);
    };
    // The ticket count and type are those from when the window opened, while gold and price are
    // read at the click. Gold equal to the price is enough: at a price of 50, 50 sends the request
    // and 49 leads to the shortage hint.
    auto left = [tickets, inPlaceType, shortage] {
        if (tickets > 0) {
            SendRevive(inPlaceType);
            return;
        }
        // The price the window shows is the price tested and paid.
        const std::int32_t price = PlayerHooks::InPlaceRevivePrice()();
        if (GameHelpers::playerData().m_gold >= price) {
            SendRevive(inPlaceType);
            PlayerHooks::RevivePaid()("原地复活", static_cast<float>(price));
            s_pending = Paid::InPlace;
            return;
        }
        shortage();
    };
    // Needs neither ticket nor gold. Resetting s_pending keeps an earlier paid choice from being
    // counted when this revive is answered.
    auto center = [] {
        SendRevive(4);
        s_pending = Paid::None;
        GameHelpers::playerData().ClearCacheReviveCount();
    };
    // Tickets don't help here; only gold is tested. The strong-revive flag is set as soon as the
    // request is sent, not when the answer arrives.
    auto right = [shortage] {
        const std::int32_t price = PlayerHooks::ForcedRevivePrice()();
        if (GameHelpers::playerData().m_gold >= price) {
            SendRevive(7);
            GameGlobalData::instance().set_BStrongRelive(true);
            PlayerHooks::RevivePaid()("强力复活", static_cast<float>(price));
            s_pending = Paid::Forced;
            return;
        }
        shortage();
    };
    PlayerHooks::OpenReviveWindow()(left, center, right,
                                    killText.empty() ? std::string("你已被击杀.") : killText);
    killLine();
}

// Counts a paid revive only on code 0, for example from 2 to 3 in-place revives. The note is
// dropped on failure too, so one payment is counted at most once and a refused one never carries
// over to a later answer.
void MainCharacterDeadState::OnReviveAnswer(int retCode) {
    if (retCode == 0) {
        PlayerData& player = GameHelpers::playerData();
        if (s_pending == Paid::InPlace)
            player.set_YuanDiReviveCount(player.YuanDiReviveCount() + 1);
        else if (s_pending == Paid::Forced)
            player.set_QiangLiReviveCount(player.QiangLiReviveCount() + 1);
    }
    s_pending = Paid::None;
}
