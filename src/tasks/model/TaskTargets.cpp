/*
 * Turns the target text of a task into a TaskTarget object and keeps that object's progress up to
 * date. Build splits the text, picks a class by target type and hands the parts to its
 * constructor, which reads them by position; a number that cannot be read counts as 0. Later
 * ProgressUpdate calls store the new figure and decide whether the target is complete. The two
 * monster-killing targets also restart TaskAutoProcess with their task, while gather and mining
 * targets leave their item id in TaskManager, where the progress text picks it up. Daily tasks go
 * through a map from star to target text, so a new star can swap the target without parsing again.
 */
#include <algorithm>
#include <cstdint>

#include "config/tables/Enhancement.h"
#include "config/tables/Instances.h"
#include "config/tables/TasksGuide.h"
#include "core/GameGlobalData.h"
#include "guild/CampManager.h"
#include "helpers/GameHelpers.h"
#include "items/model/Item.h"
#include "tasks/TaskAutoProcess.h"
#include "tasks/TaskManager.h"
#include "tasks/UGuideData.h"
#include "tasks/model/MonsterHelp.h"
#include "tasks/model/Task.h"
#include "tasks/model/TaskText.h"
#include "tasks/npc/UINpcTalk.h"
#include "ui/framework/UIManager.h"
#include "world/player/PlayerData.h"
#include "world/scene/SceneHelper.h"
#include "world/units/NPCBase.h"
#include "world/units/NpcManager.h"

namespace {

using Parts = std::vector<std::string>;

// HasInstance is asked first, so without a guide object the answer is simply false and instance()
// is not called.
bool Guiding() {
    return UGuideData::HasInstance() && UGuideData::instance().IsGuideIng;
}

// Gives the shared owner of a raw task pointer. The result is null for a null task, and also for a
// task that no shared_ptr owns yet, as is the case while its constructor is still running.
std::shared_ptr<Task> Shared(Task* task) {
    return task ? task->weak_from_this().lock() : nullptr;
}

// The bag reports a 64-bit count, while targets keep 32-bit ones. Clamping turns a negative count
// into 0 and 3000000000 into 2147483647; a bare cast would make the latter negative, and a full
// bag would then fail the comparison with the need.
std::int32_t BagCount(std::int32_t itemId) {
    const std::int64_t n = GameGlobalData::instance().playerData().m_items.GetPackageIDItemNum(itemId);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(n, 0, INT32_MAX));
}

// Collects the row ids in list order. A null list gives an empty result and null rows are skipped,
// so callers need no checks of their own.
std::vector<std::int32_t> IdsOf(const std::vector<const MonsterPropertyDef*>* rows) {
    std::vector<std::int32_t> ids;
    if (rows)
        for (const MonsterPropertyDef* row : *rows)
            if (row)
                ids.push_back(row->m_id);
    return ids;
}

}  // namespace

// The argument is the new total, not an increment, and completion is final. With a need of 5, a
// report of 3 stores 3, a report of 5 stores 5 and completes, and a later report of 2 is ignored.
void CountTarget::ProgressUpdate(std::int32_t progress) {
    if (m_isComplete)
        return;
    m_alreadyCompleteNumber = progress;
    if (progress >= m_completeNumber)
        m_isComplete = true;
}

// Reads the need from field number at, provided the text has exactly the expected number of parts;
// otherwise the need keeps its present value. The caller must pass an at below parts, since the
// index is not checked again.
void CountTarget::NeedFrom(const Parts& s, std::size_t parts, std::size_t at) {
    if (s.size() == parts)
        m_completeNumber = TaskText::Int(s[at]);
}

// Here progress is a camp id and not a count: any positive id means the player has joined one, and
// which camp it is makes no difference.
void CampTarget::ProgressUpdate(std::int32_t progress) {
    if (progress > 0 && !m_isComplete)
        m_isComplete = true;
}

// Asks the camp manager directly, so the target can be brought up to date without a report
// carrying the id.
void CampTarget::ProgressUpdate() {
    ProgressUpdate(CampManager::instance().m_campID);
}

// The text must have exactly three fields, with the species second and the number of kills third.
// Any other length leaves both at their initial values, and the name is then looked up for that
// initial species.
KillMonster::KillMonster(const Parts& s, Task* task) : m_Task(task) {
    if (s.size() == 3) {
        m_species = TaskText::Int(s[1]);
        m_completeNumber = TaskText::Int(s[2]);
    }
    m_speciesName = MonsterHelp::MonsterSpeciesName(m_species, m_Monsterlist);
}

