#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/SingleInstance.h"

// One arena battle record.
class Challenge_Msg {
public:
    std::string m_name;
    std::string m_mirrorname;
    // 1 or more: a win.
    std::int32_t m_win = 0;
    std::int32_t m_rank = 0;
};

// The arena data of the role in play; dropped at each role change. Only what the in-copy windows
// read and write so far; the arena completes it.
class UArenaData : public SingleInstance::SingleInstance<UArenaData> {
public:
    const std::vector<Challenge_Msg>& Challenge_Msgs() const { return m_challenge_msgs; }

    // The battle records, oldest first.
    std::vector<Challenge_Msg> m_challenge_msgs;
    // Item ids of the arena's rewards, for the in-copy window.
    std::vector<std::int32_t> Rewards;
    // The last fight's reward, item id -> count, in the order added (coin first).
    std::vector<std::pair<std::int32_t, std::int32_t>> MsgReward;
    std::string m_currentplayername;
    // Unit id of the current mirror opponent.
    std::int64_t m_curPlayerId = 0;
    // The current fight is won.
    bool m_currentValue = false;
};
