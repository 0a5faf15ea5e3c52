#include "world/units/NPCBase.h"

#include "config/NpcDefManager.h"
#include "core/DebugHelper.h"
#include "helpers/Format.h"

#include <cmath>

#include "core/GameDefaultSet.h"
#include "core/GameGlobalData.h"
#include "equip/compose/EquipComposeManager.h"
#include "instance/UIBraveTrailNPC.h"
#include "instance/UIEndlessPurgatory.h"
#include "net/MapServer.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "protocol/block_19xxx.pb.h"
#include "pvp/CarriageManager.h"
#include "pvp/ProgressTransport.h"
#include "pvp/SabacWorshipDataMgr.h"
#include "pvp/UIArena.h"
#include "shop/UIActionHouse.h"
#include "shop/UIResolveShop.h"
#include "shop/UIShopData.h"
#include "tasks/TaskAutoRoute.h"
#include "tasks/TaskManager.h"
#include "tasks/UIDailyTaskAccept.h"
#include "tasks/UIDailyTaskFinish.h"
#include "tasks/model/Task.h"
#include "tasks/npc/UINpcFunc.h"
#include "tasks/npc/UINpcTalk.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/UnlockFunctionManager.h"
#include "world/auto/AutoRealize.h"
#include "world/player/MainCharacter.h"
#include "world/scene/MapData.h"
#include "world/scene/SceneEventManager.h"
#include "world/scene/SceneHelper.h"
#include "world/units/MineManager.h"
#include "world/units/NpcManager.h"
#include "world/units/UIObjectBind.h"
#include "world/units/UnitBinds.h"

void NPCBase::OnStart() {
    m_def = NpcDefManagerInstance::instance().GetDataByID(m_info->m_configID);
    if (!m_def) {
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::RunningLog,
                                  Format("Npc def load error, Id : {0} not find in exl", m_info->m_configID));
        return;
    }
    SetClothes(m_def->m_body_id);
    if (!m_def->m_function.empty()) {
        try {
            npcfunc = std::stoi(m_def->m_function.substr(0, m_def->m_function.find(',')));
        } catch (const std::exception&) {
            npcfunc = 0;
        }
    }
}

void NPCBase::SetClothesOver(bool complete, Engine::SceneObject* obj) {
    MessageCharacterController::SetClothesOver(complete, obj);
    transform()->set_eulerAngles({0, 90 - GameDefaultSet::s_cameraAngle, 0});
    if (!complete)
        return;
    CreateBindHead();
    if (UIObjectBind* bind = m_bind.Get())
        bind->SetAction([self = Engine::Ref<NPCBase>(this)] {
            if (NPCBase* npc = self.Get())
                npc->SetState();
        });
    SetState();
}

void NPCBase::CreateBindHead() {
    SpawnBind<UINPCBind>(*this, UINPCBind::m_name);
}

void NPCBase::SetState() {
    UIObjectBind* bind = m_bind.Get();
    if (!bind)
        return;
    m_state = TaskManager::GetNpcState(m_info->m_configID);
    bind->SetState(m_state);
}

namespace {

MainCharacterController* OwnUnit() {
    MainCharacter* own = MainCharacter::instance();
    return own ? own->m_control.Get() : nullptr;
}

}  // namespace

void NPCBase::OnClick() {
    MainCharacterController* own = OwnUnit();
    if (!own)
        return;
    const Engine::Vector3 d = own->transform()->position() - transform()->position();
    if (d.x * d.x + d.y * d.y + d.z * d.z > 16) {
        const std::int32_t mapId = GameGlobalData::instance().mapData().m_mapID;
        TaskAutoRoute::instance().AutoRouteBreak(TaskPath{mapId, transform()->position()},
                                                 [self = Engine::Ref<NPCBase>(this)] {
                                                     if (NPCBase* npc = self.Get())
                                                         npc->ClickHandle();
                                                 });
        return;
    }
    ClickHandle();
}

