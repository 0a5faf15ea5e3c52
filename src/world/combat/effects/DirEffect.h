#pragma once

#include "core/Timer.h"
#include "platform/Vector.h"
#include "world/combat/effects/ParticleSystemBase.h"

// A skill effect that flies along a direction until its life time ends.
class DirEffect : public ParticleSystemBase {
public:
    // Starts just above `start`; the direction is used as given, so its length scales the speed.
    void Init(Engine::Vector3 start, Engine::Vector3 dir, float speed, float lifeTime);
    // Back into the pool of its own kind.
    void Remove() override;

    Engine::Vector3 m_pos;
    Engine::Vector3 m_dir;
    // Units per second; 0 stands still. (The playback speed is the base's.)
    float m_speed = 0;
    TimeCounter m_counter;

protected:
    void OnUpdate() override;

private:
    static const Engine::ClassInfo<DirEffect> s_class;
};

// A skill effect standing at a place until its life time ends (a DirEffect of speed 0).
class PosEffect : public DirEffect {
public:
    void Remove() override;

private:
    static const Engine::ClassInfo<PosEffect> s_class;
};
