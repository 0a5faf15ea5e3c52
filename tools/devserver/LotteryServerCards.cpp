/*
 * Runs the card flip: a request finds the role's board for the activity, turns cards or replaces
 * the board for ingots, and pushes the new state. Boards live in m_boards under role and activity,
 * and a Board reference taken from that map stays valid while other entries are added. An award
 * chooses the cards, checks room, charges, then turns and pays them, so a refusal returns before a
 * card is turned.
 */
#include "LotteryServer.h"

#include <algorithm>
#include <array>
#include <chrono>

#include "protocol/GameCode.h"
#include "protocol/block_323xx.pb.h"

namespace DevServer {

namespace {

using ProtoNetWorkMessage::GameCode;

// Items of the sample pack, dealt round in turn so that tests know them. Six, each twice on the
// board of twelve: the preview shows each prize on two tiles.
constexpr std::array<int, 6> kCardPool{40000005, 46000000, 10010001, 44000000, 40000004, 40000019};

}  // namespace

// Uses m_clock when set, so a test can move time by hand; otherwise whole seconds of the system
// clock.
std::int64_t LotteryServer::Now() const {
    if (m_clock)
        return m_clock();
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Twelve cards from a pool of six place each item twice, six apart: with first at 1, cards 0 and 6
// both get kCardPool[1]. m_dealt is shared by the boards of all roles. The assign also turns the
// cards face down.
void LotteryServer::Deal(Board& board) {
    // Each deal starts one item further round the pool, so a renewed board is laid out afresh.
    board.cards.assign(kCards, Card{});
    const int first = m_dealt++;
    for (std::size_t i = 0; i < board.cards.size(); ++i)
        board.cards[i].item = kCardPool[(static_cast<std::size_t>(first) + i) % kCardPool.size()];
    board.renewsAt = Now() + kCardRenewSeconds;
}

// The map creates a board without cards on first use, so an empty one counts as due. At renewsAt
// itself the board is already replaced, turned cards included.
LotteryServer::Board& LotteryServer::BoardOf(std::int64_t role, int activity) {
    Board& board = m_boards[{role, activity}];
    if (board.cards.empty() || Now() >= board.renewsAt)
        Deal(board);
    return board;
}

void LotteryServer::PushBoard(int activity, const Board& board, const ItemStore::Send& send) {
    ProtoNetWorkMessage::gs2c_draw_card_info info;
    info.set_activity_id(activity);
    for (const Card& card : board.cards) {
        auto* item = info.add_items();
        item->set_item_data_id(card.item);
        item->set_num(card.num);
        item->set_state(card.state);
    }
    // Sent as seconds left, not as a time: renewsAt 7200 at clock 7000 gives 200.
    info.set_refresh_time(static_cast<std::int32_t>(std::max<std::int64_t>(0, board.renewsAt - Now())));
    info.set_refresh_cost(kCardRenewal);
    info.set_totol_cost(kCardAll);
    info.set_cur_cost(kCardOne);
    send(static_cast<int>(GameCode::cmd_gs2c_draw_card_info), info);
}

bool LotteryServer::Cards(std::int64_t role, int id, const std::string& body, ItemStore& items,
                          const ItemStore::Send& send) {
    switch (static_cast<GameCode>(id)) {
        case GameCode::cmd_c2gs_draw_card_info: {
            ProtoNetWorkMessage::c2gs_draw_card_info request;
            if (request.ParseFromString(body))
                PushBoard(request.activity_id(), BoardOf(role, request.activity_id()), send);
            return true;
        }
        case GameCode::cmd_c2gs_draw_card_award: {
            ProtoNetWorkMessage::c2gs_draw_card_award request;
            ProtoNetWorkMessage::gs2c_draw_card_award reply;
            const auto answer = [&](int code, int mul) {
                reply.set_ret_code(code);
                reply.set_mul(mul);
                send(static_cast<int>(GameCode::cmd_gs2c_draw_card_award), reply);
                return true;
            };
            if (!request.ParseFromString(body))
                return answer(kCardBadIndex, 0);
            Board& board = BoardOf(role, request.activity_id());
            // Zero-based cards to turn. An unknown type, a bad index or a card already turned
            // leaves it empty, which is refused as kCardBadIndex.
            std::vector<std::size_t> turn;
            if (request.type() == 1) {
                if (request.index() >= 1 && request.index() <= kCards &&
                    board.cards[static_cast<std::size_t>(request.index() - 1)].state == 0)
                    turn.push_back(static_cast<std::size_t>(request.index() - 1));
            } else if (request.type() == 2) {
                for (std::size_t i = 0; i < board.cards.size(); ++i)
                    if (board.cards[i].state == 0)
                        turn.push_back(i);
            }
            if (turn.empty())
                return answer(kCardBadIndex, 0);
            // kCardDouble counts from 1 and card from 0, so slot 6 pays double.
            const auto pays = [](std::size_t card) { return card + 1 == kCardDouble ? 2 : 1; };
            for (std::size_t card : turn)
                if (!items.HasRoom(role, board.cards[card].item, board.cards[card].num * pays(card)))
                    return answer(kCardBagFull, 0);
            // Turning all costs the flat kCardAll, however few cards are still face down.
            if (!items.Charge(role, ItemStore::kIngots, request.type() == 1 ? kCardOne : kCardAll,
                              static_cast<int>(GameCode::cmd_c2gs_draw_card_award), send))
                return answer(kCardNoGold, 0);
            int mul = 1;
            for (std::size_t card : turn) {
                Card& c = board.cards[card];
                // The state keeps the multiplier, 1 or 2; a non-zero value marks the card as
                // turned.
                c.state = pays(card);
                // One turned card reports its own multiplier; several report 1, though the double
                // card among them is still paid double.
                mul = turn.size() == 1 ? pays(card) : 1;
                items.Gain(role, c.item, c.num * pays(card), send);
            }
            answer(0, mul);
            PushBoard(request.activity_id(), board, send);
            return true;
        }
        case GameCode::cmd_c2gs_draw_card_refresh: {
            ProtoNetWorkMessage::c2gs_draw_card_refresh request;
            ProtoNetWorkMessage::gs2c_draw_card_refresh reply;
            if (!request.ParseFromString(body)) {
                reply.set_ret_code(kCardBadIndex);
                send(static_cast<int>(GameCode::cmd_gs2c_draw_card_refresh), reply);
                return true;
            }
            if (!items.Charge(role, ItemStore::kIngots, kCardRenewal,
                              static_cast<int>(GameCode::cmd_c2gs_draw_card_refresh), send)) {
                reply.set_ret_code(kCardNoGold);
                send(static_cast<int>(GameCode::cmd_gs2c_draw_card_refresh), reply);
                return true;
            }
            // Taken from the map directly: BoardOf could deal an expired board first, and Deal
            // would then run twice and move m_dealt on by two.
            Board& board = m_boards[{role, request.activity_id()}];
            Deal(board);
            send(static_cast<int>(GameCode::cmd_gs2c_draw_card_refresh), reply);
            PushBoard(request.activity_id(), board, send);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace DevServer
