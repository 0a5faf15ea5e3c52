/*
 * Produces the texts, colours and background names that the interface shows for a Task. Each
 * getter works from the task's state, type, target or table row and changes nothing in the task.
 * Progress lines take their figures from the target, except for gather tasks, which count the bag
 * at that moment through the item id held by TaskManager. A combination with nothing to show
 * mostly gives an empty string, so callers must expect one.
 */
#include "config/tables/TasksGuide.h"
#include "core/GameGlobalData.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "tasks/TaskManager.h"
#include "tasks/model/Task.h"
#include "tasks/model/TaskText.h"
#include "world/player/PlayerData.h"

namespace {

// {0} is the amount reached and {1} the need; the bracketed hex code sets the text colour. In the
// running form [-] ends the inner colour, so the slash and the need return to the outer one.
constexpr const char* kDone = "[09e127]({0}/{1})";
// The count still to go in a red that reads on every row the task lines draw.
constexpr const char* kRunning = "[09e127]([ff8a8a]{0}[-]/{1})";

// Colours are packed as 0xRRGGBB without an alpha part.
constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kGreen = 0x00FF00;
constexpr std::uint32_t kGrey = 0x808080;
constexpr std::uint32_t kYellow = 0xFFEB04;

// Both halves of an upgrade line pass through here, so the current and the required level are
// written in the same form.
std::string Level(std::int32_t level) {
    return GameHelpers::instance().GetTransmigrationLevel(level, false);
}

// The count of a guild reward entry; the last match wins. A text of a single entry counts too.
std::int32_t GuildAward(const TaskDef* row, std::string_view id) {
    if (!row)
        return 0;
    // A missing row or an empty reward text counts as no reward.
    const std::string text = row->m_awardItems;
    if (text.empty())
        return 0;
    std::int32_t result = 0;
    // With the text "80000016,50;80000014,20;80000016,70", the id 80000016 gives 70, since the
    // loop runs on and a later match overwrites an earlier one.
    for (const std::string& entry : TaskText::Split(text, ';')) {
        if (entry.find(',') == std::string::npos)
            continue;
        // The id is compared as text, so a space around it in the table prevents a match. The
        // count goes through Int and is 0 if it cannot be read.
        const std::vector<std::string> parts = TaskText::Split(entry, ',');
        if (parts.size() >= 2 && parts[0] == id)
            result = TaskText::Int(parts[1]);
    }
    return result;
}

}  // namespace

// The state is looked at before the type, because a finished task and a running one of the same
// type use different figures and formats.
std::string Task::GetProgress() const {
    using T = Task_Detai_Type;
    if (!m_taskTarget)
        return {};
    const TaskTarget& t = *m_taskTarget;
    // In both finished states the need is printed on both sides, such as (10/10). The stored
    // progress is not used, as it may have stopped short of the need.
    if (m_taskState == TaskState::TaskYetComplete || m_taskState == TaskState::TaskCanComplete) {
        switch (m_taskType) {
            case T::Kill:
            case T::Collection:
            case T::Pick:
            case T::GatherTask:
            case T::OrdealTask:
            case T::Mining:
            case T::EquipCollection:
            case T::MultiKillTask:
            case T::NewZhiXian:
                return Format(kDone, t.Count(), t.Count());
            case T::Upgrade:
                return Format(kDone, Level(t.Count()), Level(t.Count()));
            default:
                return {};
        }
    }
    switch (m_taskType) {
        case T::Kill:
        case T::Collection:
        case T::Pick:
        case T::OrdealTask:
        case T::EquipCollection:
        case T::MultiKillTask:
        case T::NewZhiXian:
            return Format(kRunning, t.Number(), t.Count());
        case T::Upgrade:
            return Format(kRunning, Level(t.Number()), Level(t.Count()));
        case T::GatherTask:
            // The left figure is the live bag count and may exceed the need, as in 12/10. It
            // depends on the id that the GatherTask constructor put into TaskManager.
            return Format(kRunning,
                          GameGlobalData::instance().playerData().m_items.GetPackageIDItemNum(
                              TaskManager::instance().m_GatherItemId),
                          t.Count());
        case T::Mining:
            // A running mining task shows its progress on resident daily tasks; under another main
            // type the line stays empty.
            if (m_taskMainType == Task_Type::ResidentDaily)
                return Format(kRunning, t.Number(), t.Count());
            return {};
        default:
            return {};
    }
}

// Grey stands for every state other than going and ready to hand in, including the already
// completed one.
std::uint32_t Task::GetProgressColor() const {
    switch (m_taskState) {
        case TaskState::TaskGoing:
            return kRed;
        case TaskState::TaskCanComplete:
            return kGreen;
        default:
            return kGrey;
    }
}

std::string Task::GetSignin() const {
    switch (m_taskState) {
        case TaskState::TaskYetComplete:
            // A completed task has no sign-in text at all, while states not named here share the
            // default text.
            return {};
        case TaskState::TaskCannotGet:
            return GameHelpers::Language(300605008);
        case TaskState::TaskGoing:
            return GameHelpers::Language(300605009);
        case TaskState::TaskCanComplete:
            return GameHelpers::Language(300605007);
        default:
            return GameHelpers::Language(300605006);
    }
}

// Differs from GetProgressColor in one state: a running task is yellow here and red there.
std::uint32_t Task::GetSigninColor() const {
    switch (m_taskState) {
        case TaskState::TaskGoing:
            return kYellow;
        case TaskState::TaskCanComplete:
            return kGreen;
        default:
            return kGrey;
    }
}

// Running and ready tasks share one background. A state outside the three listed gives an empty
// name, which the caller has to handle.
std::string Task::GetTaskTitleBg() const {
    switch (m_taskState) {
        case TaskState::TaskYetComplete:
            return "Union_Renwu_UnFinishBg";
        case TaskState::TaskGoing:
        case TaskState::TaskCanComplete:
            return "Union_Renwu_FinishBg";
        default:
            return {};
    }
}

std::int32_t Task::GetGuildDevote() const {
    // The id is passed as a string because GuildAward compares it with the raw table text.
    return GuildAward(m_td, "80000016");
}

std::int32_t Task::GetGuildFund() const {
    return GuildAward(m_td, "80000014");
}

std::string Task::GetDetalTypeDes() const {
    using T = Task_Detai_Type;
    // Gathering and NewZhiXian share the collection text. A type without a text of its own takes
    // the default, so a new type needs a case only if it should read differently.
    switch (m_taskType) {
        case T::Talk:
            return GameHelpers::Language(11129);
        case T::Kill:
            return GameHelpers::Language(11130);
        case T::Collection:
        case T::GatherTask:
        case T::NewZhiXian:
            return GameHelpers::Language(11131);
        case T::Pick:
            return GameHelpers::Language(11132);
        case T::OrdealTask:
            return GameHelpers::Language(11133);
        case T::CarriageTask:
            return GameHelpers::Language(301900028);
        default:
            return GameHelpers::Language(11134);
    }
}
