/*
 * Answers the requests of the first week's competitions, the special bundles, the recharge and
 * spending rewards, the merge activity and the discount shop. Handle picks a case by message id,
 * builds the reply from the constant tables and the facts about the role, and returns false for an
 * id it does not answer. What a role has claimed or bought is kept in its entry of m_roles, under
 * one mutex. Goods move only after the checks have passed, and the reply goes out last. Without an
 * item store claims are still recorded, but nothing is charged or given.
 */
#include "OpenServerActivityServer.h"
#include "GameCodeId.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <iterator>
#include <set>
#include <string_view>
#include <vector>

#include "ItemStore.h"
#include "WireRange.h"
#include "protocol/MessageId.h"
#include "protocol/block_15xxx.pb.h"
#include "protocol/block_27xxx.pb.h"
#include "protocol/block_320xx.pb.h"
#include "protocol/block_321xx.pb.h"

namespace DevServer {

namespace {

using namespace ProtoNetWorkMessage;

// The first week's competitions, one of each kind the window has a tab for: the kind, the places
// rewarded, the target's parameters and its text ({0} the places, {1} the target).
struct Competition {
    // The key a claim is stored under, so it must stay unique and keep its meaning while claims
    // are held.
    std::int32_t id;
    // Picks the figure Met compares and goes to the client as the type. It is not the id: the
    // entry with id 3 has kind 4.
    std::int32_t kind;
    std::int32_t places;
    // Parts separated by ';', of which Met reads only the first: "30;0" asks for 30. The client
    // gets the whole string.
    const char* condition;
    const char* des;
    // Sent to the client as it stands and read by Gains when claimed, so the prize shown and the
    // prize granted come from one string: "10001,5;80000001,20000" gives (10001, 5) and (80000001,
    // 20000).
    const char* reward;
};
constexpr Competition kCompetitions[] = {
    {1, 1, 10, "30;0", "全服前{0}名等级达到{1}级", "10001,5;80000001,20000"},
    {2, 2, 10, "5000", "全服前{0}名战力达到{1}", "10002,3;80000011,100"},
    {3, 4, 5, "3", "全服前{0}名勋章达到{1}级", "40000019,5;80000011,200"},
    {4, 5, 5, "20", "全服前{0}名通关无尽炼狱第{1}层", "8080901,5;80000011,200"},
    {5, 8, 5, "50", "全服前{0}名强化总等级达到{1}级", "10001,20;80000011,300"},
};
// The special bundles, as the bundle table pictures and words them: the price and what each holds
// (item, count, a third part the client does not read).
struct Bundle {
    std::int32_t price;
    const char* rewards;
};
// A bundle's id is its position plus 1, and purchases are stored by that id. Add new bundles at
// the end: one put in the middle would shift the ids after it and the purchases held under them.
constexpr Bundle kBundles[] = {{100, "10001,10,1;10002,2,1"},
                               {200, "47200001,5,1;40000019,3,1;47300001,5,1"},
                               {300, "20100001,20,1;20100002,5,1;40000004,10,1"}};
// Taken from the table, so the list sent and the range check on a purchase follow it when a bundle
// is added.
constexpr std::int32_t kBundleCount = static_cast<std::int32_t>(std::size(kBundles));
// The money-change reason of a bundle bought.
constexpr int kReasonBundle = 32018;

// Cuts the text at each separator and leaves out empty pieces, so "a;;b;" gives "a" and "b", and
// an empty text gives no parts. The views point into `text`, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t at = 0; at <= text.size();) {
        // With no separator left, find gives npos, and the minimum turns it into the end of the
        // text, so the last piece is taken like the others.
        const std::size_t next = std::min(text.find(separator, at), text.size());
        if (next > at)
            parts.push_back(text.substr(at, next - at));
        // After the last piece this is one past the size, which ends the loop.
        at = next + 1;
    }
    return parts;
}

