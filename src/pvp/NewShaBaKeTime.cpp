#include "pvp/NewShaBaKeTime.h"

#include "ui/framework/UIEventManager.h"

void NewShaBaKeTime::UpdateTime(const std::string& arg) {
    (void)arg;
    UIEM::instance().OnEvent(UIEventEnum::NewShaBakeTime, m_timeText);
}

std::string NewShaBaKeTime::ActivityTime() {
    const auto hm = [](const DateTime& t) {
        const auto two = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
        return two(t.Hour()) + ":" + two(t.Minute());
    };
    return hm(StartTime) + "-" + hm(EndTime);
}
