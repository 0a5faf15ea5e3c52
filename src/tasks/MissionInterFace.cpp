/*
 * Fills the task panel of the main screen and keeps its highlight on the right row. Task
 * broadcasts lead to Refresh, which has SetTypeList gather the tasks, sort them and write them
 * into rows that Row clones on demand. Instance entries or guide goals follow the tasks, and a
 * purchasable daily task is placed apart from the sorted ones. Number changes and clicks do not
 * rebuild the list but just move the highlight. Rows are reused between refreshes, so they are
 * reset before being filled.
 */
#include "tasks/MissionInterFace.h"

#include <algorithm>
#include <array>

#include "config/tables/TasksGuide.h"
#include "growth/character/ShouWeiWuShengMgr.h"
#include "growth/weaponsoul/wuHunMgr.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "instance/CopyMapManager.h"
#include "platform/Material.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "pvp/CarriageManager.h"
#include "tasks/TaskAutoRoute.h"
#include "tasks/TaskManager.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UITaskBroadcastEvent.h"
#include "ui/hud/MainTaskItem.h"

namespace {

// Tags of the two task-route handlers this panel adds.
constexpr char kRouteBreak = 0;
constexpr char kRouteFinish = 0;
// The tags are handed over by address: all hold 0, but as separate objects they have different
// addresses. Removal must pass the same one as adding.
constexpr char kCopyRefresh = 0;
constexpr char kGuideTask = 0;

// Free entries left and an enter level strictly below the player's.
bool Open(CopyMap* copy, std::int32_t level) {
    // A missing instance or missing info counts as closed. With an enter level of 50, a player of
    // level 50 is refused and one of level 51 gets in.
    return copy && copy->m_remainCount > 0 && copy->m_info && copy->m_info->m_enterLevel < level;
}

}  // namespace

const Engine::ClassInfo<MissionInterFace> MissionInterFace::s_class =
    Engine::ClassInfo<MissionInterFace>("MissionInterFace")
        .Field("m_panel", &MissionInterFace::m_panel)
        .Field("m_first", &MissionInterFace::m_first)
        .Field("m_grid", &MissionInterFace::m_grid)
        .Field("m_scrollview", &MissionInterFace::m_scrollview)
        .Field("m_labCount", &MissionInterFace::m_labCount)
        .Field("m_NowTaskEffect", &MissionInterFace::m_NowTaskEffect);

// Each handler added here needs its matching removal in OnDestroy, with the same key, owner and
// method or tag.
void MissionInterFace::OnCreate() {
    auto& tasks = UITBE::instance();
    tasks.AddEvent(TaskBroadcast::TaskListChange, this, &MissionInterFace::Refresh);
    tasks.AddEvent(TaskBroadcast::TargetNumberChange, this, &MissionInterFace::TargetNumberChange);
    tasks.AddEvent(TaskBroadcast::OnTaskClick, this, &MissionInterFace::TargetOnClick);
    // Raised without an argument; a key takes handlers of one signature only.
    tasks.AddEvent(TaskBroadcast::UpdateGuideTask, this, &kGuideTask, [this] { UpdateGuideTaskItem(); });
    auto& ui = UIEM::instance();
    ui.AddEvent(UIEventEnum::CopyMap_RefreshSelete, this, &kCopyRefresh, [this] { RefreshCopyMap(); });
    ui.AddEvent(UIEventEnum::TaskFindWayBreakOff, this, &kRouteBreak,
                [] { TaskAutoRoute::instance().AutoRouteBreak(); });
    ui.AddEvent(UIEventEnum::TaskFindWayFinish, this, &kRouteFinish,
                [] { TaskAutoRoute::instance().AutoRouteFinish(); });
    // Lets OnDestroy skip the removal when nothing was added.
    m_subscribed = true;
    // The row from the layout becomes row 0 and is the pattern Row copies from.
    if (m_first)
        m_list.push_back(m_first);
}

void MissionInterFace::OnStart() {
    // Zero stands for no particular task, which puts the highlight on the first row.
    Refresh(0);
}

