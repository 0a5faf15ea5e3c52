/*
 * Describes the lucky bag activity and runs its two-phase draw. The first phase picks a bag from
 * the number of draws made and stores it in m_pendingLuck; the second checks again, charges,
 * grants the items, clears the pending bag and raises m_luckDraws, so the next first phase lands
 * elsewhere. Prize ids 1 to 12 are the bags of kRing and 13 to 17 the draw prizes of kTiers, a
 * numbering shared by the activity, the progress and the reach check.
 */
#include "GameCodeId.h"
#include "LotteryServer.h"
#include "OperateActivityServer.h"

#include <string>

#include "protocol/GameCode.h"
#include "protocol/block_322xx.pb.h"
#include "protocol/block_323xx.pb.h"

namespace DevServer {
namespace {

using ProtoNetWorkMessage::GameCode;

struct Bag {
    const char* title;
    const char* icon;
    int item, count;
};
// Items of the sample pack, each bag titled and drawn as its item.
constexpr Bag kRing[12] = {
    {"金创药", "item_hp", 50000000, 5},        {"魔法药", "item_mp", 50010001, 5},
    {"随机传送石", "item_stone", 40000005, 2}, {"飞鞋", "item_shoe", 40000004, 3},
    {"1级生命宝石", "gem_1", 2100101, 1},      {"号角", "item_horn", 44000000, 2},
    {"技能熟练丹", "item_book", 47100009, 1},  {"双倍经验书", "item_expbook", 54000003, 1},
    {"1级打孔器", "puncher", 40000006, 1},     {"羽毛", "item_feather", 20100001, 3},
    {"复活石", "item_46000000", 46000000, 1},  {"羽翼灵石", "item_wingstone", 20100002, 2},
};
// The draw prizes: the draws each needs and its upgrade stones.
struct Tier {
    int draws, stones;
};
constexpr Tier kTiers[5] = {{1, 1}, {3, 2}, {5, 3}, {10, 5}, {20, 10}};
constexpr int kStone = 40000019;
// A stride prime to the ring's size visits every bag; the first draw lands off the first bag.
constexpr int kStride = 5, kFirstStop = 2;

void Award(ProtoNetWorkMessage::operate_activity_prize& prize, int item, int count) {
    auto* award = prize.add_award_items();
    award->set_item_id(item);
    award->set_item_num(count);
    award->set_item_bind(1);
    award->set_item_sex(2);
}

// Position must be 1 to 12, as it indexes the ring after subtracting 1.
std::vector<std::pair<int, int>> Gains(int position) {
    const Bag& bag = kRing[position - 1];
    return {{bag.item, bag.count}};
}

}  // namespace

void LotteryServer::LuckyBag(ProtoNetWorkMessage::operate_activity& act) {
    act.set_desc1("每日首次抽取福袋免费，之后每次花费" + std::to_string(kLuckPrice) +
                  "元宝；累计抽取次数达到要求可领取额外奖励");
    // Becomes one string of 17 parts split by semicolons, in prize id order: title and icon for a
    // bag, the draws needed for a draw prize, with no semicolon after the last.
    std::string names;
    for (int i = 0; i < 12; ++i) {
        names += std::string(kRing[i].title) + "," + kRing[i].icon + ";";
        auto* prize = act.add_prizes();
        prize->set_prize_id(i + 1);
        prize->set_param1(std::to_string(i + 1));
        Award(*prize, kRing[i].item, kRing[i].count);
    }
    for (int k = 0; k < 5; ++k) {
        names += "累计" + std::to_string(kTiers[k].draws) + "次" + (k < 4 ? ";" : "");
        auto* prize = act.add_prizes();
        prize->set_prize_id(13 + k);
        prize->set_param1(std::to_string(13 + k));
        prize->set_from_value(kTiers[k].draws);
        Award(*prize, kStone, kTiers[k].stones);
    }
    act.set_desc2(names);
    act.set_param1(std::to_string(kLuckPrice));
}

// A role without an entry has 0 draws, and find adds none. An entry's v is 1 once the prize is
// claimed, not when it is reached.
void LotteryServer::LuckyBagProgress(std::int64_t role, const Taken& taken,
                                     ProtoNetWorkMessage::operate_activity_data& record) const {
    const auto it = m_luckDraws.find(role);
    const int draws = it == m_luckDraws.end() ? 0 : it->second;
    record.set_activity_id(kLuckyBag);
    record.set_value1(draws);
    record.set_value2(draws);
    for (int prize = 13; prize <= 17; ++prize) {
        auto* entry = record.add_prizes();
        entry->set_prize_id(prize);
        entry->set_v(taken.count({kLuckyBag, prize}) ? 1 : 0);
    }
}

// The range test comes first because it guards the index: prize 15 reads kTiers[2] and needs 5
// draws.
bool LotteryServer::LuckyBagReached(std::int64_t role, std::int32_t prize) const {
    const auto it = m_luckDraws.find(role);
    return prize >= 13 && prize <= 17 && it != m_luckDraws.end() && it->second >= kTiers[prize - 13].draws;
}

void LotteryServer::Luck(std::int64_t role, int id, ItemStore& items, const ItemStore::Send& send) {
    const int draws = m_luckDraws[role];
    // Both phases work out the price from the same count, which rises only on a confirmed draw.
    const std::int64_t price = draws > 0 ? kLuckPrice : 0;
    if (id == Id(GameCode::cmd_c2gs_pre_luck)) {
        // Draw counts 0, 1 and 2 give positions 3, 8 and 1; after twelve draws the round repeats.
        const int position = 1 + (kFirstStop + kStride * draws) % 12;
        ProtoNetWorkMessage::gs2c_pre_luck reply;
        if (items.Money(role, ItemStore::kIngots) < price)
            reply.set_ret_code(kPreLuckNoGold);
        else if (!items.HasRoomForAll(role, Gains(position)))
            reply.set_ret_code(kPreLuckBagFull);
        else {
            // Nothing is charged yet. Asking again before confirming stores the same position, as
            // the draw count has not moved.
            m_pendingLuck[role] = position;
            reply.set_prize_id(position);
        }
        send(Id(GameCode::cmd_gs2c_pre_luck), reply);
        return;
    }
    ProtoNetWorkMessage::gs2c_luck reply;
    const auto pending = m_pendingLuck.find(role);
    // Money and room are tested again since both may have changed after the first phase. A refusal
    // keeps the pending bag, so the role can confirm later.
    if (pending == m_pendingLuck.end())
        reply.set_ret_code(kLuckNothingPending);
    else if (items.Money(role, ItemStore::kIngots) < price)
        reply.set_ret_code(kLuckNoGold);
    else if (!items.HasRoomForAll(role, Gains(pending->second)))
        reply.set_ret_code(kLuckBagFull);
    else {
        if (price > 0)
            items.Charge(role, ItemStore::kIngots, price, id, send);
        items.Grant(role, Gains(pending->second), id, send);
        // Erased after its last use, as this ends the iterator; a second confirm then finds
        // nothing pending.
        m_pendingLuck.erase(pending);
        ++m_luckDraws[role];
    }
    send(Id(GameCode::cmd_gs2c_luck), reply);
    if (reply.ret_code() == 0) {
        // The page counts the draws and offers the paid draw from the progress, which the client
        // does not ask for again.
        ProtoNetWorkMessage::gs2c_operate_activity_data data;
        // Runs after the count has risen, so the first draw is reported as 1.
        LuckyBagProgress(role, OperateActivityServer::Instance().Taken(role), *data.add_activity_db());
        send(Id(GameCode::cmd_gs2c_operate_activity_data), data);
    }
}

}  // namespace DevServer
