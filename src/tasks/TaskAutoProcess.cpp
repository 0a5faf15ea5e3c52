/*
 * Drives one task from a repeating timer. The Start overloads choose the task and clear the
 * once-only latch; AutoProcess then looks at the task's state on each tick, performs the target
 * through ImplementTarget while the task is under way, and hands it in or stops once it can be
 * completed. Weapon-soul tasks with a window name end differently: they leave an NPC id and a flag
 * that the demon-station hand-in of TaskAutoRoute picks up. The hooks registered at the end let
 * other code stop the run and ask for the monsters to hunt.
 */
#include "tasks/TaskAutoProcess.h"

#include <charconv>
#include <string>
#include <string_view>

#include "config/tables/SoulsArtifacts.h"
#include "core/DebugHelper.h"
#include "core/GameGlobalData.h"
#include "helpers/GameHelpers.h"
#include "login/EnterGameSteps.h"
#include "tasks/TaskManager.h"
#include "tasks/UGuideData.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "world/WorldExitSteps.h"
#include "world/auto/AutoHooks.h"
#include "world/auto/AutoPick.h"
#include "world/auto/AutoRealize.h"
#include "world/combat/ui/UISkill.h"
#include "world/combat/ui/UISkillMeshControl.h"
#include "world/player/PlayerHooks.h"
#include "world/scene/SceneEventManager.h"
#include "world/scene/SceneHelper.h"
#include "world/units/NPCBase.h"
#include "world/units/NpcManager.h"