void MissionInterFace::OnDestroy() {
    if (!m_subscribed)
        return;
    // Cleared before the removal, so a second call does nothing.
    m_subscribed = false;
    auto& tasks = UITBE::instance();
    tasks.RemoveEvent(TaskBroadcast::TaskListChange, this, &MissionInterFace::Refresh);
    tasks.RemoveEvent(TaskBroadcast::TargetNumberChange, this, &MissionInterFace::TargetNumberChange);
    tasks.RemoveEvent(TaskBroadcast::OnTaskClick, this, &MissionInterFace::TargetOnClick);
    tasks.RemoveEvent(TaskBroadcast::UpdateGuideTask, this, &kGuideTask);
    auto& ui = UIEM::instance();
    ui.RemoveEvent(UIEventEnum::CopyMap_RefreshSelete, this, &kCopyRefresh);
    ui.RemoveEvent(UIEventEnum::TaskFindWayBreakOff, this, &kRouteBreak);
    ui.RemoveEvent(UIEventEnum::TaskFindWayFinish, this, &kRouteFinish);
}

// Builds six yes/no keys per task, the weightiest first; the first key that differs decides, and
// the task that has it goes ahead. A main task (key 0) thus precedes a carriage task (key 2).
bool MissionInterFace::OrderBefore(const Task& a, const Task& b) {
    const auto keys = [](const Task& t) {
        // An upgrade task gets the top key only once it can be completed. An unfinished one of the
        // main type has no key set and sorts behind every task that has one.
        const bool upgrade = t.m_taskType == Task_Detai_Type::Upgrade;
        return std::array<bool, 6>{
            ((t.m_taskMainType == Task_Type::Main || t.m_taskMainType == Task_Type::WeaponSoul) &&
             !upgrade) ||
                (upgrade && t.m_taskState == TaskState::TaskCanComplete),
            t.m_taskMainType == Task_Type::Feeder,
            t.m_taskMainType == Task_Type::Carriage,
            t.m_taskMainType == Task_Type::Transmigration,
            t.m_taskMainType == Task_Type::Daily,
            t.m_taskMainType == Task_Type::Order,
        };
    };
    const std::array<bool, 6> ka = keys(a);
    const std::array<bool, 6> kb = keys(b);
    for (std::size_t i = 0; i < ka.size(); ++i)
        if (ka[i] != kb[i])
            return ka[i];
    // Equal tasks must give false for a valid ordering; stable_sort then keeps them in the order
    // they were gathered.
    return false;
}

// Grows the list up to index i by cloning row 0, and never shrinks it. Returns null when there is
// no row 0 to copy, so callers have to check.
MainTaskItem* MissionInterFace::Row(std::size_t i) {
    while (m_list.size() <= i) {
        MainTaskItem* first = m_list.empty() ? nullptr : m_list.front().Get();
        if (!first)
            return nullptr;
        Engine::Transform* at = first->transform();
        Engine::SceneObject* copy = Engine::SceneObject::Instantiate(*first->sceneObject(), at->parent());
        copy->set_layer(first->sceneObject()->layer());
        copy->transform()->set_localScale(at->localScale());
        // Starts from the place of row 0. Without a grid and with two rows present, the new third
        // row sits 120 units lower.
        Engine::Vector3 pos = at->localPosition();
        // Without a grid the rows stack downwards by themselves.
        if (!m_grid)
            pos.y -= 60.0f * static_cast<float>(m_list.size());
        copy->transform()->set_localPosition(pos);
        // Added whether or not the component was found, so the loop always advances; such a row
        // comes back as null.
        m_list.emplace_back(copy->GetComponent<MainTaskItem>());
    }
    return m_list[i].Get();
}

void MissionInterFace::MoveHighlight(std::size_t row) {
    // Stored before the checks, so the row is remembered even if the effect or the item is
    // missing.
    m_highlightRow = static_cast<int>(row);
    Engine::SceneObject* effect = m_NowTaskEffect.Get();
    MainTaskItem* item = row < m_list.size() ? m_list[row].Get() : nullptr;
    if (!effect || !item)
        return;
    effect->transform()->set_localPosition(item->transform()->localPosition());
    effect->transform()->set_localScale(Engine::Vector3(1, 1, 1));
}

