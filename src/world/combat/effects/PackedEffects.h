#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Matrix4x4.h"
#include "platform/ParticleBatch.h"
#include "platform/ParticleSystem.h"
#include "platform/Quaternion.h"
#include "platform/Vector.h"

class ParticleSystemBase;

// The hit effects of kinds whose model is one particle system standing where the effect stands,
// each a slot in one list instead of a pooled unit with its object, transform and timers: a crowd's
// fight plays thousands at once, and a unit's lines, touched again only at its removal 3 s later,
// came from memory. A slot plays as the unit's system would (the same clock, the kind's settings)
// and is drawn at the effects root's place, oldest first; all live as long, so the oldest leave
// first and a removal is the list's front moving on.
class PackedEffects : public Engine::ParticleBatch {
public:
    // Learns the kind of `unit`, playing as a hit effect with its model in place, when its model
    // is one plain system that ends before the unit's removal; false when it is not such a kind.
    bool Learn(const ParticleSystemBase& unit);
    bool Knows(const std::string& name) const;
    // Plays one of the named kind at a world point; false when the kind is not known here.
    bool PlayAt(const std::string& name, Engine::Vector3 world);
    // As the live units are paused, resumed and stopped all at once.
    void Pause();
    void Resume();
    void Stop();
    // Every slot gone; `forget` drops the kinds learned too (a scene's change: its models may be
    // loaded anew).
    void Clear(bool forget);
    std::size_t LiveCount() const { return m_count; }

    void CollectDraws(std::vector<Engine::ParticleDraw>& out) const override;

protected:
    // The slots whose life is over leave.
    void OnUpdate() override;

private:
    struct Timing {
        bool loop = false;
        bool emissionEnabled = true;
        float startDelay = 0;
        float startLifetime = 0;
        float duration = 0;
        float rateOverTime = 0;
    };
    struct Kind {
        std::string name;
        Timing timing;
        float speed = 1;
        float size = 1;
        int layer = 0;
        std::int32_t rgb = -1;
    };
    struct Slot {
        Engine::Vector3 local;  // under the effects root, as a unit placed there keeps it
        std::uint32_t kind = 0;
        double bornAt = 0;
        Engine::ParticleClock clock;
    };
    Slot& At(std::size_t i) { return m_ring[(m_head + i) & (m_ring.size() - 1)]; }
    const Slot& At(std::size_t i) const { return m_ring[(m_head + i) & (m_ring.size() - 1)]; }
    void Grow();
    // The root's inverse placement, made again only when the root moves (it never does in play).
    const Engine::Matrix4x4& ToLocal();

    struct Placement {
        Engine::Vector3 position;
        Engine::Quaternion rotation;
        Engine::Vector3 scale;
        bool known = false;
    } m_toLocalOf;
    Engine::Matrix4x4 m_toLocal;
    std::vector<Kind> m_kinds;
    std::vector<Slot> m_ring;  // a power of two long
    std::size_t m_head = 0;
    std::size_t m_count = 0;
};
