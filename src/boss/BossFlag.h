#pragma once

#include "platform/Behaviour.h"

// The boss marker of the current-map window: the boss (its monster row id) the marker stands for.
class BossFlag : public Engine::Behaviour {
public:
    int bossId = 0;
};