namespace {

void RaiseSelection(MessageCharacterController* unit) {
    SEM::instance().OnEvent(Scene::SceneEventEnum::SeleteCharacterChange,
                            Engine::Ref<MessageCharacterController>(unit));
}

MessageCharacterController* Selected() {
    return GameGlobalData::instance().m_seleteChatacter().Get();
}

template <class T>
void Open(ePanelShowStyle style = ePanelShowStyle::Nomal) {
    UIManager::instance().OpenUI<T>(style, EUICameraType::Normal);
}

void CloseWindows() {
    UIManager::instance().CloseAllUI();
}

bool Unlocked(Function_Type kind) {
    return UnlockFunctionManager::IsUnlockByFunctionType(kind, true);
}

}  // namespace

void NPCBase::Prepare() {
    NpcManager::instance().CurrentNpc = this;
    AutoRealize::instance().StopFindWay();
    if (MainCharacterController* own = OwnUnit())
        own->Stop();
}

bool NPCBase::TasksHere() const {
    return m_def && !TaskManager::instance().GetTaskListByNpc(m_def->m_id).empty();
}

void NPCBase::ClickHandle() {
    if (!m_def || m_def->m_function.empty())
        return;
    NpcManager& npcs = NpcManager::instance();
    const bool guildPvpMap = SceneHelper::s_currentMapType == Map_Type::GuildPVP;
    // Most services: the talk window when a task waits here, else the service's own.
    auto talkOr = [this](auto service) {
        if (TasksHere())
            Open<UINpcTalk>();
        else
            service();
    };
    const int f = npcfunc;
    if (f == 1 && guildPvpMap) {
        Prepare();
        npcs._noNpcDef = nullptr;
        CloseWindows();
        Open<UINpcTalk>();
    } else if (f == 3) {
        Gather();
    } else if (f == 24) {
        Prepare();
        CloseWindows();
        talkOr([] {
            if (Unlocked(Function_Type::Fight_Fun))
                Open<UIArena>();
        });
    } else if (f == 33) {
        DailyTask();
    } else if ((f >= 35 && f <= 42) || (f >= 45 && f <= 49) || f == 55) {
        Prepare();
        npcs._noNpcDef = nullptr;
        CloseWindows();
        talkOr([] { Open<UINpcFunc>(); });
    } else if (f == 43) {
        Prepare();
        talkOr([] { EquipComposeManager::instance().RequestEquipComposeData(); });
    } else if (f == 44) {
        Prepare();
        talkOr([] { Open<UIBraveTrailNPC>(); });
    } else if (f == 50) {
        Prepare();
        CloseWindows();
        talkOr([] { Open<UIEndlessPurgatory>(); });
    } else if (f == 51) {
        Prepare();
        CloseWindows();
        talkOr([] {
            if (Unlocked(Function_Type::EquipResolvee)) {
                UIShopData::m_CurrentType = 2;
                Open<UIResolveShop>();
            }
        });
    } else if (f == 54) {
        Prepare();
        CloseWindows();
        talkOr([] { Open<UIActionHouse>(ePanelShowStyle::CenterScaleBigNomal); });
    } else if (f == 56) {
        Prepare();
        npcs._noNpcDef = nullptr;
        CloseWindows();
        Open<UINpcFunc>();
    } else if (f == 57) {
        Prepare();
        npcs._noNpcDef = nullptr;
        CloseWindows();
        if (guildPvpMap)
            Open<UINpcTalk>();
        else
            Open<UINpcFunc>();
    } else {
        DefaultService();
    }
}

void NPCBase::DefaultService() {
    RaiseSelection(Selected());
    Prepare();
    CloseWindows();
    const std::int32_t id = m_def->m_id;
    if (id >= 101513 && id <= 101515) {
        SabacWorshipDataMgr::instance().CurSabacType = SabacType::Sabac;
        SabacWorshipDataMgr::instance().ReqSabacOpen();
    } else if (id == 103201) {
        CarriageManager::OpenCarriage();
    } else {
        Open<UINpcTalk>();
    }
}

