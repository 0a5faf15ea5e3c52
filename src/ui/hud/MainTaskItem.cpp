/*
 * Fills one line of the task list and decides what a tap on it does. The line works in modes held
 * in m_clickType: 0 for an ordinary task, 1 for a map entry, 2 for a guide goal and 3 for a
 * weapon-soul task, with m_buttonType picking the action inside modes 1 and 2. The init methods
 * set the mode together with the texts, and ButtonOnClick later branches on it. Change and
 * ChangeWuHunProgress refresh the count and state text, but only when the task id matches the one
 * held in m_data. Events subscribed in OnCreate either refresh the line or act as a tap on it.
 */
#include "ui/hud/MainTaskItem.h"

#include "instance/CopyMapManager.h"

#include "config/NpcDefManager.h"
#include "config/tables/PaymentShops.h"
#include "config/tables/SoulsArtifacts.h"
#include "config/tables/TasksGuide.h"
#include "growth/character/ShouWeiWuShengMgr.h"
#include "growth/character/UIMainCharacter.h"
#include "growth/weaponsoul/wuHunMgr.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "platform/BoxCollider.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "shop/UIShopData.h"
#include "tasks/TaskManager.h"
#include "tasks/UGuideData.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UITaskBroadcastEvent.h"
#include "ui/hud/UnlockFunctionManager.h"
#include "world/auto/AutoHooks.h"
#include "world/scene/SceneHelper.h"

using UICommon::UICommonMethod;

const Engine::ClassInfo<MainTaskItem> MainTaskItem::s_class =
    Engine::ClassInfo<MainTaskItem>("MainTaskItem")
        .Field("m_button", &MainTaskItem::m_button)
        .Field("m_taskType", &MainTaskItem::m_taskType)
        .Field("m_taskTypeName", &MainTaskItem::m_taskTypeName)
        .Field("m_taskName", &MainTaskItem::m_taskName)
        .Field("m_target", &MainTaskItem::m_target)
        .Field("m_number", &MainTaskItem::m_number)
        .Field("m_sign", &MainTaskItem::m_sign)
        .Field("m_box", &MainTaskItem::m_box)
        .Field("m_typeLabel", &MainTaskItem::m_typeLabel)
        .Method("ButtonOnClick", &MainTaskItem::ButtonOnClick);

namespace {

// The inner red tag covers only the finished count and [-] closes it, so 3 of 10 shows a red 3 and
// a green /10. kDone has no inner tag and stays green throughout.
constexpr const char* kRest = "[09e127]([ff8a8a]{0}[-]/{1})";
constexpr const char* kDone = "[09e127]({0}/{1})";

std::string L(int id) {
    return GameHelpers::Language(id);
}

struct TypeLook {
    const char* frame;
    const char* name;  // null: the kind has no type-name image
    // A language row id, not the text itself; callers pass it through L.
    int text;
};

// The frame, type-name image and type text of a task kind; none for kinds that keep the line's.
// Orders, transmigrations and escorts carry no type-name image: their type text says it.
const TypeLook* LookOf(Task_Type type) {
    // These are static because the function hands out pointers to them, which must stay valid
    // after it returns.
    static const TypeLook kMain{"Ui_Main_renwu_zhuxian", "Ui_Main_renwu_type_02", 11121};
    static const TypeLook kFeeder{"Ui_Main_renwu_zhixian", "Ui_Main_renwu_type_03", 11122};
    static const TypeLook kDaily{"Ui_Main_renwu_zhixian", "Ui_Main_renwu_type_01", 11123};
    static const TypeLook kOrder{"Ui_Main_renwu_zhixian", nullptr, 11127};
    static const TypeLook kTrans{"Ui_Main_renwu_zhixian", nullptr, 11128};
    static const TypeLook kCarriage{"Ui_Main_renwu_zhixian", nullptr, 301900023};
    static const TypeLook kSoul{"Ui_Main_renwu_zhixian", "Ui_Main_renwu_type_weaponsoul", 1011194};
    switch (type) {
        case Task_Type::Main:
            return &kMain;
        case Task_Type::Feeder:
            return &kFeeder;
        case Task_Type::Daily:
        case Task_Type::ResidentDaily:
            return &kDaily;
        case Task_Type::Order:
            return &kOrder;
        case Task_Type::Transmigration:
            return &kTrans;
        case Task_Type::Carriage:
            return &kCarriage;
        case Task_Type::WeaponSoul:
            return &kSoul;
        default:
            return nullptr;
    }
}

// Says which detail kinds have a countable goal. For the rest, Init and Change pass an empty
// count, which also hides the plate behind it.
bool CountShown(Task_Detai_Type kind) {
    switch (kind) {
        case Task_Detai_Type::Kill:
        case Task_Detai_Type::Collection:
        case Task_Detai_Type::Pick:
        case Task_Detai_Type::Upgrade:
        case Task_Detai_Type::GatherTask:
        case Task_Detai_Type::OrdealTask:
        case Task_Detai_Type::Mining:
        case Task_Detai_Type::EquipCollection:
        case Task_Detai_Type::MultiKillTask:
            return true;
        default:
            return false;
    }
}

std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    std::size_t at = 0;
    // The test is <= so that a trailing separator still yields its empty last part: "4," gives "4"
    // and "". Empty text gives one empty part, so the result has at least one element.
    while (at <= text.size()) {
        const std::size_t next = text.find(sep, at);
        parts.push_back(text.substr(at, next == std::string::npos ? std::string::npos : next - at));
        if (next == std::string::npos)
            break;
        at = next + 1;
    }
    return parts;
}

