#include "world/units/NPCBase.h"

#include "config/NpcDefManager.h"
#include "core/DebugHelper.h"
#include "helpers/Format.h"

#include <cmath>

#include "app/GameDefaultSet.h"
#include "core/GameGlobalData.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "tasks/TaskAutoRoute.h"
#include "tasks/TaskManager.h"
#include "world/auto/AutoRealize.h"
#include "world/player/MainCharacter.h"
#include "world/scene/MapData.h"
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

void NPCBase::ClickHandle() {
    if (!m_def || m_def->m_function.empty())
        return;
    NpcManager::instance().CurrentNpc = this;
    AutoRealize::instance().StopFindWay();
    if (MainCharacterController* own = OwnUnit())
        own->Stop();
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