// Rebuilds all rows and returns a copy of the sorted tasks. Instances, guide goals and the task
// set aside in m_exptask are shown but are not part of the result.
std::vector<std::shared_ptr<Task>> MissionInterFace::SetTypeList(std::int32_t taskID) {
    // The layout's row may be wired after creation.
    if (m_list.empty() && m_first)
        m_list.push_back(m_first);
    TaskManager& book = TaskManager::instance();
    m_TaskList.clear();
    m_TaskList.reserve(8);
    book.ParseTaskList(TaskState::TaskGoing, &m_TaskList);
    book.ParseTaskList(TaskState::TaskCanGet, &m_TaskList);
    // A daily task already completed is left out of the list.
    if (std::shared_ptr<Task> daily = book.GetDailyTask();
        daily && daily->m_taskState != TaskState::TaskYetComplete)
        m_TaskList.push_back(daily);
    if (wuHunMgr::HasInstance())
        if (std::shared_ptr<Task> soul = wuHunMgr::instance().InitWuHunTask())
            m_TaskList.push_back(soul);
    // The carriage has no stored task here: a new Task is made from its state at each rebuild.
    if (CarriageManager::HasInstance() && CarriageManager::instance().m_CarriageState != eCarriageState::None)
        m_TaskList.push_back(std::make_shared<Task>(CarriageManager::instance().m_CarriageState));

    // While a daily task can be bought, the first daily kill task is taken out before sorting and
    // shown separately further down.
    m_exptask = nullptr;
    if (book.m_isCanBuyDailyTask) {
        const auto it = std::find_if(m_TaskList.begin(), m_TaskList.end(), [](const auto& t) {
            return t->m_taskType == Task_Detai_Type::Kill && t->m_taskMainType == Task_Type::Daily;
        });
        if (it != m_TaskList.end()) {
            m_exptask = *it;
            m_TaskList.erase(it);
        }
    }
    std::stable_sort(m_TaskList.begin(), m_TaskList.end(),
                     [](const auto& a, const auto& b) { return OrderBefore(*a, *b); });

    // Clears all rows, also those beyond the new end, which would otherwise go on showing tasks
    // from the last fill.
    for (const auto& row : m_list)
        if (MainTaskItem* item = row.Get())
            item->Reset();
    m_highlightRow = -1;
    for (std::size_t i = 0; i < m_TaskList.size(); ++i) {
        MainTaskItem* item = Row(i);
        if (!item)
            break;
        item->Init(m_TaskList[i]);
        // Moves the highlight to the first row for id 0, else to the row with the given id; if
        // several match, the last one wins.
        if ((i == 0 && taskID == 0) || m_TaskList[i]->taskId() == taskID)
            MoveHighlight(i);
    }

    otherTasks.clear();
    const std::int32_t level = GameHelpers::level();
    if (CopyMapManager::HasInstance()) {
        CopyMapManager& copies = CopyMapManager::instance();
        CopyMap* guard = copies.Get(22);
        // Instance 22 is also listed with no entries left, as long as GuardExp() is not zero.
        if (Open(guard, level) ||
            (guard && guard->m_remainCount == 0 && ShouWeiWuShengMgr::instance().GuardExp() != 0))
            otherTasks.push_back(guard);
        // These six ids share one entry: if just 2030 is open, instance 2027 is listed, and the
        // loop stops so that it appears once.
        for (std::int32_t id = 2027; id <= 2032; ++id)
            if (Open(copies.Get(id), level)) {
                if (CopyMap* first = copies.Get(2027))
                    otherTasks.push_back(first);
                break;
            }
    }
    // Further rows start right behind the tasks: three tasks fill rows 0 to 2, so the next one is
    // row 3.
    std::size_t next = m_TaskList.size();
    if (otherTasks.empty()) {
        // Guide goals fill in when no instance is on offer, the daily index is at least 10 and
        // there is no resident task.
        if (book.m_dailyIdx > 9 && !book.hasResidentTask)
            for (const auto& [id, goal] : GuidegoalDefManagerInstance::instance().data()) {
                (void)id;
                if (MainTaskItem* item = Row(next++))
                    item->initGuideTask(goal);
            }
    } else {
        for (const CopyMap* copy : otherTasks)
            if (MainTaskItem* item = Row(next++))
                item->initMapTask(*copy);
    }
    if (book.m_isCanBuyDailyTask && m_exptask) {
        // With three tasks and two instances this is row 5.
        const std::size_t at = m_TaskList.size() + otherTasks.size();
        if (MainTaskItem* item = Row(at)) {
            item->Init(m_exptask);
            if ((at == 0 && taskID == 0) || m_exptask->taskId() == taskID)
                MoveHighlight(at);
        }
    }
    if (Engine::UI::ScrollView* scroll = m_scrollview.Get())
        scroll->ResetPosition();
    if (Engine::UI::Grid* grid = m_grid.Get())
        grid->set_repositionNow(true);
    return m_TaskList;
}