// The extra daily tasks of the player's VIP level. Rows are matched by their m_viplevel field, not
// by the map key, and a level without a row adds 0.
std::int32_t VipDailyCount() {
    const std::int32_t vip = GameHelpers::VIPLevel();
    for (const auto& e : VipDefManagerInstance::instance().data())
        if (e.second.m_viplevel == vip)
            return e.second.m_daily_task_count;
    return 0;
}

void GotoServiceNpc(std::int32_t service) {
    // Id 0 means no NPC was found for the service, and the tap then goes nowhere.
    const std::int32_t npc = NpcDefManagerInstance::instance().getNpcByFunc(service);
    if (npc != 0)
        GameHelpers::GotoNPC(npc);
}

}  // namespace

// The total shown after the slash of a daily offer. The tests run in order, so the buy flag wins
// over the end flag. If the base were 10 and the VIP row added 5, index 4 would give 10 and index
// 12 would give 15.
std::int32_t MainTaskItem::DailyLimit() {
    const TaskManager& tasks = TaskManager::instance();
    const std::int32_t base = GameHelpers::GetConstInt(eConstDefine::DailyTaskCount);
    if (tasks.m_isCanBuyDailyTask)
        return base + VipDailyCount();
    // Once the dailies have ended, the limit is the index itself, so the line reads as full, for
    // example 12/12.
    if (tasks.m_isEndDailyTask)
        return tasks.m_dailyIdx;
    if (tasks.m_dailyIdx < 10)
        return base;
    return base + VipDailyCount();
}

void MainTaskItem::OnCreate() {
    UIEventManager& ui = UIEM::instance();
    ui.AddEvent(UIEventEnum::AutoTaskByEvent, this, &MainTaskItem::AutoTaskByEvent);
    ui.AddEvent(UIEventEnum::WeaponSoulTask, this, &MainTaskItem::WeaponSoulEvent);
    ui.AddEvent(UIEventEnum::WeaponSoulCountChange, this, &MainTaskItem::ChangeWuHunProgress);
    // Lets OnDestroy skip the removal when OnCreate has not run. An event added above needs its
    // matching RemoveEvent there, since the manager is given this object's pointer.
    m_subscribed = true;
}

void MainTaskItem::OnDestroy() {
    if (!m_subscribed)
        return;
    UIEventManager& ui = UIEM::instance();
    ui.RemoveEvent(UIEventEnum::AutoTaskByEvent, this, &MainTaskItem::AutoTaskByEvent);
    ui.RemoveEvent(UIEventEnum::WeaponSoulTask, this, &MainTaskItem::WeaponSoulEvent);
    ui.RemoveEvent(UIEventEnum::WeaponSoulCountChange, this, &MainTaskItem::ChangeWuHunProgress);
    m_subscribed = false;
}

