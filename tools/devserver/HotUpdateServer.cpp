/*
 * Answers a fixed set of client requests: each is parsed, checked against small constant tables
 * and the role's in-memory state, then answered with one reply of its own. Gold and bag changes go
 * through the item store, which gets the same send callback; the account store only supplies a
 * name for the egg records. Some prizes take two requests: a turntable start or an egg draw parks
 * them in the role's state, and a later request moves them into the bag. The egg records and the
 * draw counter are shared by all roles, the rest is kept per role. Checks come before charges, and
 * charges before gains, so a refusal costs the role nothing.
 */
#include "HotUpdateServer.h"
#include "GameCodeId.h"

#include <algorithm>
#include <chrono>
#include <iterator>

#include "AccountStore.h"
#include "protocol/GameCode.h"
#include "protocol/block_13xxx.pb.h"
#include "protocol/block_17xxx.pb.h"
#include "protocol/block_27xxx.pb.h"
#include "protocol/block_320xx.pb.h"
#include "protocol/block_321xx.pb.h"
#include "protocol/block_322xx.pb.h"
#include "protocol/block_323xx.pb.h"

namespace DevServer {

namespace {

using ProtoNetWorkMessage::GameCode;

// The wing looks a role may wear: the sample wing rows' looks.
constexpr int kWingLooks[] = {1, 2, 3};
// Prizes of the sample data: potions, coins' bag item, the gem and the ore.
struct Prize {
    int item;
    int count;
};
// The order matters: the start request picks a row by stepping five places at a time, and the init
// reply lists the rows in this same order. Eight rows share no factor with five, so eight turns
// visit each row once. With ten rows the same step would only ever land on rows 3 and 8.
constexpr Prize kTurntable[] = {{50000000, 5}, {40000005, 1}, {40000019, 2},  {50000000, 10},
                                {40000005, 2}, {40000019, 1}, {50000000, 20}, {40000050, 1}};
// Drawn strictly in this order, one row per egg, going round again after the fourth. The info
// reply lists only the item ids, so the counts are first seen when an egg is broken.
constexpr Prize kEggs[] = {{50000000, 3}, {40000005, 1}, {40000019, 1}, {40000050, 1}};
// The score shop: item, count, score each, times a day.
struct ScoreGood {
    int item;
    int count;
    int score;
    int limit;
};
// A row's position plus one is the index the client sends and the key under which a role's
// purchases are counted. Reordering the rows would therefore attach existing counts to other
// goods.
constexpr ScoreGood kScoreShop[] = {{50000000, 5, 10, 5}, {40000005, 1, 30, 2}, {40000019, 1, 50, 1}};
// The mystery shop: id, item, count, price in gold, former price, quality.
struct MysteryGood {
    int id;
    int item;
    int count;
    int cost;
    // Only sent for display; a purchase charges cost.
    int preCost;
    int quality;
};
// Rows are looked up by id and not by position, so they can be reordered, but the ids must stay
// unique because a role's bought marks hold them.
constexpr MysteryGood kMystery[] = {
    {1, 50000000, 10, 20, 40, 2}, {2, 40000005, 2, 50, 100, 3}, {3, 40000019, 1, 80, 160, 4}};
// The discount shop's goods: item, count, former price and price in gold, discount in tenths.
struct DiscountGood {
    int item;
    int count;
    int price;
    int newPrice;
    int discount;
};
// The last column is typed in, not computed, so it has to be kept in step with the two prices: 20
// of 40 is 5 tenths, 70 of 100 is 7, 128 of 160 is 8.
constexpr DiscountGood kDiscount[] = {
    {50000000, 10, 40, 20, 5}, {40000005, 2, 100, 70, 7}, {40000019, 1, 160, 128, 8}};
constexpr int kDaySeconds = 24 * 3600;
// The score a turntable turn of each type adds (1 common, 2 high).
constexpr int kRotateScore[] = {0, 5, 20};
// Upper bound on the egg prizes a role can leave waiting; it is tested before gold is taken.
constexpr int kEggHouseSize = 100;
// The one reason code passed with every gold charge in this class, whichever draw or shop it pays
// for.
constexpr int kReasonHotUpdate = 32297;

}  // namespace

// The first call for a role creates its state with the defaults of Role: score 100, three reels,
// no wing look. A std::map keeps its elements in place, so the returned reference stays valid
// while other roles are added.
HotUpdateServer::Role& HotUpdateServer::Of(std::int64_t role) {
    return m_roles[role];
}

// Returns true once a request has been answered, even when the answer is a refusal. False means
// the id is not one of those below and nothing was sent, so the caller can offer it elsewhere.
bool HotUpdateServer::Handle(std::int64_t role, int id, const std::string& body,
                             const ItemStore::Send& send) {
    Role& r = Of(role);
    switch (static_cast<GameCode>(id)) {
        case GameCode::cmd_c2gs_wing_view_info: {
            ProtoNetWorkMessage::gs2c_wing_view_info reply;
            reply.set_wing_view_id(r.wingLook);
            for (const int look : r.wingLooks)
                reply.add_wing_view_ids(look);
            send(Id(GameCode::cmd_gs2c_wing_view_info), reply);
            return true;
        }
        case GameCode::cmd_c2gs_add_wing_view: {
            // Wearing a look the sample wings have; it is owned from then on.
            ProtoNetWorkMessage::c2gs_add_wing_view request;
            ProtoNetWorkMessage::gs2c_add_wing_view reply;
            // The parse result is tested first, so a body that cannot be read counts as an unknown
            // look and never reaches the search.
            const bool known =
                request.ParseFromString(body) && std::find(std::begin(kWingLooks), std::end(kWingLooks),
                                                           request.wing_view_id()) != std::end(kWingLooks);
            if (known) {
                r.wingLook = request.wing_view_id();
                // Putting on a look that is already owned must not list it twice, as the info
                // reply sends this list as it stands.
                if (std::find(r.wingLooks.begin(), r.wingLooks.end(), r.wingLook) == r.wingLooks.end())
                    r.wingLooks.push_back(r.wingLook);
            }
            reply.set_ret_code(known ? kOk : kRefused);
            send(Id(GameCode::cmd_gs2c_add_wing_view), reply);
            return true;
        }
        case GameCode::cmd_c2gs_remove_wing_view: {
            ProtoNetWorkMessage::gs2c_remove_wing_view reply;
            // The code is taken from the look before it is cleared; after the next line it would
            // read as refused each time. Taking off a look leaves it in the owned list.
            reply.set_ret_code(r.wingLook != 0 ? kOk : kRefused);
            r.wingLook = 0;
            send(Id(GameCode::cmd_gs2c_remove_wing_view), reply);
            return true;
        }
        case GameCode::cmd_c2gs_tower_reset:
            // The tower keeps no floors of its own here: its reset (13035, a message without a
            // body) only tells the client that it is done.
            send(Id(GameCode::cmd_gs2c_tower_reset), ProtoNetWorkMessage::c2gs_tower_reset());
            return true;
        case GameCode::cmd_c2gs_lucky_turntable_init: {
            ProtoNetWorkMessage::gs2c_lucky_turntable_init reply;
            for (const Prize& p : kTurntable) {
                auto* item = reply.add_items();
                item->set_item_data_id(p.item);
                item->set_cnt(p.count);
            }
            // Has to match the single reel the start request takes per turn.
            reply.set_use_reel_num(1);
            reply.set_count(r.reels);
            reply.set_ranking(0);
            send(Id(GameCode::cmd_gs2c_lucky_turntable_init), reply);
            return true;
        }
        case GameCode::cmd_c2gs_lucky_turntable_start: {
            // A turn takes a reel; what it lands on waits for the end of the turn.
            ProtoNetWorkMessage::gs2c_lucky_turntable_start reply;
            if (r.reels < 1) {
                reply.set_ret(kShort);
            } else {
                --r.reels;
                // Deterministic, not random: turns 0, 1 and 2 give 3, 8 % 8 = 0 and 13 % 8 = 5, so
                // a new role's three reels win ten of 50000000, five of 50000000 and one of
                // 40000019. The counter belongs to the role, so other players' turns do not shift
                // it.
                const Prize& p = kTurntable[(r.turns++ * 5 + 3) % std::size(kTurntable)];
                r.turntableWon.emplace_back(p.item, p.count);
                reply.set_ret(kOk);
                reply.set_item_id(p.item);
                reply.set_item_num(p.count);
            }
            send(Id(GameCode::cmd_gs2c_lucky_turntable_start), reply);
            return true;
        }
        case GameCode::cmd_c2gs_lucky_turntable_end: {
            // The turns' prizes go into the bag; a bag without room keeps them for the next end.
            ProtoNetWorkMessage::gs2c_lucky_turntable_end reply;
            // The waiting prizes are tested as one list before the first is handed over, so the
            // loop below never stops halfway with some given and some still waiting.
            if (!m_items.HasRoomForAll(role, r.turntableWon)) {
                reply.set_ret(kBagFull);
            } else {
                for (const auto& [item, count] : r.turntableWon) {
                    m_items.Gain(role, item, count, send);
                    auto* won = reply.add_items();
                    won->set_item_data_id(item);
                    won->set_cnt(count);
                }
                // Cleared only after the gains; a repeated end request then finds nothing left to
                // hand out again.
                r.turntableWon.clear();
                reply.set_ret(kOk);
            }
            send(Id(GameCode::cmd_gs2c_lucky_turntable_end), reply);
            return true;
        }
        case GameCode::cmd_c2gs_score_open: {
            ProtoNetWorkMessage::gs2c_score_open reply;
            // Starts at 1 because entry 0 is a filler that lets the type index the table directly.
            // The role has a single score, so the same total is sent with both types.
            for (int type = 1; type < static_cast<int>(std::size(kRotateScore)); ++type) {
                auto* info = reply.add_info();
                info->set_type(type);
                info->set_id(type);
                info->set_value(kRotateScore[type]);
                info->set_score(r.score);
            }
            reply.set_yesterday_score(0);
            send(Id(GameCode::cmd_gs2c_score_open), reply);
            return true;
        }
        case GameCode::cmd_c2gs_score_rotate: {
            // A turn of type 1 is free, of type 2 costs gold; either adds its score.
            ProtoNetWorkMessage::c2gs_score_rotate request;
            ProtoNetWorkMessage::gs2c_score_rotate reply;
            request.ParseFromString(body);
            reply.set_type(request.type());
            const bool known =
                request.type() >= 1 && request.type() < static_cast<int>(std::size(kRotateScore));
            const std::int64_t cost = request.type() == 2 ? kEggPrice : 0;
            // The order of the tests matters: an unknown type stops before any charge, and a free
            // turn skips the charge altogether. If the test fails, the reply carries only the
            // type, with value, cost and use time left unset. A type 2 turn at the starting score
            // takes 20 gold and lifts 100 to 120.
            if (known &&
                (cost == 0 || m_items.Charge(role, ItemStore::kIngots, cost, kReasonHotUpdate, send))) {
                r.score += kRotateScore[request.type()];
                reply.set_value(kRotateScore[request.type()]);
                reply.set_cost(static_cast<std::int32_t>(cost));
                reply.set_use_time(1);
            }
            send(Id(GameCode::cmd_gs2c_score_rotate), reply);
            return true;
        }
        case GameCode::cmd_c2gs_score_shop_open: {
            ProtoNetWorkMessage::gs2c_score_shop_open reply;
            reply.set_total_score(r.score);
            for (int i = 0; i < static_cast<int>(std::size(kScoreShop)); ++i) {
                const ScoreGood& g = kScoreShop[i];
                auto* info = reply.add_infos();
                info->set_index(i + 1);
                info->set_item_data_id(g.item);
                info->set_binded(1);
                info->set_num(g.count);
                // Reading through the map's index operator adds a zero entry for a good never
                // bought, so the first opening shows 0.
                info->set_buy_times(r.scoreBought[i + 1]);
                info->set_limit_buy_times(g.limit);
                info->set_score(g.score);
            }
            send(Id(GameCode::cmd_gs2c_score_shop_open), reply);
            return true;
        }
        case GameCode::cmd_c2gs_score_shop_buy: {
            // Refused (unknown good, over its limit, short of score, no room): the times and the
            // score as they stand.
            ProtoNetWorkMessage::c2gs_score_shop_buy request;
            request.ParseFromString(body);
            ProtoNetWorkMessage::gs2c_score_shop_buy reply;
            reply.set_index(request.index());
            const int index = request.index();
            // An index outside the table must stop here, before it is used to reach a row or to
            // create a purchase count. The reply then has the index and the score but no times.
            if (index >= 1 && index <= static_cast<int>(std::size(kScoreShop)) && request.times() >= 1) {
                const ScoreGood& g = kScoreShop[index - 1];
                int& bought = r.scoreBought[index];
                // Worked out in 64 bits because the client chooses the times and this line runs
                // before they are held against the limit.
                const long long price = static_cast<long long>(g.score) * request.times();
                // The limit is tested first, which keeps the later count times times product
                // small. Example: the first good costs 10 with limit 5, so five at once take 50 of
                // the starting 100; one more then fails, as 1 <= 5 - 5 is false.
                if (request.times() <= g.limit - bought && price <= r.score &&
                    m_items.HasRoom(role, g.item, g.count * request.times())) {
                    r.score -= static_cast<int>(price);
                    bought += request.times();
                    m_items.Gain(role, g.item, g.count * request.times(), send);
                }
                reply.set_buy_times(bought);
            }
            reply.set_score(r.score);
            send(Id(GameCode::cmd_gs2c_score_shop_buy), reply);
            return true;
        }
        case GameCode::cmd_c2gs_egg_info: {
            ProtoNetWorkMessage::gs2c_egg_info reply;
            reply.set_egg_num(static_cast<std::int32_t>(r.eggHouse.size()));
            reply.add_num_reward(1);
            reply.add_num_reward(10);
            for (const Prize& p : kEggs)
                reply.add_item_reward(p.item);
            send(Id(GameCode::cmd_gs2c_egg_info), reply);
            return true;
        }
        case GameCode::cmd_c2gs_egg: {
            // Type 1 breaks one egg, 2 ten, paid in gold; the prizes wait in the egg house.
            ProtoNetWorkMessage::c2gs_egg request;
            request.ParseFromString(body);
            ProtoNetWorkMessage::gs2c_egg reply;
            const int eggs = request.type() == 1 ? 1 : request.type() == 2 ? 10 : 0;
            // Room is needed for the whole batch: with 90 waiting, ten more fit exactly; with 91
            // they are refused and no gold is taken. An unknown type gives 0 eggs and gets the
            // refused code, not the full one.
            if (eggs == 0 || static_cast<int>(r.eggHouse.size()) + eggs > kEggHouseSize) {
                reply.set_ret_code(eggs == 0 ? kRefused : kBagFull);
            } else if (!m_items.Charge(role, ItemStore::kIngots, kEggPrice * eggs, kReasonHotUpdate, send)) {
                reply.set_ret_code(kShort);
            } else {
                std::string name = "?";
                if (const auto found = m_store.FindRole(role))
                    name = found->name;
                int best = 0;
                for (int i = 0; i < eggs; ++i) {
                    // The counter is shared by all roles, so a draw goes on where the previous
                    // player's stopped. Ten eggs from a counter of 0 take rows 0, 1, 2, 3, 0, 1,
                    // 2, 3, 0, 1.
                    const Prize& p = kEggs[m_draws++ % std::size(kEggs)];
                    r.eggHouse.emplace_back(p.item, p.count);
                    auto* item = reply.add_egg_items();
                    item->set_item_data_id(p.item);
                    item->set_num(p.count);
                    item->set_is_bind(1);
                    // Best here means the highest item id; count and quality play no part.
                    best = std::max(best, p.item);
                    m_eggRecords.emplace_back(name, p.item);
                }
                // Keeps the newest 20 records over all roles, oldest first. With 18 held and ten
                // added, the first eight go.
                if (m_eggRecords.size() > 20)
                    m_eggRecords.erase(m_eggRecords.begin(), m_eggRecords.end() - 20);
                reply.set_best_id(best);
                reply.set_ret_code(kOk);
            }
            send(Id(GameCode::cmd_gs2c_egg), reply);
            return true;
        }
        case GameCode::cmd_c2gs_egg_record_info: {
            ProtoNetWorkMessage::gs2c_egg_record_info reply;
            for (const auto& [name, item] : m_eggRecords) {
                auto* record = reply.add_egg_records();
                record->set_player_name(name);
                record->set_item_data_id(item);
            }
            send(Id(GameCode::cmd_gs2c_egg_record_info), reply);
            return true;
        }
        case GameCode::cmd_c2gs_egg_out: {
            // The named house slots (from 0) go into the bag, all or none.
            ProtoNetWorkMessage::c2gs_egg_out request;
            request.ParseFromString(body);
            ProtoNetWorkMessage::gs2c_egg_out reply;
            std::vector<int> slots(request.indexes().begin(), request.indexes().end());
            // Sorting and dropping repeats keeps a slot named twice from paying its prize twice,
            // and gives the order the removal below relies on. A request for 3, 1, 3 becomes 1, 3.
            std::sort(slots.begin(), slots.end());
            slots.erase(std::unique(slots.begin(), slots.end()), slots.end());
            std::vector<std::pair<int, int>> out;
            // An empty request is refused, and one slot outside the house refuses the whole
            // request.
            bool known = !slots.empty();
            for (const int slot : slots) {
                if (slot < 0 || slot >= static_cast<int>(r.eggHouse.size()))
                    known = false;
                else
                    out.push_back(r.eggHouse[slot]);
            }
            if (!known) {
                reply.set_ret_code(kRefused);
            } else if (!m_items.HasRoomForAll(role, out)) {
                reply.set_ret_code(kBagFull);
            } else {
                for (const auto& [item, count] : out)
                    m_items.Gain(role, item, count, send);
                // Removes from the highest slot down, since each erase shifts the later prizes
                // forward. For slots 1 and 3, erasing 1 first would move the prize of slot 3 to
                // slot 2, and the wrong one would go.
                for (auto it = slots.rbegin(); it != slots.rend(); ++it)
                    r.eggHouse.erase(r.eggHouse.begin() + *it);
                for (const int slot : slots)
                    reply.add_indexes(slot);
                reply.set_ret_code(kOk);
            }
            send(Id(GameCode::cmd_gs2c_egg_out), reply);
            return true;
        }
        case GameCode::cmd_c2gs_mystery_shop_info: {
            // refresh_type 1 buys a new day's goods for gold: the bought marks go.
            ProtoNetWorkMessage::c2gs_mystery_shop_info request;
            request.ParseFromString(body);
            // A refresh the role cannot pay for is not reported as an error: the marks stay, and
            // the usual list follows.
            if (request.refresh_type() == 1 &&
                m_items.Charge(role, ItemStore::kIngots, kMysteryRefreshPrice, kReasonHotUpdate, send))
                r.mysteryBought.clear();
            ProtoNetWorkMessage::gs2c_mystery_shop_info reply;
            reply.set_activity_id(request.activity_id());
            for (const MysteryGood& g : kMystery) {
                auto* good = reply.add_goods();
                good->set_id(g.id);
                good->set_item_data_id(g.item);
                good->set_num(g.count);
                good->set_cost(g.cost);
                good->set_pre_cost(g.preCost);
                good->set_quality(g.quality);
            }
            for (const int bought : r.mysteryBought)
                reply.add_buy_goods(bought);
            reply.set_rest_refresh_time(3600);
            send(Id(GameCode::cmd_gs2c_mystery_shop_info), reply);
            return true;
        }
        case GameCode::cmd_c2gs_mystery_shop_buy: {
            ProtoNetWorkMessage::c2gs_mystery_shop_buy request;
            request.ParseFromString(body);
            ProtoNetWorkMessage::gs2c_mystery_shop_buy reply;
            reply.set_activity_id(request.activity_id());
            reply.set_good_id(request.good_id());
            const auto good = std::find_if(std::begin(kMystery), std::end(kMystery),
                                           [&](const MysteryGood& g) { return g.id == request.good_id(); });
            // Each good can be bought once until a paid refresh clears the marks.
            const bool sold = std::find(r.mysteryBought.begin(), r.mysteryBought.end(), request.good_id()) !=
                              r.mysteryBought.end();
            // This test must stay first, since the branches after it read through the iterator,
            // which points at no row for an unknown id. The charge comes after the room test, so a
            // full bag costs nothing.
            if (good == std::end(kMystery) || sold) {
                reply.set_ret_code(kRefused);
            } else if (!m_items.HasRoom(role, good->item, good->count)) {
                reply.set_ret_code(kBagFull);
            } else if (!m_items.Charge(role, ItemStore::kIngots, good->cost, kReasonHotUpdate, send)) {
                reply.set_ret_code(kShort);
            } else {
                m_items.Gain(role, good->item, good->count, send);
                r.mysteryBought.push_back(good->id);
                reply.set_ret_code(kOk);
            }
            send(Id(GameCode::cmd_gs2c_mystery_shop_buy), reply);
            return true;
        }
        case GameCode::cmd_c2gs_discount_shop_op: {
            // The day's goods; a new day's come at midnight (UTC here).
            ProtoNetWorkMessage::c2gs_discount_shop_op request;
            request.ParseFromString(body);
            ProtoNetWorkMessage::gs2c_discount_shop_op reply;
            reply.set_type(request.type());
            for (int i = 0; i < static_cast<int>(std::size(kDiscount)); ++i) {
                const DiscountGood& g = kDiscount[i];
                auto* info = reply.add_items();
                info->set_index(i + 1);
                info->set_item_data_id(g.item);
                info->set_num(g.count);
                info->set_binded(1);
                info->set_price(g.price);
                info->set_new_price(g.newPrice);
                info->set_discount(g.discount);
                info->set_state(0);
            }
            const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                                 std::chrono::system_clock::now().time_since_epoch())
                                 .count();
            // Seconds to the next UTC midnight, from 1 to 86400: at 23:00 now % 86400 is 82800,
            // which leaves 3600. Exactly at midnight it gives a full day and not 0.
            reply.set_refresh_time(static_cast<int>(kDaySeconds - now % kDaySeconds));
            send(Id(GameCode::cmd_gs2c_discount_shop_op), reply);
            return true;
        }
        case GameCode::cmd_c2gs_get_download_result: {
            // Every resource ships with this client: there is nothing left to download, so the
            // download reward reads as done.
            ProtoNetWorkMessage::gs2c_get_download reply;
            reply.set_state(1);
            send(Id(GameCode::cmd_gs2c_get_download), reply);
            return true;
        }
        // Any other id is left unanswered, though the role's state has already been created by the
        // lookup above.
        default:
            return false;
    }
}

}  // namespace DevServer
