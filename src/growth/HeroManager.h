#pragma once

#include <map>
#include <vector>

#include "core/SingleInstance.h"
#include "growth/HeroData.h"

namespace ProtoNetWorkMessage {
class gs2c_hero_info;
class gs2c_hero_action;
}  // namespace ProtoNetWorkMessage

// The player's heroes. Only what the hero reminder reads is here so far.
class HeroManager : public SingleInstance::SingleInstance<HeroManager> {
public:
    // The heroes of each kind, sorted as the hero window shows them.
    std::map<eHeroType, std::vector<HeroData>> m_heroes;
    // Days the player has logged in, for the heroes' unlock texts.
    std::int32_t m_loginDays = 0;

    // The first activated master hero, or null.
    const HeroData* GetCurrentActiveHero() const;
    const HeroData* GetHeroData(eHeroType type, std::int32_t heroId) const;
    // The first not-activated master hero, or null.
    const HeroData* GetMinInActiveHero() const;
    // The hero of that table id is held and not yet activated.
    bool IsInActiveWithID(std::int32_t heroId) const;
    // Asks the server for a hero action (1 activates).
    static void SendHeroActionMsg(std::int32_t heroId, std::int32_t action);
    bool HasInCombat(eHeroType type) const { return Has(type, HeroState::InCombat); }
    bool HasOutOfCombat(eHeroType type) const { return Has(type, HeroState::OutOfCombat); }
    bool HasDeadHero(eHeroType type) const { return Has(type, HeroState::Dead); }

    // What the main view's hero buttons ask (HeroManagerButtons.cpp).
    // The hero being worked on per kind (its table id), and the heroes fighting: table id to unit id.
    std::map<eHeroType, std::int32_t> currentOpHero;
    std::map<std::int32_t, std::int64_t> currentHeroInCombat;
    // Gold a revive costs; 0 while free revives remain.
    std::int32_t ReviveCost = 0;
    bool IsAllInactive(eHeroType type) const;
    // The highest id among the dead heroes of the kind; 0 when none.
    std::int32_t SortDeadHero(eHeroType type) const;
    // The id of a hero of the kind in combat; 0 when none.
    std::int32_t CheckInCombatHero(eHeroType type) const;
    // The first dead master hero, or null.
    const HeroData* GetCurrentDeadHero() const;
    // The first master hero in combat, or null.
    const HeroData* GetCurrentCombatHero() const;
    void SendGetHeroInfoMsg() const;

    // The server's hero list and action replies (HeroManagerUpdates.cpp).
    // Free revives, and the gold price of each paid one after them; read when the manager is made.
    std::int32_t freeReviveTimes = 0;
    std::vector<std::int32_t> reviveCostList;
    // The server's count of revives used.
    std::int32_t alreadyReviveTimes = 0;
    HeroManager();
    // Stores the heroes of a hero-info message (type 1: the whole list).
    void UpdateData(const ProtoNetWorkMessage::gs2c_hero_info& msg);
    // Tells the main view's hero buttons to redraw for each hero of the message.
    void ResetBtns(const ProtoNetWorkMessage::gs2c_hero_info& msg) const;
    void ProcessAction(const ProtoNetWorkMessage::gs2c_hero_action& msg);
    void SetCurrentHeroID(std::int32_t heroId);
    // The player's hero of that table id came into the world as that unit.
    void RecordInCombatHero(std::int64_t uniqueID, std::int32_t dataid);
    // Free revives left.
    std::int32_t ReviveTimes() const;

private:
    // ReviveCost from the revive counts.
    void UpdateReviveCost();
    bool Has(eHeroType type, HeroState state) const;
};
