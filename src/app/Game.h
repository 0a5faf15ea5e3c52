#pragma once

#include <cstdint>
#include <string>

#include "core/states/GameStateData.h"
#include "helpers/DateTime.h"

// The game object: made once by the entry object, it makes the shared hubs and the game state
// machine and runs the per-frame step. Its class-level fields are the login road's.
class Game {
public:
    Game() = default;
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    void Init();
    // State machine, decoded messages, back key, per-second tick, frame timers: in this order.
    void Update();
    // On the return-to-login event: back to the login state with no windows, units or player data.
    void ReturnLogin();
    void OnPause(std::int64_t time);
    // A pause of more than 60 s away from the login screens drops both connections.
    void OnResume(std::int64_t pauseTime);
    void TimeDisConnect();
    // The orderly end: leave-game request at once, both workers stopped, local state saved.
    void GameDestroy();

    // Per-second ticks given so far (read by tests).
    std::int64_t SecondTicks() const { return m_secondTicks; }

    static Game* s_game;
    // Local date and time of Init, in milliseconds.
    static std::int64_t s_startTime;
    // The login road's fields, kept in LoginRoad below the app shell (these name the same ones).
    static bool& m_autoLogin;
    static bool& m_autoLoginState;
    static std::int32_t& m_serverID;
    static std::string& IP;
    static int& Port;
    static DateTime m_lastTick;

    // The class-level fields back to their start values (tests).
    static void ResetStatics();

private:
    void BackKey();
    void SecondTick();

    GameStateData m_data;
    bool m_registered = false;
    std::int64_t m_secondTicks = 0;
};
