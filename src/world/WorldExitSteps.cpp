#include "world/WorldExitSteps.h"

Hooks::OrderedSteps& WorldExitSteps::RoleReset() {
    static Hooks::OrderedSteps steps({
        "GameGlobalData",
        "DailyManager",
        "VIPHelper",
        "HighAwardsManager",
        "UICimeliaDataMgr",
        "ChengJiuManager",
        "SabacWorshipDataMgr",
        "GuildInfo.m_copyInfo",
        // A buff, a cast or a cooldown of this role must not hold the next one.
        "MainCharacterBuffs.Clear",
        "SkillUseCheckManager.Clear",
        "MainCharacterSkills.LeaveWorld",
        "FocusManager.LeaveWorld",
        // Auto play must not carry the last role's route, targets and timers into the next one; the
        // task walk goes first so that ending the walk runs none of its actions.
        "TaskAutoRoute.Reset",
        "AutoRealize.ResetForNewRole",
        "TaskAutoProcess.Stop",
        "AutoPick.Stop",
        "DropItemManager.Clear",
        "UIOnhookRewardDataMgr.ResetForNewRole",
    });
    return steps;
}

Hooks::OrderedSteps& WorldExitSteps::Reconnected() {
    static Hooks::OrderedSteps steps({
        "ForgeSentItems.Clear",
        "GodCastMgr.ClearPending",
        "EquipSmritiDataMgr.ClearPending",
        "BaEquipMgr.ClearPending",
        "SamsaraMgr.ClearPending",
        "GlobalPayData.ForgetWaiting",
    });
    return steps;
}
