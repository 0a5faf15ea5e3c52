#pragma once

#include <cstdint>

#include "core/Timer.h"
#include "platform/Vector.h"
#include "world/combat/effects/ParticleSystemBase.h"

// A skill effect that flies to its target unit (or a fixed point) at the height it started from,
// and tells the cast records on arrival that the hit can be shown.
class TargetEffect : public ParticleSystemBase {
public:
    // Flies to a unit; removed at once when there is no such unit.
    void Init(Engine::Vector3 start, std::int64_t target, float speed, std::int64_t casterID,
              std::int64_t skillTime);
    // Flies to a point; the point zero means it never moves.
    void Init(Engine::Vector3 start, Engine::Vector3 end, float speed, std::int64_t casterID,
              std::int64_t skillTime);
    // Back into the pool of its own kind.
    void Remove() override;

    Engine::Vector3 m_pos;
    Engine::Vector3 m_endpos;
    std::int64_t m_target = 0;
    std::int64_t m_casterID = 0;
    std::int32_t m_skillID = 0;
    // Flying speed in units per second; 0 stands still. (The playback speed is the base's.)
    float m_speed = 0;
    TimeCounter m_counter;
    std::int64_t m_skillTime = 0;

protected:
    void OnUpdate() override;

private:
    // Between an Init and the arrival or the removal: the hit is reported once.
    bool m_flying = false;

    static const Engine::ClassInfo<TargetEffect> s_class;
};
