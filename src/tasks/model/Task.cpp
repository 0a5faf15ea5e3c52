/*
 * Builds quests from table rows and moves them through their states. Each builder picks a row,
 * reads its texts and kinds, then makes the target, the rewards and the paths, in that order where
 * the kind is needed. Later calls feed progress to the target, copy its verdict into m_isComplete
 * and let that drive the state; SetTaskState also refreshes the NPCs. An ordinary quest reads
 * through m_td and a weapon soul quest through m_weapon_td, with m_td left null, and the accessors
 * choose between them by that null. The registrations at the end let scene and unit code reach the
 * current task.
 */
#include "tasks/model/Task.h"

#include "config/NpcDefManager.h"
#include "config/eConstDefine.h"
#include "config/tables/Bosses.h"
#include "config/tables/MapsWorld.h"
#include "config/tables/SoulsArtifacts.h"
#include "config/tables/TasksGuide.h"
#include "core/DebugHelper.h"
#include "core/Define.h"
#include "core/Timer.h"
#include "core/TrackEventManager.h"
#include "core/audio/AudioManager.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "login/sdk/TrackGame.h"
#include "login/sdk/TrackGameSDKManager.h"
#include "pvp/CarriageManager.h"
#include "tasks/EliteChallengeManager.h"
#include "tasks/TaskManager.h"
#include "tasks/UGuideData.h"
#include "tasks/UIEliteChallenge.h"
#include "tasks/model/TaskText.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UIPopup.h"
#include "world/combat/effects/EffectManager.h"
#include "world/combat/effects/ParticleSystemBase.h"
#include "world/scene/SceneServices.h"
#include "world/units/NpcManager.h"
#include "world/units/UnitHooks.h"

