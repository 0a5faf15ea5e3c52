#pragma once

#include <memory>
#include <vector>

#include "core/SingleInstance.h"
#include "core/Timer.h"
#include "platform/Ref.h"

#include "world/units/NPCBase.h"

// Auto gathering for pick tasks: every 0.5 s the nearest gatherable NPC within 6 is clicked,
// which walks there or starts the gathering.
class AutoPick : public SingleInstance::SingleInstance<AutoPick> {
public:
    static constexpr float kTick = 0.5f;
    static constexpr float kRange = 6.0f;

    // One candidate.
    class Picker {
    public:
        Picker(NPCBase* npc, float distance) : m_npc(npc), m_distance(distance) {}
        NPCBase* npc() const { return m_npc.Get(); }
        float distance() const { return m_distance; }

    private:
        Engine::Ref<NPCBase> m_npc;
        float m_distance = 0;
    };

    bool enabled() const { return m_enabled; }
    bool IsRunning() const { return m_enabled; }
    void Start();
    void UpdatePick();
    void Stop();

    // The gatherable NPCs strictly closer than `distance` to the player, in registry order.
    static std::vector<Picker> GetPickNpc(float distance);

private:
    std::unique_ptr<Timer> m_timer;
    bool m_enabled = false;
};
