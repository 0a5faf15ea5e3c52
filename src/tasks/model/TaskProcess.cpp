/*
 * Carries out the "go" of a task: its state decides whether the player is routed to the giver, the
 * hand-in or the target, or gets a window instead. Task::Process records the task in g_data,
 * prepares AutoRealize and then gives TaskAutoRoute a point with two callbacks, one for a broken
 * route and one for arrival. Those callbacks can outlive the call, so they capture plain values or
 * a weak pointer and not the task itself. Task::Keep picks up the task left in g_data, continues
 * it according to its state and clears g_data.
 */
#include "boss/WorldBossManager.h"
#include "config/MonsterPropertyDefManager.h"
#include "config/tables/Enhancement.h"
#include "config/tables/SoulsArtifacts.h"
#include "config/tables/TasksGuide.h"
#include "core/TimeTaskManager.h"
#include "equip/suits/UIEquipHandbook.h"
#include "equip/suits/UIEquipHandbookDataMgr.h"
#include "growth/talent/UIStrong.h"
#include "helpers/GameHelpers.h"
#include "tasks/TaskAutoProcess.h"
#include "tasks/TaskAutoRoute.h"
#include "tasks/TaskManager.h"
#include "tasks/UGuideData.h"
#include "tasks/model/Task.h"
#include "tasks/model/TaskText.h"
#include "tasks/npc/TaskNpc.h"
#include "tasks/npc/UINpcTalk.h"
#include "ui/framework/IUIPanel.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/MainTaskItem.h"
#include "world/auto/AutoRealize.h"
#include "world/scene/SceneHelper.h"
#include "world/units/MineManager.h"
#include "world/units/NPCBase.h"
#include "world/units/NpcManager.h"

namespace {

bool Guiding() {
    // HasInstance comes first, so instance() is reached only when guide data exists.
    return UGuideData::HasInstance() && UGuideData::instance().IsGuideIng;
}

void CancelSelect() {
    MainTaskItem::CancelSelect();
}

void BottomOut() {
    // The template arguments are written out because the type of an empty {} cannot be deduced.
    UIEM::instance().OnEvent<bool, std::function<void()>>(UIEventEnum::BottomBtns, false, {});
}

NPCBase* FindNpc(std::int32_t id) {
    // Null stands for a missing manager as well as an NPC that was not found, so one check is
    // enough for callers.
    return NpcManager::HasInstance() ? NpcManager::instance().Find(id) : nullptr;
}

// Makes the NPC current, closes the windows and clicks it; nothing when it is not in the scene.
void OpenNpc(std::int32_t id) {
    NPCBase* npc = FindNpc(id);
    if (!npc)
        return;
    NpcManager::instance().CurrentNpc = Engine::Ref<NPCBase>(npc);
    UIManager::instance().CloseAllUI();
    BottomOut();
    npc->OnClick();
}

void AfterSeconds(float seconds, std::function<void()> action) {
    // The timer task owns the action and runs it after the caller has returned, so an action must
    // not capture locals by reference.
    TimeTaskManager::instance().AddTask([action = std::move(action)](const std::any&) { action(); }, seconds);
}

// The hand-in arrival: a camp task talks after a pause, an NPC still without its row is clicked
// once it has one.
void HandInAt(std::int32_t endNpc, Task_Detai_Type kind) {
    NPCBase* npc = FindNpc(endNpc);
    if (!npc)
        return;
    NpcManager::instance().CurrentNpc = Engine::Ref<NPCBase>(npc);
    UIManager::instance().CloseAllUI();
    BottomOut();
    if (kind == Task_Detai_Type::JoinCamp) {
        AfterSeconds(0.5f, [] {
            UIManager::instance().OpenUI<UINpcTalk>(ePanelShowStyle::Nomal, EUICameraType::Normal);
        });
        return;
    }
    if (npc->m_def) {
        npc->OnClick();
        return;
    }
    // The NPC can disappear during the 0.2 seconds, so the timer holds a Ref and tests it before
    // the click.
    const Engine::Ref<NPCBase> ref(npc);
    AfterSeconds(0.2f, [ref] {
        if (NPCBase* later = ref.Get())
            later->OnClick();
    });
}

const std::function<void()>& AcceptBreak() {
    // One function object, built on first use, serves every route. It captures nothing, and the
    // returned reference stays valid after the call.
    static const std::function<void()> action = [] {
        TaskNpc::g_data.reset();
        CancelSelect();
    };
    return action;
}

const std::function<void()>& HandInBreak() {
    return AcceptBreak();
}

void StartRun(const std::shared_ptr<Task>& task) {
    // While a guide is running, the automatic run is not started.
    if (!Guiding())
        TaskAutoProcess::instance().Start(task);
}

}  // namespace

