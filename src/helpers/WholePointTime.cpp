#include "helpers/WholePointTime.h"

#include "config/tables/GlobalTunables.h"
#include "platform/Loop.h"

WholePointTime::WholePointTime() {
    const GlobalVariableDef* row = GlobalVariableDefManagerInstance::instance().GetDataByID(1);
    m_GMT = DateTime::FromParts(1970, 1, 1).AddSeconds(std::int64_t{row ? row->m_timeZone : 0} * 3600);
}

void WholePointTime::Start(std::int64_t time) {
    m_enbled = true;
    const DateTime now = m_GMT.AddSeconds(time);
    const DateTime next = now.Date().AddSeconds(std::int64_t{now.Hour() + 1} * 3600);
    Theout(static_cast<double>(next.milliseconds() - now.milliseconds()) / 1000.0);
    m_list.clear();
}

// The timer may be the one whose call is running: it is released at the end of the frame.
void WholePointTime::DropTimer() {
    if (!m_timer)
        return;
    m_timer->Destroy();
    Engine::Loop::ReleaseAtEndOfFrame(std::shared_ptr<Timer>(std::move(m_timer)));
}

void WholePointTime::Theout(double interval) {
    if (!m_enbled)
        return;
    DropTimer();
    m_interval = interval;
    m_timer = std::make_unique<Timer>(
        static_cast<float>(interval), Timer::kForever, [this] { Update(); }, nullptr);
}

void WholePointTime::Update() {
    if (!m_enbled)
        return;
    Theout(3600);
    // An action may add another; call those present now.
    const auto actions = m_list;
    for (const auto& action : actions)
        if (action)
            action();
}

void WholePointTime::Add(std::function<void()> action) {
    m_list.push_back(std::move(action));
}

void WholePointTime::Stop() {
    if (!m_enbled)
        return;
    m_enbled = false;
    DropTimer();
}
