#pragma once

#include <cstdint>
#include <map>

#include "core/SingleInstance.h"
#include "platform/Ref.h"
#include "world/units/CharacterBase.h"

// The registry of the other players in view. Only the wing display is here so far; the world
// units subsystem completes it.
class PlayerManager : public SingleInstance::SingleInstance<PlayerManager> {
public:
    // Shows or hides the wings of every other player in the registry.
    void PlayerOnChangeWingShow(bool show);

    // Other players by server id; a destroyed unit is skipped.
    std::map<std::int64_t, Engine::Ref<CharacterBase>> m_players;
};
