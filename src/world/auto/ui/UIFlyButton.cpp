/*
 * Runs the button that sends the player straight to the current route's target. Refresh decides
 * whether it can be seen and tapped, from the route's use id and the map type, each time the
 * object is enabled or a FindWayShow event arrives. A tap goes through Fly, which checks that the
 * feature is unlocked, to CanFly, which checks the map, sends the message built by Request and
 * then ends the walk. The route itself lives in the auto-play manager, so this class reads the
 * target from there and keeps just its widgets.
 */
#include "world/auto/ui/UIFlyButton.h"

#include <string>

#include "config/tables/TasksGuide.h"
#include "core/AppEntry.h"
#include "core/DebugHelper.h"
#include "core/GameGlobalData.h"
#include "core/TrackEventManager.h"
#include "core/audio/AudioManager.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/Vector3SCChange.h"
#include "net/MapServer.h"
#include "platform/Behaviour.h"
#include "platform/BoxCollider.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_12xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UICommonHint.h"
#include "world/auto/AutoHooks.h"
#include "world/auto/AutoRealize.h"
#include "world/combat/effects/EffectManager.h"
#include "world/combat/effects/ParticleSystemBase.h"
#include "world/player/MainCharacter.h"
#include "world/player/MainCharacterController.h"
#include "world/player/MainCharacterMoveState.h"
#include "world/player/PlayerData.h"
#include "world/scene/MapData.h"
#include "world/scene/SceneHelper.h"
#include "world/scene/SceneHooks.h"

// Fly is registered under its name as well, so the string has to change together with the method
// and with whatever looks it up.
const Engine::ClassInfo<UIFlyButton> UIFlyButton::s_class =
    Engine::ClassInfo<UIFlyButton>("UIFlyButton").Method("Fly", &UIFlyButton::Fly);

namespace {

constexpr int kFlySound = 4032;
// Played under the player as the shoes take it away.
constexpr const char* kFlyEffect = "flyshoeseffect";

// On the persistent entry object, so that it outlives the button.
Engine::Routine FlyGuideLater() {
    // The player may arrive, stop or leave the scene during this pause, so the character and its
    // state are looked up after it, not before.
    co_await Engine::Seconds{0.3f};
    MainCharacter* own = MainCharacter::instance();
    // The guide is triggered just for a character that is still in its move state; one that has
    // already stopped has no walk left to shorten.
    if (MainCharacterController* unit = own ? own->m_control.Get() : nullptr)
        if (const auto state = unit->m_fsmMachine.GetState();
            state && state->KindOf(CharacterStateType::MOVE_STATE))
            AutoHooks::TriggerFlyGuide()();
}

}  // namespace

// The true argument takes in inactive children, which matters because Refresh switches the
// sprite's and the label's objects off.
void UIFlyButton::OnCreate() {
    m_collider = sceneObject()->GetComponent<Engine::BoxCollider>();
    m_sp = sceneObject()->GetComponentInChildren<Engine::UI::Sprite>(true);
    m_num = sceneObject()->GetComponentInChildren<Engine::UI::Label>(true);
    UIEM::instance().AddEvent(UIEventEnum::FindWayShow, this, &UIFlyButton::Ref);
    UIEM::instance().AddEvent(UIEventEnum::Shoe_Count_Change, this, &UIFlyButton::UpdateShoeCnt);
}

void UIFlyButton::OnDestroy() {
    // Asked first so that teardown does not reach for an event manager that is already gone. Both
    // removals mirror the additions in OnCreate, method for method.
    if (UIEM::HasInstance()) {
        UIEM::instance().RemoveEvent(UIEventEnum::FindWayShow, this, &UIFlyButton::Ref);
        UIEM::instance().RemoveEvent(UIEventEnum::Shoe_Count_Change, this, &UIFlyButton::UpdateShoeCnt);
    }
}

void UIFlyButton::OnEnable() {
    Refresh();
}

bool UIFlyButton::dontShowFlyShoe() {
    const Map_Type type = SceneHelper::s_currentMapType;
    return AutoManager::instance().m_useId == 0 || type == Map_Type::SandCityWar ||
           type == Map_Type::BossHome;
}

void UIFlyButton::Refresh() {
    Engine::UI::Sprite* sp = m_sp.Get();
    Engine::UI::Label* num = m_num.Get();
    Engine::BoxCollider* collider = m_collider.Get();
    const bool show = !dontShowFlyShoe();
    // The look is updated before the objects are switched on below, and a hidden button skips the
    // work.
    if (show)
        UpdateShoeCnt();
    // The collider follows the same flag as the picture, otherwise an invisible button would still
    // take taps.
    if (collider)
        collider->set_enabled(show);
    if (sp)
        sp->sceneObject()->set_active(show);
    if (num)
        num->sceneObject()->set_active(show);
}

