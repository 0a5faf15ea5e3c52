/*
 * Turns table rows into hero figures and answers questions about the hero lists that UpdateData
 * fills from the server. HeroData pairs a row with a state, and its row getters fall back to zero
 * or empty text when the row is missing. The hero queries scan heroTypeList through
 * GetHeroDataByType. Those that return a pointer lead into these lists, so a later sort or update
 * can leave it on another hero or dangling; copy the record to keep it. The registrations at the
 * end hook the manager to role reset and to the player's heroes appearing.
 */
#include "growth/hero/HeroManager.h"

#include <algorithm>

#include "config/TableHelper.h"
#include "config/eConstDefine.h"
#include "config/tables/MedalsTreasuresHeroes.h"
#include "core/GameGlobalData.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "login/EnterGameSteps.h"
#include "world/player/PlayerData.h"
#include "world/units/UnitHooks.h"

// --- one hero ---

HeroData::HeroData(std::int32_t id) : HeroData(id, HeroState::Inactive) {}

// An id without a row leaves def null; ConfigId then gives 0 rather than the id asked for.
HeroData::HeroData(std::int32_t id, HeroState heroState)
    : def(HeroDefManagerInstance::instance().GetDataByID(id)), state(heroState) {}

std::int32_t HeroData::ConfigId() const {
    return def ? def->m_id : 0;
}

std::string HeroData::Name() const {
    return def ? GameHelpers::Language(def->m_name) : std::string();
}

std::string HeroData::NameSpr() const {
    return def ? def->m_icon : std::string();
}

std::string HeroData::Unlock() const {
    return def ? def->m_unlock : std::string();
}

std::string HeroData::UnlockCost() const {
    return def ? GameHelpers::Language(def->m_unlock_des) : std::string();
}

std::int32_t HeroData::Power() const {
    return def ? def->m_power : 0;
}

std::int32_t HeroData::ShowPower() const {
    return def ? def->m_showPower : 0;
}

std::string HeroData::Intro() const {
    return def ? GameHelpers::Language(def->m_introduce) : std::string();
}

std::string HeroData::BodyId() const {
    return def ? def->m_body_id : std::string();
}

std::int32_t HeroData::Level() const {
    return GameHelpers::level();
}

std::string HeroData::Hp() const {
    return std::to_string(def ? def->m_hp : 0);
}

// The row's type picks the pair of fields: a Master row with magic attack 10 to 20 gives "10-20".
// Other types, and a missing row, give "0".
std::string HeroData::Attack() const {
    if (def && def->m_type == static_cast<int>(eHeroType::Master))
        return Format("{0}-{1}", def->m_magic_attack_bottom, def->m_magic_attack_top);
    if (def && def->m_type == static_cast<int>(eHeroType::Warrior))
        return Format("{0}-{1}", def->m_phy_attack_bottom, def->m_phy_attack_top);
    return "0";
}

std::string HeroData::PhyDefense() const {
    return std::to_string(def ? def->m_phy_defence_bottom : 0);
}

std::string HeroData::MagicDefense() const {
    return std::to_string(def ? def->m_magic_defence_bottom : 0);
}

bool HeroData::Equals(const HeroData* other) const {
    return other && other->ConfigId() == ConfigId() && other->state == state;
}

