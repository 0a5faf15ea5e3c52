#include "world/units/PetManager.h"

#include "core/resources/GameUnitCreater.h"
#include "platform/Transform.h"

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
    m_dic.Add(id, unit);
    return unit;
}

bool PetManager::Del(std::int64_t id) {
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
