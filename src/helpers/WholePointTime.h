#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/SingleInstance.h"
#include "core/Timer.h"
#include "helpers/DateTime.h"

// Calls its actions at every whole hour of the server's time zone.
class WholePointTime : public SingleInstance::SingleInstance<WholePointTime> {
public:
    WholePointTime();

    // time: server seconds. Drops the actions added before.
    void Start(std::int64_t time);
    // `owner` names the actions that Remove(owner) takes out again; null for actions never removed.
    void Add(std::function<void()> action, const void* owner = nullptr);
    void Remove(const void* owner);
    void Stop();

    // Seconds the current timer was armed for (tests).
    double armedInterval() const { return m_interval; }

    bool m_enbled = false;
    const std::int32_t m_TimeZone = 8;
    std::unique_ptr<Timer> m_timer;
    DateTime m_GMT;
    struct Action {
        std::function<void()> call;
        const void* owner = nullptr;
        std::uint64_t serial = 0;
    };
    std::vector<Action> m_list;

private:
    void Theout(double interval);
    void DropTimer();
    void Update();
    double m_interval = 0;
    std::uint64_t m_serial = 0;
    std::shared_ptr<const int> m_alive = std::make_shared<const int>(0);
};