// Works on totals and stops counting once complete. The flag is tested on entry only, so the
// report that completes the target still goes on to restart the run below.
void KillMonster::ProgressUpdate(std::int32_t progress) {
    if (m_isComplete)
        return;
    m_alreadyCompleteNumber = progress;
    if (progress >= m_completeNumber)
        m_isComplete = true;
    // A kill report sends the run back to the fight.
    TaskAutoProcess& run = TaskAutoProcess::instance();
    // The new count is already stored when the run restarts. Without a task, or while a guide is
    // playing, the run is started with null, so it does not get this task during the guide.
    if (!m_Task || Guiding())
        run.Start(nullptr);
    else
        run.Start(Shared(m_Task));
}

// Takes the task from the argument and not from m_Task, but applies the same guide rule as the
// kill report.
void KillMonster::ImplementTaskTarget(Task* task) {
    TaskAutoProcess::instance().Start(Guiding() ? nullptr : Shared(task));
}

std::vector<std::int32_t> KillMonster::MonsterIdlist() const {
    return IdsOf(m_Monsterlist);
}

// Each part is one monster entry whose second field is the id and third the count. Entries
// "1,101,5", "1,102,3" and "1,101,9" add 5 + 3 = 8 to the need: the repeated id 101 is refused by
// emplace, so its 9 is not added either.
MultiKillTask::MultiKillTask(const Parts& s, Task* task) : m_Task(task) {
    for (const std::string& entry : s) {
        const Parts fields = TaskText::Split(entry, ',');
        std::int32_t id = 0;
        std::int32_t count = 0;
        // A short or unreadable entry names no monster.
        if (fields.size() < 3 || !TaskText::TryInt(fields[1], id) || !TaskText::TryInt(fields[2], count))
            continue;
        if (m_monstersInfo.emplace(id, count).second)
            m_completeNumber += count;
    }
    if (task && task->m_td)
        m_speciesName = GameHelpers::Language(task->m_td->m_simpleDes);
}

// Progress is one total over the different monsters, compared with the summed need. Unlike
// KillMonster, this class does not look at the guide, and without a task it leaves the run alone.
void MultiKillTask::ProgressUpdate(std::int32_t progress) {
    if (m_isComplete)
        return;
    m_alreadyCompleteNumber = progress;
    if (progress >= m_completeNumber)
        m_isComplete = true;
    if (m_Task)
        TaskAutoProcess::instance().Start(Shared(m_Task));
}

// On a demonstration map the run starts at once. Elsewhere the player first talks to the task's
// starting NPC, and nothing happens if that NPC cannot be found.
void MultiKillTask::ImplementTaskTarget(Task* task) {
    if (SceneHelper::s_currentMapType == Map_Type::Demonstration) {
        TaskAutoProcess::instance().Start(Shared(task));
        return;
    }
    if (!task || !NpcManager::HasInstance())
        return;
    NpcManager& npcs = NpcManager::instance();
    if (NPCBase* npc = npcs.Find(task->startNpc())) {
        // The current NPC is set before the window opens, so code that runs during the opening
        // already finds the right one.
        npcs.CurrentNpc = Engine::Ref<NPCBase>(npc);
        UIManager::instance().OpenUI<UINpcTalk>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    }
}

std::vector<std::int32_t> MultiKillTask::MonsterIdlist() const {
    return IdsOf(m_Monsterlist);
}

// Exactly five fields are expected: the second is the language id of the name, the third the need.
// Any other length falls back to language text 0 and leaves the need untouched.
Collection::Collection(const Parts& s) {
    if (s.size() == 5) {
        m_collectionName = GameHelpers::Language(TaskText::Int(s[1]));
        m_completeNumber = TaskText::Int(s[2]);
    } else {
        m_collectionName = GameHelpers::Language(0);
    }
}

// Needs exactly four fields, the last being object ids joined by dashes. "11-12--13" yields 11, 12
// and 13; the empty piece is dropped, because Int would otherwise add an object with id 0.
Pick::Pick(const Parts& s) {
    if (s.size() == 4) {
        m_collectionName = GameHelpers::Language(TaskText::Int(s[1]));
        m_completeNumber = TaskText::Int(s[2]);
        for (const std::string& id : TaskText::Split(s[3], '-'))
            if (!id.empty())
                m_objectId.push_back(TaskText::Int(id));
    } else {
        m_collectionName = GameHelpers::Language(0);
    }
}

// The progress starts at the player's present level, so the first display is right. Completion is
// not decided here, even if the level is already high enough; that takes a ProgressUpdate.
Upgrade::Upgrade(const Parts& s) {
    NeedFrom(s, 2, 1);
    m_alreadyCompleteNumber = GameHelpers::level();
}

void Upgrade::ProgressUpdate() {
    ProgressUpdate(GameHelpers::level());
}

