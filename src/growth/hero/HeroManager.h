#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "core/SingleInstance.h"
#include "growth/hero/HeroData.h"

namespace ProtoNetWorkMessage {
class gs2c_hero_info;
class gs2c_hero_action;
}  // namespace ProtoNetWorkMessage

// The player's heroes as the server last reported them, the hero being worked on per kind, the
// world units of the heroes in combat and the revive counters. Forgotten before every entry.
class HeroManager : public SingleInstance::SingleInstance<HeroManager> {
public:
    HeroManager();

    // The heroes of each kind in arrival order; sorted by id after a whole list. Some queries
    // re-sort the master list in place, and its order is then that of the last such query.
    std::map<eHeroType, std::vector<HeroData>> heroTypeList;
    // Free revives and the gold price of each paid one after them; read when the manager is made.
    std::int32_t freeReviveTimes = 0;
    std::vector<std::int32_t> reviveCostList;
    // The server's count of revives used.
    std::int32_t alreadyReviveTimes = 0;
    // Per kind, the hero this client last worked on, or last saw entering combat. Records of their
    // own: their state follows the lists through the hero-info messages.
    std::map<eHeroType, HeroData> currentOpHero;
    // Hero id to the world unit of its pet; only grows within one entry.
    std::map<std::int32_t, std::int64_t> currentHeroInCombat;

    const std::map<eHeroType, HeroData>& CurrentOpHero() const { return currentOpHero; }
    const std::map<std::int32_t, std::int64_t>& CurrentHeroInCombat() const { return currentHeroInCombat; }

    // --- requests ---
    void SendGetHeroInfoMsg() const;
    // Codes: the hero's state + 1 (1 activate, 2 call into combat, 3 withdraw, 4 revive).
    static void SendHeroActionMsg(std::int32_t dataId, std::int32_t code);

    // --- the server's answers ---
    // Stores a hero-info message (type 1: the whole list).
    void UpdateData(const ProtoNetWorkMessage::gs2c_hero_info& msg);
    // Tells the main view's hero buttons to redraw for each hero of the message.
    void ResetBtns(const ProtoNetWorkMessage::gs2c_hero_info& msg) const;
    void ProcessAction(const ProtoNetWorkMessage::gs2c_hero_action& msg);
    void SetCurrentHeroID(std::int32_t id);
    // The player's hero of that id came into the world as that unit.
    void RecordInCombatHero(std::int64_t uniqueID, std::int32_t dataid);

    // --- queries ---
    const std::vector<HeroData>& GetHeroDataByType(eHeroType type) const;
    const HeroData* GetHeroData(eHeroType type, std::int32_t heroId) const;
    bool IsInActiveWithID(std::int32_t heroID) const;
    bool IsAllInactive(eHeroType type) const;
    bool IsAllOutOfCombat(eHeroType type) const;
    bool HasInCombat(eHeroType type) const { return Has(type, HeroState::Combat); }
    bool HasOutOfCombat(eHeroType type) const { return Has(type, HeroState::OutOfCombat); }
    bool HasDeadHero(eHeroType type) const { return Has(type, HeroState::Dead); }
    bool HasInactivate(eHeroType type) const { return Has(type, HeroState::Inactive); }
    bool hasCanActiviteHero(eHeroType type) const;
    // The highest id among the kind's heroes in combat / dead; 0 when none.
    std::int32_t CheckInCombatHero(eHeroType type) const;
    std::int32_t SortDeadHero(eHeroType type) const;
    // Null when the kind has no list; else its heroes in that state by ascending id.
    std::optional<std::vector<HeroData>> GetHeroDataByState(eHeroType type, HeroState state) const;
    // The first master hero in combat, in list order.
    const HeroData* GetCurrentCombatHero() const;
    // The dead master hero of the lowest id (sorts the list ascending).
    const HeroData* GetCurrentDeadHero();
    // The activated master hero of the highest id (sorts the list descending).
    const HeroData* GetCurrentActiveHero();
    // The inactive master hero of the lowest id (sorts the list ascending).
    const HeroData* GetMinInActiveHero();
    // The activated master hero of the highest attack top, ties keeping the earlier one.
    const HeroData* MaxStrongHero() const;
    // Free revives left.
    std::int32_t ReviveTimes() const;
    // Gold the next revive costs; 0 while it is free.
    std::int32_t ReviveCost() const;

private:
    bool Has(eHeroType type, HeroState state) const;
    void SortMasters(bool ascending);
};
