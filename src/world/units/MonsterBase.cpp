/*
 * Runs one monster from its start to the return of its model. The start step looks up the config
 * row and takes a model from the manager's pool or loads it; either way the model is hung under
 * the unit and a head bind is made. Move and Stop feed position nodes to one shared move state,
 * which lives from the first Move to the next Stop. Status looks change the model's own materials,
 * so they are undone before the model goes back to the pool.
 */
#include "world/units/MonsterBase.h"

#include <algorithm>

#include "config/MonsterPropertyDefManager.h"
#include "core/GameDefaultSet.h"
#include "core/ServerClock.h"
#include "helpers/GameHelpers.h"
#include "platform/Material.h"
#include "platform/SceneObject.h"
#include "platform/SkinnedMeshRenderer.h"
#include "platform/Transform.h"
#include "world/units/MonsterManager.h"
#include "world/units/OtherStates.h"
#include "world/units/PlayerMeshControl.h"
#include "world/units/UIObjectBind.h"
#include "world/units/UnitBinds.h"

void MonsterBase::OnStart() {
    // Looked up before any model is set, because SetClothesOver reads the monster type from this
    // row, and a pooled model gets there within this very call.
    m_def = MonsterPropertyDefManagerInstance::instance().GetDataByID(m_info->m_configID);
    if (m_info->m_modelName.empty()) {
        SetClothes("Monster_003_DaoCaoRen");
    } else if (Engine::SceneObject* pooled = MonsterManager::instance().Spawn(m_info->m_modelName)) {
        // No load runs for a pooled model, so its mesh controller is set by hand and the
        // completion step is called directly.
        set_MeshController(pooled->GetComponent<PlayerMeshControl>());
        SetClothesOver(true, pooled);
    } else {
        SetClothes(m_info->m_modelName);
    }
    if (!m_def)
        return;
    IsShowDropItem = GameHelpers::GetIsMapOrDropItmeShowBoss(*m_def);
    if (IsShowDropItem)
        DropItemList = GameHelpers::NormalDecodeToInt(m_def->m_dropitem_list, ';');
    IsBossMonster = GameHelpers::GetIsBossMonster(m_def->m_monster_type);
    BloodIdx = m_def->m_hp_idx;
}

void MonsterBase::Move(Engine::Vector3 startPos, Engine::Vector3 endPos, std::int64_t startTime,
                       std::int64_t endTime) {
    (void)endTime;
    GamePlayerInfo& info = StepInfo();
    const std::int64_t now = ServerClock::Now();
    const std::int64_t t0 = now - GameDefaultSet::s_delayTime;
    const float d = Engine::Vector3::Distance(startPos, endPos);
    // A unit already walking gets a node at its present position first, stamped in the past by the
    // delay time, so that the new leg follows on from where it is. Otherwise a fresh state is
    // queued and kept for later calls.
    if (m_moveState) {
        m_moveState->PosNode(info.m_pos, info.m_pos, t0, t0, false);
    } else {
        m_moveState = TakeMoveState();
        AddAction(m_moveState, startTime);
    }
    // The travel time comes from distance and speed, not from the endTime passed in: 6 units at
    // speed 3 take 2000 ms. A speed of 0 gives no travel time instead of a division by zero.
    const std::int64_t travel = info.m_speed > 0 ? static_cast<std::int64_t>(d / info.m_speed * 1000) : 0;
    m_moveState->PosNode(startPos, endPos, now, now + travel, true);
}

