#pragma once

#include <cstdint>
#include <deque>

#include "platform/Time.h"

#include "core/SingleInstance.h"

// The queue of summon-arrow calls from guild mates. Only its preparation is here so far; the
// social subsystem completes it.
class AcrossCloudArrowManager : public SingleInstance::SingleInstance<AcrossCloudArrowManager> {
public:
    // Role ids of the callers, oldest first.
    std::deque<std::int64_t> m_calls;
    bool m_inited = false;

    // Seconds each call has waited, in the order of `m_calls`.
    std::deque<float> m_ages;
    static constexpr float kCallLife = 30.0f;

    // Starts the queue empty.
    void Init() {
        m_calls.clear();
        m_ages.clear();
        m_inited = true;
    }
    // Ages the calls by the frame time and drops those 30 s old or more.
    void UpdateTime() {
        m_ages.resize(m_calls.size(), 0.0f);
        for (float& age : m_ages)
            age += Engine::Time::delta();
        while (!m_ages.empty() && m_ages.front() >= kCallLife) {
            m_ages.pop_front();
            m_calls.pop_front();
        }
    }
};
