/*
 * Looks for a table id across every kind, because the caller gives no kind.
 */
#include "app/net/MapServer.h"
#include "growth/HeroManager.h"
#include "protocol/block_320xx.pb.h"

bool HeroManager::IsInActiveWithID(std::int32_t heroId) const {
    for (const auto& [type, heroes] : m_heroes)
        for (const HeroData& hero : heroes)
            if (hero.ConfigId() == heroId)
                return !hero.IsActive();
    // An id that is not held also gives false, so false does not prove the hero is activated.
    return false;
}
