// The honour counters the server keeps for the player's camp arrive as player variants.
#include "activity/hub/VariantFanOut.h"
#include "guild/CampManager.h"

namespace {

template <std::int32_t CampManager::*Field>
void Store(std::int32_t value) {
    CampManager::instance().*Field = value;
}

}  // namespace

ORRIN_PLAYER_VARIANT(13, Store<&CampManager::m_todayKill>);
ORRIN_PLAYER_VARIANT(14, Store<&CampManager::m_thisWeekKill>);
ORRIN_PLAYER_VARIANT(15, Store<&CampManager::m_totalKill>);
ORRIN_PLAYER_VARIANT(16, Store<&CampManager::m_thisWeekHonor>);
ORRIN_PLAYER_VARIANT(55, Store<&CampManager::m_yesterdayKill>);
ORRIN_PLAYER_VARIANT(56, Store<&CampManager::m_lastWeekKill>);
ORRIN_PLAYER_VARIANT(57, Store<&CampManager::m_lastWeekHonor>);
ORRIN_PLAYER_VARIANT(58, Store<&CampManager::m_honorRank>);
