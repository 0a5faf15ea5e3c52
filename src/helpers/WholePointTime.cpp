#include "helpers/WholePointTime.h"

#include <algorithm>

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
    // An action may add another (called from the next hour on) or remove one (not called any more).
    // An action may also forget the clock itself: the list is then no longer there to ask.
    const auto actions = m_list;
    const std::weak_ptr<const int> alive = m_alive;
    for (const auto& action : actions) {
        const bool listed =
            alive.expired() || std::any_of(m_list.begin(), m_list.end(),
                                           [&](const Action& a) { return a.serial == action.serial; });
        if (listed && action.call)
            action.call();
    }
}

void WholePointTime::Add(std::function<void()> action, const void* owner) {
    m_list.push_back(Action{std::move(action), owner, ++m_serial});
}

void WholePointTime::Remove(const void* owner) {
    if (!owner)
        return;
    std::erase_if(m_list, [owner](const Action& a) { return a.owner == owner; });
}

void WholePointTime::Stop() {
    if (!m_enbled)
        return;
    m_enbled = false;
    DropTimer();
}
