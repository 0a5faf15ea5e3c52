/*
 * Builds heroes from their table rows, decides whether one can be activated, and answers searches
 * over the heroes held per kind. The searches walk a kind's list in its stored order and stop at
 * the first match, so the sorting of that list decides which hero is returned. A kind without an
 * entry simply finds nothing. Returned pointers point into m_heroes and last only until that list
 * is changed.
 */
#include "growth/HeroManager.h"

#include "config/TableHelper.h"
#include "config/tables/MedalsTreasuresHeroes.h"
#include "helpers/GameHelpers.h"
#include "world/player/PlayerData.h"

HeroData::HeroData(std::int32_t id, HeroState heroState)
    : def(HeroDefManagerInstance::instance().GetDataByID(id)), state(heroState), m_id(id) {
    // An id without a table row keeps a null def and an empty unlock text.
    if (def)
        m_unlock = def->m_unlock;
}

std::int32_t HeroData::ConfigId() const {
    // A hero without a row reports 0 instead of its own id, so a search by its real id misses it.
    return def ? m_id : 0;
}

bool HeroData::CanActivite() const {
    if (IsActive())
        return false;
    if (m_unlock == "0;")
        return true;
    // One met condition is enough: with "1,7;2,3" a player on login day 7 passes at VIP level 0,
    // and one at VIP level 3 passes on day 1.
    for (const std::string& part : TableHelper::NormalDecode(m_unlock)) {
        const auto comma = part.find(',');
        if (comma == std::string::npos)
            continue;
        std::int32_t value = 0;
        // A part without a comma or with an unreadable number is skipped, and the remaining parts
        // can still unlock the hero.
        if (!TableHelper::TryParseInt32(std::string_view(part).substr(comma + 1), value))
            continue;
        const std::string kind = part.substr(0, comma);
        if (kind == "1" && HeroManager::instance().m_loginDays >= value)
            return true;
        if (kind == "2" && GameHelpers::playerData().m_vipLevel >= value)
            return true;
    }
    return false;
}

const HeroData* HeroManager::GetCurrentActiveHero() const {
    const auto it = m_heroes.find(eHeroType::Master);
    if (it != m_heroes.end())
        for (const HeroData& hero : it->second)
            if (hero.IsActive())
                return &hero;
    return nullptr;
}

const HeroData* HeroManager::GetHeroData(eHeroType type, std::int32_t heroId) const {
    const auto it = m_heroes.find(type);
    if (it != m_heroes.end())
        for (const HeroData& hero : it->second)
            if (hero.ConfigId() == heroId)
                return &hero;
    return nullptr;
}

const HeroData* HeroManager::GetMinInActiveHero() const {
    const auto it = m_heroes.find(eHeroType::Master);
    if (it != m_heroes.end())
        for (const HeroData& hero : it->second)
            if (!hero.IsActive())
                return &hero;
    return nullptr;
}

bool HeroManager::Has(eHeroType type, HeroState state) const {
    const auto it = m_heroes.find(type);
    if (it != m_heroes.end())
        for (const HeroData& hero : it->second)
            if (hero.state == state)
                return true;
    return false;
}
