#pragma once

#include "world/combat/effects/ParticleSystemBase.h"

// A skill effect that flies along a direction. Only its pooling is here so far; the combat
// subsystem completes its flight.
class DirEffect : public ParticleSystemBase {
public:
    // Back into the pool of its own kind.
    void Remove() override;

private:
    static const Engine::ClassInfo<DirEffect> s_class;
};

// A skill effect standing at a place.
class PosEffect : public DirEffect {
public:
    void Remove() override;

private:
    static const Engine::ClassInfo<PosEffect> s_class;
};
