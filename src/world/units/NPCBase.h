#pragma once

#include <cstdint>

#include "platform/Behaviour.h"

// An NPC unit in the world. The world units subsystem gives it its model and dialogue; a click
// walks the player to it and opens that dialogue.
class NPCBase : public Engine::Behaviour {
public:
    // The NPC table id.
    std::int32_t m_configID = 0;

    virtual void OnClick() {}
};