void MonsterBase::Stop(Engine::Vector3 startPos, Engine::Vector3 endPos, std::int64_t startTime,
                       std::int64_t endTime) {
    (void)startTime, (void)endTime;
    if (!m_moveState)
        return;
    GamePlayerInfo& info = StepInfo();
    const std::int64_t now = ServerClock::Now();
    const std::int64_t t0 = now - GameDefaultSet::s_delayTime;
    m_moveState->PosNode(info.m_pos, info.m_pos, t0, t0, false);
    const float d = Engine::Vector3::Distance(info.m_pos, endPos);
    // Less than one unit from the end the walk is cut at once and idle follows. Farther away a
    // last node is added and idle is queued behind it: 3 units at speed 2 end 1500 ms after t0.
    if (d < 1) {
        m_moveState->Stop();
        m_machine.NextState(TakeIdleState());
    } else {
        const std::int64_t tEnd =
            t0 + (info.m_speed > 0 ? static_cast<std::int64_t>(d / info.m_speed * 1000) : 0);
        m_moveState->PosNode(startPos, endPos, tEnd, tEnd, true);
        AddAction(TakeIdleState(), now);
    }
    // Let go here so that the next Move takes a new state instead of adding nodes to this finished
    // one.
    m_moveState.reset();
}

void MonsterBase::SetClothesOver(bool complete, Engine::SceneObject* obj) {
    const std::int32_t type = m_def ? m_def->m_monster_type : 0;
    if (type == 6 || type == 11)
        SetClothesOverWithOutMonster(complete, obj);
    else
        MessageCharacterController::SetClothesOver(complete, obj);
    if (obj) {
        obj->transform()->SetParent(transform(), false);
        // Needed for pooled models above all: Free parks them at local position -1, -1, -1.
        obj->transform()->set_localPosition({});
        obj->transform()->set_localEulerAngles({});
    }
    if (type == 9)
        transform()->set_eulerAngles({0, 90 - GameDefaultSet::s_cameraAngle, 0});
    if (!complete)
        return;
    if (type == 23)
        CreateBindHeadPlayer();
    else
        CreateBindHead();
}

void MonsterBase::CreateBindHead() {
    SpawnBind<UIMonsterBind>(*this, UIMonsterBind::m_name);
}

void MonsterBase::CreateBindHeadPlayer() {
    // The markup goes into the stored name itself, before the bind is spawned: "Abc" becomes
    // "[u][ff0000]Abc[-]".
    m_info->m_name = "[u][ff0000]" + m_info->m_name + "[-]";
    SpawnBind<UIOtherPlayerBind>(*this, "MonsterPlayerBind");
}

bool MonsterBase::ContainsBufWith(const BuffDef* buffdef) const {
    return std::find(mBuffList.begin(), mBuffList.end(), buffdef) != mBuffList.end();
}

void MonsterBase::Posion(bool b) {
    if (b) {
        if (UIObjectBind* bind = m_bind.Get())
            bind->ShowZhongDu();
        for (Engine::SkinnedMeshRenderer* render : SkinnedMeshes()) {
            const Engine::Vector4 c = render->material().GetVector("_Color");
            originalColor = {c.x, c.y, c.z, c.w};
            render->material().SetVector("_Color", {0, 200.0f / 255.0f, 0, 0});
        }
        IsInPosion = true;
        return;
    }
    // Without a tint in place originalColor holds no saved colour, so writing it back would spoil
    // the materials.
    if (!IsInPosion)
        return;
    IsInPosion = false;
    for (Engine::SkinnedMeshRenderer* render : SkinnedMeshes())
        render->material().SetVector("_Color",
                                     {originalColor.r, originalColor.g, originalColor.b, originalColor.a});
}

void MonsterBase::Paralysis(bool b) {
    ShowParalysis(b);
}

// Runs from both Destroy and OnDestroy; a second run finds the buff list empty and the tint flag
// off, and only switches paralysis off again.
void MonsterBase::ClearStatusLooks() {
    mBuffList.clear();
    if (IsInPosion)
        Posion(false);
    Paralysis(false);
}

void MonsterBase::OnDestroy() {
    ClearStatusLooks();
    MessageCharacterController::OnDestroy();
}

void MonsterBase::Destroy() {
    // While the model still hangs under the unit, where the looks find its renderers.
    ClearStatusLooks();
    // Must come before the base Destroy, since Free moves the model out from under this unit. A
    // unit whose model has not arrived has no mesh controller and skips this, and the manager is
    // not called when it has no instance.
    if (PlayerMeshControl* mesh = MeshController(); mesh && MonsterManager::HasInstance())
        MonsterManager::instance().Free(mesh->sceneObject());
    MessageCharacterController::Destroy();
}
