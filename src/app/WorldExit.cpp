#include "app/WorldExit.h"

#include <string>

#include "core/GameGlobalData.h"
#include "net/NetworkHelper.h"
#include "world/WorldExitSteps.h"
#include "world/auto/AutoPick.h"
#include "world/auto/AutoRealize.h"
#include "world/auto/UIOnhookRewardDataMgr.h"
#include "world/combat/FocusManager.h"
#include "world/combat/MainCharacterBuffs.h"
#include "world/combat/MainCharacterSkills.h"
#include "world/combat/SkillUseCheckManager.h"
#include "world/combat/ui/SkillButton.h"
#include "world/drops/DropItem.h"
#include "world/player/MainCharacter.h"
#include "world/scene/SceneHelper.h"
#include "world/units/CharacterManager.h"

// The world's own steps; each feature fills its own.
ORRIN_REGISTER {
    Hooks::OrderedSteps& reset = WorldExitSteps::RoleReset();
    reset.Register("GameGlobalData", [] {
        if (GameGlobalData::HasInstance())
            GameGlobalData::instance().Destroy();
    });
    reset.Register("MainCharacterBuffs.Clear", [] {
        if (MainCharacterBuffs::HasInstance())
            MainCharacterBuffs::instance().Clear();
    });
    reset.Register("SkillUseCheckManager.Clear", [] {
        if (SkillUseCheckManager::HasInstance())
            SkillUseCheckManager::instance().Clear();
    });
    reset.Register("MainCharacterSkills.LeaveWorld", [] {
        if (MainCharacterSkills::HasInstance())
            MainCharacterSkills::instance().LeaveWorld();
    });
    reset.Register("FocusManager.LeaveWorld", [] {
        if (FocusManager::HasInstance())
            FocusManager::instance().LeaveWorld();
    });
    reset.Register("AutoRealize.ResetForNewRole", [] {
        if (AutoRealize::HasInstance())
            AutoRealize::instance().ResetForNewRole();
    });
    reset.Register("AutoPick.Stop", [] {
        if (AutoPick::HasInstance())
            AutoPick::instance().Stop();
    });
    reset.Register("DropItemManager.Clear", [] {
        if (DropItemManager::HasInstance())
            DropItemManager::instance().Clear();
    });
    reset.Register("UIOnhookRewardDataMgr.ResetForNewRole", [] {
        if (UIOnhookRewardDataMgr::HasInstance())
            UIOnhookRewardDataMgr::instance().ResetForNewRole();
    });
}

void WorldExit::ResetRoleManagers() {
    // Not guarded step by step: a failing step ends the reset and reaches the caller.
    WorldExitSteps::RoleReset().Run([](const std::string&, const char*) { throw; });
}

void WorldExit::LeaveWorld() {
    CharacterManager::instance().Clear();
    if (MainCharacter* own = MainCharacter::instance())
        if (MainCharacterController* control = own->m_control.Get())
            control->Destroy();
    ResetRoleManagers();
    // The frame timers and the hot-update leave hook are the per-role reset's, which the re-login
    // runs right after this (EnterGame::BeforeOnEnter); they run once, there.
    AutoRealize::instance().StopFindWay();
    SkillButton::DestroyCurrent();
    LeaveScene();
}

void WorldExit::LeaveScene() {
    SceneHelper::LeaveWorld();
}

void WorldExit::Reconnected() {
    CharacterManager::instance().ClearX();
    // Replies lost with the old connection never come: the next ones answer new requests.
    WorldExitSteps::Reconnected().Run([](const std::string&, const char*) { throw; });
}

void WorldExit::Install() {
    NetworkHelper::Bridge& bridge = NetworkHelper::bridge();
    if (!bridge.leaveWorld)
        bridge.leaveWorld = &WorldExit::LeaveWorld;
    if (!bridge.reconnected)
        bridge.reconnected = &WorldExit::Reconnected;
}
