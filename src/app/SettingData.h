#pragma once

// How many other players to show, and the on/off values of the settings toggles.
enum class SettingTogType : int {
    Low = 0,
    Mid = 1,
    High = 2,
    Open = 3,
    Close = 4,
};

// The system settings: the potion and quick-key items and the HP, MP and SP lines of auto potions.
// The local-state subsystem completes it.
class SettingData {
public:
    int m_hpItem = 50000000;
    int m_mpItem = 50010001;
    int m_spItem = 50020001;
    int m_quickItems[3] = {40000005, 50030001, 50020003};
    int m_hpLine = 80;
    int m_mpLine = 80;
    int m_spLine = 60;
};