namespace {

constexpr std::int32_t kDreamlandActivity = 21;

// The number before the first ";" of a weapon-soul row's list; 0 when there is none.
std::int32_t FirstNumber(std::string_view text) {
    // Without a ";" the whole text is kept, so "310" and "310;42" both give 310; text that does
    // not start with a number leaves 0.
    text = text.substr(0, text.find(';'));
    std::int32_t v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

bool OpensWindow(const Task& task) {
    return task.isWeaponSoul && task.m_weapon_td && !task.m_weapon_td->m_openUIName.empty();
}

// The window name "1" marks a target met by talking to an NPC. Such a task also passes
// OpensWindow, because its name is not empty.
bool TalksToNpc(const Task& task) {
    return task.isWeaponSoul && task.m_weapon_td && task.m_weapon_td->m_openUIName == "1";
}

// True while a guide lesson runs. The window-opening targets check it first, because they close
// all open windows and would pull the lesson's window away.
bool Guiding() {
    return UGuideData::HasInstance() && UGuideData::instance().IsGuideIng;
}

void OpenForge(int tab) {
    UIManager::instance().CloseAllUI();
    AutoHooks::OpenForgeTab()(tab);
}

void OpenSkill(SkillType page) {
    UIManager& ui = UIManager::instance();
    ui.CloseAllUI();
    // The page is chosen before the window opens, so code that runs during opening already finds
    // the right selection.
    UISkillMeshControl::m_currentSelect = page;
    if (UISkill* skill = ui.OpenUI<UISkill>(ePanelShowStyle::CenterScaleBigNomal))
        skill->SetType(page);
}

void OpenByName(const char* name) {
    UIManager& ui = UIManager::instance();
    ui.CloseAllUI();
    ui.OpenUI(name, ePanelShowStyle::Nomal);
}

void Fight() {
    AutoRealize::instance().BeginAutoFight(true, 15);
}

}  // namespace

void TaskAutoProcess::StartTimer() {
    m_enabled = true;
    m_timer = std::make_unique<Timer>(
        kTick, Timer::kForever, [this] { AutoProcess(); }, nullptr);
}

// Replaces any running task. The old timer goes first, and clearing the latch lets the new task's
// target be performed even if the previous one's already was.
void TaskAutoProcess::Start(std::shared_ptr<Task> task) {
    m_task = std::move(task);
    m_timer.reset();
    if (m_task)
        StartTimer();
    m_processTarget = false;
}

void TaskAutoProcess::Start() {
    m_timer.reset();
    const auto& list = TaskManager::instance().getList();
    if (list.empty())
        return;
    m_task = list.front();
    // Looks at the front of the list alone. A front task of another type is still remembered, and
    // so visible through AutoTask, but gets no timer.
    if (m_task && m_task->m_taskMainType == Task_Type::Main)
        StartTimer();
    m_processTarget = false;
}

void TaskAutoProcess::AutoProcess() {
    if (!m_enabled || !m_task)
        return;
    Task& task = *m_task;
    switch (task.m_taskState) {
        case TaskState::TaskCanComplete:
            task.canTrans = false;
            // On a demonstration map, or for a weapon-soul task with a window name, the task is
            // not routed to its NPC from here. The first case simply stops the run; the second
            // leaves its data for the later hand-in.
            if (SceneHelper::s_currentMapType != Map_Type::Demonstration && !OpensWindow(task)) {
                // Keep the task: the hand-in may stop this run and drop it.
                const std::shared_ptr<Task> keep = m_task;
                keep->Process();
                Stop();
                return;
            }
            if (OpensWindow(task)) {
                // Auto fight takes the character to the hand-in NPC once it runs out of work.
                NpcManager::instance().WuHunTaskNpcId = FirstNumber(task.m_weapon_td->m_endNpc);
                // Lets the demon-station hand-in go ahead; that hook checks this flag and clears
                // it when it takes the task.
                SceneHelper::IsFinishDemon = true;
            }
            Stop();
            return;
        case TaskState::TaskGoing:
            // The latch keeps the target from being started again on every 0.3 s tick. While a
            // walk is running the latch stays unset, so a later tick tries again after arrival.
            if (m_processTarget || AutoRealize::instance().AutoMoveState())
                return;
            // Set before the call, so that a Start reached from inside the target keeps its own
            // cleared latch.
            m_processTarget = true;
            ImplementTarget();
            return;
        default:
            Stop();
            return;
    }
}

void TaskAutoProcess::ImplementTarget() {
    if (!m_task)
        return;
    const Task& task = *m_task;
    using T = Task_Detai_Type;
    switch (task.m_taskType) {
        case T::Kill:
        case T::Collection:
            // The old selection is dropped and announced with an empty reference before the fight
            // begins, so the fight does not start on a previously selected character.
            GameGlobalData::instance().set_m_seleteChatacter(nullptr);
            SEM::instance().OnEvent(Scene::SceneEventEnum::SeleteCharacterChange,
                                    Engine::Ref<MessageCharacterController>());
            Fight();
            if (TalksToNpc(task))
                TalkToWeaponSoulNpc();
            break;
        case T::Pick:
            AutoPick::instance().Start();
            break;
        case T::LearnVoluntarySkill:
            if (!Guiding())
                OpenSkill(SkillType::Actively);
            break;
        case T::LearnPassiveSkill:
            if (!Guiding())
                OpenSkill(SkillType::Passivity);
            break;
        case T::StrengthenEquipment:
            if (!Guiding())
                OpenForge(1);
            break;
        case T::RefineEquipment:
            if (!Guiding())
                OpenForge(2);
            break;
        case T::MosaicGem:
            if (!Guiding())
                OpenForge(3);
            break;
        case T::SyntheticGem:
            if (!Guiding())
                OpenForge(4);
            break;
        // These two kinds have no window to open; the run just logs that the old copy window has
        // been removed.
        case T::ScenarioCopy:
        case T::ExpCopy:
            DebugHelper::LogError(DebugTypeEnum::Task, "!!!!! 老的UICopy已经删除了 !!!!");
            break;
        case T::Arena:
            if (!Guiding())
                OpenByName("UIArena");
            break;
        case T::TrainingWing:
            if (!Guiding()) {
                UIManager::instance().CloseAllUI();
                UIManager::instance().OpenUI("UIWing", ePanelShowStyle::CenterScaleBigNomal);
            }
            break;
        case T::Dreamland:
            if (!Guiding()) {
                UIManager::instance().CloseAllUI();
                AutoHooks::OpenDailyActivity()(kDreamlandActivity);
            }
            break;
        case T::ClimbTheTower:
            if (!Guiding())
                OpenByName("UIEndlessPurgatory");
            break;
        case T::OrdealTask:
            // Of the ordeal tasks, just the one whose id matches the configured task clicks its
            // NPC, and then only if that NPC is found; the others do nothing here.
            if (task.taskId() == GameHelpers::instance().ReliveWangTaskID())
                if (NPCBase* npc = NpcManager::instance().Find(GameHelpers::instance().ReliveWangNpcID()))
                    npc->OnClick();
            break;
        case T::Mining:
            TaskManager::instance().GatherBlackIronOreTask();
            break;
        case T::CarriageTask:
            UIManager::instance().OpenUI("UICarriage", ePanelShowStyle::Nomal);
            break;
        case T::EquipCollection:
            // Equipment is gathered by fighting only when the weapon-soul row also names an NPC
            // talk; otherwise this kind does nothing.
            if (TalksToNpc(task)) {
                Fight();
                TalkToWeaponSoulNpc();
            }
            break;
        case T::MultiKillTask:
            // Multi-kill targets start a fight on demonstration maps alone; elsewhere the tick has
            // no effect but to set the latch.
            if (SceneHelper::s_currentMapType == Map_Type::Demonstration)
                Fight();
            break;
        default:
            break;
    }
}

void TaskAutoProcess::TalkToWeaponSoulNpc() {
    // The task selection is cancelled even when no weapon-soul row or NPC turns up below.
    AutoHooks::CancelTaskSelect()();
    if (!m_task || !m_task->m_weapon_td)
        return;
    NpcManager& npcs = NpcManager::instance();
    NPCBase* npc = npcs.Find(FirstNumber(m_task->m_weapon_td->m_targetlocation));
    if (!npc)
        return;
    // CurrentNpc is set before the click, so code reached from the click sees this NPC as the
    // current one.
    npcs.CurrentNpc = Engine::Ref<NPCBase>(npc);
    UIManager::instance().CloseAllUI();
    UIEM::instance().OnEvent<bool, std::function<void()>>(UIEventEnum::BottomBtns, false, {});
    npc->OnClick();
}

void TaskAutoProcess::Stop() {
    // A repeated call returns here, so gathering that was started outside a run is not stopped by
    // it.
    if (!m_enabled)
        return;
    m_enabled = false;
    m_task = nullptr;
    m_timer.reset();
    AutoPick::instance().Stop();
}

ORRIN_REGISTER {
    AutoHooks::StopTaskRun().Set([] { TaskAutoProcess::instance().Stop(); });
    EnterGameSteps::RoleReset().Register("TaskAutoProcess.Stop", [] { TaskAutoProcess::instance().Stop(); });
    WorldExitSteps::RoleReset().Register("TaskAutoProcess.Stop", [] {
        // Asking for the instance first avoids creating the runner just to stop it as the world is
        // left.
        if (TaskAutoProcess::HasInstance()) {
            TaskAutoProcess::instance().Stop();
            // Stop returns early when no run is enabled, so a task that was merely remembered has
            // to be cleared separately, or it would carry over to the next role.
            TaskAutoProcess::instance().set_AutoTask(nullptr);
        }
    });
    PlayerHooks::TaskTargetMonsters().Set([] {
        std::vector<std::int32_t> ids;
        const Task* task = TaskAutoProcess::HasInstance() ? TaskAutoProcess::instance().AutoTask() : nullptr;
        // The running task's monsters come first when it is a kill kind. With no run, or a run of
        // another kind, the task manager's own answer is used; without a manager the list stays
        // empty.
        if (task && (task->m_taskType == Task_Detai_Type::Kill ||
                     task->m_taskType == Task_Detai_Type::MultiKillTask)) {
            ids = task->KillMonsterIds();
        } else if (TaskManager::HasInstance()) {
            ids = TaskManager::instance().GetTaskTargetMonster();
        }
        return ids;
    });
}
