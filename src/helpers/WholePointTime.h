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
    void Add(std::function<void()> action);
    void Stop();

    // Seconds the current timer was armed for (tests).
    double armedInterval() const { return m_interval; }

    bool m_enbled = false;
    const std::int32_t m_TimeZone = 8;
    std::unique_ptr<Timer> m_timer;
    DateTime m_GMT;
    std::vector<std::function<void()>> m_list;

private:
    void Theout(double interval);
    void DropTimer();
    void Update();
    double m_interval = 0;
};
