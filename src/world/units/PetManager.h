#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <unordered_map>

#include "core/SingleInstance.h"
#include "protocol/block_14xxx.pb.h"
#include "world/units/PetBase.h"
#include "world/units/UnitDistanceList.h"
#include "world/units/UnitMap.h"

// The pet and hero units in view, and the info records of the player's own pets, which outlive
// a map change.
class PetManager : public SingleInstance::SingleInstance<PetManager> {
public:
    // The new unit, or null when the id is known already.
    PetBase* Create(std::int64_t id, const ProtoNetWorkMessage::gs2c_look_info_pet& msg);
    PetBase* Find(std::int64_t id) const { return m_dic.Find(id); }
    bool Del(std::int64_t id);
    // Destroys the units and forgets the info records.
    void Clear();
    // Destroys the units, keeping the info records.
    void ClearX();

    // Stores a pet's record unless one is stored already.
    void InitInfo(const ProtoNetWorkMessage::gs2c_pet_info& msg);
    void DelPetInfo(std::int64_t id) { m_petInfoDic.erase(id); }
    const ProtoNetWorkMessage::gs2c_pet_info* GetPetInfo(std::int64_t id) const {
        const auto it = m_petInfoDic.find(id);
        return it == m_petInfoDic.end() ? nullptr : &it->second;
    }

    // Other players' pets follow their owners' show flags.
    void SetPetShowHide(const std::unordered_map<std::int64_t, bool>& PlayerHideList);
    void SetPetShowHide(std::int64_t PlayerId, bool show);

    // Whether one of the player's own pets has that pet type.
    bool HavePet(std::int32_t petType) const;
    // The first living pet within range.
    PetBase* GetNear(Engine::Vector3 pos, float range) const;
    // The pets the player's PK mode lets it attack, with their distances; none during auto fight.
    void GetNearList(std::map<MessageCharacterController*, float>* dic, Engine::Vector3 pos, float range);
    // The same search, appended in registry order.
    void GetNearList(UnitDistanceList* list, Engine::Vector3 pos, float range);

    UnitMap<PetBase> m_dic{UnitIndex::Kind::Pet};
    UnitMap<PetBase> m_list;
    std::unordered_map<std::int64_t, bool> m_OtherPetlist;
    std::unordered_map<std::int64_t, ProtoNetWorkMessage::gs2c_pet_info> m_petInfoDic;

private:
    void DestroyUnits();

    std::mutex m_lock;
};
