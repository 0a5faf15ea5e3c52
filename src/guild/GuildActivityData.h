#pragma once

#include "activity/hub/ActivityDataBase.h"

// The guild boss activity: its id enters the boss map, its end bounds the countdown.
class GuildBossActivityData : public DailyUsualActivityDataBase {
public:
    GuildBossActivityData() {
        type = eActivityType::GuildBoss;
        m_isHaveCountdown = true;
    }
};

// The guild battlefield activity: its id enters the first layer, its end bounds the battlefield.
class GuildPVPActivityData : public DailyUsualActivityDataBase {
public:
    GuildPVPActivityData() {
        type = eActivityType::GuildPVP;
        m_isHaveCountdown = true;
    }
};

// The player's own standing on the guild battlefield.
struct MyPVPInfo {
    std::int32_t MyLeagueRank = 0;
    std::int32_t MyRank = 0;
    std::int32_t MyLeagueScore = 0;
    std::int32_t MyScore = 0;
    void Clear() { *this = MyPVPInfo{}; }
};
