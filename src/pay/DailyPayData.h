#pragma once

#include <map>
#include <vector>

#include "items/model/PropData.h"
#include "protocol/block_21xxx.pb.h"

// The daily-recharge offer: the level table, today's total and the levels reached and claimed.
class DailyPayData {
public:
    // The levels by level id; ids run from 1 to the number of levels.
    inline static std::map<int, ProtoNetWorkMessage::daily_recharge_data> m_dailyData;
    // The rewards of the level on show.
    inline static std::vector<PropData> props;
    // The daily recharge is the offer to show.
    inline static bool MyTurn = false;
    // The highest level claimed, the highest level today's total reaches and the number of levels.
    inline static int CurrentLevel = 0;
    inline static int Level = 0;
    inline static int MaxLevel = 0;
    // Today's recharge total.
    inline static int CurrentTotal = 0;

    // Replaces the table; the level count is taken later, when first needed.
    static void SaveDailyData(
        const google::protobuf::RepeatedPtrField<ProtoNetWorkMessage::daily_recharge_data>& data);
    static void initLevels() { MaxLevel = static_cast<int>(m_dailyData.size()); }
    static void getLevel(int currentTotal);
    // Recomputes the reached level and the rewards on show.
    static void InitDailyPay();
    static void SetDailyRewardProp(int id);
    // The day total of a level, or none when the table lacks it.
    static const ProtoNetWorkMessage::daily_recharge_data* Row(int id);
    static bool AllClaimed() { return CurrentLevel == MaxLevel; }
};
