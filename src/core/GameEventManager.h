#pragma once

#include <string>

#include "core/EventControler.h"
#include "core/EventKeys.h"
#include "core/SingleInstance.h"

namespace GameSpace {

// Keys of the game event hub. Npc_Guard, Input_Click, Team_GetRequsetList, Game_Pause and
// Game_Resume are declared and never raised.
#define GAME_EVENT_KEYS(KEY) \
    KEY(Use_Skill)           \
    KEY(Npc_Click)           \
    KEY(Npc_Func)            \
    KEY(Npc_Guard)           \
    KEY(Input_Click)         \
    KEY(Team_Create)         \
    KEY(Team_Dismiss)        \
    KEY(Team_Info)           \
    KEY(Team_GetNearTeam)    \
    KEY(Team_GetAllTeam)     \
    KEY(Team_GetRequsetList) \
    KEY(Game_Pause)          \
    KEY(Game_Resume)         \
    KEY(Return_Login)        \
    KEY(Auto_Attack)         \
    KEY(Game_Logout)         \
    KEY(VerifyLogin)

enum class GameEventEnum : int { GAME_EVENT_KEYS(ORRIN_EVENT_KEY_ENUMERATOR) };

inline std::string ToString(GameEventEnum key) {
    static constexpr const char* kNames[] = {GAME_EVENT_KEYS(ORRIN_EVENT_KEY_NAME)};
    return OrrinCommon::EventKeyName(kNames, static_cast<int>(key));
}

class GameEventManager : public OrrinCommon::EventControler<GameEventEnum> {};

}  // namespace GameSpace

// The short name of the game event hub's singleton.
class GEM : public SingleInstance::SingleInstance<GameSpace::GameEventManager> {};