void MainTaskItem::FindTypeName() {
    // The child is looked up by name only while no sprite is held, so a sprite already bound to
    // the field is kept.
    if (m_taskTypeName)
        return;
    if (Engine::Transform* child = transform()->Find("taskTypeNameSprite"))
        m_taskTypeName = child->sceneObject()->GetComponent<Engine::UI::Sprite>();
}

// Count text goes through here so that the label, its visibility and the plate change together;
// writing m_number directly could leave an empty plate showing.
void MainTaskItem::SetCount(const std::string& text) {
    UICommonMethod::SetLabel(m_number.Get(), text);
    // A task with nothing to count shows no empty count.
    if (Engine::UI::Label* number = m_number.Get())
        number->sceneObject()->set_active(!text.empty());
    // The count's red and green read on a dark plate, not on the row's own face.
    if (Engine::Transform* back = transform()->Find("CountBack"))
        back->sceneObject()->set_active(!text.empty());
}

void MainTaskItem::SetTypeName(const char* sprite) {
    Engine::UI::Sprite* image = m_taskTypeName.Get();
    if (!image)
        return;
    // A kind without its image shows none, rather than a frame left from the line's last task.
    image->sceneObject()->set_active(sprite != nullptr);
    if (sprite)
        UICommonMethod::SetSprite(image, sprite);
}

void MainTaskItem::SetSign(int languageId) {
    UICommonMethod::SetLabel(m_sign.Get(), L(languageId));
}

void MainTaskItem::Init(std::shared_ptr<Task> data) {
    // Weapon-soul tasks have their own count rules and mode 3, so they leave before the mode is
    // reset to 0 below.
    if (data && data->isWeaponSoul) {
        InitWeaponSoul(std::move(data));
        return;
    }
    // The task and both mode fields are replaced before the null check, so a line that showed a
    // map entry or guide goal does not keep that tap action. With a null task the line is shown,
    // but a tap does nothing.
    m_data = data;
    m_clickType = 0;
    m_buttonType = 0;
    FindTypeName();
    if (!data) {
        sceneObject()->set_active(true);
        return;
    }
    const Task& task = *data;
    if (const TypeLook* look = LookOf(task.m_taskMainType)) {
        UICommonMethod::SetSprite(m_taskType.Get(), look->frame);
        SetTypeName(look->name);
        UICommonMethod::SetLabel(m_typeLabel.Get(), L(look->text));
    }
    CurrentType = task.m_taskMainType;
    UICommonMethod::SetLabel(m_taskName.Get(), task.m_taskName);
    const bool offer = task.m_taskState == TaskState::TaskCanGet;
    std::string target;
    // The first matching case wins, so the special texts must stay ahead of the general one. The
    // last case puts the target's count into the row's text: a row "Defeat {0} wolves" with a
    // count of 5 would read "Defeat 5 wolves", after the coloured kind word in brackets.
    if (task.m_taskMainType == Task_Type::Carriage)
        target = Format("[FFE3B4][{0}][-]{1}", task.GetDetalTypeDes(), task.m_taskDescription);
    else if (task.m_taskMainType == Task_Type::Daily && offer)
        target = L(5500003);
    else if (task.m_taskMainType == Task_Type::ResidentDaily && offer)
        target = L(task.SimpleDes());
    else if (task.m_taskType == Task_Detai_Type::NewZhiXian && task.m_td && task.m_taskTarget)
        target =
            Format(L(task.m_td->m_simpleDes), task.m_taskTarget->TaskDes(Split(task.m_td->m_target, ',')));
    else
        target = Format("[FFE3B4][{0}][-]{1}", task.GetDetalTypeDes(),
                        Format(L(task.m_td ? task.m_td->m_simpleDes : task.SimpleDes()),
                               task.m_taskTarget ? task.m_taskTarget->Count() : 0));
    UICommonMethod::SetLabel(m_target.Get(), target);
    sceneObject()->set_active(true);
    // Without a target there is no progress to report, so both the count and the state text are
    // cleared to keep nothing from the line's previous task.
    if (!task.m_taskTarget) {
        SetCount("");
        UICommonMethod::SetLabel(m_sign.Get(), "");
        return;
    }
    std::string count;
    // The kind is tested first, so even a daily offer shows no count if its kind is not countable.
    // A daily offer then shows the day's index against DailyLimit, such as 3/10, while resident
    // dailies on offer and weapon-soul tasks show the task's own finished and maximum counts. The
    // others use the task's progress text.
    if (!CountShown(task.m_taskType) && task.m_taskType != Task_Detai_Type::NewZhiXian)
        count.clear();
    else if (task.m_taskMainType == Task_Type::Daily && offer)
        count = Format(kRest, TaskManager::instance().m_dailyIdx, DailyLimit());
    else if ((task.m_taskMainType == Task_Type::ResidentDaily && offer) ||
             task.m_taskMainType == Task_Type::WeaponSoul)
        count = Format(kRest, task.FinishCount, task.MaxCount);
    else
        count = task.GetProgress();
    SetCount(count);
    // Carriage tasks leave before the state text is written, so that label is left as it is;
    // Change skips it for them too.
    if (task.m_taskType == Task_Detai_Type::CarriageTask)
        return;
    // An offered task gets the offer text, with a different one for dailies while the buy flag is
    // set. Other tasks only distinguish ready to complete from still running.
    if (offer)
        SetSign(task.m_taskMainType == Task_Type::Daily && TaskManager::instance().m_isCanBuyDailyTask
                    ? 400004005
                    : 11104);
    else
        SetSign(task.m_taskState == TaskState::TaskCanComplete ? 11102 : 11101);
}

