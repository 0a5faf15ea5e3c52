#pragma once

#include <cstdint>
#include <memory>

#include "core/Hooks.h"

class ActivityDataBase;

// What the activity hub asks of the features that keep an activity of their own; each owner fills
// its hooks from its own file.
struct ActivityHooks {
    // The sand-city war is built by the hub but kept apart from its list, by the siege's owner.
    static Hooks::Hook<void(std::shared_ptr<ActivityDataBase>)>& KeepSandCityWar();
    // The server opens (true) or closes an activity the hub's list does not hold: the keeper of
    // that id, if any, follows.
    static Hooks::Hook<void(std::int32_t id, bool open, std::int32_t startTime, std::int32_t endTime)>&
    OpenOrCloseKept();
    // A rebuild ended activities that views may hold: each view takes the current ones.
    static Hooks::HookList<void()>& ActivitiesReplaced();
    // The first samsara maze closed: its keeper asks for the maze's state again.
    static Hooks::Hook<void()>& SamsaraMazeClosed();
    // Tries left in the endless tower today.
    static Hooks::Hook<int()>& EndlessTowerTriesLeft();
};