// Despite its name, itemLanguageId is used as an item id, for the item's name here and for the bag
// count later. TaskManager holds a single such id, so the gather or mining target built last
// decides which item Task::GetProgress counts.
GatherTask::GatherTask(const Parts& s) {
    if (s.size() > 2) {
        itemLanguageId = TaskText::Int(s[1]);
        m_completeNumber = TaskText::Int(s[2]);
    }
    TaskManager::instance().m_GatherItemId = itemLanguageId;
    m_GatherName = Item(itemLanguageId).Name();
}

// The argument is the id of the item that changed, not an amount; 0 and other items are ignored.
// Completion is worked out afresh each time: with a need of 5, a bag of 5 completes the target and
// a drop to 3 reopens it.
void GatherTask::ProgressUpdate(std::int32_t progress) {
    if (progress == 0 || progress != itemLanguageId)
        return;
    m_alreadyCompleteNumber = BagCount(itemLanguageId);
    m_isComplete = m_alreadyCompleteNumber >= m_completeNumber;
}

// Can complete the target but does not reopen it, and leaves the stored count as it was. An item
// id of 0 does not count as held.
void GatherTask::ProgressUpdate() {
    if (itemLanguageId != 0 && BagCount(itemLanguageId) >= m_completeNumber)
        m_isComplete = true;
}

// Fills the same TaskManager id as GatherTask, so building either kind replaces the item the other
// one set.
MiningTask::MiningTask(const Parts& s) {
    if (s.size() > 2) {
        itemLanguageId = TaskText::Int(s[1]);
        m_completeNumber = TaskText::Int(s[2]);
    }
    TaskManager::instance().m_GatherItemId = itemLanguageId;
    m_GatherName = Item(itemLanguageId).Name();
}

// The species field holds the id of a copy here, and the name shown is that copy's. If the table
// has no such row, the name keeps its initial value.
OrdealTask::OrdealTask(const Parts& s) {
    if (s.size() >= 3) {
        m_species = TaskText::Int(s[1]);
        m_completeNumber = TaskText::Int(s[2]);
    }
    if (const Copy_infoDef* copy = Copy_infoDefManagerInstance::instance().GetDataByID(m_species))
        m_speciesName = GameHelpers::Language(copy->m_name);
}

CarriageTask::CarriageTask(const Parts& s) {
    if (s.size() >= 3)
        m_completeNumber = TaskText::Int(s[2]);
}

// Completion follows the latest report in both directions, so a lower figure makes the target
// incomplete again.
void CarriageTask::ProgressUpdate(std::int32_t progress) {
    m_alreadyCompleteNumber = progress;
    m_isComplete = progress >= m_completeNumber;
}

EquipCollection::EquipCollection(const Parts& s) {
    if (s.size() == 4) {
        m_completeNumber = TaskText::Int(s[3]);
    } else if (s.size() == 1) {
        // NewZhiXian text is split at semicolons, so "30,7" arrives here as one part and has to be
        // split at the comma. Its first field is 30, which makes the need 1. Split returns at
        // least one part, so fields[0] exists.
        const Parts fields = TaskText::Split(s[0], ',');
        if (TaskText::Int(fields[0]) == 30)
            m_completeNumber = 1;
    }
}

std::string TaskTarget::TaskDes(const Parts& s) {
    // Cleared first, so a text that does not fit or a search without a match cannot leave ecDef on
    // the row of an earlier call.
    ecDef = nullptr;
    if (s.size() != 2 || TaskText::Int(s[0]) != 30)
        return {};
    suitId = TaskText::Int(s[1]);
    const GamePlayerInfo& info = GameGlobalData::instance().playerData().m_info;
    const std::int32_t sex = GameHelpers::Sex();
    for (const auto& [id, row] : EquipCollectionDefManagerInstance::instance().data()) {
        (void)id;
        // Suit, career and sex must all match, and the first such row wins. ecDef keeps the row's
        // address rather than a copy, so it depends on the table data staying in place.
        if (row.m_suitid == suitId && row.m_usecareer == info.m_career && row.m_usesex == sex) {
            ecDef = &row;
            break;
        }
    }
    return ecDef ? GameHelpers::Language(ecDef->m_name) : std::string();
}