namespace {

const char* kMissingRow = "任务id={0}在配置表中未找到";

void LogMissing(const char* text, std::int32_t id) {
    if (DebugHelper::m_debugError)
        DebugHelper::LogError(DebugTypeEnum::OtherLog, Format(text, id));
}

// Parts that TryInt rejects are dropped, so "12;15" gives {12, 15} and an empty text gives an
// empty list.
std::vector<std::int32_t> Ids(std::string_view text) {
    std::vector<std::int32_t> ids;
    if (text.empty())
        return ids;
    for (const std::string& part : TaskText::Split(text, ';')) {
        std::int32_t id = 0;
        if (TaskText::TryInt(part, id))
            ids.push_back(id);
    }
    return ids;
}

void Talk(std::int32_t languageId, std::vector<std::string>& lines) {
    // 0 is a task with no talk: the view keeps an empty line rather than printing the id.
    if (languageId == 0)
        return;
    const std::string text = GameHelpers::Language(languageId);
    // An empty language text also leaves the lines as they were, so a new task keeps its single
    // empty line.
    if (!text.empty())
        lines = TaskText::Split(text, ';');
}

// The effect needs a live EffectManager and a successful Play; the sound is played either way.
void FinishEffect() {
    if (EffectManager::HasInstance())
        if (ParticleSystemBase* effect =
                EffectManager::instance().Play<ParticleSystemBase>(Define::EFFECT_FINISH_TASK, 1))
            effect->AutoRemoveActive();
    AudioPlayHelper::PlaySFX(4006);
}

void Quest(TrackEventEnum key, std::int32_t id, TrackGame::QuestStatus status, std::int32_t type) {
    TrackEM::instance().OnEvent(key, std::to_string(id), status,
                                TrackGameSDKManager::GetTaskTypeString(type));
}

bool Guiding() {
    // HasInstance comes first so that instance() is reached only when the guide data already
    // exists.
    return UGuideData::HasInstance() && UGuideData::instance().IsGuideIng;
}

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares the row
// classes, and destroying the unique_ptr members needs the complete types.
Task::Task() = default;
Task::~Task() = default;

Task::Task(eCarriageState state) {
    m_taskMainType = Task_Type::Carriage;
    m_taskType = Task_Detai_Type::CarriageTask;
    switch (state) {
        case eCarriageState::EscortCarriageEnd:
        case eCarriageState::End:
            m_taskDescription = GameHelpers::Language(301900031);
            m_taskState = TaskState::TaskCanComplete;
            break;
        case eCarriageState::EscortCarriage:
            m_taskDescription = GameHelpers::Language(301900030);
            m_taskState = TaskState::TaskGoing;
            break;
        // Any other escort state keeps an empty description and the default TaskCannotGet.
        default:
            break;
    }
    const yabiao_Type chosen = CarriageManager::instance().chooseCarriageType;
    if (chosen == yabiao_Type::yabiao_Senior)
        m_taskName = GameHelpers::Language(301900033);
    else if (chosen == yabiao_Type::yabiao_Normal)
        m_taskName = GameHelpers::Language(301900032);
    // The escort line has no table row, so it owns one that carries just the fixed id; taskId()
    // and the other accessors then work as for any task.
    m_ownRow = std::make_unique<TaskDef>();
    m_ownRow->m_id = kCarriageTaskId;
    m_td = m_ownRow.get();
}

// Needs m_td to be set. It must run before the target and the paths are built, since both depend
// on the m_taskType read here. Without withIds the previous and next lists stay as they are, which
// for a resident task means empty.
void Task::ReadRow(bool withIds) {
    m_taskName = GameHelpers::Language(m_td->m_taskName);
    m_taskMainType = static_cast<Task_Type>(m_td->m_type);
    m_taskType = static_cast<Task_Detai_Type>(m_td->m_detailType);
    m_taskDescription = GameHelpers::Language(m_td->m_description);
    if (withIds) {
        m_lastTaskId = Ids(m_td->m_prevId);
        m_nextTaskId = Ids(m_td->m_nextId);
    }
    Talk(m_td->m_startNpcTalk, m_startNpcTalk);
    Talk(m_td->m_endNpcTalk, m_endNpcTalk);
}

void Task::BuildWays() {
    // Only a multi-kill task passes m_continuePath; for other kinds it stays unset.
    if (m_taskType == Task_Detai_Type::MultiKillTask)
        TaskPath::Build(m_td->m_path, m_receive, m_complete, m_target, m_continuePath);
    else
        TaskPath::Build(m_td->m_path, m_receive, m_complete, m_target);
}

// Never returns null: an unknown id is logged and gives a task on a default row of its own, so
// m_td can be read without a check. Such a task has no target, rewards or paths. A built task
// starts as TaskCannotGet until someone sets its state.
std::shared_ptr<Task> Task::Build(std::int32_t taskId) {
    auto task = std::make_shared<Task>();
    task->m_td = TaskDefManagerInstance::instance().GetDataByID(taskId);
    if (!task->m_td) {
        LogMissing(kMissingRow, taskId);
        task->m_ownRow = std::make_unique<TaskDef>();
        task->m_td = task->m_ownRow.get();
        return task;
    }
    task->ReadRow(true);
    TaskTarget::Build(task->m_taskType, task->m_td->m_target, task.get(), task->m_taskTarget);
    // The cast relies on the Talk kind always producing a TalkTarget. The name comes from the
    // row's end NPC and is left unset when that NPC has no row.
    if (task->m_taskType == Task_Detai_Type::Talk && task->m_taskTarget)
        if (const NpcDef* npc = NpcDefManagerInstance::instance().GetDataByID(task->m_td->m_endNpc))
            static_cast<TalkTarget*>(task->m_taskTarget.get())->set_endNpcName(npc->m_name);
    const TaskDef& row = *task->m_td;
    TaskAward::Build(row.m_awardExp, row.m_awardCoin, row.m_awardItems, row.m_zhanShiAwardItems,
                     row.m_faShiAwardItems, row.m_daoShiAwardItems, task->m_taskReward);
    task->BuildWays();
    return task;
}

std::shared_ptr<Task> Task::BuildResidentTask(std::int32_t taskId, std::int32_t finishCount,
                                              std::int32_t maxCount) {
    auto task = std::make_shared<Task>();
    // The counts go in before the target is built, because TaskTarget::Build receives the task
    // itself and can read them from it.
    task->FinishCount = finishCount;
    task->MaxCount = maxCount;
    task->m_td = TaskDefManagerInstance::instance().GetDataByID(taskId);
    if (!task->m_td) {
        LogMissing(kMissingRow, taskId);
        task->m_ownRow = std::make_unique<TaskDef>();
        task->m_td = task->m_ownRow.get();
        return task;
    }
    task->ReadRow(false);
    TaskTarget::Build(task->m_taskType, task->m_td->m_target, task.get(), task->m_taskTarget);
    const TaskDef& row = *task->m_td;
    TaskAward::Build(row.m_awardExp, row.m_awardCoin, row.m_awardItems, row.m_zhanShiAwardItems,
                     row.m_faShiAwardItems, row.m_daoShiAwardItems, task->m_taskReward);
    task->BuildWays();
    return task;
}

// Fills m_weapon_td and leaves m_td null, so accessors without a weapon soul branch, such as
// startNpc() and rewardExp(), return 0 for these tasks.
std::shared_ptr<Task> Task::BulidWeaponSoulTask(std::int32_t taskId, std::int32_t finishCount,
                                                std::int32_t maxCount) {
    auto task = std::make_shared<Task>();
    task->isWeaponSoul = true;
    task->m_weapon_td = WeaponSoulTaskDefManagerInstance::instance().GetDataByID(taskId);
    if (!task->m_weapon_td) {
        LogMissing("武魂任务id={0}在配置表中未找到", taskId);
        task->m_ownWeaponRow = std::make_unique<WeaponSoulTaskDef>();
        task->m_weapon_td = task->m_ownWeaponRow.get();
        return task;
    }
    const WeaponSoulTaskDef& row = *task->m_weapon_td;
    task->m_taskName = GameHelpers::Language(1011193);
    task->m_taskMainType = Task_Type::WeaponSoul;
    task->m_taskType = static_cast<Task_Detai_Type>(row.m_taskType);
    task->m_taskDescription = std::string(row.m_taskDes);
    task->FinishCount = finishCount;
    task->MaxCount = maxCount;
    // Both lists get exactly one entry, whatever the number in the row, so a 0 is stored too.
    task->m_nextTaskId = {row.m_nextID};
    task->m_lastTaskId = {row.m_preID};
    if (!row.m_npcTalk.empty())
        task->m_endNpcTalk = TaskText::Split(row.m_npcTalk, ';');
    // The kind in front gives the text the layout of a table target.
    TaskTarget::Build(task->m_taskType, std::to_string(row.m_taskType) + "," + std::string(row.m_taskTarget),
                      task.get(), task->m_taskTarget);
    TaskAward::Build(row.m_taskReward, task->m_taskReward);
    const std::vector<std::string> end = TaskText::Split(row.m_endNpc, ';');
    const std::vector<std::string> at = TaskText::Split(row.m_targetlocation, ';');
    // Only the second part of each text is wanted, and a text without one gives an empty string.
    // With end NPC "12;p" and location "3;q", an m_openUIName of "1" gives "q;p;q"; any other
    // value gives ";p;3;q", with the location text whole.
    const std::string e = end.size() > 1 ? end[1] : std::string();
    const std::string t = at.size() > 1 ? at[1] : std::string();
    const std::string path =
        row.m_openUIName == "1" ? t + ";" + e + ";" + t : ";" + e + ";" + std::string(row.m_targetlocation);
    TaskPath::Build(path, task->m_receive, task->m_complete, task->m_target);
    return task;
}

std::shared_ptr<Task> Task::BuildDailyTask(std::int32_t taskId, std::int32_t star, TaskState state) {
    auto task = std::make_shared<Task>();
    task->m_isDaily = true;
    task->m_td = TaskDefManagerInstance::instance().GetDataByID(taskId);
    task->m_DailyTaskDef = Daily_taskDefManagerInstance::instance().GetDataByID(taskId);
    // Both rows are needed. If either is missing the task comes back early with m_td non-null, but
    // with no texts or target and without the given state.
    if (!task->m_td || !task->m_DailyTaskDef) {
        LogMissing(kMissingRow, taskId);
        if (!task->m_td) {
            task->m_ownRow = std::make_unique<TaskDef>();
            task->m_td = task->m_ownRow.get();
        }
        return task;
    }
    // The daily target text belongs to this task; the shared row keeps the table's text.
    task->m_dailyTarget = std::string(task->m_DailyTaskDef->m_daily_target);
    task->ReadRow(true);
    // Stored directly, so building a daily task does not refresh the NPC marks.
    task->m_taskState = state;
    TaskManager& book = TaskManager::instance();
    // The book's m_dailyTaskTarget is passed along to be filled, so building a daily task also
    // changes shared state in the TaskManager.
    TaskTarget::Build(task->m_dailyTarget, task.get(), task->m_taskTarget, book.m_dailyTaskTarget, star);
    TaskAward::Build(task->m_DailyTaskDef->m_award_exp, 0, task->m_taskReward, book.m_dailyTaskAward, star);
    task->BuildWays();
    return task;
}

void Task::OwnRow(const TaskDef& row) {
    // The copy is made before the previous own row is freed, so passing the task's current row
    // works. A pointer taken earlier from def() to an own row is dead afterwards.
    m_ownRow = std::make_unique<TaskDef>(row);
    m_td = m_ownRow.get();
}

// The m_td row wins; the weapon soul row is asked only when m_td is null, and with neither the id
// is 0.
std::int32_t Task::taskId() const {
    if (m_td)
        return m_td->m_id;
    return m_weapon_td ? m_weapon_td->m_iD : 0;
}
std::int32_t Task::SimpleDes() const {
    return m_td ? m_td->m_simpleDes : 0;
}
std::int32_t Task::useItemId() const {
    return m_td ? m_td->m_useItemId : 0;
}
std::int32_t Task::minLevelLimit() const {
    return m_td ? m_td->m_minLevel : 0;
}
std::int32_t Task::maxLevelLimit() const {
    return m_td ? m_td->m_maxLevel : 0;
}
std::int32_t Task::completeLevelLimit() const {
    return m_td ? m_td->m_completeLevel : 0;
}
std::int32_t Task::startNpc() const {
    return m_td ? m_td->m_startNpc : 0;
}
std::int32_t Task::endNpc() const {
    if (m_td)
        return m_td->m_endNpc;
    // The weapon soul row keeps its end NPC as text, whose first number is the id; its second part
    // is used for the path.
    return m_weapon_td ? TaskText::FirstInt(m_weapon_td->m_endNpc) : 0;
}
std::int32_t Task::rewardExp() const {
    return m_td ? m_td->m_awardExp : 0;
}
std::int32_t Task::rewardGold() const {
    return m_td ? m_td->m_awardCoin : 0;
}
bool Task::guide() const {
    return m_td && m_td->m_guide > 0;
}

std::string Task::targetText() const {
    if (m_isDaily)
        return m_dailyTarget;
    // A weapon soul task has no m_td and so gives an empty text here.
    return m_td ? std::string(m_td->m_target) : std::string();
}

void Task::SetTaskState(TaskState state) {
    // The state is stored before the NPC refresh, and it is stored even when no NpcManager exists.
    m_taskState = state;
    if (!NpcManager::HasInstance())
        return;
    if (m_td) {
        NpcManager::instance().SetState(m_td->m_startNpc, m_td->m_endNpc);
        return;
    }
    if (m_weapon_td) {
        // A weapon soul row names only an end NPC, so the same id is passed as both start and end.
        npcId = TaskText::FirstInt(m_weapon_td->m_endNpc);
        NpcManager::instance().SetState(npcId, npcId);
    }
}

void Task::UpdateResident(std::int32_t finishCount, std::int32_t maxCount) {
    FinishCount = finishCount;
    MaxCount = maxCount;
    SetTaskState(TaskState::TaskCanGet);
    // The target is rebuilt after the counts have changed, replacing the old one. Any pointer to
    // the previous target is invalid from here on.
    if (m_td)
        TaskTarget::Build(m_taskType, m_td->m_target, this, m_taskTarget);
}

// Sets the first state after acceptance, then for some main types starts the auto-go. A task that
// is neither a talk nor has a target keeps its state.
void Task::Accept() {
    // A talk has nothing to count, so it can be handed in at once; guild talks skip the finish
    // effect.
    if (m_taskType == Task_Detai_Type::Talk) {
        SetTaskState(TaskState::TaskCanComplete);
        if (m_taskMainType != Task_Type::Guild)
            FinishEffect();
    } else if (m_taskTarget) {
        m_taskTarget->ProgressUpdate();
        m_isComplete = m_taskTarget->isComplete();
        // The goal may already be met on acceptance; then the task skips TaskGoing and no
        // TaskBegin event is sent.
        if (m_isComplete) {
            SetTaskState(TaskState::TaskCanComplete);
        } else {
            SetTaskState(TaskState::TaskGoing);
            Quest(TrackEventEnum::TaskBegin, taskId(), TrackGame::QuestStatus::track_start,
                  m_td ? m_td->m_type : 0);
        }
    }
    // Guild, order, carriage and weapon soul tasks stop here and do not start moving by
    // themselves.
    switch (m_taskMainType) {
        case Task_Type::Main:
        case Task_Type::Feeder:
        case Task_Type::Daily:
        case Task_Type::Transmigration:
        case Task_Type::ResidentDaily:
            break;
        default:
            return;
    }
    // A running guide or a pending elite challenge must not be interrupted by the auto-go.
    if (Guiding() ||
        (EliteChallengeManager::HasInstance() && EliteChallengeManager::instance().IsWaitAcceptChallenge))
        return;
    // Accepting walks to the task at once, without opening feature windows.
    canTrans = true;
    // m_canPop is down only for the length of this Process call and is raised right after, so
    // later calls may open windows again.
    m_canPop = false;
    Process();
    m_canPop = true;
}

// Expects m_isComplete to be fresh from the target. An unfinished task of any kind but gathering
// keeps its state, so a kill task that reached TaskCanComplete does not fall back.
void Task::StateChangeFromTarget(bool fallBackOnly) {
    (void)fallBackOnly;
    if (m_isComplete) {
        SetTaskState(TaskState::TaskCanComplete);
    } else if (m_taskType == Task_Detai_Type::GatherTask &&
               (m_taskState == TaskState::TaskGoing || m_taskState == TaskState::TaskCanComplete)) {
        // Gathered items that left the bag take the task back.
        SetTaskState(TaskState::TaskGoing);
    }
}

void Task::ProgressUpdate(std::int32_t progress, bool remind) {
    if (!m_taskTarget)
        return;
    // The order matters: the target takes the number, m_isComplete copies its verdict, and only
    // then is the state derived from it.
    m_taskTarget->ProgressUpdate(progress);
    m_isComplete = m_taskTarget->isComplete();
    StateChangeFromTarget(false);
    if (remind) {
        UIPopup::Popup popup;
        // The inner Format puts the target's count into the short description and the outer one
        // adds the progress. A description "Slay {0} wolves" with count 5 and progress "(2/5)"
        // shows "Slay 5 wolves(2/5)" after the leading tag.
        popup.content =
            Format("[09e127]{0}{1}", Format(GameHelpers::Language(SimpleDes()), m_taskTarget->Count()),
                   GetProgress());
        UIEM::instance().OnEvent(UIEventEnum::NewPopup, popup);
    }
}

// Takes the same steps as ProgressUpdate but never shows a popup.
void Task::ProgressWuHunUpdate(std::int32_t progress) {
    if (!m_taskTarget)
        return;
    m_taskTarget->ProgressUpdate(progress);
    m_isComplete = m_taskTarget->isComplete();
    StateChangeFromTarget(false);
}

void Task::GiveUp() {
    // Unlike Reset, this leaves the task open for accepting again and refreshes its NPCs.
    SetTaskState(TaskState::TaskCanGet);
    if (m_taskTarget)
        m_taskTarget->Reset();
}

void Task::Completed() {
    // Despite its name, TaskYetComplete is the state of a finished task.
    SetTaskState(TaskState::TaskYetComplete);
    // The test against 0 keeps a constant of 0 from matching a row whose id is 0 and opening the
    // window.
    if (m_td && m_td->m_id == GameHelpers::GetConstInt(eConstDefine::EliteTaskUnlock) && m_td->m_id != 0)
        UIManager::instance().OpenUI<UIEliteChallengeAccept>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    Quest(TrackEventEnum::TaskComplete, taskId(), TrackGame::QuestStatus::track_done,
          m_td ? m_td->m_type : 0);
}

void Task::Reset() {
    // Written straight to the field, so the NPC marks are not refreshed.
    m_taskState = TaskState::TaskCannotGet;
    if (m_taskTarget)
        m_taskTarget->Reset();
}

bool Task::CheckIsInWorldBossList(std::int32_t bossId) {
    // A boss belongs to the list exactly when the WorldBoss table has a row for its id.
    return WorldBossDefManagerInstance::instance().GetDataByID(bossId) != nullptr;
}

std::vector<std::int32_t> Task::KillMonsterIds() const {
    // The kind is checked as well as the target, so MonsterIdlist is asked only of the two kill
    // kinds.
    if (m_taskTarget && (m_taskType == Task_Detai_Type::Kill || m_taskType == Task_Detai_Type::MultiKillTask))
        return m_taskTarget->MonsterIdlist();
    return {};
}

ORRIN_REGISTER {
    Scene::SceneServices::Installers().Add([](Scene::SceneServices& s) {
        s.tasks.currentIsDailyKill = [] {
            // Bound by reference to g_data, so each call sees the task of that moment; with none
            // set the answer is false.
            const std::shared_ptr<Task>& task = Task::g_data;
            return task && task->taskType() == Task_Detai_Type::Kill &&
                   (task->taskMainType() == Task_Type::Daily ||
                    task->taskMainType() == Task_Type::ResidentDaily);
        };
        s.tasks.keep = [] { Task::Keep(); };
    });
}

ORRIN_REGISTER {
    // The task's walk goes on once the jump has settled.
    UnitHooks::TaskJumpLanded().Set(
        [] { Task::m_taskKeepTime = std::make_unique<Timer>(0.23f, [] { Task::Keep(); }); });
}