void NPCBase::Gather() {
    std::shared_ptr<Task> task = TaskManager::instance().IsExistYetTaskWithPick(m_def->m_id);
    MainCharacterController* own = OwnUnit();
    if (!task || !own || !m_info)
        return;
    if (Engine::Vector3::Distance(own->transform()->position(), m_info->m_pos) >= 6)
        return;
    RaiseSelection(Selected());
    Prepare();
    const std::int32_t taskId = task->taskId();
    std::function<void()> complete = [taskId] {
        RaiseSelection(nullptr);
        ProtoNetWorkMessage::c2gs_do_gather_task request;
        request.set_task_data_id(taskId);
        MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_do_gather_task);
    };
    std::function<bool()> interrupt = [] {
        MainCharacterController* me = OwnUnit();
        return !me || !me->IsState(CharacterStateType::IDLE_STATE);
    };
    UIEM::instance().OnEvent(UIEventEnum::ProgressPlay, complete, interrupt, 1.5f, std::string());
}

void NPCBase::DailyTask() {
    Prepare();
    CloseWindows();
    AutoRealize::instance().BeginAutoFight(false, 15);
    TaskManager& tasks = TaskManager::instance();
    const bool keepOther = Task::g_data && Task::g_data->m_taskMainType != Task_Type::Main;
    if (!keepOther)
        for (const auto& task : tasks.GetTaskListByNpc(m_def->m_id))
            if (task && task->m_taskMainType == Task_Type::Main &&
                (task->m_taskState == TaskState::TaskCanGet ||
                 task->m_taskState == TaskState::TaskCanComplete)) {
                Open<UINpcTalk>();
                return;
            }
    if (!Unlocked(Function_Type::Day_Fun) || !tasks.m_currentDailyTask)
        return;
    std::function<void()> action;
    switch (tasks.m_currentDailyTask->m_taskState) {
        case TaskState::TaskCanGet:
        case TaskState::TaskGoing:
            action = [] { Open<UIDailyTaskAccept>(ePanelShowStyle::CenterScaleBigNomal); };
            break;
        case TaskState::TaskCanComplete:
            action = [] { Open<UIDailyTaskFinish>(ePanelShowStyle::CenterScaleBigNomal); };
            break;
        default:
            return;
    }
    UIEM::instance().OnEvent(UIEventEnum::BottomBtns, false, action);
}

void NPCMine::OnClick() {
    MineManager& mm = MineManager::instance();
    if (mm.CurMine() == this && mm.State() == MineState::mining)
        return;
    mm.set_CurMine(this);
    MainCharacterController* own = OwnUnit();
    if (!own)
        return;
    const Engine::Vector3 a = own->transform()->localPosition();
    const Engine::Vector3 b = transform()->position();
    const float dx = a.x - b.x, dz = a.z - b.z;
    if (std::sqrt(dx * dx + dz * dz) <= mm.AutoMineDis()) {
        mm.PreMineNow();
        return;
    }
    AutoRealize::instance().set_DigMine(true);
    AutoRealize::instance().BeginFindWay(AutoTarget(GameGlobalData::instance().mapData().m_mapID, b));
}

void NPCMine::OnDead(std::int64_t casterID) {
    (void)casterID;
    if (m_info->m_objType != eObjectType::NTYPE_PLAYER)
        m_hideTask = TimeTaskManager::instance().AddTask(
            [self = Engine::Ref<NPCMine>(this)](const std::any&) {
                if (NPCMine* mine = self.Get())
                    mine->HideSelf();
            },
            2.0f);
    if (IsSelected())
        DropSelection();
}

void NPCMine::HideSelf() {
    if (UIObjectBind* bind = m_bind.Get())
        bind->SetEnable(false);
    sceneObject()->set_active(false);
}

void NPCMine::OnRefresh() {
    if (m_hideTask) {
        TimeTaskManager::instance().RemoveTask(m_hideTask);
        m_hideTask.reset();
    }
    sceneObject()->set_active(true);
    if (UIObjectBind* bind = m_bind.Get())
        bind->SetEnable(true);
}

void NPCTransport::OnUpdate() {
    NPCBase::OnUpdate();
    const MainCharacterController* own = OwnUnit();
    if (!own)
        return;
    const Engine::Vector3 me = own->transform()->position(), at = transform()->position();
    const float dx = me.x - at.x, dz = me.z - at.z;
    if (dx * dx + dz * dz >= 1.0f) {
        ProgressTransport::instance().Left(this);
        return;
    }
    if (own->IsState(CharacterStateType::IDLE_STATE))
        ProgressTransport::instance().Pre(this);
}
