#pragma once

#include <memory>
#include <vector>

namespace ProtoNetWorkMessage {
class daily_recharge_data;
}

// The daily-recharge offer.
class DailyPayData {
public:
    // The levels of the offer as the server sent them.
    inline static std::vector<std::shared_ptr<const ProtoNetWorkMessage::daily_recharge_data>> m_dailyData;
    // MaxLevel = the number of levels received.
    static void initLevels() { MaxLevel = static_cast<int>(m_dailyData.size()); }
    // The daily recharge is the offer to show.
    inline static bool MyTurn = false;
    // The tier reached, the tier claimed and the last tier.
    inline static int CurrentLevel = 0;
    inline static int Level = 0;
    inline static int MaxLevel = 0;
    // Today's recharge total.
    inline static int CurrentTotal = 0;
};
