#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "config/tables/CharacterCombat.h"
#include "core/SingleInstance.h"
#include "core/Timer.h"
#include "google/protobuf/repeated_field.h"

namespace ProtoNetWorkMessage {
class player_buff_info;
}

// One timed buff on the player, counted down on the game clock from when it came.
class Buff {
public:
    Buff() = default;
    Buff(std::int32_t id, float time, float totalTime);

    // Seconds left; below 0 once it has run out.
    float GetTime() const { return m_keepTime - m_timeCounter.GetPassTime(); }
    // The share of the buff's length gone.
    float GetPre() const;
    std::int32_t GetID() const { return m_id; }
    const BuffDef* GetBuffDef() const { return m_def; }
    std::string GetSpriteName() const { return m_def ? m_def->m_icon : std::string(); }
    std::string GetInfo() const { return m_def ? m_def->m_desc : std::string(); }
    std::string GetBuffType() const { return m_def ? m_def->m_type : std::string(); }
    const std::vector<std::int32_t>& GetBufTypeList();
    bool HasBuffType(std::int32_t type);
    // Longest time left first.
    bool operator<(const Buff& other) const { return GetTime() > other.GetTime(); }

    std::int32_t m_id = 0;
    TimeCounter m_timeCounter;
    float m_keepTime = 0;
    float m_totalTime = 0;
    const BuffDef* m_def = nullptr;
    std::optional<std::vector<std::int32_t>> m_BufTypeList;
};

// The player's buffs by id, and whether one of them holds the player in place.
class MainCharacterBuffs : public SingleInstance::SingleInstance<MainCharacterBuffs> {
public:
    MainCharacterBuffs() { m_buffs.reserve(8); }

    // A buff the server put on: replaces one of the same id and shows its word over the head.
    void Add(std::int32_t id, float time, float totalTime);
    // The buffs of the full player record (server milliseconds); no words shown.
    void Add(const google::protobuf::RepeatedPtrField<ProtoNetWorkMessage::player_buff_info>& list);
    void Remove(std::int32_t id);
    bool HaveBuff(std::int32_t id) const { return m_buffs.count(id) != 0; }
    std::vector<Buff> GetBuffList() const;
    bool IsStuckBuf() const;
    void Clear() { m_buffs.clear(); }

    static bool IsStuckId(std::int32_t id) { return (id >= 11016 && id <= 11025) || id == 405101; }

    std::unordered_map<std::int32_t, Buff> m_buffs;
};