// Replaces taskTarget with a new object for the given type. The object is built in a local first,
// so if a constructor throws, the old target is still there.
void TaskTarget::Build(Task_Detai_Type targetType, const std::string& s, Task* task,
                       std::unique_ptr<TaskTarget>& taskTarget) {
    using T = Task_Detai_Type;
    // These two types hold whole entries separated by semicolons, each with commas inside. The
    // others are one flat list of comma-separated fields.
    const bool entries = targetType == T::MultiKillTask || targetType == T::NewZhiXian;
    const Parts parts = TaskText::Split(s, entries ? ';' : ',');
    std::unique_ptr<TaskTarget> made;
    switch (targetType) {
        case T::Talk:
            made = std::make_unique<TalkTarget>();
            break;
        case T::Kill:
            made = std::make_unique<KillMonster>(parts, task);
            break;
        case T::Collection:
        case T::Guide:
            made = std::make_unique<Collection>(parts);
            break;
        case T::Pick:
            made = std::make_unique<Pick>(parts);
            break;
        case T::Upgrade:
            made = std::make_unique<Upgrade>(parts);
            break;
        case T::JoinCamp:
            made = std::make_unique<CampTarget>();
            break;
        case T::LearnVoluntarySkill:
            made = std::make_unique<LearnVoluntarySkill>(parts);
            break;
        case T::StrengthenEquipment:
            made = std::make_unique<StrengthenEquipment>(parts);
            break;
        case T::ScenarioCopy:
            made = std::make_unique<ScenarioCopy>(parts);
            break;
        case T::RefineEquipment:
            made = std::make_unique<RefineEquipment>(parts);
            break;
        case T::Arena:
            made = std::make_unique<Arena>(parts);
            break;
        case T::SyntheticGem:
            made = std::make_unique<SyntheticGem>(parts);
            break;
        case T::MosaicGem:
            made = std::make_unique<MosaicGem>(parts);
            break;
        case T::LearnPassiveSkill:
            made = std::make_unique<LearnPassiveSkill>(parts);
            break;
        case T::FinishDailyTask:
            made = std::make_unique<FinishDailyTask>(parts);
            break;
        case T::TrainingWing:
            made = std::make_unique<TrainingWing>(parts);
            break;
        case T::ExpCopy:
            made = std::make_unique<ExpCopy>(parts);
            break;
        case T::CityOfSky:
            made = std::make_unique<CityOfSky>(parts);
            break;
        case T::Dreamland:
            made = std::make_unique<Dreamland>(parts);
            break;
        case T::UnknownDarkTemple:
            made = std::make_unique<UnknownDarkTemple>(parts);
            break;
        case T::Boss:
            made = std::make_unique<Boss>(parts);
            break;
        case T::ClimbTheTower:
            made = std::make_unique<ClimbTheTower>(parts);
            break;
        case T::GatherTask:
            made = std::make_unique<GatherTask>(parts);
            break;
        case T::OrdealTask:
            made = std::make_unique<OrdealTask>(parts);
            break;
        case T::Mining:
            made = std::make_unique<MiningTask>(parts);
            break;
        case T::CarriageTask:
            made = std::make_unique<CarriageTask>(parts);
            break;
        case T::EquipCollection:
        case T::NewZhiXian:
            made = std::make_unique<EquipCollection>(parts);
            break;
        case T::MultiKillTask:
            made = std::make_unique<MultiKillTask>(parts, task);
            break;
        default:
            // A type without a class leaves the caller's existing target in place instead of
            // clearing it.
            return;
    }
    taskTarget = std::move(made);
    // A bag that already holds enough completes a gather target at once.
    if (targetType == T::GatherTask)
        taskTarget->ProgressUpdate();
}

void TaskTarget::Build(const std::string& s, Task* task, std::unique_ptr<TaskTarget>& taskTarget,
                       std::map<std::int32_t, std::string>& dailyTaskTargets, std::int32_t star) {
    dailyTaskTargets.clear();
    // Each entry is cut at its first comma: "4,1,2,101,20" is stored under star 4 as "1,2,101,20".
    // An entry without a comma is skipped, and for a repeated star the first entry stays.
    for (const std::string& entry : TaskText::Split(s, ';')) {
        const std::size_t comma = entry.find(',');
        if (comma == std::string::npos)
            continue;
        dailyTaskTargets.emplace(TaskText::Int(entry.substr(0, comma)), entry.substr(comma + 1));
    }
    UpdateTaskTarget(task, taskTarget, dailyTaskTargets, star);
}

// Builds the kill target for one star from the prepared map. An unknown star or a text under ten
// characters keeps the current target.
void TaskTarget::UpdateTaskTarget(Task* task, std::unique_ptr<TaskTarget>& target,
                                  const std::map<std::int32_t, std::string>& dailyTaskTargets,
                                  std::int32_t star) {
    const auto it = dailyTaskTargets.find(star);
    // The kill fields sit in the eight characters after the star's own two.
    if (it == dailyTaskTargets.end() || it->second.size() < 10)
        return;
    // The cut is by character position: from "1,2,101,20" it takes "2,101,20", which KillMonster
    // reads as species 101 and 20 kills. Longer numbers would not fit in the eight characters, so
    // the width of the table's fields matters here.
    target = std::make_unique<KillMonster>(TaskText::Split(it->second.substr(2, 8), ','), task);
}
