#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/SingleInstance.h"
#include "protocol/records.pb.h"
#include "world/units/PlayerBase.h"
#include "world/units/UnitMap.h"

namespace ProtoNetWorkMessage {
class gs2c_look_info_player;
}

// The registry of the other players in view.
class PlayerManager : public SingleInstance::SingleInstance<PlayerManager> {
public:
    // The new unit, or null when the id is known already.
    PlayerBase* Create(std::int64_t id, const ProtoNetWorkMessage::gs2c_look_info_player& msg);
    PlayerBase* Find(std::int64_t id) const { return m_dic.Find(id); }
    bool Del(std::int64_t id);
    void Clear();

    // A stored fashion of a player for a part (1 weapon, 3 helmet, 4 wing), or none.
    std::optional<ProtoNetWorkMessage::fashion_info> GetFashionInfoByPart(std::int64_t id,
                                                                          std::int32_t part) const;
    // Shows or hides the wings of every other player in the registry.
    void PlayerOnChangeWingShow(bool show);

    const UnitMap<PlayerBase>& players() const { return m_dic; }

    UnitMap<PlayerBase> m_dic;
    std::unordered_map<std::int64_t, std::vector<ProtoNetWorkMessage::fashion_info>> m_fashionInfosDic;
};
