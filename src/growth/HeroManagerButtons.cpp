/*
 * Answers the hero buttons' questions by scanning one kind's list, and sends the two hero
 * requests. The sends change no local hero state.
 */
#include <algorithm>

#include "app/net/MapServer.h"
#include "growth/HeroManager.h"
#include "protocol/block_320xx.pb.h"

// True as well for a kind that has no heroes at all, since only an activated hero makes it false.
bool HeroManager::IsAllInactive(eHeroType type) const {
    const auto it = m_heroes.find(type);
    if (it != m_heroes.end())
        for (const HeroData& hero : it->second)
            if (hero.IsActive())
                return false;
    return true;
}

std::int32_t HeroManager::SortDeadHero(eHeroType type) const {
    // Starting at 0 gives the "none" answer without a separate check. Dead heroes with ids 3, 12
    // and 7 give 12, whatever their order in the list.
    std::int32_t best = 0;
    const auto it = m_heroes.find(type);
    if (it != m_heroes.end())
        for (const HeroData& hero : it->second)
            if (hero.state == HeroState::Dead)
                best = std::max(best, hero.ConfigId());
    return best;
}

std::int32_t HeroManager::CheckInCombatHero(eHeroType type) const {
    const auto it = m_heroes.find(type);
    if (it != m_heroes.end())
        for (const HeroData& hero : it->second)
            if (hero.state == HeroState::InCombat)
                return hero.ConfigId();
    return 0;
}

// Gives the first dead hero in list order, which need not be the one whose id SortDeadHero
// returns.
const HeroData* HeroManager::GetCurrentDeadHero() const {
    const auto it = m_heroes.find(eHeroType::Master);
    if (it != m_heroes.end())
        for (const HeroData& hero : it->second)
            if (hero.state == HeroState::Dead)
                return &hero;
    return nullptr;
}

const HeroData* HeroManager::GetCurrentCombatHero() const {
    const auto it = m_heroes.find(eHeroType::Master);
    if (it != m_heroes.end())
        for (const HeroData& hero : it->second)
            if (hero.state == HeroState::InCombat)
                return &hero;
    return nullptr;
}

void HeroManager::SendGetHeroInfoMsg() const {
    ProtoNetWorkMessage::c2gs_hero_info req;
    MapServer::instance().Send(&req, ProtoNetWorkMessage::GameCode::cmd_c2gs_hero_info);
}

void HeroManager::SendHeroActionMsg(std::int32_t heroId, std::int32_t code) {
    ProtoNetWorkMessage::c2gs_hero_action req;
    // The id sent is the table id, as ConfigId gives it, not the unit id kept in
    // currentHeroInCombat.
    req.set_hero_data_id(heroId);
    req.set_code(code);
    MapServer::instance().Send(&req, ProtoNetWorkMessage::GameCode::cmd_c2gs_hero_action);
}
