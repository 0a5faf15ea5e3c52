/*
 * Dresses a pet or hero unit, plays its appearing show and turns its mesh on or off. OnStart asks
 * for the model; SetClothesOver then runs a show put off by SetGrow or else idles, adds the head
 * bind and applies the kept visibility. The show ends through a timer held in m_idleTask, which
 * OnDestroy cancels. Movement goes straight to the base class's fed moves.
 */
#include "world/units/PetBase.h"

#include "config/tables/CharacterCombat.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "protocol/block_14xxx.pb.h"
#include "world/combat/effects/EffectManager.h"
#include "world/combat/effects/ParticleSystemBase.h"
#include "world/units/OtherStates.h"
#include "world/units/PetManager.h"
#include "world/units/UnitBinds.h"

void PetBase::OnStart() {
    SetClothes(m_info->m_modelName.empty() ? std::string("BB_KuLou_Lv01") : m_info->m_modelName);
}

void PetBase::SetClothesOver(bool complete, Engine::SceneObject* obj) {
    MessageCharacterController::SetClothesOver(complete, obj);
    // Without a complete model there is nothing to animate yet; a put-off show stays marked in
    // m_grow.
    if (!complete)
        return;
    if (m_grow)
        PetGrow();
    else
        SetAnimator("idle", true);
    CreateBindHead();
    ShowMesh(m_bShowMesh);
}

void PetBase::CreateBindHead() {
    SpawnBind<UIMonsterBind>(*this, UIMonsterBind::m_name);
}

void PetBase::Move(Engine::Vector3 startPos, Engine::Vector3 endPos, std::int64_t startTime,
                   std::int64_t endTime) {
    FedMove(startPos, endPos, startTime, endTime, {});
}

void PetBase::Stop(Engine::Vector3 startPos, Engine::Vector3 endPos, std::int64_t startTime,
                   std::int64_t endTime) {
    FedStop(startPos, endPos, startTime, endTime);
}

void PetBase::SetGrow() {
    // The model in place: the show at once; else when it has loaded.
    if (transform()->childCount() > 0)
        PetGrow();
    else
        m_grow = true;
}

void PetBase::PetGrow() {
    const ProtoNetWorkMessage::gs2c_pet_info* info =
        PetManager::HasInstance() ? PetManager::instance().GetPetInfo(m_info->m_ID) : nullptr;
    // A unit without a stored info record skips Grow but still gets the effect and the timed idle.
    if (info && info->objtype() == 1)
        Grow();
    const PetDef* row = PetDefManagerInstance::instance().GetDataByID(m_info->m_configID);
    if (row && !row->m_growEffect.empty()) {
        if (auto* effect = EffectManager::instance().Play<ParticleSystemBase>(
                std::string(row->m_growEffect.view()), 1)) {
            // The configured effect is set at the unit's present position, while the fallback
            // below is parented to the unit and moves with it.
            effect->transform()->set_position(transform()->position());
            effect->AutoRemoveByLoopOnce();
        }
    } else if (m_petType == 2) {
        if (auto* effect = EffectManager::instance().Play<ParticleSystemBase>("chuansongzhen02", 1)) {
            effect->transform()->SetParent(transform(), false);
            effect->transform()->set_localPosition(Engine::Vector3::Zero());
            effect->AutoRemoveByLoopOnce();
        }
    }
    // A repeated show restarts the 2 s; the earlier timer would otherwise call Idle partway
    // through it.
    if (m_idleTask && TimeTaskManager::HasInstance())
        TimeTaskManager::instance().RemoveTask(m_idleTask);
    m_idleTask = TimeTaskManager::instance().AddTask(
        [self = Engine::Ref<PetBase>(this)](const std::any&) {
            if (PetBase* pet = self.Get())
                pet->Idle();
        },
        2.0f);
    m_grow = false;
}

void PetBase::OnDestroy() {
    if (m_idleTask && TimeTaskManager::HasInstance())
        TimeTaskManager::instance().RemoveTask(m_idleTask);
    m_idleTask.reset();
    MessageCharacterController::OnDestroy();
}

void PetBase::ShowMesh(bool b) {
    // Kept even when there is no mesh yet, since SetClothesOver passes it back in once the model
    // is complete.
    m_bShowMesh = b;
    PlayerMeshControl* mesh = MeshController();
    if (!mesh)
        return;
    if (mesh->sceneObject()->active() != b)
        mesh->sceneObject()->set_active(b);
    if (auto state = GetState())
        state->Enter(this);
}
