/*
 * Defines the event hub that the task windows and the task tracker share. One key list yields the
 * enum and its printable names, EventControler does the dispatch for that enum, and UITBE reaches
 * the single instance.
 */
#pragma once

#include <string>

#include "core/EventControler.h"
#include "core/EventKeys.h"
#include "core/SingleInstance.h"

// Keys of the task windows' and task tracker's hub.
#define TASK_BROADCAST_KEYS(KEY) \
    KEY(Show)                    \
    KEY(Hide)                    \
    KEY(TaskListChange)          \
    KEY(TargetNumberChange)      \
    KEY(NpcOnClick)              \
    KEY(AllowGetOrComplete)      \
    KEY(MainReceivePhoney)       \
    KEY(TaskItemOnClick)         \
    KEY(NpcTaskItemOnClick)      \
    KEY(GuildTaskOnAccept)       \
    KEY(GuildTaskOnFinish)       \
    KEY(OnTaskClick)             \
    KEY(DailyTaskShow)           \
    KEY(DailyTaskHide)           \
    KEY(RefreshDailyTaskStar)    \
    KEY(BuyDailyTask)            \
    KEY(EquipTaskFinishClose)    \
    KEY(RemoveTimeTask)          \
    KEY(UpdateGuideTask)

enum class TaskBroadcast : int { TASK_BROADCAST_KEYS(ORRIN_EVENT_KEY_ENUMERATOR) };

inline std::string ToString(TaskBroadcast key) {
    // Enum and names come from one list in one order, so reordering keys keeps each name with its
    // key but changes the numbers.
    static constexpr const char* kNames[] = {TASK_BROADCAST_KEYS(ORRIN_EVENT_KEY_NAME)};
    return OrrinCommon::EventKeyName(kNames, static_cast<int>(key));
}

// Adds nothing to its base; a type of its own is what gives this hub a singleton of its own.
class UITaskBroadcastEvent : public OrrinCommon::EventControler<TaskBroadcast> {};

// The short name of the hub's singleton: UITBE::instance() is
// SingleInstance<UITaskBroadcastEvent>::instance().
class UITBE : public SingleInstance::SingleInstance<UITaskBroadcastEvent> {};
