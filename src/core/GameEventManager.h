#pragma once

#include <array>
#include <string>

#include "core/EventControler.h"
#include "core/SingleInstance.h"

namespace GameSpace {

// Keys of the game event hub. Npc_Guard, Input_Click, Team_GetRequsetList, Game_Pause and
// Game_Resume are declared and never raised.
enum class GameEventEnum : int {
    Use_Skill = 0,
    Npc_Click = 1,
    Npc_Func = 2,
    Npc_Guard = 3,
    Input_Click = 4,
    Team_Create = 5,
    Team_Dismiss = 6,
    Team_Info = 7,
    Team_GetNearTeam = 8,
    Team_GetAllTeam = 9,
    Team_GetRequsetList = 10,
    Game_Pause = 11,
    Game_Resume = 12,
    Return_Login = 13,
    Auto_Attack = 14,
    Game_Logout = 15,
    VerifyLogin = 16,
};

inline std::string ToString(GameEventEnum key) {
    static constexpr std::array<const char*, 17> kNames = {
        "Use_Skill",           "Npc_Click",    "Npc_Func",    "Npc_Guard",        "Input_Click",
        "Team_Create",         "Team_Dismiss", "Team_Info",   "Team_GetNearTeam", "Team_GetAllTeam",
        "Team_GetRequsetList", "Game_Pause",   "Game_Resume", "Return_Login",     "Auto_Attack",
        "Game_Logout",         "VerifyLogin",
    };
    const int v = static_cast<int>(key);
    return v >= 0 && v < static_cast<int>(kNames.size()) ? kNames[static_cast<std::size_t>(v)]
                                                         : std::to_string(v);
}

class GameEventManager : public OrrinCommon::EventControler<GameEventEnum> {};

}  // namespace GameSpace

// The short name of the game event hub's singleton.
class GEM : public SingleInstance::SingleInstance<GameSpace::GameEventManager> {};