void MainTaskItem::InitWeaponSoul(std::shared_ptr<Task> data) {
    m_data = data;
    // Mode 3 has no branch of its own in ButtonOnClick, so a tap runs the ordinary task path. Its
    // effect is to keep AutoTaskByEvent, which asks for mode 0, from tapping this line.
    m_clickType = 3;
    m_buttonType = 3;
    sceneObject()->set_active(true);
    if (!data)
        return;
    Task& task = *data;
    FindTypeName();
    UICommonMethod::SetSprite(m_taskType.Get(), "Ui_Main_renwu_zhixian");
    SetTypeName("Ui_Main_renwu_type_weaponsoul");
    UICommonMethod::SetLabel(m_typeLabel.Get(), L(1011194));
    CurrentType = task.m_taskMainType;
    UICommonMethod::SetLabel(m_taskName.Get(), task.m_taskName);
    UICommonMethod::SetLabel(m_target.Get(),
                             Format("[FFE3B4][{0}][-]{1}", task.GetDetalTypeDes(), task.m_taskDescription));
    if (!task.m_taskTarget) {
        SetCount("");
        UICommonMethod::SetLabel(m_sign.Get(), "");
        return;
    }
    const Task_Detai_Type kind = task.m_taskType;
    if (kind == Task_Detai_Type::Kill || kind == Task_Detai_Type::Collection ||
        kind == Task_Detai_Type::EquipCollection) {
        // A completed task is raised to its maximum first, so a stored 2 of 5 shows as 5/5. This
        // writes to the shared task, so other holders of it see the new count.
        if (task.m_isComplete)
            task.FinishCount = task.MaxCount;
        if (task.FinishCount < task.MaxCount) {
            SetCount(Format(kRest, task.FinishCount, task.MaxCount));
        } else {
            SetCount(Format(kDone, task.FinishCount, task.MaxCount));
            // Reaching the maximum also marks the task itself as ready to complete. The state text
            // at the end reads this, so it has to be set after the count.
            task.m_taskState = TaskState::TaskCanComplete;
        }
        // Rows whose m_openUIName is "1" hide the count. This comes after the block above, so the
        // task is still marked ready when its count is full.
        if (kind == Task_Detai_Type::EquipCollection)
            if (const WeaponSoulTaskDef* row =
                    WeaponSoulTaskDefManagerInstance::instance().GetDataByID(task.taskId()))
                if (std::string(row->m_openUIName) == "1")
                    SetCount("");
    } else {
        SetCount("");
    }
    // Kinds outside the counted three keep the state the task came with, and the text follows
    // that.
    SetSign(task.m_taskState == TaskState::TaskCanComplete ? 11102 : 11101);
}