// Only a task under way gets past the switch below; the ready and obtainable states finish inside
// it, and other states stop there. g_data is set first because Keep and the equipment list window
// work from it.
void Task::Process() {
    const std::shared_ptr<Task> self = Self();
    g_data = self;
    s_processed = taskId();
    AutoRealize& autoPlay = AutoRealize::instance();
    autoPlay.m_useType = eShoesUseType::Task;
    // AutoRealize is shared between tasks, so the flag is cleared before the weapon-soul branch
    // may set it again.
    autoPlay.m_isWuHunTask = false;
    if (isWeaponSoul && m_weapon_td) {
        // A weapon-soul task passes the NPC id from its own row, with type NPC when ready to hand
        // in and MapPos otherwise. Other tasks pass their row id, or 0 without a row, under the
        // Task type set above.
        autoPlay.m_useId = TaskText::FirstInt(m_weapon_td->m_endNpc);
        autoPlay.m_useType =
            m_taskState == TaskState::TaskCanComplete ? eShoesUseType::NPC : eShoesUseType::MapPos;
        autoPlay.m_isWuHunTask = true;
    } else {
        autoPlay.m_useId = m_td ? m_td->m_id : 0;
    }
    TaskAutoRoute& router = TaskAutoRoute::instance();
    const std::weak_ptr<Task> weak = self;

    switch (m_taskState) {
        case TaskState::TaskCanComplete: {
            // Carriage tasks are handed to the escort event and never reach the router, here or
            // while under way.
            if (m_taskMainType == Task_Type::Carriage) {
                UIEM::instance().OnEvent(UIEventEnum::EscortCarriage);
                return;
            }
            if (m_taskType == Task_Detai_Type::Mining && MineManager::HasInstance())
                MineManager::instance().SetStop(true);
            TaskNpc::g_data = self;
            if (!m_complete) {
                CancelSelect();
                return;
            }
            // Both values are copied out so that the arrival callback does not depend on the task
            // still existing.
            const std::int32_t end = endNpc();
            const Task_Detai_Type kind = m_taskType;
            std::function<void()> finish = [end, kind] {
                CancelSelect();
                HandInAt(end, kind);
            };
            if (m_taskType == Task_Detai_Type::Kill &&
                (m_taskMainType == Task_Type::Daily || m_taskMainType == Task_Type::ResidentDaily ||
                 m_taskMainType == Task_Type::WeaponSoul)) {
                // Clearing this flag lets a later kill daily travel again, because the target
                // route further down returns early while it is set.
                isOnKeyFinish = false;
                if (m_taskMainType == Task_Type::ResidentDaily) {
                    // A resident daily kill either transfers or, without canTrans, stays put; it
                    // does not fall back to the walk below. Daily and weapon-soul kills leave this
                    // block and take the normal route.
                    if (canTrans)
                        router.AutoTransferToTarget(*m_complete, HandInBreak(), std::move(finish));
                    return;
                }
            }
            router.AutoRoute(*m_complete, HandInBreak(), std::move(finish));
            return;
        }
        case TaskState::TaskGoing:
            break;
        case TaskState::TaskCanGet: {
            TaskNpc::g_data = self;
            if (!m_receive) {
                CancelSelect();
                return;
            }
            const std::int32_t start = startNpc();
            router.AutoRoute(*m_receive, AcceptBreak(), [start] {
                CancelSelect();
                OpenNpc(start);
            });
            return;
        }
        default:
            return;
    }

    // Under way: the target's place, or a window of the target's own.
    if (isWeaponSoul && m_weapon_td) {
        const auto kind = static_cast<Task_Detai_Type>(m_weapon_td->m_taskType);
        if (kind == Task_Detai_Type::Kill || kind == Task_Detai_Type::Collection ||
            kind == Task_Detai_Type::EquipCollection) {
            const std::vector<std::string> ui = TaskText::Split(m_weapon_td->m_openUIName, ';');
            // The text is a window name with an optional command: "UIWorldBoss;5" opens that
            // window and sends it "5". The value "1" names no window; it makes the arrival
            // callback open an NPC instead.
            if (!ui[0].empty() && ui[0] != "1") {
                const std::int32_t species =
                    TaskText::Int(TaskText::Split(m_weapon_td->m_taskTarget, ',')[0]);
                std::int32_t bossId = 0;
                // The first row that has the target's species and is also in the world boss list
                // wins; 0 means there was no match.
                for (const auto& [id, row] : MonsterPropertyDefManagerInstance::instance().data()) {
                    if (row.m_species_type == species && CheckIsInWorldBossList(id)) {
                        bossId = id;
                        break;
                    }
                }
                if (bossId != 0)
                    WorldBossManager::instance().m_searchBossId = bossId;
                if (Engine::Component* window =
                        UIManager::instance().OpenUI(ui[0], ePanelShowStyle::CenterScaleBigNomal)) {
                    // Set before opening so the window can read it while it starts, and again
                    // afterwards so that the value holds even if opening changed it.
                    if (bossId != 0)
                        WorldBossManager::instance().m_searchBossId = bossId;
                    if (ui.size() == 2)
                        if (auto* panel = dynamic_cast<IUIPanel*>(window))
                            panel->SetCommand(ui[1]);
                }
            }
        }
    }
    // Opening a weapon-soul window does not end the call, so the checks and the route below still
    // apply.
    if (m_taskMainType == Task_Type::Carriage) {
        UIEM::instance().OnEvent(UIEventEnum::EscortCarriage);
        return;
    }
    if (!m_target) {
        CancelSelect();
        return;
    }
    if (m_taskMainType == Task_Type::Feeder && m_taskType == Task_Detai_Type::NewZhiXian) {
        if (isCanProcressZhiXian) {
            // Works once per setting of the flag: a second call opens nothing until the flag is
            // set again, and in both cases no route starts.
            isCanProcressZhiXian = false;
            // The suit is stored before the handbook opens, so it is there to read during opening;
            // 0 is used when the target has no suit row.
            UIEquipHandbookDataMgr::instance().m_needShowSuitId =
                m_taskTarget && m_taskTarget->ecDef ? m_taskTarget->ecDef->m_suitid : 0;
            if (UIEquipHandbook* book = UIManager::instance().OpenUI<UIEquipHandbook>(
                    ePanelShowStyle::CenterScaleBigNomal, EUICameraType::Normal))
                book->SetCommand("4");
        }
        return;
    }
    if (m_taskMainType == Task_Type::ResidentDaily) {
        // These two ids are handled before the general rules: one opens a window and the other
        // goes to a fixed NPC. Remaining resident dailies continue below.
        if (startNpc() == 101343) {
            if (Engine::Component* boss =
                    UIManager::instance().OpenUI("UIWorldBoss", ePanelShowStyle::CenterScaleBigNomal))
                if (auto* panel = dynamic_cast<IUIPanel*>(boss))
                    panel->SetCommand("5");
            return;
        }
        if (taskId() == 232535) {
            GameHelpers::GotoNPC(100355);
            return;
        }
    }
    bool workHere = false;
    if (m_taskType == Task_Detai_Type::Upgrade) {
        TaskManager& book = TaskManager::instance();
        bool daily = false;
        for (const auto& list : {book.getList(), book.getCanList()})
            for (const auto& task : list)
                daily = daily || (task && task->m_taskMainType == Task_Type::Daily);
        // With a daily task in either list, an upgrade task ends here and points to the guide
        // window, or only clears the selection when a guide is running or m_canPop is false.
        // Without one it goes on to its target like other kinds.
        if (daily) {
            if (!Guiding() && m_canPop) {
                UIManager::instance().CloseAllUI();
                // The indices are static and set before OpenUI, so the window finds them when it
                // opens.
                UIStrong::m_startIndex = 2;
                UIStrong::m_rowIndex = 2;
                if (UIStrong* strong =
                        UIManager::instance().OpenUI<UIStrong>(ePanelShowStyle::Nomal, EUICameraType::Normal))
                    strong->SetCommand("2");
                TaskAutoProcess::instance().Start(self);
            }
            CancelSelect();
            return;
        }
    } else if (m_taskType == Task_Detai_Type::Mining && m_taskMainType != Task_Type::ResidentDaily) {
        // When this returns false, the mining task goes on to the normal target route.
        if (TaskManager::instance().GatherBlackIronOreTask()) {
            TaskAutoProcess::instance().Start(self);
            return;
        }
    } else if (m_taskType == Task_Detai_Type::EquipCollection && m_canPop && !isWeaponSoul && !Guiding()) {
        // There is no return here: the window opens and the route to the target still follows.
        if (UIStrong* strong =
                UIManager::instance().OpenUI<UIStrong>(ePanelShowStyle::Nomal, EUICameraType::Normal))
            strong->SetCommand("3");
        // A row that names where its equipment is had offers those places over the guide (or,
        // naming one, goes there); the list reads the task from Task::g_data, set above.
        if (m_td && !m_td->m_equipBtnType.empty())
            UIManager::instance().OpenUI("UITaskEquipButtonList", ePanelShowStyle::Nomal);
    }
    (void)workHere;
    if (!m_target->legality()) {
        // No point to walk to: the target works where the player stands.
        if (m_taskTarget)
            m_taskTarget->ImplementTaskTarget(this);
        // The target has already acted by now, so a running guide holds back only the automatic
        // run.
        StartRun(self);
        CancelSelect();
        return;
    }
    const bool multiKill = m_taskType == Task_Detai_Type::MultiKillTask;
    // The multi-kill flag is copied, and the task is reached through the weak pointer. After a
    // break a multi-kill task stays current for the NPC talk, while other kinds clear it.
    std::function<void()> targetBreak = [weak, multiKill] {
        TaskNpc::g_data = multiKill ? weak.lock() : nullptr;
        CancelSelect();
    };
    if (SceneHelper::s_currentMapType == Map_Type::Demonstration) {
        // On this map the continuation point replaces the target point, and a task without one is
        // not routed.
        if (!m_continuePath)
            return;
        router.AutoRoute(*m_continuePath, std::move(targetBreak), [weak] {
            CancelSelect();
            const std::shared_ptr<Task> task = weak.lock();
            if (!task)
                return;
            // The guide is triggered before StartRun, so if that sets IsGuideIng, StartRun sees it
            // and leaves the automatic run off.
            if (task->m_td && UGuideData::HasInstance())
                UGuideData::instance().TriggerGuide(eGuideTriggerType::TaskEndPoint, task->taskId());
            if (task->m_taskTarget)
                task->m_taskTarget->ImplementTaskTarget(task.get());
            StartRun(task);
        });
        return;
    }
    std::function<void()> targetFinish = [weak] {
        CancelSelect();
        const std::shared_ptr<Task> task = weak.lock();
        if (!task)
            return;
        // A weapon-soul task reports the id of its own row to the guide, and with "1" as window
        // name it opens the NPC whose id comes first in m_targetlocation.
        if (task->isWeaponSoul && task->m_weapon_td) {
            if (UGuideData::HasInstance())
                UGuideData::instance().TriggerGuide(eGuideTriggerType::TaskEndPoint, task->m_weapon_td->m_iD);
            if (task->m_weapon_td->m_openUIName == "1")
                OpenNpc(TaskText::FirstInt(task->m_weapon_td->m_targetlocation));
        } else if (task->m_td && UGuideData::HasInstance()) {
            UGuideData::instance().TriggerGuide(eGuideTriggerType::TaskEndPoint, task->taskId());
        }
        if (task->m_taskTarget)
            task->m_taskTarget->ImplementTaskTarget(task.get());
        StartRun(task);
    };
    if (m_taskType == Task_Detai_Type::Kill &&
        (m_taskMainType == Task_Type::Daily || m_taskMainType == Task_Type::ResidentDaily)) {
        // Kill dailies are transferred to the target instead of routed, and while this flag is set
        // they do not move at all.
        if (isOnKeyFinish)
            return;
        router.AutoTransferToTarget(*m_target, std::move(targetBreak), std::move(targetFinish));
        return;
    }
    router.AutoRoute(*m_target, std::move(targetBreak), std::move(targetFinish));
}

void Task::Keep() {
    // The local copy keeps the task alive until the end, even if the click below replaces g_data.
    const std::shared_ptr<Task> task = g_data;
    if (!task)
        return;
    TaskNpc::g_data = task;
    // Stricter than OpenNpc: the NPC must already have its row, and open windows are left as they
    // are.
    const auto clickIfHere = [](std::int32_t id) {
        NPCBase* npc = FindNpc(id);
        if (!npc || !npc->m_def)
            return;
        NpcManager::instance().CurrentNpc = Engine::Ref<NPCBase>(npc);
        BottomOut();
        npc->OnClick();
    };
    switch (task->m_taskState) {
        case TaskState::TaskCanComplete:
            clickIfHere(task->endNpc());
            break;
        case TaskState::TaskGoing:
            TaskAutoProcess::instance().Start(task);
            break;
        case TaskState::TaskCanGet:
            clickIfHere(task->startNpc());
            break;
        default:
            break;
    }
    // Clearing comes last, so anything the click or the run stored in g_data is dropped too, and a
    // second Keep does nothing until g_data is set again.
    g_data.reset();
}
