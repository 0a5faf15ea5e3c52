/*
 * Builds the gold draw from the fixed stage table: the wheel in the activity, the role's progress,
 * and the prize of a stage. No state is kept here; progress is worked out anew from the recharged
 * ingots and the set of claims passed in. WheelAward feeds both the listed wheel and the stage's
 * prize, so the two agree.
 */
#include "LotteryServer.h"

#include <algorithm>
#include <climits>

#include "protocol/block_322xx.pb.h"

namespace DevServer {
namespace {

// Items of the sample pack, round the wheel.
constexpr int kPrizes[] = {40000005, 46000000, 10010001, 44000000, 40000004};

struct Win {
    const char* name;
    int item, count;
};
constexpr Win kWins[] = {
    {"风之子", 40000005, 2}, {"剑心", 46000000, 1}, {"[ff0000]月影[-]", 44000000, 3},
    {"铁壁", 40000004, 5},   {"小虎", 10010001, 1},
};

// The stage's award i, of the ten round its wheel.
std::pair<int, int> WheelAward(const LotteryServer::GoldDrawStage& stage, int i) {
    // Five items go round twice, but the counts differ: stage 2, award 3 is 23 of kPrizes[3].
    return {kPrizes[i % 5], stage.prize * 10 + i};
}

}  // namespace

void LotteryServer::GoldDrawStages(ProtoNetWorkMessage::operate_activity& act) {
    for (const GoldDrawStage& stage : kGoldDrawStages) {
        auto* prize = act.add_prizes();
        prize->set_prize_id(stage.prize);
        prize->set_from_value(stage.from);
        for (int i = 0; i < 10; ++i) {
            auto* item = prize->add_award_items();
            item->set_item_id(WheelAward(stage, i).first);
            item->set_item_num(WheelAward(stage, i).second);
            item->set_item_bind(1);
            item->set_item_sex(2);
        }
    }
}

// Stage 1 lands on sector 4, which is award 6: 16 of kPrizes[1].
std::pair<int, int> LotteryServer::GoldDrawPrize(std::int32_t prize) {
    // Sector k holds award 10 - k, as the wheel lays them out.
    for (const GoldDrawStage& stage : kGoldDrawStages)
        if (stage.prize == prize)
            return WheelAward(stage, 10 - stage.sector);
    return {0, 0};
}

// With 350 ingots recharged and stage 1 claimed, the record lists stage 1 with s 1 and stage 2
// with s 0. Stopping early relies on the table rising by from.
void LotteryServer::GoldDrawProgress(const Taken& taken, std::int64_t paid,
                                     ProtoNetWorkMessage::operate_activity_data& record) {
    record.set_activity_id(kGoldDraw);
    // Clamped because the field holds 32 bits.
    record.set_value1(static_cast<std::int32_t>(std::min<std::int64_t>(paid, INT32_MAX)));
    for (const GoldDrawStage& stage : kGoldDrawStages) {
        if (paid < stage.from)
            break;
        const bool drawn = taken.count({kGoldDraw, stage.prize}) != 0;
        auto* entry = record.add_prizes();
        entry->set_prize_id(stage.prize);
        entry->set_v(stage.sector);
        entry->set_s(drawn ? 1 : 0);
        if (!drawn)
            break;
    }
}

// Reads GoldDrawProgress instead of testing the stages again: only its last entry can still be
// waiting, and the size check guards rbegin on an empty list.
bool LotteryServer::GoldDrawClaimable(const Taken& taken, std::int64_t paid, std::int32_t prize) {
    ProtoNetWorkMessage::operate_activity_data record;
    GoldDrawProgress(taken, paid, record);
    return record.prizes_size() > 0 && record.prizes().rbegin()->s() == 0 &&
           record.prizes().rbegin()->prize_id() == prize;
}

ProtoNetWorkMessage::gs2c_recharge_turutable_record LotteryServer::GoldDrawRecords() {
    ProtoNetWorkMessage::gs2c_recharge_turutable_record reply;
    std::int64_t player = 5001;
    for (const Win& win : kWins) {
        auto* record = reply.add_records();
        record->set_player_id(player++);
        record->set_name(win.name);
        record->set_item_id(win.item);
        record->set_item_count(win.count);
    }
    return reply;
}

}  // namespace DevServer
