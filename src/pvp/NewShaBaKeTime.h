#pragma once

#include <string>

// The castle war's schedule text shown on the main view. The castle-war feature writes the text
// when its schedule arrives; asking publishes it to whoever shows it.
class NewShaBaKeTime {
public:
    // Raises the schedule text on the UI hub.
    static void UpdateTime(const std::string& arg = std::string());

    inline static std::string m_timeText;
};
