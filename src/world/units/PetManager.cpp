/*
 * Keeps the registry of pet and hero units and answers which are near, which are shown and which
 * may be attacked. Create puts a new unit in m_dic, and also in m_list when the player owns it or
 * in m_OtherPetlist when someone else does; Del and DestroyUnits take it out of all three. The
 * info records live apart in m_petInfoDic, so removing units leaves them alone. Visibility changes
 * go by owner through m_OtherPetlist, and the distance searches walk m_dic.
 */
#include "world/units/PetManager.h"

#include <algorithm>
#include "core/resources/GameUnitCreater.h"

#include "helpers/GameEnums.h"
#include "helpers/GameHelpers.h"
#include "platform/Transform.h"
#include "world/auto/AutoRealize.h"
#include "world/units/PlayerManager.h"
#include "world/units/UnitHooks.h"

PetBase* PetManager::Create(std::int64_t id, const ProtoNetWorkMessage::gs2c_look_info_pet& msg) {
    if (m_dic.Contains(id))
        return nullptr;
    PetBase* unit = OrrinCommon::GameUnitCreater::CreateGameUnit<PetBase>();
    // The info comes first: the position set below and the start of the move are read from it.
    unit->Info().SetInfo(msg);
    unit->transform()->set_position(unit->Info().m_pos);
    unit->SwitchStateWhenStart(msg.charstate());
    if (!msg.posinfos().empty()) {
        const auto& first = msg.posinfos(0);
        unit->Move(unit->Info().m_pos, GameCharacterInfo::WirePosition(first.x(), first.y(), 0), 0, 0);
    }
    unit->m_masterId = msg.master_id();
    unit->m_petType = msg.pet_type();
    // The player's own hero: the HUD's hero button fills its health bar from this unit.
    if (msg.objtype() == 2 && msg.master_id() == GameHelpers::playerInfo().m_ID)
        UnitHooks::OwnHeroShown()(id, msg.data_id());
    m_dic.Add(id, unit);
    if (msg.master_id() == GameHelpers::playerInfo().m_ID) {
        if (!m_list.Contains(id))
            m_list.Add(id, unit);
    } else {
        // The owner's present flag decides whether the new pet starts visible; later changes
        // arrive through SetPetShowHide.
        const bool show = PlayerManager::instance().GetIsShow(msg.master_id());
        m_OtherPetlist[id] = show;
        unit->ShowMesh(show);
    }
    return unit;
}

bool PetManager::Del(std::int64_t id) {
    // Both ownership lists drop the id before the check, so they lose it even when m_dic doesn't
    // know it.
    m_OtherPetlist.erase(id);
    m_list.Remove(id);
    if (!m_dic.Contains(id))
        return false;
    if (PetBase* unit = m_dic.Find(id))
        unit->Destroy();
    m_dic.Remove(id);
    return true;
}

void PetManager::DestroyUnits() {
    for (const auto& [id, ref] : m_dic)
        if (PetBase* p = ref.Get())
            p->Destroy();
    m_dic.Clear();
    m_list.Clear();
    m_OtherPetlist.clear();
}

void PetManager::Clear() {
    DestroyUnits();
    m_petInfoDic.clear();
}

void PetManager::ClearX() {
    DestroyUnits();
}

void PetManager::InitInfo(const ProtoNetWorkMessage::gs2c_pet_info& msg) {
    // try_emplace leaves a stored record untouched, so a newer one gets in only after DelPetInfo
    // or Clear.
    m_petInfoDic.try_emplace(msg.id(), msg);
}

void PetManager::SetPetShowHide(const std::unordered_map<std::int64_t, bool>& PlayerHideList) {
    for (const auto& [id, flag] : m_OtherPetlist) {
        PetBase* pet = m_dic.Find(id);
        if (!pet)
            continue;
        const auto it = PlayerHideList.find(pet->m_masterId);
        // Pets whose owner is not in the map keep their present visibility.
        if (it != PlayerHideList.end())
            pet->ShowMesh(it->second);
    }
}

void PetManager::SetPetShowHide(std::int64_t PlayerId, bool show) {
    for (const auto& [id, flag] : m_OtherPetlist)
        if (PetBase* pet = m_dic.Find(id); pet && pet->m_masterId == PlayerId)
            pet->ShowMesh(show);
}

bool PetManager::HavePet(std::int32_t petType) const {
    for (const auto& [id, ref] : m_list)
        if (const PetBase* pet = ref.Get(); pet && pet->m_petType == petType)
            return true;
    return false;
}

PetBase* PetManager::GetNear(Engine::Vector3 pos, float range) const {
    for (const auto& [id, ref] : m_dic) {
        PetBase* pet = ref.Get();
        if (!pet || pet->IsState(CharacterStateType::DEAD_STATE))
            continue;
        // The first match in map order wins, not the closest: with range 5, a pet at 4 visited
        // before one at 2 is returned.
        if (Engine::Vector3::Distance(pet->Info().m_pos, pos) <= range)
            return pet;
    }
    return nullptr;
}

void PetManager::GetNearList(std::map<MessageCharacterController*, float>* dic, Engine::Vector3 pos,
                             float range) {
    if (!dic)
        return;
    UnitDistanceList found;
    GetNearList(&found, pos, range);
    // insert skips keys that exist, so a unit already in dic keeps its old distance.
    dic->insert(found.begin(), found.end());
}

void PetManager::GetNearList(UnitDistanceList* list, Engine::Vector3 pos, float range) {
    if (!list || AutoRealize::instance().AutoFightState())
        return;
    std::lock_guard lock(m_lock);
    const GamePlayerInfo& own = GameHelpers::playerInfo();
    const auto mode = static_cast<PK_Model>(own.m_pkState);
    const std::vector<std::int64_t> team = UnitHooks::TeamMembers()();
    for (const auto& [id, ref] : m_dic) {
        PetBase* pet = ref.Get();
        if (!pet) {
            m_dic.Remove(id);
            return;
        }
        const float d = Engine::Vector3::Distance(pet->transform()->position(), pos);
        // A pet exactly at range still counts; the player's own are left out whatever the mode.
        if (d > range || pet->m_masterId == own.m_ID)
            continue;
        bool add = true;
        switch (mode) {
            case PK_Model::Peace_Model:
            case PK_Model::AttackEvil_Model:
                add = false;
                break;
            case PK_Model::Troops_Model:
                add = std::find(team.begin(), team.end(), pet->m_masterId) == team.end();
                break;
            case PK_Model::Faction_Model:
                // When the player has no league, add stays true and other players' pets count;
                // with one, the owner must be found and have a different league name.
                if (!own.m_leagueName.empty()) {
                    const PlayerBase* owner = PlayerManager::instance().Find(pet->m_masterId);
                    add = owner && owner->Info().m_leagueName != own.m_leagueName;
                }
                break;
            default:
                break;
        }
        if (add)
            list->emplace_back(pet, d);
    }
}
