#pragma once

#include <cstdint>
#include <unordered_map>

#include "core/SingleInstance.h"
#include "core/Timer.h"

// One timed buff on the player.
class Buff {
public:
    Buff() = default;
    Buff(std::int32_t id, float time, float totalTime) : m_id(id), m_keepTime(time), m_totalTime(totalTime) {}

    std::int32_t GetID() const { return m_id; }
    // Seconds left; below 0 once it has run out.
    float GetTime() const { return m_keepTime - m_timeCounter.GetPassTime(); }

    std::int32_t m_id = 0;
    TimeCounter m_timeCounter;
    float m_keepTime = 0;
    float m_totalTime = 0;
};

// The player's buffs by id, and whether one of them holds the player in place. The buff messages
// and the HUD's list complete it.
class MainCharacterBuffs : public SingleInstance::SingleInstance<MainCharacterBuffs> {
public:
    void Add(std::int32_t id, float time, float totalTime) { m_buffs[id] = Buff(id, time, totalTime); }
    void Remove(std::int32_t id) { m_buffs.erase(id); }
    bool HaveBuff(std::int32_t id) const { return m_buffs.count(id) != 0; }
    bool IsStuckBuf() const {
        for (const auto& [id, buff] : m_buffs)
            if ((id >= 11016 && id <= 11025) || id == 405101)
                return true;
        return false;
    }
    void Clear() { m_buffs.clear(); }

    std::unordered_map<std::int32_t, Buff> m_buffs;
};
