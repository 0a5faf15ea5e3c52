#include "pvp/NewShaBaKeTime.h"

#include "ui/framework/UIEventManager.h"

void NewShaBaKeTime::UpdateTime(const std::string& arg) {
    (void)arg;
    UIEM::instance().OnEvent(UIEventEnum::NewShaBakeTime, m_timeText);
}
