#pragma once

#include <cstdint>
#include <string>

enum class eHeroType : int { None = 0, Warrior = 1, Master = 3 };
enum class HeroState : int { InActive = 0, OutOfCombat = 1, InCombat = 2, Dead = 3 };

class HeroDef;

// One hero of the player.
class HeroData {
public:
    HeroData() = default;
    HeroData(std::int32_t id, HeroState state);

    const HeroDef* def = nullptr;
    HeroState state = HeroState::InActive;
    // The row's unlock text: "0;" or conditions "kind,value" joined by ";" (1 login days, 2 VIP).
    std::string m_unlock;

    std::int32_t ConfigId() const;
    bool IsActive() const { return state != HeroState::InActive; }
    // Not yet activated and the unlock text is met.
    bool CanActivite() const;

private:
    std::int32_t m_id = 0;
};