// Reads the leading digits and stops at the first other character. Text that does not start with a
// number, or one too large for an int, leaves the value at 0.
int ToInt(std::string_view digits) {
    int value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

struct Offer {
    std::int32_t id;
    std::int32_t type;
    std::int32_t price;
    const char* des;
};
// The ids are the keys of the purchase counts. What an offer contains does not depend on its row:
// all three hold the same item and count.
constexpr Offer kOffers[] = {{1, 1, 50, "药水礼包"}, {2, 1, 120, "强化礼包"}, {3, 2, 300, "羽翼礼包"}};
// What each offer holds, and the money-change reason of one bought.
constexpr int kOfferItem = 10001, kOfferCount = 2, kReasonDiscountShop = 27076;
// A refused offer's floating line (gs2c_chat_system's display type 1): "已达购买上限", "元宝不足",
// "背包已满".
constexpr int kFloatingTip = 1, kBoughtOutText = 300600001, kNoIngotsText = 70143, kBagFullText = 70094;
// The merge shop's rows: the gift each holds, its price by row, and the reason of one bought.
constexpr int kMergeGift = 10001, kReasonMergeShop = 32139;
// Row 1 costs 100 and row 2 costs 200. The configuration and the purchase both ask here, so the
// price shown is the price charged.
constexpr std::int32_t MergePrice(std::int32_t shopId) {
    return 100 * shopId;
}

// The merge rebate's thresholds: the gold recharged during the activity, and the ingots each
// gives back.
constexpr std::int32_t kRebates[3][2] = {{100, 10}, {500, 60}, {2000, 300}};
// Turns the recharged amount into the gold that the thresholds count: 50 recharged is 500 gold and
// reaches the second tier, 49 is 490 and reaches only the first.
constexpr std::int64_t kGoldPerUnit = 10;
std::int64_t MergePay(const RoleFacts& facts) {
    return facts.Recharged() * kGoldPerUnit;
}

// Each continuous-recharge day's gift: that many of it.
constexpr int kPayDayGift = 10001;

// "item,count;item,count" as (item, count) gains.
std::vector<std::pair<int, int>> Gains(std::string_view text) {
    std::vector<std::pair<int, int>> gains;
    for (const std::string_view entry : Split(text, ';')) {
        const std::vector<std::string_view> parts = Split(entry, ',');
        // An entry needs an item and a count, and one with fewer parts is skipped. Further parts
        // are ignored, so a bundle's "10001,10,1" gives (10001, 10).
        if (parts.size() >= 2)
            gains.emplace_back(ToInt(parts[0]), ToInt(parts[1]));
    }
    return gains;
}

// Whether the role's own figure reaches the competition's target: the level for the level race,
// the combat power for the power race. The other races (medals, the endless tower, strengthening)
// keep no figure here, so none is reached.
bool Met(const Competition& c, const RoleFacts& facts) {
    const std::vector<std::string_view> parts = Split(c.condition, ';');
    // Only the first part is the target. An empty condition would give 0.
    const int target = parts.empty() ? 0 : ToInt(parts[0]);
    switch (c.kind) {
        case 1:
            return facts.level >= target;
        case 2:
            return facts.power >= target;
        default:
            return false;
    }
}

// The days of the role's first week (1 the day it was made) on which it recharged.
std::set<std::int64_t> PayDays(const RoleFacts& facts) {
    // A set, so several recharges on one day count once and the days come out in ascending order.
    // PayDays drops days outside the first week, so its size can be compared directly with
    // kPayDays.
    std::set<std::int64_t> days;
    for (const std::int64_t day : facts.RechargeDays())
        if (const std::int64_t own = facts.RoleDay(day);
            own >= 1 && own <= OpenServerActivityServer::kPayDays)
            days.insert(own);
    return days;
}

}  // namespace

OpenServerActivityServer& OpenServerActivityServer::Instance() {
    // Built on the first call and shared by all later ones; the language makes that first
    // construction safe between threads.
    static OpenServerActivityServer server;
    return server;
}