// Shows a map entry in place of a task, in the frame and type text of a daily. Map 2027 gets
// button type 2 and map 22 gets type 1, which ButtonOnClick turns into a walk to the NPC of
// service 40 or 42.
void MainTaskItem::initMapTask(const CopyMap& map) {
    m_clickType = 1;
    UICommonMethod::SetSprite(m_taskType.Get(), "Ui_Main_renwu_zhixian");
    SetTypeName("Ui_Main_renwu_type_01");
    SetCount("");
    UICommonMethod::SetLabel(m_typeLabel.Get(), L(11123));
    SetSign(11104);
    if (map.m_mapID == 2027) {
        m_buttonType = 2;
        UICommonMethod::SetLabel(m_taskName.Get(), L(77000005));
        UICommonMethod::SetLabel(m_target.Get(), L(77000011));
    } else if (map.m_mapID == 22) {
        m_buttonType = 1;
        UICommonMethod::SetLabel(m_taskName.Get(), L(77000006));
        UICommonMethod::SetLabel(m_target.Get(), L(77000012));
        // Replaces the state text set above, so it must run after that call. Only map 22 depends
        // on the guard experience.
        if (ShouWeiWuShengMgr::instance().GuardExp() != 0)
            SetSign(11105);
    }
    sceneObject()->set_active(true);
}

void MainTaskItem::initGuideTask(const GuidegoalDef& def) {
    m_clickType = 2;
    // The goal's id doubles as the button type: ButtonOnClick acts on ids 1 to 3 and ignores the
    // others, so a new goal needs a case there.
    m_buttonType = def.m_id;
    UICommonMethod::SetSprite(m_taskType.Get(), "Ui_Main_renwu_zhixian");
    UICommonMethod::SetLabel(m_taskName.Get(), "");
    // The state text starts blank; UpdateGuideTaskState fills it from the guard experience.
    UICommonMethod::SetLabel(m_sign.Get(), "");
    SetCount("");
    UICommonMethod::SetLabel(m_typeLabel.Get(), L(def.m_typename));
    UICommonMethod::SetLabel(m_target.Get(), L(def.m_goaldec));
    sceneObject()->set_active(true);
}

void MainTaskItem::UpdateGuideTaskState() {
    SetSign(ShouWeiWuShengMgr::instance().GuardExp() != 0 ? 11102 : 11104);
}

// Refreshes the line from the given task and returns whether it was the one shown. Tasks are
// matched by id, so another object with the same id also counts; the texts are read from it, and
// m_data is not replaced.
bool MainTaskItem::Change(const std::shared_ptr<Task>& task) {
    // Only the line showing the task changes; the others keep their state text.
    if (!m_data || !task || m_data->taskId() != task->taskId() || !task->m_taskTarget)
        return false;
    const Task_Detai_Type kind = task->m_taskType;
    SetCount(CountShown(kind) ? task->GetProgress() : std::string());
    if (kind != Task_Detai_Type::CarriageTask)
        SetSign(task->m_taskState == TaskState::TaskCanComplete ? 11102 : 11101);
    if (task->m_isComplete)
        UGuideData::instance().TriggerGuide(eGuideTriggerType::FinishTask, task->taskId());
    return true;
}

void MainTaskItem::ChangeWuHunProgress(std::int32_t weaponId) {
    // The event's number is compared with the shown task's id, so lines showing other tasks ignore
    // it.
    if (!m_data || m_data->taskId() != weaponId)
        return;
    const auto& info = wuHunMgr::instance().curTaskInfo;
    // With no current task info the progress counts as 0. It is then written into the shared task
    // as well, so that a later redraw starts from the same number as this line.
    const std::int32_t progress = info ? info->task_progress() : 0;
    m_data->ProgressWuHunUpdate(progress);
    m_data->FinishCount = progress;
    const std::int32_t need = m_data->m_taskTarget ? m_data->m_taskTarget->Count() : 0;
    const Task_Detai_Type kind = m_data->m_taskType;
    // Past the goal the goal itself is shown twice, so 7 of 5 reads 5/5. Unlike InitWeaponSoul,
    // only these two kinds get a count here.
    if (kind == Task_Detai_Type::Kill || kind == Task_Detai_Type::Collection)
        SetCount(progress < need ? Format(kRest, progress, need) : Format(kDone, need, need));
    else
        SetCount("");
    SetSign(m_data->m_taskState == TaskState::TaskCanComplete ? 11102 : 11101);
}

