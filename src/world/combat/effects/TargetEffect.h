#pragma once

#include "world/combat/effects/ParticleSystemBase.h"

// A skill effect that flies to its target. Only its pooling is here so far; the combat
// subsystem completes its flight.
class TargetEffect : public ParticleSystemBase {
public:
    // Back into the pool of its own kind.
    void Remove() override;

private:
    static const Engine::ClassInfo<TargetEffect> s_class;
};
