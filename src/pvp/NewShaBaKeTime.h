#pragma once

#include <string>

#include "helpers/DateTime.h"

// The castle war's state.
enum class NewShaBaKeState : int { Applying = 0, Prepared = 1, Running = 2, Finished = 3 };

// The castle war's schedule text shown on the main view. The castle-war feature writes the text
// when its schedule arrives; asking publishes it to whoever shows it.
class NewShaBaKeTime {
public:
    // Raises the schedule text on the UI hub.
    static void UpdateTime(const std::string& arg = std::string());

    inline static std::string m_timeText;

    // The castle war's state and today's start and end, as the castle-war feature last set them.
    inline static NewShaBaKeState State = NewShaBaKeState::Applying;
    inline static DateTime StartTime;
    inline static DateTime EndTime;
    // Start and end as "HH:mm", joined by "-".
    static std::string ActivityTime();
};
