/*
 * Keeps a role's lottery prizes in two places and moves them into the bag. The warehouse is a list
 * in which a prize's index is its position, so HandleLottery renumbers it after a change and sends
 * the whole list again. The special house is keyed by slot, so its changes go out as pushes for
 * the slots concerned.
 */
#include <algorithm>

#include "ItemStore.h"
#include "protocol/GameCode.h"
#include "protocol/block_16xxx.pb.h"
#include "protocol/block_27xxx.pb.h"

namespace DevServer {

namespace {

using ProtoNetWorkMessage::GameCode;

// The most prizes the lottery warehouse keeps.
constexpr std::size_t kLotteryWarehouse = 200;

}  // namespace

// Drops the prize when the count is below 1 or the list is full. The index is the size before the
// push, so the first prize gets 0 and index and position agree. Nothing is sent here; the client
// learns of the prize from the next list.
void ItemStore::AddLotteryPrize(std::int64_t role, int itemId, int count) {
    Packages& p = Of(role);
    if (count < 1 || p.lotteryWarehouse.size() >= kLotteryWarehouse)
        return;
    p.lotteryWarehouse.push_back(Make(itemId, count, static_cast<int>(p.lotteryWarehouse.size())));
}

bool ItemStore::AddSpecialLotteryPrize(std::int64_t role, int itemId, int count, int limit,
                                       const Send& send) {
    Packages& p = Of(role);
    const int slot = FreeCell(p.lotteryHouse, limit);
    if (count < 1 || slot < 0)
        return false;
    const auto& item = p.lotteryHouse[slot] = Make(itemId, count, slot);
    Added(item, kSpecialLotteryHouse, send);
    return true;
}

std::vector<int> ItemStore::TakeOutOfSpecialLotteryHouse(std::int64_t role, const std::vector<int>& slots,
                                                         const Send& send) {
    std::vector<int> moved;
    Packages& p = Of(role);
    for (int slot : slots) {
        const auto at = p.lotteryHouse.find(slot);
        // Room is asked for again at each slot, since the Gain before it may have used the last
        // cell. A slot named twice is not found the second time, so it is reported once.
        if (at == p.lotteryHouse.end() || !HasRoom(role, at->second.item_id(), at->second.count()))
            continue;
        Gain(role, at->second.item_id(), at->second.count(), send);
        // Erased only after Gain, whose arguments are read from this entry.
        p.lotteryHouse.erase(at);
        moved.push_back(slot);
    }
    Delete(moved, kSpecialLotteryHouse, send);
    return moved;
}

void ItemStore::ListLottery(const Packages& p, const Send& send) {
    ProtoNetWorkMessage::gs2c_get_lottery_bag list;
    for (const auto& item : p.lotteryWarehouse)
        *list.add_temp_items() = item;
    send(static_cast<int>(GameCode::cmd_gs2c_get_lottery_bag), list);
}

bool ItemStore::HandleLottery(Packages& p, int id, const std::string& body, const Send& send) {
    auto& prizes = p.lotteryWarehouse;
    const auto renumber = [&prizes] {
        for (std::size_t i = 0; i < prizes.size(); ++i)
            prizes[i].set_index(static_cast<int>(i));
    };
    switch (static_cast<GameCode>(id)) {
        case GameCode::cmd_c2gs_get_lottery_bag:
            ListLottery(p, send);
            return true;
        case GameCode::cmd_c2gs_get_lottery_items: {
            // Into free bag cells while there are any; what finds none stays.
            const int limit = std::min(p.grids, kMaxGrids);
            std::vector<ProtoNetWorkMessage::item_info> left;
            for (auto& prize : prizes) {
                // Looked up anew for each prize, because the one before has taken its cell. With
                // two free cells and three prizes, the third stays and is renumbered to 0.
                const int cell = FreeCell(p.bag, limit);
                if (cell < 0) {
                    left.push_back(prize);
                    continue;
                }
                prize.set_index(cell);
                p.bag[cell] = prize;
                Added(prize, kBag, send);
            }
            prizes = std::move(left);
            renumber();
            ListLottery(p, send);
            return true;
        }
        case GameCode::cmd_c2gs_get_lottery_item: {
            // One prize into a free bag cell; without one, or for a slot that holds nothing, the
            // house as it stands (the client has closed the item's tips and shows the list).
            ProtoNetWorkMessage::c2gs_get_lottery_item request;
            const int cell = FreeCell(p.bag, std::min(p.grids, kMaxGrids));
            if (request.ParseFromString(body) && request.temp_index() >= 0 &&
                request.temp_index() < static_cast<int>(prizes.size()) && cell >= 0) {
                // Copied out first: the erase shifts the later prizes down, and a reference would
                // then show another prize.
                auto prize = prizes[static_cast<std::size_t>(request.temp_index())];
                prizes.erase(prizes.begin() + request.temp_index());
                prize.set_index(cell);
                p.bag[cell] = prize;
                Added(prize, kBag, send);
                renumber();
            }
            ListLottery(p, send);
            return true;
        }
        case GameCode::cmd_c2gs_lottery_temp_bag_sort:
            // Higher item ids come first, then larger counts: (5, 1), (9, 2), (9, 7) becomes (9,
            // 7), (9, 2), (5, 1).
            std::stable_sort(prizes.begin(), prizes.end(), [](const auto& a, const auto& b) {
                return a.item_id() != b.item_id() ? a.item_id() > b.item_id() : a.count() > b.count();
            });
            renumber();
            ListLottery(p, send);
            return true;
        default:
            return false;
    }
}

}  // namespace DevServer
