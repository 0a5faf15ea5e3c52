#pragma once

#include <cstdint>
#include <string>

enum class eHeroType : int { None = 0, Warrior = 1, Master = 3 };
enum class HeroState : int { Inactive = 0, OutOfCombat = 1, Combat = 2, Dead = 3 };

class HeroDef;

// One hero of the player: its row and its state. Every view tolerates a missing row.
class HeroData {
public:
    HeroData() = default;
    explicit HeroData(std::int32_t id);
    HeroData(std::int32_t id, HeroState state);

    const HeroDef* def = nullptr;
    HeroState state = HeroState::Inactive;

    const HeroDef* Def() const { return def; }
    void set_Def(const HeroDef* value) { def = value; }
    HeroState State() const { return state; }
    void set_State(HeroState value) { state = value; }

    std::int32_t ConfigId() const;
    std::string Name() const;
    std::string NameSpr() const;
    std::string Unlock() const;
    std::string UnlockCost() const;
    std::int32_t Power() const;
    std::int32_t ShowPower() const;
    std::string Intro() const;
    std::string BodyId() const;
    // The player's own level: heroes have none of their own.
    std::int32_t Level() const;
    std::string Hp() const;
    std::string Attack() const;
    std::string PhyDefense() const;
    std::string MagicDefense() const;

    bool IsActive() const { return state != HeroState::Inactive; }
    // Not yet activated, and its unlock text is met by the login days or the VIP level.
    bool CanActivite() const;
    // Same hero in the same state.
    bool Equals(const HeroData* other) const;
};
