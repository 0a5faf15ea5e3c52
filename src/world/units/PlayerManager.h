#pragma once

#include <vector>

#include <cstdint>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>
#include "world/scene/MiniPosInfo.h"

#include "core/SingleInstance.h"
#include "platform/Vector.h"
#include "protocol/records.pb.h"
#include "world/units/OrderedIdMap.h"
#include "world/units/PlayerBase.h"
#include "world/units/UnitDistanceList.h"
#include "world/units/UnitMap.h"

namespace ProtoNetWorkMessage {
class gs2c_look_info_player;
class gs2c_mine_change;
}  // namespace ProtoNetWorkMessage
class GameCharacterInfo;

// Colours of a player's name over its head.
enum class NameCOLOR : int { WHITE = 0, BULE = 1, GREEN = 2, GRAY = 3, RED = 4 };

// The registry of the other players in view, which of them are drawn, and who may be attacked.
class PlayerManager : public SingleInstance::SingleInstance<PlayerManager> {
public:
    PlayerManager();
    ~PlayerManager();

    // The new unit, or null when the id is known already.
    PlayerBase* Create(std::int64_t id, const ProtoNetWorkMessage::gs2c_look_info_player& msg);
    PlayerBase* Find(std::int64_t id) const { return m_dic.Find(id); }
    bool Del(std::int64_t id);
    void Clear();

    const std::vector<ProtoNetWorkMessage::fashion_info>* GetFashonInfos(std::int64_t id) const;
    // A stored fashion of a player for a part (1 weapon, 2 clothes, 3 helmet, 4 wing), or none.
    std::optional<ProtoNetWorkMessage::fashion_info> GetFashionInfoByPart(std::int64_t id,
                                                                          std::int32_t part) const;
    // Shows or hides the wings of every other player in the registry.
    void PlayerOnChangeWingShow(bool show);

    // The shown set. A player never entered counts as shown.
    bool GetIsShow(std::int64_t id) const;
    void AddShowPlayer(PlayerBase* player);
    void RemoveShowPlayer(PlayerBase* player);
    void ShowPlayerTypeChange();
    // Team members first, then the others in arrival order, up to `num` shown.
    void SwitchPlayerOnChangeShowType(int num);

    void ChangeSpecialMine(const ProtoNetWorkMessage::gs2c_mine_change& message);

    NameCOLOR GetPlayerNameColor(const GameCharacterInfo& info) const;
    PlayerBase* GetNear(float x, float y, float z, float range) const;
    void GetAllNearPlayers(std::map<MessageCharacterController*, float>* dic, float x, float y, float z,
                           float range) const;
    void GetAllNearPlayers(UnitDistanceList* list, float x, float y, float z, float range) const;
    bool CanKill(const PlayerBase* player) const;
    void GetNearList(std::map<MessageCharacterController*, float>* dic, float x, float y, float z,
                     float range) const;
    // The same search, appended in registry order.
    void GetNearList(UnitDistanceList* list, float x, float y, float z, float range) const;

    const UnitMap<PlayerBase>& players() const { return m_dic; }
    // Radar dots of the players strictly nearer than `distance` to the own unit.
    std::vector<MiniPosInfo> GetPlayerPos(float distance) const;

    UnitMap<PlayerBase> m_dic{UnitIndex::Kind::Player};
    OrderedIdMap<bool> m_showingDic;
    std::unordered_map<std::int64_t, std::vector<ProtoNetWorkMessage::fashion_info>> m_fashionInfosDic;

private:
    // The shown set's changes, keeping the number of shown entries so arrivals need no count.
    void EnterShown(std::int64_t id, bool shown);
    void ForgetShown(std::int64_t id);
    void ClearShown();

    int m_shownCount = 0;
};
