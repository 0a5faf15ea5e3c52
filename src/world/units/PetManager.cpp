#include "world/units/PetManager.h"

#include "core/resources/GameUnitCreater.h"
#include "helpers/GameHelpers.h"
#include "platform/Transform.h"
#include "world/units/PlayerManager.h"

PetBase* PetManager::Create(std::int64_t id, const ProtoNetWorkMessage::gs2c_look_info_pet& msg) {
    if (m_dic.Contains(id))
        return nullptr;
    PetBase* unit = OrrinCommon::GameUnitCreater::CreateGameUnit<PetBase>();
    unit->Info().SetInfo(msg);
    unit->transform()->set_position(unit->Info().m_pos);
    unit->SwitchStateWhenStart(msg.charstate());
    if (!msg.posinfos().empty()) {
        const auto& first = msg.posinfos(0);
        unit->Move(unit->Info().m_pos, GameCharacterInfo::WirePosition(first.x(), first.y(), 0), 0, 0);
    }
    unit->m_masterId = msg.master_id();
    unit->m_petType = msg.pet_type();
    m_dic.Add(id, unit);
    if (msg.master_id() != GameHelpers::playerInfo().m_ID) {
        const bool show = PlayerManager::instance().GetIsShow(msg.master_id());
        m_OtherPetlist[id] = show;
        unit->ShowMesh(show);
    }
    return unit;
}

bool PetManager::Del(std::int64_t id) {
    m_OtherPetlist.erase(id);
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
    m_petInfoDic.try_emplace(msg.id(), msg);
}

void PetManager::SetPetShowHide(const std::unordered_map<std::int64_t, bool>& PlayerHideList) {
    for (const auto& [id, flag] : m_OtherPetlist) {
        PetBase* pet = m_dic.Find(id);
        if (!pet)
            continue;
        const auto it = PlayerHideList.find(pet->m_masterId);
        if (it != PlayerHideList.end())
            pet->ShowMesh(it->second);
    }
}

void PetManager::SetPetShowHide(std::int64_t PlayerId, bool show) {
    for (const auto& [id, flag] : m_OtherPetlist)
        if (PetBase* pet = m_dic.Find(id); pet && pet->m_masterId == PlayerId)
            pet->ShowMesh(show);
}