// Unlock text such as "1,7;2,3" becomes 1, 7, 2, 3 and is met by 7 login days or VIP level 3; one
// of the two is enough. The text "0;" sets no condition.
bool HeroData::CanActivite() const {
    if (state != HeroState::Inactive)
        return false;
    const std::string unlock = Unlock();
    if (unlock == "0;")
        return true;
    // Pairs (kind, value) over one flat list split at both separators; a later pair of a kind
    // replaces the earlier result.
    std::vector<std::string> parts;
    std::string part;
    for (const char c : unlock) {
        if (c == ',' || c == ';') {
            parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    // The text after the last separator is a part too: "1,7;" gives 1, 7 and an empty part, which
    // the loop skips for want of a partner.
    parts.push_back(part);
    bool days = false;
    bool vip = false;
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        const std::string& kind = parts[i];
        if (kind.empty())
            break;
        std::int32_t value = 0;
        // A value that is not a number counts as 0.
        if (!TableHelper::TryParseInt32(parts[i + 1], value))
            value = 0;
        if (kind == "1")
            days = GameGlobalData::instance().m_loginDays >= value;
        else if (kind == "2")
            vip = GameHelpers::playerData().m_vipLevel >= value;
    }
    return days || vip;
}

// --- the manager's queries ---

HeroManager::HeroManager() {
    freeReviveTimes = GameHelpers::GetConstInt(eConstDefine::HeroFreeReviveTime);
    reviveCostList =
        GameHelpers::GetConstIntList(eConstDefine::HeroReviveCost).value_or(std::vector<std::int32_t>{});
}

std::int32_t HeroManager::ReviveTimes() const {
    return std::max(freeReviveTimes - alreadyReviveTimes, 0);
}

std::int32_t HeroManager::ReviveCost() const {
    // With 3 free revives, 2 used gives -1 and costs nothing, and 3 used gives index 0, the first
    // price. Beyond the end of the list the last price stays.
    const std::int32_t i = alreadyReviveTimes - freeReviveTimes;
    if (i < 0 || reviveCostList.empty())
        return 0;
    if (static_cast<std::size_t>(i) < reviveCostList.size())
        return reviveCostList[static_cast<std::size_t>(i)];
    return reviveCostList.back();
}

const std::vector<HeroData>& HeroManager::GetHeroDataByType(eHeroType type) const {
    // A shared empty list lets a reference be returned for an unknown kind without adding that
    // kind to the map, where GetHeroDataByState would take it for a known one.
    static const std::vector<HeroData> none;
    const auto it = heroTypeList.find(type);
    return it != heroTypeList.end() ? it->second : none;
}

const HeroData* HeroManager::GetHeroData(eHeroType type, std::int32_t heroId) const {
    for (const HeroData& hero : GetHeroDataByType(type))
        if (hero.ConfigId() == heroId)
            return &hero;
    return nullptr;
}

// False also for an id without a row and for a hero that the lists do not hold.
bool HeroManager::IsInActiveWithID(std::int32_t heroID) const {
    const HeroDef* row = HeroDefManagerInstance::instance().GetDataByID(heroID);
    if (!row)
        return false;
    const HeroData* hero = GetHeroData(static_cast<eHeroType>(row->m_type), heroID);
    return hero && hero->state == HeroState::Inactive;
}

bool HeroManager::Has(eHeroType type, HeroState state) const {
    for (const HeroData& hero : GetHeroDataByType(type))
        if (hero.state == state)
            return true;
    return false;
}

bool HeroManager::IsAllInactive(eHeroType type) const {
    return !Has(type, HeroState::OutOfCombat) && !Has(type, HeroState::Combat) && !Has(type, HeroState::Dead);
}

// True for an empty or unknown kind as well, as IsAllInactive is.
bool HeroManager::IsAllOutOfCombat(eHeroType type) const {
    for (const HeroData& hero : GetHeroDataByType(type))
        if (hero.state != HeroState::OutOfCombat)
            return false;
    return true;
}

bool HeroManager::hasCanActiviteHero(eHeroType type) const {
    for (const HeroData& hero : GetHeroDataByType(type))
        if (hero.CanActivite())
            return true;
    return false;
}

std::int32_t HeroManager::CheckInCombatHero(eHeroType type) const {
    std::int32_t best = 0;
    for (const HeroData& hero : GetHeroDataByType(type))
        if (hero.state == HeroState::Combat)
            best = std::max(best, hero.ConfigId());
    return best;
}

std::int32_t HeroManager::SortDeadHero(eHeroType type) const {
    std::int32_t best = 0;
    for (const HeroData& hero : GetHeroDataByType(type))
        if (hero.state == HeroState::Dead)
            best = std::max(best, hero.ConfigId());
    return best;
}

// Returns copies, which stay valid when the lists change, and sorts them without touching the
// stored order.
std::optional<std::vector<HeroData>> HeroManager::GetHeroDataByState(eHeroType type, HeroState state) const {
    if (!heroTypeList.contains(type))
        return std::nullopt;
    std::vector<HeroData> found;
    for (const HeroData& hero : GetHeroDataByType(type))
        if (hero.state == state)
            found.push_back(hero);
    std::stable_sort(found.begin(), found.end(),
                     [](const HeroData& a, const HeroData& b) { return a.ConfigId() < b.ConfigId(); });
    return found;
}

// Reorders the stored list itself, so earlier pointers into it may now show another hero, and
// loops over the master list must not call the queries that sort.
void HeroManager::SortMasters(bool ascending) {
    const auto it = heroTypeList.find(eHeroType::Master);
    if (it == heroTypeList.end())
        return;
    std::stable_sort(it->second.begin(), it->second.end(), [ascending](const HeroData& a, const HeroData& b) {
        return ascending ? a.ConfigId() < b.ConfigId() : a.ConfigId() > b.ConfigId();
    });
}

const HeroData* HeroManager::GetCurrentCombatHero() const {
    for (const HeroData& hero : GetHeroDataByType(eHeroType::Master))
        if (hero.state == HeroState::Combat)
            return &hero;
    return nullptr;
}

const HeroData* HeroManager::GetCurrentDeadHero() {
    SortMasters(true);
    for (const HeroData& hero : GetHeroDataByType(eHeroType::Master))
        if (hero.state == HeroState::Dead)
            return &hero;
    return nullptr;
}

const HeroData* HeroManager::GetCurrentActiveHero() {
    // Descending order makes the first activated hero the one with the highest id: 203, 202, 201
    // with 203 inactive gives 202.
    SortMasters(false);
    for (const HeroData& hero : GetHeroDataByType(eHeroType::Master))
        if (hero.state != HeroState::Inactive)
            return &hero;
    return nullptr;
}

const HeroData* HeroManager::GetMinInActiveHero() {
    SortMasters(true);
    for (const HeroData& hero : GetHeroDataByType(eHeroType::Master))
        if (hero.state == HeroState::Inactive)
            return &hero;
    return nullptr;
}

const HeroData* HeroManager::MaxStrongHero() const {
    const HeroData* best = nullptr;
    for (const HeroData& hero : GetHeroDataByType(eHeroType::Master)) {
        if (hero.state == HeroState::Inactive)
            continue;
        // The first activated hero is the starting best, even without a row; in that case it
        // stays, as both rows are needed to compare.
        if (!best) {
            best = &hero;
            continue;
        }
        if (!hero.def || !best->def)
            continue;
        // The later hero's kind chooses the field, read on both rows.
        if (hero.def->m_type == static_cast<int>(eHeroType::Master)) {
            if (hero.def->m_magic_attack_top > best->def->m_magic_attack_top)
                best = &hero;
        } else if (hero.def->m_type == static_cast<int>(eHeroType::Warrior)) {
            if (hero.def->m_phy_attack_top > best->def->m_phy_attack_top)
                best = &hero;
        }
    }
    return best;
}

// Drops the manager with its lists, counters and unit ids on role reset, so one role's heroes do
// not show up for the next.
ORRIN_REGISTER {
    EnterGameSteps::RoleReset().Register("HeroManager", [] { EnterGameSteps::Forget<HeroManager>(); });
}

// Feeds RecordInCombatHero: the hook's first value is the unit id, the second the hero's row id.
ORRIN_REGISTER {
    UnitHooks::OwnHeroShown().Set(
        [](std::int64_t id, std::int32_t row) { HeroManager::instance().RecordInCombatHero(id, row); });
}