void MainTaskItem::Reset() {
    sceneObject()->set_active(false);
    // Dropping the task makes later events and taps find nothing to act on, and clearing the mode
    // keeps an old map or guide action from staying on the hidden line.
    m_data.reset();
    m_clickType = 0;
    m_buttonType = 0;
}

// Acts as a tap on the line that shows this task, so it passes through the same checks as a real
// one.
void MainTaskItem::WeaponSoulEvent(std::int32_t taskId) {
    if (m_data && m_data->taskId() == taskId)
        ButtonOnClick();
}

void MainTaskItem::AutoTaskByEvent() {
    // Only a visible line in mode 0 that holds a main task responds, so the event does not set off
    // side tasks, map entries or guide goals.
    if (m_clickType == 0 && m_data && m_data->m_taskMainType == Task_Type::Main && sceneObject()->active())
        ButtonOnClick();
}

void MainTaskItem::ButtonOnClick() {
    if (m_clickType == 2) {
        // Guide and map taps do not use m_data; they clear the shared Task::g_data before acting
        // and return without reaching the task path below.
        Task::g_data.reset();
        switch (m_buttonType) {
            case 1:
                UIManager::instance().OpenUI("UIGuideGoal", ePanelShowStyle::Nomal);
                break;
            case 2:
                GameHelpers::GotoNPC(500402);
                break;
            case 3:
                // From VIP level 1 the resolve window opens directly, provided the function is
                // unlocked; below that the player is sent to the NPC of service 51 instead.
                if (GameHelpers::VIPLevel() >= 1) {
                    if (UnlockFunctionManager::IsUnlockByFunctionType(Function_Type::EquipResolvee, true)) {
                        UIManager::instance().CloseUI<UIMainCharacter>(ePanelShowStyle::CenterScaleBigNomal);
                        // The resolve window decomposes in the shop's mode 2.
                        UIShopData::m_CurrentType = 2;
                        // The window is opened only after the type is set, so it finds the right
                        // mode in place as it opens.
                        UIManager::instance().OpenUI("UIResolveShop", ePanelShowStyle::Nomal);
                        GameHelpers::instance().IsOpenBagShop = true;
                    }
                } else {
                    GotoServiceNpc(51);
                }
                break;
            default:
                break;
        }
        return;
    }
    if (m_clickType == 1) {
        Task::g_data.reset();
        if (m_buttonType == 2)
            GotoServiceNpc(40);
        else if (m_buttonType == 1)
            GotoServiceNpc(42);
        return;
    }
    if (!m_data)
        return;
    // The selection and canTrans are set before the teleport check, so they hold even when that
    // check ends the tap.
    m_select = this;
    m_data->canTrans = true;
    // A main task on a demonstration map skips both the teleport check and the two flags below,
    // and goes straight to Process.
    const bool mainOnDemo =
        SceneHelper::s_currentMapType == Map_Type::Demonstration && m_data->m_taskMainType == Task_Type::Main;
    if (!mainOnDemo) {
        if (GameHelpers::RestrictTeleportItem())
            return;
        // Both flags must be set before Process runs, since they are part of the task it works on.
        m_data->m_canPop = true;
        m_data->isCanProcressZhiXian = true;
    }
    m_data->Process();
    // Sent only after Process, and not for a tap that the teleport check stopped.
    UITBE::instance().OnEvent(TaskBroadcast::OnTaskClick, m_data->taskId());
}

// Fills the hook with a call to CancelSelect, so code that uses AutoHooks can drop the selected
// line without knowing this class.
ORRIN_REGISTER {
    AutoHooks::CancelTaskSelect().Set([] { MainTaskItem::CancelSelect(); });
}
