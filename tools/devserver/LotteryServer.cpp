/*
 * Answers the lottery requests: the treasure draw and the special dragon draw are carried out
 * here, while the lucky bag and the card flip go to their own methods. Both draws refuse in a
 * fixed order, bad kind, then no room, then no money, and change counters and store prizes only
 * after payment. They share one cursor, m_next, so a draw by one role moves on the prizes of the
 * next. Replies leave through the send callback; the return value only tells whether the id was
 * handled.
 */
#include "LotteryServer.h"

#include <array>

#include "WireRange.h"
#include "protocol/GameCode.h"
#include "protocol/block_27xxx.pb.h"
#include "protocol/block_322xx.pb.h"
#include "protocol/block_323xx.pb.h"

namespace DevServer {

namespace {

using ProtoNetWorkMessage::GameCode;

// Items of the sample pack.
constexpr std::array<int, 5> kPool{40000005, 46000000, 10010001, 44000000, 40000004};
constexpr int kDrawReason = 27057;

// 0 stands for an unknown kind, which the callers turn into kBadKind.
int DrawSize(int kind) {
    switch (kind) {
        case 2:
            return 1;
        case 3:
            return 10;
        case 4:
            return 20;
        default:
            return 0;
    }
}

}  // namespace

LotteryServer& LotteryServer::Instance() {
    static LotteryServer server;
    return server;
}

// True means the id is one of the lottery's, even if the request was refused or unreadable.
bool LotteryServer::Handle(std::int64_t role, int id, const std::string& body, ItemStore& items,
                           const ItemStore::Send& send) {
    switch (static_cast<GameCode>(id)) {
        case GameCode::cmd_c2gs_recharge_turutable_record:
            send(static_cast<int>(GameCode::cmd_gs2c_recharge_turutable_record), GoldDrawRecords());
            return true;
        case GameCode::cmd_c2gs_get_lottery_info: {
            ProtoNetWorkMessage::gs2c_get_lottery_info reply;
            reply.set_big_award_rest_times(0);
            send(static_cast<int>(GameCode::cmd_gs2c_get_lottery_info), reply);
            return true;
        }
        case GameCode::cmd_c2gs_lucky_lottery: {
            ProtoNetWorkMessage::c2gs_lucky_lottery request;
            ProtoNetWorkMessage::gs2c_lucky_lottery reply;
            const int n = request.ParseFromString(body) ? DrawSize(request.type()) : 0;
            const auto answer = [&](int code) {
                reply.set_ret_code(code);
                send(static_cast<int>(GameCode::cmd_gs2c_lucky_lottery), reply);
            };
            if (n == 0) {
                answer(kBadKind);
                return true;
            }
            // The whole draw must fit before anything is paid: 190 stored prizes and a draw of 10
            // pass at exactly 200, 191 are refused.
            if (items.Of(role).lotteryWarehouse.size() + static_cast<std::size_t>(n) > kWarehouse) {
                answer(kFull);
                return true;
            }
            // Keys pay for the whole draw or not at all: with 9 keys a draw of 10 is charged at
            // 1000 ingots and the keys stay.
            const bool paid =
                items.BagCount(role, kKey) >= n
                    ? items.Take(role, kKey, n, send)
                    : items.Charge(role, ItemStore::kIngots, std::int64_t{kIngotOne} * n, kDrawReason, send);
            if (!paid) {
                answer(kNoGold);
                return true;
            }
            m_hunts[role] += n;
            // Each draw earns the credit points the lottery window's credit shop sells for.
            items.Pay(role, ItemStore::kCredit, std::int64_t{kCreditPerDraw} * n, kDrawReason, send);
            for (int i = 0; i < n; ++i) {
                // The cursor runs on across requests: at 7 the next prize is kPool[2], and ten
                // prizes go round the pool of five twice.
                const int item = kPool[static_cast<std::size_t>(m_next++ % static_cast<int>(kPool.size()))];
                items.AddLotteryPrize(role, item, 1);
                auto* prize = reply.add_items();
                prize->set_item_data_id(item);
                prize->set_cnt(1);
            }
            answer(0);
            return true;
        }
        case GameCode::cmd_c2gs_pre_luck:
        case GameCode::cmd_c2gs_luck:
            Luck(role, id, items, send);
            return true;
        case GameCode::cmd_c2gs_special_dragon:
            return Special(role, body, items, send);
        case GameCode::cmd_c2gs_special_dragon_out: {
            ProtoNetWorkMessage::c2gs_special_dragon_out request;
            // An unreadable take-out is dropped without a reply.
            if (!request.ParseFromString(body))
                return true;
            const std::vector<int> asked(request.indexes().begin(), request.indexes().end());
            const std::vector<int> moved = items.TakeOutOfSpecialLotteryHouse(role, asked, send);
            ProtoNetWorkMessage::gs2c_special_dragon_out reply;
            // A partial move counts as success and the indexes name the slots that moved; kBagFull
            // is sent only when slots were asked for and none moved.
            reply.set_ret_code(moved.empty() && !asked.empty() ? kBagFull : 0);
            for (int slot : moved)
                reply.add_indexes(slot);
            send(static_cast<int>(GameCode::cmd_gs2c_special_dragon_out), reply);
            return true;
        }
        case GameCode::cmd_c2gs_draw_card_info:
        case GameCode::cmd_c2gs_draw_card_award:
        case GameCode::cmd_c2gs_draw_card_refresh:
            return Cards(role, id, body, items, send);
        default:
            return false;
    }
}

bool LotteryServer::Special(std::int64_t role, const std::string& body, ItemStore& items,
                            const ItemStore::Send& send) {
    ProtoNetWorkMessage::c2gs_special_dragon request;
    ProtoNetWorkMessage::gs2c_special_dragon reply;
    const auto answer = [&](int code) {
        reply.set_ret_code(code);
        send(static_cast<int>(GameCode::cmd_gs2c_special_dragon), reply);
        return true;
    };
    // The special draw's kinds are 1 to 3, one below the lucky draw's.
    const int n =
        request.ParseFromString(body) && InWireRange(request.type(), 1, 3) ? DrawSize(request.type() + 1) : 0;
    // Must come before the library id and the kind are used as array indexes below.
    if (n == 0 || request.library_id() < 1 || request.library_id() > 3)
        return answer(kBadKind);
    if (items.Of(role).lotteryHouse.size() + static_cast<std::size_t>(n) > kSpecialHouse)
        return answer(kFull);
    int& draws = m_specialDraws[role];
    // Only a one-draw can be free. The count rises by one for each granted request, whatever its
    // size.
    const bool free = n == 1 && draws < kFreeDraws;
    // A free draw skips Charge through the short circuit. Kind 2 is priced at kSpecialPrices[1],
    // 450 ingots.
    if (!free && !items.Charge(role, ItemStore::kIngots, kSpecialPrices[request.type() - 1],
                               static_cast<int>(GameCode::cmd_c2gs_special_dragon), send))
        return answer(kNoGold);
    // Counted after payment, so a refused request uses up no free draw.
    ++draws;
    const auto& goods = kSpecialLibraries[request.library_id() - 1];
    for (int i = 0; i < n; ++i) {
        const int item = goods[static_cast<std::size_t>(m_next++ % static_cast<int>(std::size(goods)))];
        items.AddSpecialLotteryPrize(role, item, 1, kSpecialHouse, send);
        auto* prize = reply.add_dragon_items();
        prize->set_item_data_id(item);
        prize->set_num(1);
    }
    return answer(0);
}

}  // namespace DevServer
