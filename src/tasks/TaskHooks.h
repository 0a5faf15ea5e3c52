#pragma once

#include <cstdint>

#include "core/Hooks.h"

// What the task book asks of the features above it (the weapon souls, the guild, the item tips);
// each owner fills its hooks from its own file.
struct TaskHooks {
    // The weapon-soul task counts only while the weapon souls are open.
    static Hooks::Hook<bool()>& WeaponSoulsOpen();
    // A finished guild task is followed up only for a member of a guild.
    static Hooks::Hook<bool()>& InGuild();
    // Asks for the guild's info, which opens the guild window again.
    static Hooks::Hook<void()>& ReopenGuild();
    // A reward's icon shows the item's tips, compared with what is worn.
    static Hooks::Hook<void(std::int32_t itemId)>& ShowRewardTips();
    // A window of tasks that closes takes the item tips it opened with it.
    static Hooks::Hook<void()>& CloseItemTips();
    // The round of the trial the player is in (0 outside one).
    static Hooks::Hook<int()>& TrialRound();
};