void MissionInterFace::Refresh(std::int32_t taskid) {
    // The count covers the sorted tasks alone, so a panel with nothing but instances or guide
    // goals hides the effect and shows 0.
    const std::size_t n = SetTypeList(taskid).size();
    if (Engine::SceneObject* effect = m_NowTaskEffect.Get())
        effect->set_active(n >= 1);
    if (n < 1)
        m_highlightRow = -1;
    if (n >= 1) {
        if (Engine::UI::Grid* grid = m_grid.Get())
            grid->set_repositionNow(true);
        if (Engine::UI::ScrollView* scroll = m_scrollview.Get())
            scroll->ResetPosition();
    }
    if (Engine::UI::Label* count = m_labCount.Get())
        count->set_text(Format(GameHelpers::Language(301900026), n));
}

void MissionInterFace::TargetNumberChange(std::shared_ptr<Task> task) {
    // Every row is offered the task, and one whose Change() returns true takes the highlight.
    for (std::size_t i = 0; i < m_list.size(); ++i)
        if (MainTaskItem* item = m_list[i].Get(); item && item->Change(task))
            MoveHighlight(i);
}

void MissionInterFace::TargetOnClick(std::int32_t task) {
    for (std::size_t i = 0; i < m_list.size(); ++i)
        if (MainTaskItem* item = m_list[i].Get(); item && item->m_data && item->m_data->taskId() == task)
            MoveHighlight(i);
}

void MissionInterFace::UpdateGuideTaskItem() {
    // Relies on otherTasks from the last rebuild. It holds plain pointers obtained from
    // CopyMapManager, which this panel does not own.
    const bool guard = std::any_of(otherTasks.begin(), otherTasks.end(),
                                   [](const CopyMap* c) { return c && c->m_mapID == 22; });
    if (!guard)
        return;
    for (const auto& row : m_list)
        if (MainTaskItem* item = row.Get(); item && item->ClickType() == 1 && item->ButtonType() == 1)
            item->UpdateGuideTaskState();
}

void MissionInterFace::Enable() {
    sceneObject()->set_active(true);
}

// Hides the object but keeps the handlers, which are removed in OnDestroy.
void MissionInterFace::Disable() {
    sceneObject()->set_active(false);
}

void MissionInterFace::SetMaterialClip(const Engine::UI::Panel* panel, Engine::Material* material) {
    // A panel without soft clipping leaves the material untouched, including values set by an
    // earlier call.
    if (!panel || !material || panel->clipping() != Engine::UI::Clipping::SoftClip)
        return;
    const Engine::Vector3 local = panel->transform()->localPosition();
    const Engine::Vector3 scale = panel->transform()->lossyScale();
    const Engine::Vector4 region = panel->baseClipRegion();
    const Engine::Vector2 offset = panel->clipOffset();
    material->SetInt("_NeedClip", 1);
    // Passes the centre of the clip area and half its size, both scaled. With position 10, region
    // 5, offset -5 and scale 2, the x centre is 20; a width of 300 gives 300 * 0.5 * 2 = 300 as
    // the half width.
    material->SetVector("_ClipArgs", Engine::Vector4((local.x + region.x + offset.x) * scale.x,
                                                     (local.y + region.y + offset.y) * scale.y,
                                                     region.z * 0.5f * scale.x, region.w * 0.5f * scale.y));
}
