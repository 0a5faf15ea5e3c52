/*
 * Handles clicks on NPCs, mines and transport points. A click on a distant NPC first routes the
 * player there; ClickHandle then picks a service by the function number read at start, and opens
 * windows through hooks that get no NPC passed. Mines start digging or a walk to the mine, and are
 * hidden and shown again instead of being destroyed. Transport points have no click logic of their
 * own here but check the player's distance on each update.
 */
#include "world/units/NPCBase.h"

#include "config/NpcDefManager.h"
#include "core/DebugHelper.h"
#include "helpers/Format.h"

#include <cmath>

#include "core/GameDefaultSet.h"
#include "core/GameGlobalData.h"
#include "net/MapServer.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "protocol/block_19xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "world/auto/AutoRealize.h"
#include "world/player/MainCharacter.h"
#include "world/scene/MapData.h"
#include "world/scene/SceneEventManager.h"
#include "world/scene/SceneHelper.h"
#include "world/units/MineManager.h"
#include "world/units/NpcManager.h"
#include "world/units/UIObjectBind.h"
#include "world/units/UnitBinds.h"
#include "world/units/UnitHooks.h"

void NPCBase::OnStart() {
    m_def = NpcDefManagerInstance::instance().GetDataByID(m_info->m_configID);
    if (!m_def) {
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::RunningLog,
                                  Format("Npc def load error, Id : {0} not find in exl", m_info->m_configID));
        // Without a row the NPC gets no model here, and ClickHandle ignores it.
        return;
    }
    SetClothes(m_def->m_body_id);
    if (!m_def->m_function.empty()) {
        try {
            // Only the number before the first comma counts: "35,2" gives 35, and "35" is taken
            // whole. Text that is no number, or one too large, throws and ends as 0, which
            // ClickHandle sends to the default service.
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
    // The bind may call this after the NPC is gone, so the action holds a Ref and checks it
    // instead of keeping a bare pointer.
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
    // Asked afresh on each call, so calling SetState again is how the bind catches up with task
    // progress.
    m_state = UnitHooks::NpcTaskState()(m_info->m_configID);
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
    // Compares squares, so the reach is 4 units: an offset of (0, 0, 4) gives 16 and is served at
    // once, (3, 0, 3) gives 18 and walks first. The Ref covers an NPC that disappears on the way.
    if (d.x * d.x + d.y * d.y + d.z * d.z > 16) {
        const std::int32_t mapId = GameGlobalData::instance().mapData().m_mapID;
        UnitHooks::RouteThen()(mapId, transform()->position(), [self = Engine::Ref<NPCBase>(this)] {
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

void CloseWindows() {
    UIManager::instance().CloseAllUI();
}

bool Unlocked(Function_Type kind) {
    return UnitHooks::IsFunctionOpen()(kind, true);
}

void OpenTalk() {
    UnitHooks::OpenNpcTalk()();
}

void OpenFunc() {
    UnitHooks::OpenNpcFunc()();
}

// The service of an NPC function number.
void Service(int function) {
    // A number with no registered service does nothing.
    if (const auto* service = UnitHooks::NpcService().Find(function))
        (*service)();
}

}  // namespace

// Comes before any window or service is opened: the hooks take no NPC argument, so CurrentNpc
// records whose service this is. It also ends path finding and halts the player.
void NPCBase::Prepare() {
    NpcManager::instance().CurrentNpc = this;
    AutoRealize::instance().StopFindWay();
    if (MainCharacterController* own = OwnUnit())
        own->Stop();
}

bool NPCBase::TasksHere() const {
    return m_def && UnitHooks::NpcHasTasks()(m_def->m_id);
}

void NPCBase::ClickHandle() {
    if (!m_def || m_def->m_function.empty())
        return;
    NpcManager& npcs = NpcManager::instance();
    // Function 1 has its own branch only on a guild PVP map; elsewhere it falls through to the
    // default service. Function 57 talks on such a map and opens its function window on others.
    const bool guildPvpMap = SceneHelper::s_currentMapType == Map_Type::GuildPVP;
    // Most services: the talk window when a task waits here, else the service's own.
    auto talkOr = [this](auto service) {
        if (TasksHere())
            OpenTalk();
        else
            service();
    };
    const int f = npcfunc;
    if (f == 1 && guildPvpMap) {
        Prepare();
        npcs._noNpcDef = nullptr;
        CloseWindows();
        OpenTalk();
    } else if (f == 3) {
        Gather();
    } else if (f == 24) {
        Prepare();
        CloseWindows();
        // The unlock test sits inside the service, so a waiting task still opens the talk window
        // while the function is locked.
        talkOr([f] {
            if (Unlocked(Function_Type::Fight_Fun))
                Service(f);
        });
    } else if (f == 33) {
        DailyTask();
    } else if ((f >= 35 && f <= 42) || (f >= 45 && f <= 49) || f == 55) {
        Prepare();
        npcs._noNpcDef = nullptr;
        CloseWindows();
        talkOr([] { OpenFunc(); });
    } else if (f == 43) {
        // Functions 43 and 44 leave the other windows open, unlike the rest of the services here.
        Prepare();
        talkOr([f] { Service(f); });
    } else if (f == 44) {
        Prepare();
        talkOr([f] { Service(f); });
    } else if (f == 50) {
        Prepare();
        CloseWindows();
        talkOr([f] { Service(f); });
    } else if (f == 51) {
        Prepare();
        CloseWindows();
        talkOr([f] {
            if (Unlocked(Function_Type::EquipResolvee))
                Service(f);
        });
    } else if (f == 54) {
        Prepare();
        CloseWindows();
        talkOr([f] { Service(f); });
    } else if (f == 56) {
        Prepare();
        npcs._noNpcDef = nullptr;
        CloseWindows();
        // Opened straight away, even when a task waits at this NPC.
        OpenFunc();
    } else if (f == 57) {
        Prepare();
        npcs._noNpcDef = nullptr;
        CloseWindows();
        if (guildPvpMap)
            OpenTalk();
        else
            OpenFunc();
    } else {
        DefaultService();
    }
}

// Relies on ClickHandle having checked m_def. It raises the selection event again for the unit
// already selected.
void NPCBase::DefaultService() {
    RaiseSelection(Selected());
    Prepare();
    CloseWindows();
    const std::int32_t id = m_def->m_id;
    // The siege worship and the escort start NPCs open their own service; the rest talk.
    if (const auto* service = UnitHooks::NpcServiceById().Find(id))
        (*service)();
    else
        OpenTalk();
}

void NPCBase::Gather() {
    const std::optional<std::int32_t> task = UnitHooks::NpcGatherTask()(m_def->m_id);
    MainCharacterController* own = OwnUnit();
    if (!task || !own || !m_info)
        return;
    // A player 6 or more units away is turned down without a message. OnClick has normally brought
    // the player within 4 already.
    if (Engine::Vector3::Distance(own->transform()->position(), m_info->m_pos) >= 6)
        return;
    RaiseSelection(Selected());
    Prepare();
    const std::int32_t taskId = *task;
    // Holds the task id by value, so finishing does not depend on the NPC still being there.
    std::function<void()> complete = [taskId] {
        RaiseSelection(nullptr);
        ProtoNetWorkMessage::c2gs_do_gather_task request;
        request.set_task_data_id(taskId);
        MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_do_gather_task);
    };
    // Leaving the idle state, or losing the own unit, breaks the gathering off. That is why
    // Prepare halts the player before this is handed over.
    std::function<bool()> interrupt = [] {
        MainCharacterController* me = OwnUnit();
        return !me || !me->IsState(CharacterStateType::IDLE_STATE);
    };
    UIEM::instance().OnEvent(UIEventEnum::ProgressPlay, complete, interrupt, 1.5f, std::string());
}

void NPCBase::DailyTask() {
    Prepare();
    CloseWindows();
    // Auto fight is switched off before the daily task hook runs.
    AutoRealize::instance().BeginAutoFight(false, 15);
    UnitHooks::NpcDailyTask()(m_def->m_id);
}

void NPCMine::OnClick() {
    MineManager& mm = MineManager::instance();
    // A repeated click on the mine being dug must not start the work over.
    if (mm.CurMine() == this && mm.State() == MineState::mining)
        return;
    mm.set_CurMine(this);
    MainCharacterController* own = OwnUnit();
    if (!own)
        return;
    // Auto fight owns the character's walks and stops any other (its pick-up check ends them at
    // once): digging, like a task's route, takes the character out of it first.
    AutoRealize& autoPlay = AutoRealize::instance();
    if (autoPlay.AutoFightState())
        autoPlay.BeginAutoFight(false, 15);
    const Engine::Vector3 a = own->transform()->localPosition();
    const Engine::Vector3 b = transform()->position();
    const float dx = a.x - b.x, dz = a.z - b.z;
    // Height is left out: offsets of 3 in x and 4 in z count as 5 whatever y is. Within the mining
    // distance digging starts on the spot, otherwise the dig flag is set and a walk begins.
    if (std::sqrt(dx * dx + dz * dz) <= mm.AutoMineDis()) {
        mm.PreMineNow();
        return;
    }
    autoPlay.set_DigMine(true);
    autoPlay.BeginFindWay(AutoTarget(GameGlobalData::instance().mapData().m_mapID, b));
}

void NPCMine::OnDead(std::int64_t casterID) {
    (void)casterID;
    // The mine stays visible for a short delay, and the task is kept so that OnRefresh can cancel
    // it.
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
    // The bind is switched separately from the scene object, here and in OnRefresh.
    if (UIObjectBind* bind = m_bind.Get())
        bind->SetEnable(false);
    sceneObject()->set_active(false);
}

void NPCMine::OnRefresh() {
    // Without this a mine that returns during the delay would be shown and then hidden again by
    // the old task.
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
    // Both hooks are called again on every update while their case lasts, so they must bear
    // repetition. A flat offset of (0.5, 0.5) gives 0.5 and counts as near, (1, 0) gives 1 and
    // counts as left.
    if (dx * dx + dz * dz >= 1.0f) {
        UnitHooks::TransportLeft()(this);
        return;
    }
    // A player who only walks across the point is not idle, so neither hook is called for that
    // update.
    if (own->IsState(CharacterStateType::IDLE_STATE))
        UnitHooks::TransportNear()(this);
}
