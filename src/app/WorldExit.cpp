#include "app/WorldExit.h"

#include "activity/hub/DailyManager.h"
#include "activity/hub/HighAwardsManager.h"
#include "core/GameGlobalData.h"
#include "equip/forge/ForgeSentItems.h"
#include "equip/godcast/GodCastMgr.h"
#include "equip/inherit/EquipSmritiDataMgr.h"
#include "growth/basuit/BaEquipMgr.h"
#include "growth/samsara/SamsaraMgr.h"
#include "growth/treasure/UICimeliaDataMgr.h"
#include "guild/GuildInfo.h"
#include "net/NetworkHelper.h"
#include "pay/VIPHelper.h"
#include "pvp/SabacWorshipDataMgr.h"
#include "tasks/ChengJiuManager.h"
#include "tasks/TaskAutoProcess.h"
#include "tasks/TaskAutoRoute.h"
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

void WorldExit::ResetRoleManagers() {
    if (GameGlobalData::HasInstance())
        GameGlobalData::instance().Destroy();
    if (DailyManager::HasInstance())
        DailyManager::instance().Destroy();
    if (VIPHelper::HasInstance())
        VIPHelper::instance().Destroy();
    if (HighAwardsManager::HasInstance())
        HighAwardsManager::instance().Destroy();
    if (UICimeliaDataMgr::HasInstance())
        UICimeliaDataMgr::instance().Destroy();
    if (ChengJiuManager::HasInstance())
        ChengJiuManager::instance().Destroy();
    if (SabacWorshipDataMgr::HasInstance())
        SabacWorshipDataMgr::instance().Destroy();
    if (GuildInfo::HasInstance())
        GuildInfo::instance().m_copyInfo.clear();
    // A buff, a cast or a cooldown of this role must not hold the next one.
    if (MainCharacterBuffs::HasInstance())
        MainCharacterBuffs::instance().Clear();
    if (SkillUseCheckManager::HasInstance())
        SkillUseCheckManager::instance().Clear();
    if (MainCharacterSkills::HasInstance())
        MainCharacterSkills::instance().LeaveWorld();
    if (FocusManager::HasInstance())
        FocusManager::instance().LeaveWorld();
    // Auto play must not carry the last role's route, targets and timers into the next one; the
    // task walk goes first so that ending the walk runs none of its actions.
    if (TaskAutoRoute::HasInstance())
        TaskAutoRoute::instance().Reset();
    if (AutoRealize::HasInstance())
        AutoRealize::instance().ResetForNewRole();
    if (TaskAutoProcess::HasInstance()) {
        TaskAutoProcess::instance().Stop();
        TaskAutoProcess::instance().set_AutoTask(nullptr);
    }
    if (AutoPick::HasInstance())
        AutoPick::instance().Stop();
    if (DropItemManager::HasInstance())
        DropItemManager::instance().Clear();
    if (UIOnhookRewardDataMgr::HasInstance())
        UIOnhookRewardDataMgr::instance().ResetForNewRole();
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
    if (ForgeSentItems::HasInstance())
        ForgeSentItems::instance().Clear();
    if (GodCastMgr::HasInstance())
        GodCastMgr::instance().ClearPending();
    if (EquipSmritiDataMgr::HasInstance())
        EquipSmritiDataMgr::instance().ClearPending();
    if (BaEquipMgr::HasInstance())
        BaEquipMgr::instance().ClearPending();
    if (SamsaraMgr::HasInstance())
        SamsaraMgr::instance().ClearPending();
}

void WorldExit::Install() {
    NetworkHelper::Bridge& bridge = NetworkHelper::bridge();
    if (!bridge.leaveWorld)
        bridge.leaveWorld = &WorldExit::LeaveWorld;
    if (!bridge.reconnected)
        bridge.reconnected = &WorldExit::Reconnected;
}
