/*
 * Builds the definitions of the timed activities, reports a role's progress in them and settles
 * its claims. Definitions() is rebuilt from the clock and two season flags, and a claim looks its
 * prize up in a fresh build, so the rows shown also decide the claim. Handle() picks the request
 * by id; a claim passes FindPrize(), then Reached() or the mall's own test, then the bag, and is
 * recorded last. m_taken holds the one-time claims, m_times counts the repeatable ones, and
 * m_reachSent keeps the figures last reported. The reach targets live in their own table with
 * their own requests.
 */
#include "OperateActivityServer.h"
#include "GameCodeId.h"

#include "DailyActivityServer.h"
#include "FrameServer.h"
#include "GameServer.h"
#include "ItemStore.h"
#include "LotteryServer.h"

#include <algorithm>
#include <climits>
#include <ctime>
#include <vector>

#include "protocol/MessageId.h"
#include "protocol/block_15xxx.pb.h"
#include "protocol/block_320xx.pb.h"
#include "protocol/block_321xx.pb.h"
#include "protocol/block_322xx.pb.h"
#include "protocol/block_323xx.pb.h"

namespace DevServer {
namespace {

using ProtoNetWorkMessage::GameCode;

constexpr std::int32_t kPotion = 50000000;
// A claim's refusal lines (system strings of 领取失败, 已领取, 背包空间不足).
constexpr int kClaimLineDisplay = 1, kClaimFailedLine = 32261, kTakenLine = 32262, kClaimBagFullLine = 32263;
// Paid by the dragon hunt's tiers and by the reach targets.
constexpr std::int32_t kStone = 40000005;
// The token mall's price: each of its rows costs 100 of these, checked and taken from the bag in
// Handle().
constexpr std::int32_t kToken = 8308057;
// The channel recharge's personal least, in 元.
constexpr std::int32_t kChannelLeast = 10;

// The yyyymmdd of the server's day `days` from the clock's (UTC, as the client reads it).
std::int32_t Day(std::int64_t clockMs, int days) {
    // The LL suffix keeps the day offset in 64 bits before it is added to the seconds; a negative
    // `days` gives an earlier date.
    const std::time_t t = static_cast<std::time_t>(clockMs / 1000 + days * 86400LL);
    std::tm tm{};
    // UTC makes the date turn at the same moment as ClockDay(), which counts whole days from 1970.
    // Local time would let the dates shown and the days checked drift apart.
    gmtime_r(&t, &tm);
    // tm counts years from 1900 and months from 0, so tm_year 124, tm_mon 2, tm_mday 5 gives
    // 20240305.
    return (tm.tm_year + 1900) * 10000 + (tm.tm_mon + 1) * 100 + tm.tm_mday;
}

// Adds one item line to a prize. Handle() pays out the id and the count alone; the bind and sex
// values only travel to the client.
void Award(ProtoNetWorkMessage::operate_activity_prize& prize, std::int32_t item, std::int32_t num) {
    auto* award = prize.add_award_items();
    award->set_item_id(item);
    award->set_item_num(num);
    award->set_item_bind(1);
    award->set_item_sex(2);
}

// Adds a prize that already holds kPotion, as many as its id, so prize 3 pays three. What `from`
// and `to` mean depends on the activity: an amount, a day, a place or a number of payers, as
// Reached() reads them. The pointer belongs to `act` and lets the caller add costs, parameters or
// further awards.
ProtoNetWorkMessage::operate_activity_prize* Prize(ProtoNetWorkMessage::operate_activity& act,
                                                   std::int32_t id, std::int32_t from, std::int32_t to,
                                                   std::int32_t limit) {
    auto* prize = act.add_prizes();
    prize->set_prize_id(id);
    prize->set_from_value(from);
    prize->set_to_value(to);
    prize->set_limit(limit);
    Award(*prize, kPotion, id);
    return prize;
}

// Adds an activity whose window is placed around the clock: from the day before to five days
// after, with receiving on the sixth. The reference points into `info` and stays good while
// further activities are added, because a repeated message field keeps its elements at fixed
// addresses.
ProtoNetWorkMessage::operate_activity& Activity(ProtoNetWorkMessage::gs2c_operate_activity_info& info,
                                                std::int32_t id, std::int32_t kind, const char* name,
                                                std::int64_t clockMs) {
    auto* act = info.add_activitys();
    act->set_activity_id(id);
    act->set_activity_type(kind);
    act->set_name(name);
    act->set_level(1);
    act->set_start_time(Day(clockMs, -1));
    act->set_end_time(Day(clockMs, 5));
    act->set_receive_time(Day(clockMs, 6));
    act->set_desc1(std::string(name) + "，活动期间有效");
    return *act;
}

}  // namespace

// Both seasons start closed and are shared by all roles. They are atomic because Control() may
// change them while Definitions() or a mall purchase reads them.
std::atomic<bool> OperateActivityServer::s_mallRuns{false};
std::atomic<bool> OperateActivityServer::s_specialLotteryRuns{false};

// The function-local static is built on the first call, once even if several threads arrive
// together.
OperateActivityServer& OperateActivityServer::Instance() {
    static OperateActivityServer server;
    return server;
}

// Answers only the "activity-season" command; nullopt tells the caller that the command belongs to
// someone else, while a bad target or switch word gets an error text.
std::optional<std::string> OperateActivityServer::Control(const std::string& command,
                                                          const std::string& target, std::istringstream& in,
                                                          FrameServer& server) {
    if (command != "activity-season")
        return std::nullopt;
    std::string on;
    in >> on;
    // A null pointer marks an unknown target, which the check below refuses before anything is
    // stored.
    std::atomic<bool>* season = target == "mall"              ? &s_mallRuns
                                : target == "special-lottery" ? &s_specialLotteryRuns
                                                              : nullptr;
    if (!season || (on != "on" && on != "off"))
        return "bad activity-season " + target;
    // The flag must be stored before Definitions() runs, or the frame would carry the old season.
    // It stays changed even when the frame is not sent and the answer is "no-client".
    season->store(on == "on");
    const auto info = Definitions(DailyActivityServer::ClockMs(GameServer::NowMs()));
    const bool sent =
        server.SendFrame(Id(GameCode::cmd_gs2c_operate_activity_info), info.SerializeAsString());
    return std::string(sent ? "ok" : "no-client") + " activity-season";
}

void OperateActivityServer::SendDefinitions(std::int64_t clockMs, const Send& send) const {
    send(Id(GameCode::cmd_gs2c_operate_activity_info), Definitions(clockMs));
}

// The result depends on the clock and the season flags alone, never on a role, which is why it can
// be sent from Control() without knowing one. Limits and thresholds changed here change both the
// client's page and the claim checks.
ProtoNetWorkMessage::gs2c_operate_activity_info OperateActivityServer::Definitions(std::int64_t clockMs) {
    ProtoNetWorkMessage::gs2c_operate_activity_info info;
    // Each tier reads its amount in 元 (单笔充值{0}元), and a payment of at least that many
    // 元 earns one claim of it.
    auto& single = Activity(info, kDanChong, 1, "单笔充值", clockMs);
    Prize(single, 1, 10, 0, 5);
    Prize(single, 2, 30, 0, 2);
    // Listed even while closed, with dates in the past. The dates alone do not stop a purchase:
    // Handle() tests s_mallRuns itself.
    auto& mall = Activity(info, kMall, 101, "代币商城", clockMs);
    // Ended unless its season is opened: an open mall opens itself over whatever the player is
    // doing, which would stand in the way of every other road the local server plays.
    if (!s_mallRuns) {
        mall.set_start_time(Day(clockMs, -10));
        mall.set_end_time(Day(clockMs, -5));
        mall.set_receive_time(Day(clockMs, -3));
    }
    mall.set_ui_resource_01("mall_bg");
    mall.set_ui_resource_02("list_bg");
    mall.set_ui_resource_03("btn_green");
    // Row 2 is added before row 1, so their order in the message differs from their ids; lookups
    // go by prize id, not by position.
    for (std::int32_t id : {2, 1}) {
        auto* cost = Prize(mall, id, 0, 0, 5)->add_cost_items();
        cost->set_item_id(kToken);
        cost->set_item_num(100);
    }
    // Tiers by the players who made their first recharge: one (any role that has recharged), a
    // handful, ten of whom this one has recharged ￥10, twenty. Its page reads the least payment
    // in 元, so the tier and the role's own figure are in 元 too.
    auto& group = Activity(info, kGroupBuy, 103, "首充团购", clockMs);
    // Here `from` is the role's own least recharge and `to` the number of payers. Prize 3
    // therefore needs ten payers and 10 元 from the role, while the others ask no amount beyond
    // having recharged at all.
    Prize(group, 1, 0, 1, 1);
    Prize(group, 2, 0, 5, 1);
    Prize(group, 3, 10, 10, 1);
    Prize(group, 4, 0, 20, 1);
    auto& xs = Activity(info, kXSLeiChong, 210, "限时累充", clockMs);
    // param1 tells the two sorts of prize apart: "2" wants a number of recharge days, here three,
    // and "1" wants a recharge on one given day. Reached() branches on these strings, so both
    // places must change together.
    Prize(xs, 1, 3, 0, 1)->set_param1("2");
    // One daily prize for each of the activity's seven days, prizes 2 to 8.
    for (std::int32_t day = 1; day <= kXSDays; ++day)
        Prize(xs, day + 1, day, 0, 1)->set_param1("1");
    // Carries no prizes, so the general reward request finds none here and refuses. Its targets
    // are listed and claimed through the reach requests below.
    auto& reach = Activity(info, kDaBiao, 212, "达标奖励", clockMs);
    reach.set_desc2("UIWing;等级达到{0};消费达到{0}");
    reach.set_param1("1;1");
    // The channel's page reads its totals, tiers and the personal least in 元.
    auto& channel = Activity(info, kQuDaoLeiChong, 215, "渠道累充", clockMs);
    // The client reads the least from param1 while Reached() compares with the constant; both come
    // from kChannelLeast so that they agree.
    channel.set_param1(std::to_string(kChannelLeast));
    Prize(channel, 1, 10, 0, 1);
    Prize(channel, 2, 30, 0, 1);
    Prize(channel, 3, 100, 0, 1);
    // The ranking's rows read their least in 元 (最低充值:{0}元), as its own sum reads.
    auto& rank = Activity(info, kQuDaoCP, 216, "渠道充值排行", clockMs);
    // `from` is the place that earns the row and `to` the least recharge for it.
    for (std::int32_t r = 1; r <= 3; ++r)
        Prize(rank, r, r, kChannelLeast, 1);
    // LotteryServer fills in this activity and the next, and also answers for their progress and
    // their claims.
    LotteryServer::GoldDrawStages(Activity(info, LotteryServer::kGoldDraw, 102, "元宝转盘", clockMs));
    LotteryServer::LuckyBag(Activity(info, LotteryServer::kLuckyBag, 214, "福袋", clockMs));
    // The dragon hunt counts the treasure draws; each tier is claimed once its count is reached.
    auto& hunt = Activity(info, kXunLong, 2, "寻龙夺宝", clockMs);
    hunt.set_desc1("活动期间每寻宝一次计一次寻龙，寻龙次数达到要求即可领取奖励");
    // Each tier holds two awards: the potions that Prize() adds and as many kStone as the tier's
    // draw count. SendHunts() and Reached() index the same kHuntTiers, with prize id = index + 1.
    for (std::int32_t tier = 0; tier < 3; ++tier) {
        auto* prize = Prize(hunt, tier + 1, kHuntTiers[tier], 0, 1);
        Award(*prize, kStone, kHuntTiers[tier]);
    }
    // The card flip: twelve cards face down, flipped one by one or all at once for gold.
    auto& cards = Activity(info, kDrawCard, 209, "翻牌有礼", clockMs);
    cards.set_desc1("花费元宝翻开卡牌获得奖励，第七张卡牌奖励翻倍；每小时重新洗牌，也可花费元宝立即洗牌");
    // Unlike the mall, this activity is left out altogether while its season is closed.
    if (s_specialLotteryRuns) {
        // Three libraries of nine goods each (a showcase's every cell), their prices and free
        // one-draws as the lottery server charges them.
        auto& special = Activity(info, kSpecialLottery, 211, "秘宝抽奖", clockMs);
        special.set_desc1(
            "选择一个奖库开始抽奖;宝石奖库：宝石、打孔器与强化材料;灵药奖库：药品、修为丹与经验书;"
            "神兵奖库：各阶武器与戒指");
        std::string libraries;
        // Goods within a library are parted by commas and each library ends with a semicolon, so
        // libraries of a,b and c,d give "a,b;c,d;". The three names follow directly, which is why
        // the last library needs its semicolon too.
        for (const auto& goods : LotteryServer::kSpecialLibraries)
            for (std::size_t i = 0; i < std::size(goods); ++i)
                libraries += std::to_string(goods[i]) + (i + 1 == std::size(goods) ? ";" : ",");
        special.set_desc2(libraries + "宝石奖库;灵药奖库;神兵奖库");
        // Four numbers parted by semicolons: the three prices in order, then the free draws.
        special.set_param1(std::to_string(LotteryServer::kSpecialPrices[0]) + ";" +
                           std::to_string(LotteryServer::kSpecialPrices[1]) + ";" +
                           std::to_string(LotteryServer::kSpecialPrices[2]) + ";" +
                           std::to_string(LotteryServer::kFreeDraws));
    }
    return info;
}

namespace {

// The activities' days as the server clock counts them (days since 1970): each runs from the day
// before the clock's to five days after it, and pays its ranking from the sixth.
std::int64_t ClockDay(std::int64_t clockMs) {
    return clockMs / 1000 / RoleFacts::kDay;
}
// This offset and the two below must match those in Activity(): -1, +5 and +6 days. Otherwise a
// claim would be judged by other days than the client shows.
std::int64_t FirstDay(std::int64_t clockMs) {
    return ClockDay(clockMs) - 1;
}
std::int64_t LastDay(std::int64_t clockMs) {
    return ClockDay(clockMs) + 5;
}
std::int64_t ReceiveDay(std::int64_t clockMs) {
    return ClockDay(clockMs) + 6;
}

// Both ids are needed because prize ids start again in each activity. The pointer lies inside
// `defs`, so `defs` must outlive it; null means that there is no such prize.
const ProtoNetWorkMessage::operate_activity_prize* FindPrize(
    const ProtoNetWorkMessage::gs2c_operate_activity_info& defs, std::int32_t activity, std::int32_t prize) {
    for (const auto& act : defs.activitys())
        if (act.activity_id() == activity)
            for (const auto& p : act.prizes())
                if (p.prize_id() == prize)
                    return &p;
    return nullptr;
}

// Turns the role's recharge from 元 into ingots, the unit handed to the gold draw's checks.
std::int64_t OwnGold(const RoleFacts& facts) {
    return facts.Recharged() * OperateActivityServer::kGoldPerUnit;
}

// The recharge ranking's sample rival (in 元), ahead of a role that recharged less; the role's
// place counts it beside the roles that recharged (0 before the role's first recharge).
constexpr std::int32_t kRivalYuan = 90;
// The sample rival pushes the role down one place only when it recharged less than 90: with
// standing 1, a recharge of 50 gives place 2, and one of exactly 90 keeps place 1.
std::int32_t OwnRank(const RoleFacts& facts) {
    if (facts.standing.rank == 0)
        return 0;
    return facts.standing.rank + (facts.Recharged() < kRivalYuan ? 1 : 0);
}

// The days of the time-limited recharge (1 its first) on which the role recharged.
std::set<std::int64_t> XSDays(std::int64_t clockMs, const RoleFacts& facts) {
    std::set<std::int64_t> days;
    for (const std::int64_t day : facts.RechargeDays())
        if (day >= FirstDay(clockMs) && day <= LastDay(clockMs))
            days.insert(day - FirstDay(clockMs) + 1);
    return days;
}

// Claims earned at a single-recharge tier: the recharges of at least its amount.
std::int32_t SingleEarned(const RoleFacts& facts, std::int32_t amount, std::int32_t limit) {
    std::int32_t earned = 0;
    for (const auto& credit : facts.credits)
        earned += credit.realMoney >= amount ? 1 : 0;
    return std::min(earned, limit);
}

// The reach targets: two of the level, two of the ingots spent.
struct ReachTarget {
    // `type` picks the figure that `target` is compared with, the level or the ingots spent;
    // `stones` is the number of kStone paid. The id is also the prize half of the key in m_taken,
    // so renumbering would detach the claims already recorded.
    std::int32_t id, type, target, stones;
};
constexpr ReachTarget kReachTargets[] = {
    {1, OperateActivityServer::kReachGrow, 10, 1},
    {2, OperateActivityServer::kReachGrow, 20, 2},
    {3, OperateActivityServer::kReachCost, 30, 3},
    {4, OperateActivityServer::kReachCost, 40, 4},
};

}  // namespace

// Judges only whether the role's figures earn the prize. For most activities the caller must still
// check m_taken; the single recharge is the one that compares against m_times here. The mall and
// the reach targets fall to the default, as they have their own checks.
bool OperateActivityServer::Reached(std::int64_t role, std::int32_t activity, std::int32_t prizeId,
                                    std::int64_t clockMs, const RoleFacts& facts) {
    const auto defs = Definitions(clockMs);
    const auto* prize = FindPrize(defs, activity, prizeId);
    if (!prize)
        return false;
    const std::int64_t today = ClockDay(clockMs);
    switch (activity) {
        case kDanChong:
            // Claims made so far against claims earned: with three earned and two made, one more
            // passes. Looking up a missing key creates it at 0, which reads as no claims.
            return m_times[role][{activity, prizeId}] <
                   SingleEarned(facts, prize->from_value(), prize->limit());
        case kGroupBuy:
            // A first-pay group buy is joined by paying first.
            return facts.Recharged() > 0 && facts.standing.payers >= prize->to_value() &&
                   facts.Recharged() >= prize->from_value();
        case kXSLeiChong: {
            const auto days = XSDays(clockMs, facts);
            // The many-day prize compares the number of recharge days, whichever they were.
            if (prize->param1() == "2")
                return static_cast<std::int64_t>(days.size()) >= prize->from_value();
            // A daily prize needs a recharge on its own day, and that day must have come.
            return prize->param1() == "1" && days.count(prize->from_value()) &&
                   today - FirstDay(clockMs) + 1 >= prize->from_value();
        }
        case kQuDaoLeiChong:
            // The total is the channel's, shared by its roles, but a role must also have recharged
            // kChannelLeast itself to claim from it.
            return facts.standing.total >= prize->from_value() && facts.Recharged() >= kChannelLeast;
        case kQuDaoCP:
            return today >= ReceiveDay(clockMs) && OwnRank(facts) == prize->from_value() &&
                   facts.Recharged() >= prize->to_value();
        case kXunLong:
            // The range test comes first because the id indexes kHuntTiers.
            return prizeId >= 1 && prizeId <= 3 &&
                   LotteryServer::Instance().Hunts(role) >= kHuntTiers[prizeId - 1];
        case LotteryServer::kGoldDraw:
            return LotteryServer::GoldDrawClaimable(m_taken[role], OwnGold(facts), prizeId);
        case LotteryServer::kLuckyBag:
            return LotteryServer::Instance().LuckyBagReached(role, prizeId);
        default:
            return false;
    }
}

// Covers the activities whose page reads this message. The single recharge, the dragon hunt and
// the reach targets report through messages of their own.
void OperateActivityServer::SendProgress(std::int64_t role, std::int64_t clockMs, const RoleFacts& facts,
                                         const Send& send) {
    const auto& taken = m_taken[role];
    ProtoNetWorkMessage::gs2c_operate_activity_data data;
    const auto record = [&](std::int32_t activity, std::int64_t value1, std::int64_t value2,
                            std::initializer_list<std::int32_t> prizes) {
        auto* r = data.add_activity_db();
        r->set_activity_id(activity);
        // The message holds 32-bit values, so larger figures stop at INT32_MAX instead of wrapping
        // to a wrong number.
        r->set_value1(static_cast<std::int32_t>(std::min<std::int64_t>(value1, INT32_MAX)));
        r->set_value2(static_cast<std::int32_t>(std::min<std::int64_t>(value2, INT32_MAX)));
        for (std::int32_t prize : prizes) {
            auto* p = r->add_prizes();
            p->set_prize_id(prize);
            p->set_v(taken.count({activity, prize}) ? 1 : 0);
            p->set_s(0);
        }
        return r;
    };
    const std::int64_t own = OwnGold(facts);
    // value1 is the role's own recharge and value2 the channel's total, both in 元.
    record(kQuDaoLeiChong, facts.Recharged(), facts.standing.total, {1, 2, 3});
    // Only the tiers taken: the page reads an entry not taken as one to claim.
    auto* group = record(kGroupBuy, facts.Recharged(), facts.standing.payers, {});
    for (std::int32_t prize : {1, 2, 3, 4})
        if (taken.count({kGroupBuy, prize})) {
            auto* p = group->add_prizes();
            p->set_prize_id(prize);
            p->set_v(1);
        }
    // Each daily box flags its day when the role recharged on it.
    const auto days = XSDays(clockMs, facts);
    auto* xs = record(kXSLeiChong, static_cast<std::int64_t>(days.size()), 0, {1, 2, 3, 4, 5, 6, 7, 8});
    for (auto& p : *xs->mutable_prizes())
        p.set_s(p.prize_id() >= 2 && days.count(p.prize_id() - 1) ? 1 : 0);
    record(kQuDaoCP, facts.Recharged(), OwnRank(facts), {1, 2, 3});
    auto* mall = record(kMall, 0, 0, {1, 2});
    for (auto& p : *mall->mutable_prizes())
        p.set_v(m_times[role][{kMall, p.prize_id()}]);
    // This helper takes ingots, while the records above carry 元.
    LotteryServer::GoldDrawProgress(taken, own, *data.add_activity_db());
    LotteryServer::Instance().LuckyBagProgress(role, taken, *data.add_activity_db());
    data.set_type(0);
    send(Id(GameCode::cmd_gs2c_operate_activity_data), data);
}

// Sends an update for the level or the ingots spent when it differs from what was last reported.
// If both moved, two updates go out.
void OperateActivityServer::PushReachIfMoved(std::int64_t role, const RoleFacts& facts, const Send& send) {
    // The first call for a role only stores its figures as the base for later comparison and sends
    // nothing.
    const auto [it, fresh] = m_reachSent.try_emplace(role, facts.level, facts.Spent());
    if (fresh)
        return;
    const auto push = [&](std::int32_t type, std::int64_t value) {
        ProtoNetWorkMessage::gs2c_reach_update update;
        update.set_type(type);
        update.set_value(static_cast<std::int32_t>(std::min<std::int64_t>(value, INT32_MAX)));
        update.set_activity_id(kDaBiao);
        send(Id(GameCode::cmd_gs2c_reach_update), update);
    };
    if (it->second.first != facts.level)
        push(kReachGrow, facts.level);
    if (it->second.second != facts.Spent())
        push(kReachCost, facts.Spent());
    // Without storing the new figures, the same change would be sent again on the next call.
    it->second = {facts.level, facts.Spent()};
}

void OperateActivityServer::SendHunts(std::int64_t role, const Send& send) {
    ProtoNetWorkMessage::gs2c_search_dragon_info info;
    auto* hunt = info.add_activity_infos();
    hunt->set_activity_id(kXunLong);
    hunt->set_num(LotteryServer::Instance().Hunts(role));
    for (std::int32_t tier = 0; tier < 3; ++tier)
        if (m_taken[role].count({kXunLong, tier + 1}))
            hunt->add_states(kHuntTiers[tier]);
    send(Id(GameCode::cmd_gs2c_search_dragon_info), info);
}

// Returns false only for an id it does not serve, so the caller can try elsewhere. A body that
// cannot be parsed still counts as handled, but gets no reply.
bool OperateActivityServer::Handle(std::int64_t role, int id, const std::string& body, std::int64_t clockMs,
                                   const Send& send, const NameOf& name, const RoleFacts* given) {
    const RoleFacts fresh;
    // Without facts the role is judged by default ones, which also carry whatever store a default
    // RoleFacts has.
    const RoleFacts& facts = given ? *given : fresh;
    switch (static_cast<GameCode>(id)) {
        case GameCode::cmd_c2gs_operate_activity_info:
            SendDefinitions(clockMs, send);
            return true;
        case GameCode::cmd_c2gs_operate_activity_data:
            SendProgress(role, clockMs, facts, send);
            return true;
        case GameCode::cmd_c2gs_search_dragon_info:
            SendHunts(role, send);
            return true;
        case GameCode::cmd_c2gs_operate_activity_reward: {
            ProtoNetWorkMessage::c2gs_operate_activity_reward request;
            if (!request.ParseFromString(body))
                return true;
            const std::pair<std::int32_t, std::int32_t> key{request.activity_id(), request.prize_id()};
            // Kept in a local for the whole case, since `prize` points into it.
            const auto defs = Definitions(clockMs);
            const auto* prize = FindPrize(defs, key.first, key.second);
            // A prize taken more than once counts its claims against its limit; the token mall's
            // rows are bought with their tokens, the others are reached by the role's figures.
            const bool counted = key.first == kDanChong || key.first == kMall;
            bool ok = prize != nullptr;
            // The words a refusal floats: taken already, no room, or not (or no longer) to be had.
            int refusalLine = kClaimFailedLine;
            // The mall skips Reached(), which knows no mall; an open season and fewer purchases
            // than the row's limit of 5 are what it needs here.
            if (ok && key.first == kMall)
                ok = s_mallRuns && m_times[role][key] < prize->limit();
            else if (ok) {
                ok = Reached(role, key.first, key.second, clockMs, facts);
                // Tested after Reached(), so "taken already" is said only when the figures still
                // earn the prize. Counted activities are left out because their repeats are held
                // by m_times.
                if (ok && !counted && m_taken[role].count(key)) {
                    ok = false;
                    refusalLine = kTakenLine;
                }
            }
            std::vector<std::pair<int, int>> gains;
            // A gold-draw stage pays the one prize its wheel stopped on, not the whole wheel.
            if (prize && key.first == LotteryServer::kGoldDraw)
                gains.push_back(LotteryServer::GoldDrawPrize(key.second));
            else if (prize)
                for (const auto& award : prize->award_items())
                    gains.emplace_back(award.item_id(), award.item_num());
            ItemStore* items = facts.items;
            // The tokens are only counted here. Nothing leaves the bag until the room check has
            // passed as well.
            if (ok && items && key.first == kMall)
                for (const auto& cost : prize->cost_items())
                    ok = ok && items->BagCount(role, cost.item_id()) >= cost.item_num();
            // Room is judged with the tokens still in the bag, so a slot they would free does not
            // help the purchase.
            if (ok && items && !items->HasRoomForAll(role, gains)) {
                ok = false;
                refusalLine = kClaimBagFullLine;
            }
            // With no store no items move, yet the claim is still recorded below and answered with
            // success.
            if (ok && items) {
                if (key.first == kMall)
                    for (const auto& cost : prize->cost_items())
                        items->Take(role, cost.item_id(), cost.item_num(), send);
                items->Grant(role, gains, id, send);
            }
            // Recorded only on success, so a refusal for a full bag or missing tokens uses up no
            // claim and can be tried again.
            if (ok) {
                if (counted)
                    ++m_times[role][key];
                else
                    m_taken[role].insert(key);
            }
            // The single recharge's page words its own refusal.
            if (!ok && key.first != kDanChong) {
                ProtoNetWorkMessage::gs2c_chat_system tip;
                tip.set_display_type(kClaimLineDisplay);
                tip.set_code(refusalLine);
                send(Id(GameCode::cmd_gs2c_chat_system), tip);
            }
            ProtoNetWorkMessage::gs2c_operate_activity_reward reply;
            reply.set_ret_code(ok ? 0 : kRefused);
            reply.set_activity_id(request.activity_id());
            reply.set_prize_id(request.prize_id());
            send(Id(GameCode::cmd_gs2c_operate_activity_reward), reply);
            return true;
        }
        case GameCode::cmd_c2gs_single_pay_info: {
            ProtoNetWorkMessage::gs2c_single_pay_info reply;
            auto* entry = reply.add_activity_infos();
            entry->set_activity_id(kDanChong);
            const auto defs = Definitions(clockMs);
            for (const auto& act : defs.activitys())
                if (act.activity_id() == kDanChong)
                    for (const auto& prize : act.prizes()) {
                        auto* tier = entry->add_infos();
                        // The tier is identified by its amount in 元, not by its prize id.
                        tier->set_id(prize.from_value());
                        tier->set_get_times(m_times[role][{kDanChong, prize.prize_id()}]);
                        // This is the total earned up to the limit, not what is left: with two
                        // earned and one claimed the entry reads 1 taken, 2 earned.
                        tier->set_can_get_times(SingleEarned(facts, prize.from_value(), prize.limit()));
                    }
            send(Id(GameCode::cmd_gs2c_single_pay_info), reply);
            return true;
        }
        case GameCode::cmd_c2gs_operate_activity_cost_rank_list: {
            ProtoNetWorkMessage::c2gs_operate_activity_cost_rank_list request;
            if (!request.ParseFromString(body))
                return true;
            ProtoNetWorkMessage::gs2c_operate_activity_cost_rank_list reply;
            reply.set_activity_id(request.activity_id());
            // The sample rival, and the role in its place once it has recharged.
            const std::int32_t rank = OwnRank(facts);
            auto* rival = reply.add_rank_lists();
            rival->set_player_id(role + 1000);
            rival->set_name("楚长风");
            rival->set_sum_cost(kRivalYuan);
            // The rival gives up first place only to a role placed first; a role without a
            // recharge has place 0 and is not listed.
            rival->set_rank(rank == 1 ? 2 : 1);
            rival->set_server_id(1);
            if (rank > 0) {
                auto* own = reply.add_rank_lists();
                own->set_player_id(role);
                // The name is asked for only when the role is listed; a missing callback or an
                // empty answer falls back to a plain word.
                const std::string called = name ? name() : std::string();
                own->set_name(called.empty() ? "玩家" : called);
                own->set_sum_cost(
                    static_cast<std::int32_t>(std::min<std::int64_t>(facts.Recharged(), INT32_MAX)));
                own->set_rank(rank);
                own->set_server_id(1);
            }
            send(Id(GameCode::cmd_gs2c_operate_activity_cost_rank_list), reply);
            return true;
        }
        case GameCode::cmd_c2gs_reach_config: {
            ProtoNetWorkMessage::c2gs_reach_config request;
            if (!request.ParseFromString(body))
                return true;
            ProtoNetWorkMessage::gs2c_reach_config reply;
            reply.set_activity_id(request.activity_id());
            // The list comes from the same table that the reward request checks, so the targets
            // shown are those enforced.
            for (const ReachTarget& t : kReachTargets) {
                auto* config = reply.add_configs();
                config->set_id(t.id);
                config->set_type(t.type);
                config->set_target(t.target);
                auto* award = config->add_award();
                award->set_item_id(kStone);
                award->set_item_num(t.stones);
                award->set_item_sex(2);
            }
            send(Id(GameCode::cmd_gs2c_reach_config), reply);
            return true;
        }
        case GameCode::cmd_c2gs_reach_info: {
            ProtoNetWorkMessage::c2gs_reach_info request;
            if (!request.ParseFromString(body))
                return true;
            ProtoNetWorkMessage::gs2c_reach_info reply;
            reply.set_activity_id(request.activity_id());
            reply.set_grow(facts.level);
            reply.set_cost(static_cast<std::int32_t>(std::min<std::int64_t>(facts.Spent(), INT32_MAX)));
            for (const ReachTarget& t : kReachTargets)
                if (m_taken[role].count({kDaBiao, t.id}))
                    (t.type == kReachGrow ? reply.add_grow_reward(t.id) : reply.add_cost_reward(t.id));
            // Later moves of either figure come as updates.
            m_reachSent[role] = {facts.level, facts.Spent()};
            send(Id(GameCode::cmd_gs2c_reach_info), reply);
            return true;
        }
        case GameCode::cmd_c2gs_reach_reward: {
            ProtoNetWorkMessage::c2gs_reach_reward request;
            if (!request.ParseFromString(body))
                return true;
            const ReachTarget* target = nullptr;
            for (const ReachTarget& t : kReachTargets)
                if (t.id == request.id())
                    target = &t;
            // An unknown id leaves `target` null and the value 0; the next test then refuses it
            // without reading the target.
            const std::int64_t value = !target ? 0 : target->type == kReachGrow ? facts.level : facts.Spent();
            // One refusal code stands for an unknown target, a figure too low and a target claimed
            // before.
            std::int32_t ret =
                target && value >= target->target && !m_taken[role].count({kDaBiao, target->id})
                    ? 0
                    : kReachNotMet;
            const std::vector<std::pair<int, int>> gains{{kStone, target ? target->stones : 0}};
            // Grant() runs only after the target has passed. If it fails, the code becomes
            // kReachBagFull and the claim stays unrecorded, so the role can ask again once it has
            // room.
            if (ret == 0 && facts.items && !facts.items->Grant(role, gains, id, send))
                ret = kReachBagFull;
            // A code of 0 means that the target was found, so the pointer can be read here.
            if (ret == 0)
                m_taken[role].insert({kDaBiao, target->id});
            ProtoNetWorkMessage::gs2c_reach_reward reply;
            reply.set_ret_code(ret);
            reply.set_id(request.id());
            send(Id(GameCode::cmd_gs2c_reach_reward), reply);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace DevServer
