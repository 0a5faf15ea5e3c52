#pragma once

#include <cstdint>

#include "items/EquipMents.h"
#include "items/ItemManager.h"
#include "world/units/GamePlayerInfo.h"

// The player's own data model. Only the parts the core framework creates are here so far; the
// player character subsystem completes it (information record, items, equipment, skills).
class PlayerData {
public:
    virtual ~PlayerData() = default;

    // Rune essences.
    std::int64_t m_normalEssence = 2000;
    std::int64_t m_superiorEssence = 2000;
    std::int64_t m_bloodJade = 0;
    std::int64_t m_aegis = 0;
    std::int64_t m_office = 0;
    std::int64_t m_dragonSpirit = 0;
    std::int64_t m_goldBook = 0;
    std::int64_t m_luckyval = 0;
    std::int64_t m_credit = 0;
    GamePlayerInfo m_info;
    EquipMents m_equips;
    ItemManager m_items;
    std::int32_t m_vipLevel = 0;
    // Rebirth level.
    std::int32_t m_zsLevel = 0;
    // Rebirth experience.
    std::int64_t m_zsExp = 0;
    std::int32_t m_gold = 0;
    std::int32_t m_bindGold = 0;
    std::int32_t m_coin = 0;
    std::int32_t m_bindCoin = 0;
    // Server seconds of the role's creation.
    std::int64_t RoleCreateTime = 0;

    // The player's guild contribution, as the guild information holds it.
    std::int32_t m_league_devote() const;
};