bool OpenServerActivityServer::Handle(std::int64_t roleId, int id, const std::string& body, std::int64_t now,
                                      const Send& send, ItemStore* items, const RoleFacts* given) {
    // A caller without facts is answered from default ones. They are a local of the whole call
    // because `facts` may refer to them until the end.
    const RoleFacts fresh;
    const RoleFacts& facts = given ? *given : fresh;
    // Held until Handle returns, so checking a claim and recording it are one step for other
    // threads. The item store and `send` are called under it and must not lead back into Handle on
    // this thread.
    std::lock_guard<std::mutex> guard(m_lock);
    Role& role = m_roles[roleId];
    const auto now32 = static_cast<std::int32_t>(now);
    switch (static_cast<GameCode>(id)) {
        case GameCode::cmd_c2gs_people_boss:
            // The people-boss fight answers for itself elsewhere; nothing of it runs here.
            return false;
        case GameCode::cmd_c2gs_openserver_activity: {
            gs2c_openserver_activity reply;
            // The times here are counted from the request, so the activity looks an hour old and
            // the competitions a day from their end whenever the client asks.
            reply.set_open_time(now32 - 3600);
            reply.set_dur_time(7 * 86400);
            for (const Competition& c : kCompetitions) {
                server_competition_data* entry = reply.add_data();
                entry->set_id(c.id);
                entry->set_type(c.kind);
                entry->set_num(c.places);
                entry->set_conf_num(c.places);
                entry->set_condition(c.condition);
                entry->set_des(c.des);
                entry->set_reward(c.reward);
                entry->set_start_time(now32 - 600 * c.id);
                entry->set_end_time(now32 + 86400);
                // 2 is claimed, 1 reached and open to claim, 0 not reached. The claim is looked up
                // first because a role that has claimed normally still meets the target.
                entry->set_isfinish(role.claimedCompetitions.count(c.id) ? 2 : Met(c, facts) ? 1 : 0);
            }
            send(Id(GameCode::cmd_gs2c_openserver_activity), reply);
            return true;
        }
        case GameCode::cmd_c2gs_complete_server_competition: {
            c2gs_complete_server_competition request;
            gs2c_complete_server_competition reply;
            // Stays null for an unreadable request or an unlisted id, and the checks below test it
            // before using it.
            const Competition* c = nullptr;
            if (request.ParseFromString(body))
                for (const Competition& each : kCompetitions)
                    if (each.id == request.id())
                        c = &each;
            // Every refusal reads as "claim failed": not reached, taken, or no room for the prize.
            bool ok = c && Met(*c, facts) && !role.claimedCompetitions.count(c->id);
            // Grant comes before the claim is recorded: when it fails, the competition stays
            // unclaimed and the role can ask again.
            if (ok && items)
                ok = items->Grant(roleId, Gains(c->reward), id, send);
            if (ok)
                role.claimedCompetitions.insert(c->id);
            reply.set_ret_code(ok ? 0 : 1);
            send(Id(GameCode::cmd_gs2c_complete_server_competition), reply);
            return true;
        }
        case GameCode::cmd_c2gs_require_bundle_data: {
            gs2c_require_bundle_data reply;
            for (std::int32_t i = 0; i < kBundleCount; ++i) {
                special_bundle_data* bundle = reply.add_data();
                bundle->set_id(i + 1);
                bundle->set_price(kBundles[i].price);
                bundle->set_rewards(kBundles[i].rewards);
                // The same 1-based id that the purchase stores, not the table index.
                bundle->set_isfinish(role.boughtBundles.count(i + 1) ? 1 : 0);
            }
            send(Id(GameCode::cmd_gs2c_require_bundle_data), reply);
            return true;
        }
        case GameCode::cmd_c2gs_purchase_bundle: {
            c2gs_purchase_bundle request;
            gs2c_purchase_bundle reply;
            // Must hold before the id is used as an index: id 1 reads kBundles[0], and id 3, the
            // last, kBundles[2].
            const bool known =
                request.ParseFromString(body) && request.id() >= 1 && request.id() <= kBundleCount;
            if (!known || role.boughtBundles.count(request.id())) {
                reply.set_ret_code(2);
                send(Id(GameCode::cmd_gs2c_purchase_bundle), reply);
                return true;
            }
            const Bundle& bundle = kBundles[request.id() - 1];
            if (items) {
                // 1 is the client's "not enough ingots"; a bag without room refuses it too, silently.
                const std::vector<std::pair<int, int>> gains = Gains(bundle.rewards);
                // Both checks come before Charge, so a refused purchase takes no ingots and stays
                // open. The purse is checked first, so a role short of both ingots and room gets
                // 1.
                if (items->Money(roleId, ItemStore::kIngots) < bundle.price) {
                    reply.set_ret_code(1);
                    send(Id(GameCode::cmd_gs2c_purchase_bundle), reply);
                    return true;
                }
                if (!items->HasRoomForAll(roleId, gains)) {
                    reply.set_ret_code(2);
                    send(Id(GameCode::cmd_gs2c_purchase_bundle), reply);
                    return true;
                }
                // One charge covers the bundle, then each of its items is added. Room for all of
                // them together was checked above, so the bag is not found full halfway through.
                items->Charge(roleId, ItemStore::kIngots, bundle.price, kReasonBundle, send);
                for (const auto& [item, count] : gains)
                    items->Gain(roleId, item, count, send);
            }
            // Recorded with or without an item store, so each bundle sells once per role.
            role.boughtBundles.insert(request.id());
            reply.set_ret_code(0);
            send(Id(GameCode::cmd_gs2c_purchase_bundle), reply);
            return true;
        }
        case GameCode::cmd_c2gs_continue_pay_info: {
            // The days of the role's first week on which it recharged, each with its claim.
            gs2c_continue_pay_info reply;
            for (const std::int64_t day : PayDays(facts)) {
                continue_pay* entry = reply.add_infos();
                entry->set_day(static_cast<std::int32_t>(day));
                entry->set_state(role.payDaysTaken.count(static_cast<std::int32_t>(day)) ? 1 : 0);
            }
            // The reward for the complete week is kept in the same set as the daily ones, under
            // the day after the last: kPayDays + 1.
            reply.set_state(role.payDaysTaken.count(kPayDays + 1) ? 1 : 0);
            send(Id(GameCode::cmd_gs2c_continue_pay_info), reply);
            return true;
        }
        case GameCode::cmd_c2gs_continue_pay_config: {
            gs2c_continue_pay_config reply;
            // One row more than the week has days, the last being the reward for the complete
            // week.
            for (std::int32_t day = 1; day <= kPayDays + 1; ++day) {
                continue_pay_reward* entry = reply.add_configs();
                entry->set_item_data_id(kPayDayGift);
                // The count equals the day, so day 3 gives three. The claim below grants by the
                // same rule, and the two must change together.
                entry->set_num(day);
                entry->set_is_bind(1);
            }
            send(Id(GameCode::cmd_gs2c_continue_pay_config), reply);
            return true;
        }
        case GameCode::cmd_c2gs_continue_pay_reward: {
            c2gs_continue_pay_reward request;
            gs2c_continue_pay_reward reply;
            const bool parsed = request.ParseFromString(body);
            const std::set<std::int64_t> days = PayDays(facts);
            // A day the role recharged on, or the eighth once all seven were.
            const bool reached = parsed && request.day() >= 1 &&
                                 (request.day() <= kPayDays ? days.count(request.day()) != 0
                                                            : request.day() == kPayDays + 1 &&
                                                                  static_cast<int>(days.size()) == kPayDays);
            // A day already taken gets the same code as one not reached.
            std::int32_t ret = reached && !role.payDaysTaken.count(request.day()) ? 0 : kNotReached;
            // Tried only for a claim that is due. A full bag changes the code, so the day is not
            // marked as taken and can be claimed once there is room.
            if (ret == 0 && items && !items->Grant(roleId, {{kPayDayGift, request.day()}}, id, send))
                ret = kBagFull;
            if (ret == 0)
                role.payDaysTaken.insert(request.day());
            reply.set_day(request.day());
            reply.set_ret_code(ret);
            send(Id(GameCode::cmd_gs2c_continue_pay_reward), reply);
            return true;
        }
        case GameCode::cmd_c2gs_continue_cost_info: {
            // The ingots the role spent on each day of its first week.
            gs2c_continue_cost_info reply;
            reply.set_back_percent(kBackPercent);
            // The day number of the role's creation. Day n of its week is first + n - 1, so day 1
            // is the creation day itself.
            const std::int64_t first = RoleFacts::DayOf(facts.createTime);
            for (std::int32_t day = 1; day <= kPayDays; ++day) {
                continue_cost* entry = reply.add_infos();
                entry->set_day(day);
                // The reply's field has 32 bits, so a larger sum is shown as the highest value
                // that fits. The rebate below works from the full figure.
                entry->set_cost(static_cast<std::int32_t>(
                    std::min<std::int64_t>(facts.SpentOn(first + day - 1), INT32_MAX)));
            }
            send(Id(GameCode::cmd_gs2c_continue_cost_info), reply);
            return true;
        }
        case GameCode::cmd_c2gs_continue_cost_reward: {
            // From the seventh day, once: the rebate of the week's spending, in bound ingots.
            gs2c_continue_cost_reward reply;
            const std::int64_t first = RoleFacts::DayOf(facts.createTime);
            // Each day is rounded up to a whole ingot by itself before it is added: a product of 0
            // stays 0, 100 gives 199 / 100 = 1, and 101 gives 200 / 100 = 2. Rounding the week's
            // total once instead could give less.
            std::int64_t rebate = 0;
            for (std::int32_t day = 1; day <= kPayDays; ++day)
                rebate += (facts.SpentOn(first + day - 1) * kBackPercent + 99) / 100;
            // A week without spending has a rebate of 0 and is refused, which leaves the claim
            // unmarked. Creation day is day 1, so a role made on day number 100 can claim from day
            // number 106.
            const bool ok = !role.costTaken && rebate > 0 && facts.RoleDay(RoleFacts::DayOf(now)) >= kPayDays;
            if (ok) {
                role.costTaken = true;
                if (items)
                    items->Pay(roleId, ItemStore::kBindIngots, rebate, id, send);
            }
            reply.set_ret_code(ok ? 0 : 1);
            send(Id(GameCode::cmd_gs2c_continue_cost_reward), reply);
            return true;
        }
        case GameCode::cmd_c2gs_merge_activity_config: {
            gs2c_merge_activity_config reply;
            // Every request (each of the window's tabs asks) counts down to the same end.
            if (role.mergeEnd == 0)
                role.mergeEnd = now + kMergeRest;
            // The end is fixed by the role's first request, and the rest shrinks from there. Once
            // the end has passed it stays at 0 instead of going negative.
            reply.set_rest_time(static_cast<std::int32_t>(std::max<std::int64_t>(0, role.mergeEnd - now)));
            // Three places of each compared type (1 luck, 2 war soul, 3 spending), each with the
            // value it asks: a weapon's luck, the war soul's level, the gold spent.
            constexpr const char* kPlaces[3] = {"第一名", "第二至三名", "第四至十名"};
            constexpr std::int32_t kNeeds[3][3] = {{7, 5, 3}, {50, 30, 10}, {5000, 2000, 500}};
            for (std::int32_t type = 1; type <= 3; ++type) {
                for (std::int32_t place = 0; place < 3; ++place) {
                    merge_compare_config* tier = reply.add_compare_config_list();
                    // The type is the tens digit and the place, from 1, the units digit: type 2,
                    // first place, is 21. This keeps the nine ids apart.
                    tier->set_id(type * 10 + place + 1);
                    tier->set_type(type);
                    // The better the place, the larger the gift: 3, 2 and 1 of the item.
                    tier->set_reward("10001," + std::to_string(3 - place));
                    tier->set_des(kPlaces[place]);
                    tier->set_requirement(kNeeds[type - 1][place]);
                }
                // Each type that gets tiers is also listed as open, once, after its three tiers.
                reply.add_open_list(type);
            }
            for (std::int32_t shopId = 1; shopId <= 2; ++shopId) {
                merge_shop_config* row = reply.add_shop_config_list();
                row->set_id(shopId);
                // Shown at double the price, so row 2 reads 400 down to 200. Only the lower figure
                // is ever charged.
                row->set_original_price(2 * MergePrice(shopId));
                row->set_price(MergePrice(shopId));
                // The row's id is also its limit: row 1 sells once, row 2 twice. The purchase
                // compares with the id itself, so a different limit here has to be changed there
                // too.
                row->set_limit(shopId);
                row->set_items(std::to_string(kMergeGift) + ",1");
                row->set_des("合服礼包");
            }
            for (std::int32_t tierId = 1; tierId <= 3; ++tierId) {
                merge_pay_config* tier = reply.add_pay_config_list();
                tier->set_id(tierId);
                // The same table entry the claim checks and pays from, at index id - 1, so tier 2
                // shows 500 and 60.
                tier->set_money(kRebates[tierId - 1][0]);
                tier->set_treasure(kRebates[tierId - 1][1]);
                tier->set_des("累计充值" + std::to_string(kRebates[tierId - 1][0]) + "元宝返利");
            }
            send(Id(GameCode::cmd_gs2c_merge_activity_config), reply);
            return true;
        }
        case GameCode::cmd_c2gs_merge_compare_info: {
            c2gs_merge_compare_info request;
            gs2c_merge_compare_info reply;
            // The compared types are the three the configuration lists; any other has no rank.
            const bool known = request.ParseFromString(body) && InWireRange(request.type(), 1, 3);
            // The rank is fixed by the type, not by the role's figures: types 1, 2 and 3 give
            // ranks 3, 4 and 5, and 0 stands for no rank.
            reply.set_rank(known ? request.type() + 2 : 0);
            send(Id(GameCode::cmd_gs2c_merge_compare_info), reply);
            return true;
        }
        case GameCode::cmd_c2gs_merge_compare_rank: {
            gs2c_merge_compare_rank reply;
            // The list is made up and the same for every request: five players, ids 1000 to 1004,
            // with values falling from 5000 to 4600.
            for (std::int32_t i = 0; i < 5; ++i) {
                merge_compare_rank* entry = reply.add_rank_list();
                entry->set_player_id(1000 + i);
                entry->set_player_name("玩家" + std::to_string(i + 1));
                entry->set_value(5000 - i * 100);
            }
            send(Id(GameCode::cmd_gs2c_merge_compare_rank), reply);
            return true;
        }
        case GameCode::cmd_c2gs_merge_shop_info: {
            gs2c_merge_shop_info reply;
            // Holds only the rows this role has an entry for, so the list is empty before its
            // first purchase attempt.
            for (const auto& [shopId, times] : role.mergeShop) {
                merge_shop_info* info = reply.add_info_list();
                info->set_id(shopId);
                info->set_times(times);
            }
            send(Id(GameCode::cmd_gs2c_merge_shop_info), reply);
            return true;
        }
        case GameCode::cmd_c2gs_merge_shop_buy: {
            c2gs_merge_shop_buy request;
            gs2c_merge_shop_buy reply;
            const bool known = request.ParseFromString(body) && request.id() >= 1 && request.id() <= 2;
            reply.set_id(request.id());
            // The row's gift, as its configuration lists it.
            const std::vector<std::pair<int, int>> gains{{kMergeGift, 1}};
            // The order of these checks matters: an unlisted id must be turned away first, or the
            // count lookup that follows would add an entry for it.
            if (!known) {
                reply.set_ret_code(3);
            } else if (role.mergeShop[request.id()] >= request.id()) {
                reply.set_ret_code(2);
            } else if (items && items->Money(roleId, ItemStore::kIngots) < MergePrice(request.id())) {
                // 1 is the client's "not enough ingots", 3 its "bag full".
                reply.set_ret_code(1);
            } else if (items && !items->HasRoomForAll(roleId, gains)) {
                reply.set_ret_code(3);
            } else {
                if (items) {
                    // Reached only with enough ingots and room for the gift, so the charge is not
                    // made for something the bag cannot take.
                    items->Charge(roleId, ItemStore::kIngots, MergePrice(request.id()), kReasonMergeShop,
                                  send);
                    for (const auto& [item, count] : gains)
                        items->Gain(roleId, item, count, send);
                }
                // Counted after the purchase has gone through, so refusals do not use up the
                // limit. For row 2 the count goes 0, 1, 2, and the next attempt is refused.
                ++role.mergeShop[request.id()];
                reply.set_ret_code(0);
            }
            send(Id(GameCode::cmd_gs2c_merge_shop_buy), reply);
            return true;
        }
        case GameCode::cmd_c2gs_merge_pay_info: {
            gs2c_merge_pay_info reply;
            // Limited to what the 32-bit field can carry; the claim compares the full sum.
            reply.set_pay(static_cast<std::int32_t>(std::min<std::int64_t>(MergePay(facts), INT32_MAX)));
            for (std::int32_t tierId : role.mergePay)
                reply.add_get_list(tierId);
            send(Id(GameCode::cmd_gs2c_merge_pay_info), reply);
            return true;
        }
        case GameCode::cmd_c2gs_merge_pay_get: {
            c2gs_merge_pay_get request;
            gs2c_merge_pay_get reply;
            // Guards the table index below: kRebates is read at id - 1 only when the id is one of
            // the three tiers.
            const bool known = request.ParseFromString(body) && InWireRange(request.id(), 1, 3);
            reply.set_id(request.id());
            // 1 not reached (or no such tier), 2 taken; the rebate comes back in ingots.
            if (!known || MergePay(facts) < kRebates[request.id() - 1][0]) {
                reply.set_ret_code(1);
            } else if (!role.mergePay.insert(request.id()).second) {
                // The insert is both test and mark: it fails when the tier is already in the set.
                // It runs only after the threshold check, so asking too early does not use a tier
                // up.
                reply.set_ret_code(2);
            } else {
                // Pays the tier's second column: tier 1, reached at 100 gold, gives 10 ingots.
                if (items)
                    items->Pay(roleId, ItemStore::kIngots, kRebates[request.id() - 1][1], id, send);
                reply.set_ret_code(0);
            }
            send(Id(GameCode::cmd_gs2c_merge_pay_get), reply);
            return true;
        }
        case GameCode::cmd_c2gs_server_shop_data: {
            gs2c_server_shop_data reply;
            reply.set_open(1);
            // Counted from the request as well, so the shop is always an hour open with three days
            // to go.
            reply.set_start_time(now32 - 3600);
            reply.set_end_time(now32 + 3 * 86400);
            for (const Offer& offer : kOffers) {
                server_shop_info* row = reply.add_shops();
                row->set_id(offer.id);
                row->set_type(offer.type);
                row->set_server_day(1);
                row->set_original_price(offer.price * 2);
                row->set_price(offer.price);
                // One of each offer per role. The purchase refuses from a count of 1, so the two
                // must agree.
                row->set_limit(1);
                row->set_des(offer.des);
                // An offer the role has not bought yet reads as 0.
                row->set_buy_count(role.discountBought[offer.id]);
                activity_item* item = row->add_items();
                item->set_item_id(kOfferItem);
                item->set_item_num(kOfferCount);
                item->set_item_bind(1);
                item->set_item_sex(2);
            }
            send(Id(GameCode::cmd_gs2c_server_shop_data), reply);
            return true;
        }
        case GameCode::cmd_c2gs_server_shop_buy: {
            c2gs_server_shop_buy request;
            gs2c_server_shop_buy reply;
            // Stays null when the request cannot be read or names no offer. That case gets code 1
            // without a floating line, while a bought-out offer gets the same code with one.
            const Offer* offer = nullptr;
            if (request.ParseFromString(body))
                for (const Offer& o : kOffers)
                    if (o.id == request.id())
                        offer = &o;
            reply.set_id(request.id());
            const std::vector<std::pair<int, int>> gains{{kOfferItem, kOfferCount}};
            // The client drops every refusal without a word (it checks the gold itself before
            // asking), so the reason comes as a floating line: 1 unknown or bought out, 2 short
            // of gold (a page older than the purse), 3 no room in the bag.
            const auto tip = [&send](int languageId) {
                // The line carries only a language id, no text. It is sent at once, so it reaches
                // the client ahead of the refusal.
                gs2c_chat_system line;
                line.set_display_type(kFloatingTip);
                line.add_args()->set_language_id(languageId);
                send(Id(GameCode::cmd_gs2c_chat_system), line);
            };
            if (!offer || role.discountBought[request.id()] >= 1) {
                reply.set_ret_code(1);
                if (offer)
                    tip(kBoughtOutText);
            } else if (items && items->Money(roleId, ItemStore::kIngots) < offer->price) {
                reply.set_ret_code(2);
                tip(kNoIngotsText);
            } else if (items && !items->HasRoomForAll(roleId, gains)) {
                reply.set_ret_code(3);
                tip(kBagFullText);
            } else {
                if (items) {
                    // As in the other shops, purse and room have both been checked by now, so
                    // payment and goods go together.
                    items->Charge(roleId, ItemStore::kIngots, offer->price, kReasonDiscountShop, send);
                    items->Gain(roleId, kOfferItem, kOfferCount, send);
                }
                // Only a completed purchase counts, so a role refused for gold or room can try
                // again.
                ++role.discountBought[request.id()];
                reply.set_ret_code(0);
            }
            send(Id(GameCode::cmd_gs2c_server_shop_buy), reply);
            return true;
        }
        // Tells the caller that the request belongs to someone else; nothing has been sent for it.
        default:
            return false;
    }
}

}  // namespace DevServer
