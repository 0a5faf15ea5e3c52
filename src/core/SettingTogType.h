#pragma once

// How many other players to show, and the on/off values of the settings toggles.
enum class SettingTogType : int {
    Low = 0,
    Mid = 1,
    High = 2,
    Open = 3,
    Close = 4,
};
