#pragma once

#include <array>
#include <string>

#include "core/EventControler.h"
#include "core/SingleInstance.h"

// Keys of the task windows' and task tracker's hub.
enum class TaskBroadcast : int {
    Show = 0,
    Hide = 1,
    TaskListChange = 2,
    TargetNumberChange = 3,
    NpcOnClick = 4,
    AllowGetOrComplete = 5,
    MainReceivePhoney = 6,
    TaskItemOnClick = 7,
    NpcTaskItemOnClick = 8,
    GuildTaskOnAccept = 9,
    GuildTaskOnFinish = 10,
    OnTaskClick = 11,
    DailyTaskShow = 12,
    DailyTaskHide = 13,
    RefreshDailyTaskStar = 14,
    BuyDailyTask = 15,
    EquipTaskFinishClose = 16,
    RemoveTimeTask = 17,
    UpdateGuideTask = 18,
};

inline std::string ToString(TaskBroadcast key) {
    static constexpr std::array<const char*, 19> kNames = {
        "Show",
        "Hide",
        "TaskListChange",
        "TargetNumberChange",
        "NpcOnClick",
        "AllowGetOrComplete",
        "MainReceivePhoney",
        "TaskItemOnClick",
        "NpcTaskItemOnClick",
        "GuildTaskOnAccept",
        "GuildTaskOnFinish",
        "OnTaskClick",
        "DailyTaskShow",
        "DailyTaskHide",
        "RefreshDailyTaskStar",
        "BuyDailyTask",
        "EquipTaskFinishClose",
        "RemoveTimeTask",
        "UpdateGuideTask",
    };
    const int v = static_cast<int>(key);
    return v >= 0 && v < static_cast<int>(kNames.size()) ? kNames[static_cast<std::size_t>(v)]
                                                         : std::to_string(v);
}

class UITaskBroadcastEvent : public OrrinCommon::EventControler<TaskBroadcast> {};

// The short name of the hub's singleton: UITBE::instance() is
// SingleInstance<UITaskBroadcastEvent>::instance().
class UITBE : public SingleInstance::SingleInstance<UITaskBroadcastEvent> {};
