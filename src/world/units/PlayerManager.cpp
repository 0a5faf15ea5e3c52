#include "world/units/PlayerManager.h"

void PlayerManager::PlayerOnChangeWingShow(bool show) {
    for (auto& [id, player] : m_players)
        if (CharacterBase* unit = player.Get())
            unit->ShowHideWing(show);
}
