#pragma once

// The settings window's pages (1 to 5) and bottom buttons (6 to 9).
enum class SettingBtnType : int {
    BaseSetting = 1,
    AutoDrink = 2,
    PushSetting = 3,
    OtherSetting = 4,
    AutoSkillSet = 5,
    ChangeRole = 6,
    ChangeServer = 7,
    ExitGame = 8,
    GameNotive = 9,
};
