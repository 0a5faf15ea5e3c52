#pragma once

#include <cstdint>

#include "world/units/GameCharacterInfo.h"

// The record of every character unit: what players add to the common record (weapon, wings,
// attack speed).
class GamePlayerInfo : public GameCharacterInfo {
public:
    using GameCharacterInfo::SetInfo;
    void SetInfo(const ProtoNetWorkMessage::gs2c_look_info_player& msg) override;
    void SetInfo(const ProtoNetWorkMessage::gs2c_player_property& msg) override;
    void SetInfo(const GamePlayerInfo& info) override;

    // Attack-speed factors from an attack speed at a level.
    void SetAttackSpeed(std::int32_t attackSpeed, std::int32_t level);

    std::int32_t m_weaponConfigID = 0;
    std::int32_t m_weaponStrong = 0;
    std::int32_t m_weaponStart = 0;
    std::int64_t m_exp = 0;
    float m_animationSpeed = 1;
    float m_attackSpeedPer = 1;
    std::int32_t m_attackSpeed = 0;
    // Wing id, 0 for none.
    std::int32_t m_wings = 0;
    std::int32_t m_wingview = 0;
    bool m_bInSafeArea = false;
};