// The argument does not decide visibility, which Refresh works out from the route; it decides
// whether the delayed guide is started.
void UIFlyButton::Ref(bool show) {
    Refresh();
    if (Engine::Behaviour* entry = show ? AppEntry::Runner()() : nullptr)
        (void)entry->StartRoutine(FlyGuideLater());
}

void UIFlyButton::UpdateShoeCnt() {
    if (Engine::UI::Label* num = m_num.Get())
        num->set_text("");
    if (Engine::UI::Sprite* sp = m_sp.Get()) {
        // The name is set before MakePixelPerfect, which sizes the widget from the sprite it holds
        // at that moment.
        sp->set_spriteName(std::string(m_StrFree));
        sp->MakePixelPerfect();
    }
}

void UIFlyButton::Fly() {
    if (!SceneHooks::TransmitUnlocked()()) {
        // Without a table row for the unlock, the message names level 0 instead of reading through
        // a null pointer.
        const UnlockDef* unlock = UnlockDefManagerInstance::instance().GetDataByID(29);
        UIEM::instance().OnEvent(UIEventEnum::NewMessage,
                                 Format(GameHelpers::Language(1011646), unlock ? unlock->m_level : 0));
        return;
    }
    CanFly();
}

ProtoNetWorkMessage::c2gs_pre_transfer_shoes UIFlyButton::Request() {
    const AutoRealize& autoPlay = AutoManager::instance();
    ProtoNetWorkMessage::c2gs_pre_transfer_shoes msg;
    // With no target the message carries the values of a default AutoTarget, so this can be called
    // without a running route.
    const AutoTarget target = autoPlay.Target().value_or(AutoTarget{});
    msg.set_map_data_id(target.targetUUID);
    std::int32_t x = 0, y = 0, z = 0;
    // The message takes whole numbers, so the scene position is converted to the server's form
    // first.
    Vector3SCChange::C2S(target.targetPos, x, y, z);
    msg.set_x(x);
    msg.set_y(y);
    msg.set_z(z);
    msg.set_use_type(static_cast<std::int32_t>(autoPlay.m_useType));
    msg.set_use_id(autoPlay.m_useId);
    return msg;
}

void UIFlyButton::CanFly() {
    MapData& map = GameGlobalData::instance().mapData();
    // The changing-map flag is set further down before the request is sent, so a second tap during
    // the change ends here.
    if (map.m_isChangingMap() || GameHelpers::RestrictTeleport())
        return;
    const PlayerData& player = GameGlobalData::instance().playerData();
    AutoRealize& autoPlay = AutoManager::instance();
    const std::int32_t targetMap = autoPlay.Target() ? autoPlay.Target()->targetUUID : 0;
    if (GameHelpers::instance().CanTransferToMap(targetMap, player.m_info.m_level, player.m_zsLevel)) {
        map.set_m_isChangingMap(true);
        // Built before StopFindWay is called below, because Request reads the target, use type and
        // use id from the running route.
        const ProtoNetWorkMessage::c2gs_pre_transfer_shoes msg = Request();
        if (DebugHelper::m_debug)
            DebugHelper::Log(DebugTypeEnum::MsgLog,
                             "(int)AutoManager.instance.m_useType " + std::to_string(msg.use_type()) +
                                 "AutoManager.instance.m_useId" + std::to_string(msg.use_id()));
        MapServer::instance().Send(&msg, ProtoNetWorkMessage::GameCode::cmd_c2gs_pre_transfer_shoes);
        if (UIManager::instance().GetUI<UICommonHint>())
            UIManager::instance().CloseUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
        AudioPlayHelper::PlaySFX(kFlySound);
    }
    autoPlay.StopFindWay();
    MainCharacter* own = MainCharacter::instance();
    if (MainCharacterController* role = own ? own->m_control.Get() : nullptr) {
        // Teleport goes to the move state before Idle is asked for, while that state is still the
        // machine's current one. In another state the cast gives null and the step is skipped.
        if (auto move = std::dynamic_pointer_cast<MainCharacterMoveState>(role->m_fsmMachine.GetState()))
            move->Teleport();
        role->Idle();
        if (ParticleSystemBase* effect = EffectManager::instance().Play<ParticleSystemBase>(kFlyEffect, 1)) {
            // Parented without keeping its world position and then zeroed, so the effect sits at
            // the character's origin and moves with it.
            effect->transform()->SetParent(role->transform(), false);
            effect->transform()->set_localPosition(Engine::Vector3::Zero());
            effect->AutoRemoveActive();
        }
    }
    AutoHooks::FlyButtonClicked()(player.m_info.m_ID);
}
