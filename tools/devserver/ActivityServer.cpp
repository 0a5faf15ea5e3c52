/*
 * Judges, gives and records the activity prizes of each role, together with its sign-in cycle,
 * online time, seven-day awards and gift codes. Handle takes a client request, finds the activity
 * and prize rows in m_data, checks the role's figures and sends the reply; callbacks for grants,
 * charges, rankings and measures reach the rest of the server. What a role has taken is kept in
 * m_roles as bits per activity id, and a bit is set after the grant has succeeded. PushAfterEntry
 * sends the whole state at entry and starts the online session, NewDay moves the daily parts on,
 * and Left closes the session.
 */
#include "ActivityServer.h"

#include <algorithm>

#include "DailyActivityServer.h"
#include "FrameLog.h"
#include "GameCodeId.h"

#include "TableFile.h"
#include "config/ActivityDefManager.h"
#include "config/ActivityPrizeDefManager.h"
#include "config/TableHelper.h"
#include "config/tables/Activities.h"
#include "protocol/GameCode.h"
#include "protocol/block_15xxx.pb.h"
#include "protocol/block_20xxx.pb.h"
#include "protocol/block_21xxx.pb.h"
#include "protocol/block_27xxx.pb.h"
#include "protocol/block_28xxx.pb.h"
#include "protocol/block_320xx.pb.h"

namespace DevServer {

namespace {

using ProtoNetWorkMessage::GameCode;

// The two sets a gs2c_variant_data_set can carry here. An index has its meaning within its set, so
// the type must be set to match the entries added.
constexpr int kPlayerVariants = 1;
constexpr int kWorldVariants = 2;
constexpr std::int64_t kDay = 86400;
// Judged by kLoginDays, a constant, so its prizes are reached alike by every role.
constexpr int kLoginGift = 11;
// Both are judged by the figure m_measure returns for the kind. For the fund, having a figure at
// all also means that it is bought.
constexpr int kLevelGift = 2, kGrowthFund = 36;
// The online-time gift: its prizes are judged by the seconds online today (variant 51).
constexpr int kOnline = 4;
constexpr int kOnlineTime = 51;
// The new-server login: a prize per day logged in since the server opened (variant 22, bit i for
// prize index i). A role here logs in on each of its first days, so no day is missed to make up.
constexpr int kNewServer = 1;
constexpr int kNewServerLogins = 22;
// The VIP discount: a package per VIP level, bought for its second price in gold.
constexpr int kVipDiscount = 35;
// The ranking kinds: level, fighting, guild and wing; a prize's condition is the place it is for.
constexpr int kFirstRanking = 31, kLastRanking = 34;
// The player variant that tells each kind's taken prizes, bit i for prize index i.
constexpr std::pair<int, int> kTakenVariants[] = {{kLoginGift, 62}, {kLevelGift, 24}, {kGrowthFund, 84},
                                                  {kOnline, 52},    {kNewServer, 23}, {kVipDiscount, 86}};
// kFundTaken must stay the same number as the growth fund's entry in kTakenVariants: Handle
// recognises a fund claim by comparing TakenVariant's result with it.
constexpr int kFundBought = 83, kFundTaken = 84;
// Compared with a row's m_type, while the kinds above are compared with m_detailType.
constexpr int kDailyTab = 3;
// For this kind a prize's m_condition holds a title id, not a threshold to reach.
constexpr int kTitleActivity = 17;
// The reward activities' gift-code kind.
constexpr int kGiftCodeActivity = 7;
// gs2c_chat_system's display type of a floating line.
constexpr int kFloatingTip = 1;
// The seven-day awards: activity 38 claims the day in `order`; prize 1400 + day; its taken days
// are player variant 46, bit 0 for day 1.
constexpr int kSevenDays = 38;
constexpr int kSevenDayPrizes = 1400;
constexpr int kSevenDaysTaken = 46;
// The sign-in cycle's slots, and the resets 27006 tells: a new day, a new cycle.
constexpr std::int32_t kSignInDays = 28;
// NewDay sends the first when the slot moves on by one, and the second when slot 28 was signed and
// the cycle starts over at 1.
constexpr int kNewDay = 1, kNewCycle = 2;

// The counted seconds plus the running session, without changing the role. A negative onlineFromMs
// means no session, and a clock not past the start adds nothing. With 100 counted, a start at
// 10000 ms and a clock of 12900 ms, the result is 102. The sum is held to one day.
std::int32_t SecondsOnline(const ActivityServer::Role& role, std::int64_t clockMs) {
    const std::int64_t running =
        role.onlineFromMs >= 0 && clockMs > role.onlineFromMs ? (clockMs - role.onlineFromMs) / 1000 : 0;
    return static_cast<std::int32_t>(std::min<std::int64_t>(role.onlineSeconds + running, 86400));
}

// False for a body that does not decode as the message; Handle's cases then count the request as
// handled and send no reply.
template <class M>
bool Parse(M& message, const std::string& body) {
    return message.ParseFromString(body);
}

// Entries keep the order of the calls, which PushAfterEntry relies on where one value has to be
// told before another.
void Variant(ProtoNetWorkMessage::gs2c_variant_data_set& message, int index, std::int32_t value) {
    auto* entry = message.add_variant_list();
    entry->set_index(index);
    entry->set_value(value);
}

}  // namespace

// The managers are complete types here, as make_unique needs to build them and unique_ptr needs to
// destroy them.
ActivityData::ActivityData()
    : activities(std::make_unique<ActivityDefManager>()),
      prizes(std::make_unique<ActivityPrizeDefManager>()),
      signIns(std::make_unique<SignInActivityDefManager>()) {}
ActivityData::~ActivityData() = default;

// Stops at the first table that does not load, so the tables after it are not tried.
bool ActivityData::Load(const std::string& resources, std::string* error) {
    return LoadTable(*activities, resources, error) && LoadTable(*prizes, resources, error) &&
           LoadTable(*signIns, resources, error);
}

// The index counts from 1 through the ids in the activity's m_reward: with "501;502;503", index 2
// finds prize 502. Null for an unknown activity, an index outside the list or an id without a
// prize row. The row stays owned by the table.
const ActivityPrizeDef* ActivityServer::Prize(std::int32_t id, std::int32_t index) const {
    const ActivityDef* row = m_data.activities->GetDataByID(id);
    if (!row)
        return nullptr;
    const std::vector<std::int32_t> ids = TableHelper::GetIntArray(row->m_reward.view(), ";");
    if (index < 1 || index > static_cast<std::int32_t>(ids.size()))
        return nullptr;
    return m_data.prizes->GetDataByID(ids[static_cast<std::size_t>(index - 1)]);
}

// Tells whether the prize's condition is met, by a rule chosen from the activity's kind. It does
// not look at the taken bits; callers check those themselves.
bool ActivityServer::Reached(std::int64_t roleId, std::int32_t id, std::int32_t index) const {
    const ActivityDef* row = m_data.activities->GetDataByID(id);
    const ActivityPrizeDef* prize = Prize(id, index);
    if (!row || !prize)
        return false;
    if (row->m_detailType == kLoginGift || row->m_detailType == kNewServer)
        return prize->m_condition <= kLoginDays;
    // A ranking prize belongs to exactly one place: the role in second place reaches the prize
    // with condition 2 and not the one with condition 3.
    if (row->m_detailType >= kFirstRanking && row->m_detailType <= kLastRanking)
        return Place(roleId, id) == prize->m_condition;
    // Judged from the running session as well, so a prize can be reached without the seconds being
    // folded in first. Both times must come through ClockMs, as onlineFromMs does, or the
    // difference would be meaningless.
    if (row->m_detailType == kOnline) {
        const auto role = m_roles.find(roleId);
        const std::int64_t nowMs = m_nowMs ? m_nowMs() : FrameLog::NowMs();
        return role != m_roles.end() &&
               SecondsOnline(role->second, DailyActivityServer::ClockMs(nowMs)) >= prize->m_condition;
    }
    // Every other kind is measured from outside. No measure, or no figure for the kind, means not
    // reached, even where the condition is 0.
    const std::optional<std::int32_t> figure =
        m_measure ? m_measure(roleId, row->m_detailType) : std::nullopt;
    return figure && *figure >= prize->m_condition;
}

// The role's position in the kind's ranking, counted from 1, so the first entry gives 1. The
// result is 0 when the role is not ranked, the activity is unknown or no ranking is set.
std::int32_t ActivityServer::Place(std::int64_t roleId, std::int32_t id) const {
    const ActivityDef* row = m_data.activities->GetDataByID(id);
    if (!row || !m_ranking)
        return 0;
    const std::vector<Ranked> ranked = m_ranking(row->m_detailType);
    for (std::size_t i = 0; i < ranked.size(); ++i)
        if (ranked[i].role == roleId)
            return static_cast<std::int32_t>(i + 1);
    return 0;
}

// Nothing for a kind that has no entry in kTakenVariants, such as the rankings, whose taken state
// is told by the rank reward reply instead.
std::optional<int> ActivityServer::TakenVariant(std::int32_t id) const {
    const ActivityDef* row = m_data.activities->GetDataByID(id);
    if (!row)
        return std::nullopt;
    for (const auto& [kind, variant] : kTakenVariants)
        if (row->m_detailType == kind)
            return variant;
    return std::nullopt;
}

// Without a grant callback this is false, so claims are refused instead of being marked taken with
// nothing given.
bool ActivityServer::Give(std::int64_t roleId, std::string_view items, const Send& send) {
    return m_grant && m_grant(roleId, ItemCounts(items), send);
}

// True at once for kinds that cost nothing. A VIP package needs a price above 0 and a successful
// charge; a missing price refuses the claim and does not make the package free.
bool ActivityServer::Paid(std::int64_t roleId, std::int32_t id, std::int32_t index, const Send& send) {
    const ActivityDef* row = m_data.activities->GetDataByID(id);
    const ActivityPrizeDef* prize = Prize(id, index);
    if (!row || !prize || row->m_detailType != kVipDiscount)
        return true;
    return prize->m_param2 > 0 && m_charge &&
           m_charge(roleId, prize->m_param2, ItemCounts(prize->m_awardItems.view()), send);
}

// Joins the prize's common items with those for the role's career and gives them in one grant, so
// one result covers both lists. Common "5,1" and own "9,2" become "5,1;9,2".
bool ActivityServer::GivePrize(std::int64_t roleId, const ActivityPrizeDef& prize, const Send& send) {
    std::string items(prize.m_awardItems.view());
    std::string_view own;
    // Without a career callback, or for a career other than these three, the role gets the common
    // items alone.
    switch (m_career ? m_career(roleId) : 0) {
        case 1:
            own = prize.m_zhanShiAwardItems.view();
            break;
        case 2:
            own = prize.m_faShiAwardItems.view();
            break;
        case 3:
            own = prize.m_daoShiAwardItems.view();
            break;
        default:
            break;
    }
    // The separator goes in only when there are common items before it, so the list does not begin
    // with an empty entry.
    if (!own.empty())
        items.append(items.empty() ? "" : ";").append(own);
    return Give(roleId, items, send);
}

// Claims one day of the seven-day awards. The caller has already put the id and order in the
// reply; this adds the result code and sends it. These prizes are found by their own ids, not
// through an activity's m_reward.
void ActivityServer::ClaimSevenDays(std::int64_t roleId, Role& role, std::int32_t day,
                                    ProtoNetWorkMessage::gs2c_get_active_award& reply, const Send& send) {
    // A day is the role's from that login day on, once.
    const bool known = day >= 1 && day <= 7 && day <= kLoginDays &&
                       m_data.prizes->GetDataByID(kSevenDayPrizes + day) != nullptr;
    // Day 1 is bit 0 here, unlike the other prizes, so day 3 gives 4. An unknown day gives 0,
    // which leaves the prize null and the claim refused, and keeps the shift within range.
    const std::int32_t bit = known ? 1 << (day - 1) : 0;
    std::int32_t& taken = role.taken[kSevenDays];
    const ActivityPrizeDef* prize = bit != 0 ? m_data.prizes->GetDataByID(kSevenDayPrizes + day) : nullptr;
    // The day's items come with the claim, or it is not taken.
    const bool ok = prize && (taken & bit) == 0 && GivePrize(roleId, *prize, send);
    if (ok)
        taken |= bit;
    reply.set_ret_code(ok ? 0 : kRefused);
    send(Id(GameCode::cmd_gs2c_get_active_award), reply);
    // After a successful claim the client also gets the full set of taken days, following the
    // reply.
    if (ok) {
        ProtoNetWorkMessage::gs2c_variant_data_set player;
        player.set_variant_type(kPlayerVariants);
        Variant(player, kSevenDaysTaken, taken);
        send(Id(GameCode::cmd_gs2c_variant_data_set), player);
    }
}

// Checks a typed code and gives the gift-code activity's prizes, answering with a floating tip in
// every case. The prizes do not depend on which code was typed; the code decides only which bit is
// used up.
void ActivityServer::RedeemCode(std::int64_t roleId, Role& role, const std::string& code, const Send& send) {
    const auto tip = [&send](int languageId) {
        ProtoNetWorkMessage::gs2c_chat_system line;
        line.set_display_type(kFloatingTip);
        line.add_args()->set_language_id(languageId);
        send(Id(GameCode::cmd_gs2c_chat_system), line);
    };
    // The codes' activity keeps which of them the role has used, bit i for code i.
    const ActivityDef* activity = nullptr;
    // The first row of the kind is the one used; its id is the key of the used bits in role.taken.
    for (const auto& [id, row] : m_data.activities->data())
        if (row.m_detailType == kGiftCodeActivity) {
            activity = &row;
            break;
        }
    // A code's position in this list is its bit in the role's record. Reordering the list or
    // removing an entry from the middle would make old bits speak for other codes.
    const auto& codes = m_data.giftCodes;
    const auto found = std::find(codes.begin(), codes.end(), code);
    const std::size_t index = static_cast<std::size_t>(found - codes.begin());
    // Index 30 is the last that fits, as bit 31 is the sign of the 32-bit value. Codes further
    // down the list are answered as unknown.
    if (!activity || code.empty() || found == codes.end() || index >= 31) {
        tip(kCodeUnknown);
        return;
    }
    // The third code has index 2 and so uses bit value 4.
    const std::int32_t bit = 1 << index;
    std::int32_t& used = role.taken[activity->m_iD];
    if ((used & bit) != 0) {
        tip(kCodeUsed);
        return;
    }
    // All the prizes' items are collected first, so that a single grant decides the whole code.
    // Prize ids without a row are passed over.
    std::vector<std::pair<int, int>> items;
    for (const std::int32_t prizeId : TableHelper::GetIntArray(activity->m_reward.view(), ";"))
        if (const ActivityPrizeDef* prize = m_data.prizes->GetDataByID(prizeId))
            for (const auto& item : ItemCounts(prize->m_awardItems.view()))
                items.push_back(item);
    // Leaving here keeps the bit unset, so a code refused for lack of room can be typed again
    // later.
    if (items.empty() || !m_grant || !m_grant(roleId, items, send)) {
        tip(items.empty() ? kCodeUnknown : kCodeNoRoom);
        return;
    }
    used |= bit;
    tip(kCodeGiven);
}

// Moves the session's whole seconds into onlineSeconds. From 10000 ms to a clock of 12900 ms it
// adds 2 and moves the start to 12000, leaving 900 ms for the next call. Dropping that rest would
// lose time on frequent calls.
void ActivityServer::CountOnline(Role& role, std::int64_t clockMs) {
    if (role.onlineFromMs < 0 || clockMs <= role.onlineFromMs)
        return;
    const std::int64_t whole = (clockMs - role.onlineFromMs) / 1000;
    role.onlineSeconds = static_cast<std::int32_t>(std::min<std::int64_t>(role.onlineSeconds + whole, 86400));
    // The part of a second not yet counted stays with the session.
    role.onlineFromMs += whole * 1000;
}

// Starts a fresh online day when the clock's day number differs from the role's. True when the
// client has something to reset: an online activity exists and the role already had a day. A
// role's first day is recorded with a false result.
bool ActivityServer::TurnOnlineDay(Role& role, std::int64_t clockMs) {
    // Whole days of the given clock: 172800000 ms is day 2. Callers pass the time from ClockMs, so
    // the day turns where that clock does.
    const std::int64_t today = clockMs / (kDay * 1000);
    if (role.onlineDay == today)
        return false;
    bool counting = false;
    for (const auto& [id, row] : m_data.activities->data())
        if (row.m_detailType == kOnline) {
            // The bits of the online activities are dropped, so their prizes can be claimed again
            // on the new day.
            role.taken.erase(id);
            counting = role.onlineDay >= 0;
        }
    role.onlineDay = today;
    role.onlineSeconds = 0;
    // A running session starts over from now, or the time before the turn would count into the new
    // day. A role without a session keeps its negative mark.
    if (role.onlineFromMs >= 0)
        role.onlineFromMs = clockMs;
    return counting;
}

// Folds the session into the day's seconds and then marks it ended; clearing the start first would
// lose them. A role not held yet is left alone and gets no record.
void ActivityServer::Left(std::int64_t roleId, std::int64_t nowMs) {
    const auto it = m_roles.find(roleId);
    if (it == m_roles.end())
        return;
    CountOnline(it->second, DailyActivityServer::ClockMs(nowMs));
    it->second.onlineFromMs = -1;
}

// The day is turned before reading, so that yesterday's seconds are not reported as today's.
std::int32_t ActivityServer::OnlineSeconds(std::int64_t roleId, std::int64_t nowMs) {
    Role& role = m_roles[roleId];
    TurnOnlineDay(role, DailyActivityServer::ClockMs(nowMs));
    return SecondsOnline(role, DailyActivityServer::ClockMs(nowMs));
}

// Shifts the role's online time and tells the client the new value. Negative seconds take time
// away, down to 0, and the top is one day: 86000 plus 1000 gives 86400.
void ActivityServer::AddOnline(std::int64_t roleId, std::int32_t seconds, std::int64_t nowMs,
                               const Send& send) {
    Role& role = m_roles[roleId];
    const std::int64_t clockMs = DailyActivityServer::ClockMs(nowMs);
    // The turn comes before the count and the addition, or the added seconds would be wiped with
    // the old day.
    TurnOnlineDay(role, clockMs);
    CountOnline(role, clockMs);
    role.onlineSeconds = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(std::int64_t{role.onlineSeconds} + seconds, 0, 86400));
    ProtoNetWorkMessage::gs2c_variant_data_set player;
    player.set_variant_type(kPlayerVariants);
    Variant(player, kOnlineTime, SecondsOnline(role, clockMs));
    send(Id(GameCode::cmd_gs2c_variant_data_set), player);
}

// Brings the online day and the sign-in slot up to the clock. A second call on the same day
// changes neither. An empty send still moves the state but tells nothing, as PushAfterEntry wants,
// since it sends the results itself.
void ActivityServer::NewDay(std::int64_t roleId, std::int64_t nowMs, const Send& send) {
    Role& role = m_roles[roleId];
    const std::int64_t clockMs = DailyActivityServer::ClockMs(nowMs);
    // The online gift starts again each day: the client's clock is told the new day first, or
    // it would count the night into the fresh day.
    CountOnline(role, clockMs);
    // TurnOnlineDay has to stay on the left: it must run even when there is no send.
    if (TurnOnlineDay(role, clockMs) && send) {
        ProtoNetWorkMessage::gs2c_servertime time;
        time.set_servertime(clockMs);
        send(Id(GameCode::cmd_gs2c_servertime), time);
        send(Id(GameCode::cmd_gs2c_reset_online_award), ProtoNetWorkMessage::gs2c_reset_online_award());
    }
    const std::int64_t today = clockMs / (kDay * 1000);
    const std::int64_t last = role.signDay;
    // The latest day seen is kept, so a clock set back and then forward again does not move the
    // slot twice for one day.
    role.signDay = std::max(role.signDay, today);
    // The slot moves on only from a signed one; an unsigned slot waits for the role. Days away do
    // not add up: slot 5 signed, then a return three days later, gives slot 6. The first day seen
    // is just recorded.
    if (last < 0 || today <= last || (role.signedDays & (1 << role.signOrder)) == 0)
        return;
    ProtoNetWorkMessage::gs2c_reset_sign_in_award reset;
    if (role.signOrder < kSignInDays) {
        ++role.signOrder;
        reset.set_type(kNewDay);
    } else {
        // The new cycle clears the signed slots, the sign-in count and its taken awards together,
        // so that all of them can be earned again.
        role.signOrder = 1;
        role.signedDays = 0;
        role.serialDays = 0;
        role.serialTaken = 0;
        reset.set_type(kNewCycle);
    }
    if (send)
        send(Id(GameCode::cmd_gs2c_reset_sign_in_award), reset);
}

// Counts a successful sign-in and gives the award for that many in the cycle. The third sign-in
// looks up row 3 and uses bit value 8. Days skipped between sign-ins do not reset the count; a new
// cycle does.
void ActivityServer::Signed(std::int64_t roleId, Role& role, const Send& send) {
    ++role.serialDays;
    const SignInActivityDef* row = m_data.signIns->GetDataByID(role.serialDays);
    // A count of 31 or more has no bit and so no award, which keeps the shift inside the 32-bit
    // value.
    const std::int32_t bit = role.serialDays < 31 ? 1 << role.serialDays : 0;
    if (!row || bit == 0 || row->m_c_awardItems.view().empty() || (role.serialTaken & bit) != 0 ||
        !Give(roleId, row->m_c_awardItems.view(), send))
        return;
    role.serialTaken |= bit;
    ProtoNetWorkMessage::gs2c_continue_sign_in_award serial;
    serial.set_order(role.serialDays);
    send(Id(GameCode::cmd_gs2c_continue_sign_in_award), serial);
}

// The opening time in seconds, reckoned back from now, so the server's age stays openDays however
// long it runs. With openDays at 5 and now at 1000000 s it is 568000.
std::int32_t ActivityServer::OpenServerTime(std::int64_t nowMs) const {
    return static_cast<std::int32_t>(nowMs / 1000 - m_data.openDays * kDay);
}

// Sends a role entering the game everything its activity screens are judged by: world values, its
// own values, the open activities and titles. The values go before the list of open activities. It
// also starts the online session that Left ends.
void ActivityServer::PushAfterEntry(std::int64_t roleId, std::int64_t nowMs, const Send& send) {
    // Days passed since the last entry move the slot on before the variants tell it.
    NewDay(roleId, nowMs, {});
    Role& role = m_roles[roleId];
    const auto now = static_cast<std::int32_t>(nowMs / 1000);
    // Online time counts from the entry on.
    role.onlineFromMs = DailyActivityServer::ClockMs(nowMs);

    ProtoNetWorkMessage::gs2c_variant_data_set world;
    world.set_variant_type(kWorldVariants);
    // Five days old by default: past the features that open on day 5, within the first week's
    // activities.
    Variant(world, 10, OpenServerTime(nowMs));
    Variant(world, 8, 0);
    Variant(world, 12, 0);
    send(Id(GameCode::cmd_gs2c_variant_data_set), world);

    ProtoNetWorkMessage::gs2c_variant_data_set player;
    player.set_variant_type(kPlayerVariants);
    Variant(player, 61, kLoginDays);
    // The days logged in since the server opened: the role's first kLoginDays, as every day's prize.
    for (const auto& [id, row] : m_data.activities->data())
        if (row.m_detailType == kNewServer) {
            // Bit i is set when prize i asks for no more than kLoginDays. If prizes 1 to 3
            // qualify, the value is 2 + 4 + 8 = 14. Indexes past the end of the list find no
            // prize, and stopping at 30 stays clear of the sign bit.
            std::int32_t logins = 0;
            for (std::int32_t index = 1; index < 31; ++index)
                if (const ActivityPrizeDef* prize = Prize(id, index);
                    prize && prize->m_condition <= kLoginDays)
                    logins |= 1 << index;
            Variant(player, kNewServerLogins, logins);
        }
    // The online time before the online gift's taken bits: those start the client's count.
    Variant(player, kOnlineTime, SecondsOnline(role, role.onlineFromMs));
    // Each kind's taken prizes, from the activity rows of that kind.
    for (const auto& [kind, variant] : kTakenVariants) {
        // Bits are kept by activity id but told by kind, so the rows of one kind are joined into
        // one value.
        std::int32_t taken = 0;
        for (const auto& [id, row] : m_data.activities->data())
            if (row.m_detailType == kind)
                if (const auto held = role.taken.find(id); held != role.taken.end())
                    taken |= held->second;
        // The fund's taken prizes count only once it is bought, which is told first.
        if (kind == kGrowthFund) {
            if (!m_measure || !m_measure(roleId, kind))
                continue;
            Variant(player, kFundBought, 1);
        }
        // The VIP discount's bits go out even when none is taken: they judge its packages by the
        // role's VIP level, which the activities built at entry know nothing of.
        if (taken != 0 || kind == kLoginGift || kind == kOnline || kind == kNewServer || kind == kVipDiscount)
            Variant(player, variant, taken);
    }
    // The sign-in state as NewDay left it: signed slots, current slot, sign-ins in the cycle and
    // their taken awards. In both bit sets, number 3 is the value 8.
    Variant(player, 53, role.signedDays);
    Variant(player, 54, role.signOrder);
    Variant(player, 59, role.serialDays);
    Variant(player, 60, role.serialTaken);
    Variant(player, 78, kLoginDays);
    // Looked up with find, so that entering does not create a record for a role that has claimed
    // nothing.
    const auto seven = role.taken.find(kSevenDays);
    Variant(player, kSevenDaysTaken, seven == role.taken.end() ? 0 : seven->second);
    Variant(player, 68, 0);
    send(Id(GameCode::cmd_gs2c_variant_data_set), player);

    ProtoNetWorkMessage::gs2c_active_info open;
    open.set_type(1);
    for (const auto& [id, row] : m_data.activities->data()) {
        // Rows of the daily tab are left out of the list of open activities.
        if (row.m_type == kDailyTab)
            continue;
        auto* entry = open.add_ids();
        entry->set_id(id);
        // The window runs from a day before the entry to six days after it and moves with each
        // entry, so a listed activity is always shown as running. Entry at 1000000 s gives 913600
        // to 1518400.
        entry->set_start_time(static_cast<std::int32_t>(now - kDay));
        entry->set_end_time(static_cast<std::int32_t>(now + 6 * kDay));
    }
    send(Id(GameCode::cmd_gs2c_active_info), open);

    send(Id(GameCode::cmd_gs2c_all_daily_goal_info), ProtoNetWorkMessage::gs2c_all_daily_goal_info());
    send(Id(GameCode::cmd_gs2c_activity_data), ProtoNetWorkMessage::gs2c_activity_data());
    send(Id(GameCode::cmd_gs2c_activity_prize), ProtoNetWorkMessage::gs2c_activity_prize());
    send(Id(GameCode::cmd_gs2c_activity_item_exchange_info),
         ProtoNetWorkMessage::gs2c_activity_item_exchange_info());
    send(Id(GameCode::cmd_gs2c_open_title), ProtoNetWorkMessage::gs2c_open_title());
    // The title gained at entry: the first prize's title of each title activity.
    for (const auto& [id, row] : m_data.activities->data()) {
        if (row.m_detailType != kTitleActivity)
            continue;
        const std::vector<std::int32_t> ids = TableHelper::GetIntArray(row.m_reward.view(), ";");
        const ActivityPrizeDef* prize = ids.empty() ? nullptr : m_data.prizes->GetDataByID(ids.front());
        if (!prize)
            continue;
        ProtoNetWorkMessage::gs2c_get_title title;
        title.set_title_id(prize->m_condition);
        send(Id(GameCode::cmd_gs2c_get_title), title);
    }
}

// True when the id is one of this server's requests, whether it was granted, refused or
// unreadable; false leaves it for another handler. The role's record is created on first use,
// before the id is looked at.
bool ActivityServer::Handle(std::int64_t roleId, int id, const std::string& body, const Send& send) {
    Role& role = m_roles[roleId];
    switch (static_cast<GameCode>(id)) {
        case GameCode::cmd_c2gs_get_active_award: {
            ProtoNetWorkMessage::c2gs_get_active_award request;
            if (!Parse(request, body))
                return true;
            ProtoNetWorkMessage::gs2c_get_active_award reply;
            reply.set_id(request.id());
            reply.set_order(request.order());
            // The seven days go their own way because their bits start at 0 and their prizes are
            // not listed in an activity's m_reward.
            if (request.id() == kSevenDays) {
                ClaimSevenDays(roleId, role, request.order(), reply, send);
                return true;
            }
            // Bit i stands for order i, so order 3 is 8 and bit 0 stays unused. Orders outside 1
            // to 30 give 0 and are refused.
            const std::int32_t bit = request.order() >= 1 && request.order() < 31 ? 1 << request.order() : 0;
            // Only an award that exists gets a record: any other id would only grow the role's.
            const bool reached = bit != 0 && Reached(roleId, request.id(), request.order());
            const auto held = role.taken.find(request.id());
            const std::int32_t taken = held == role.taken.end() ? 0 : held->second;
            // The order of these checks matters: payment comes after the prize is known to be
            // reached and untaken, so a repeated request costs nothing. Reached being true also
            // guarantees that Prize returns a row to dereference.
            if (reached && (taken & bit) == 0 && Paid(roleId, request.id(), request.order(), send) &&
                GivePrize(roleId, *Prize(request.id(), request.order()), send)) {
                role.taken[request.id()] = taken | bit;
                reply.set_ret_code(0);
            } else {
                reply.set_ret_code(kRefused);
            }
            send(Id(GameCode::cmd_gs2c_get_active_award), reply);
            // The growth fund's rows are judged by its taken bits, not by the reply.
            if (reply.ret_code() == 0)
                if (const std::optional<int> variant = TakenVariant(request.id());
                    variant && *variant == kFundTaken) {
                    ProtoNetWorkMessage::gs2c_variant_data_set player;
                    player.set_variant_type(kPlayerVariants);
                    Variant(player, *variant, role.taken[request.id()]);
                    send(Id(GameCode::cmd_gs2c_variant_data_set), player);
                }
            return true;
        }
        case GameCode::cmd_c2gs_cdk_code: {
            ProtoNetWorkMessage::c2gs_cdk_code request;
            if (!Parse(request, body))
                return true;
            // The request's id field carries the code as typed.
            RedeemCode(roleId, role, request.id(), send);
            return true;
        }
        case GameCode::cmd_c2gs_get_sign_in_award: {
            ProtoNetWorkMessage::c2gs_get_sign_in_award request;
            if (!Parse(request, body))
                return true;
            ProtoNetWorkMessage::gs2c_get_sign_in_award reply;
            reply.set_order(request.order());
            const std::int32_t bit =
                request.order() >= 1 && request.order() <= kSignInDays ? 1 << request.order() : 0;
            // Only the current slot can be signed: with signOrder at 5, orders 4 and 6 are
            // refused. NewDay moves the slot, so signing does not open the next one on the same
            // day.
            const SignInActivityDef* day = m_data.signIns->GetDataByID(request.order());
            // The day's items come with the sign-in, or it is not signed.
            const bool ok = bit != 0 && day && request.order() == role.signOrder &&
                            (role.signedDays & bit) == 0 && Give(roleId, day->m_awardItems.view(), send);
            if (ok)
                role.signedDays |= bit;
            reply.set_ret_code(ok ? 0 : kRefused);
            send(Id(GameCode::cmd_gs2c_get_sign_in_award), reply);
            // The award for the number of sign-ins and the daily activity's count follow the
            // reply, and only for a sign-in that was accepted.
            if (ok) {
                Signed(roleId, role, send);
                DailyActivityServer::Instance().Played(roleId, DailyActivityServer::Play::SignIn, send);
            }
            return true;
        }
        case GameCode::cmd_c2gs_get_liveness_award: {
            ProtoNetWorkMessage::c2gs_get_liveness_award request;
            if (!Parse(request, body))
                return true;
            ProtoNetWorkMessage::gs2c_get_liveness_award reply;
            reply.set_liveness_id(request.liveness_id());
            // No liveness is earned on the local server: every box is out of reach.
            reply.set_ret_code(kRefused);
            send(Id(GameCode::cmd_gs2c_get_liveness_award), reply);
            return true;
        }
        case GameCode::cmd_c2gs_rank_reward_info: {
            ProtoNetWorkMessage::c2gs_rank_reward_info request;
            if (!Parse(request, body))
                return true;
            ProtoNetWorkMessage::gs2c_rank_reward_info reply;
            reply.set_id(request.id());
            // Each prize names the role at its place; the asker's own is claimable (1) until
            // taken (2).
            if (const ActivityDef* row = m_data.activities->GetDataByID(request.id())) {
                // Fetched once for the names in the reply. Without a ranking source the list is
                // empty and the prizes go out unnamed.
                const std::vector<Ranked> ranked =
                    m_ranking ? m_ranking(row->m_detailType) : std::vector<Ranked>{};
                const auto held = role.taken.find(request.id());
                const std::int32_t taken = held == role.taken.end() ? 0 : held->second;
                const auto ids = TableHelper::GetIntArray(row->m_reward.view(), ";");
                // Limited to 30 prizes so that each index has a bit in the taken value, the same
                // range a claim accepts.
                for (std::size_t i = 0; i < ids.size() && i < 30; ++i) {
                    const auto index = static_cast<std::int32_t>(i + 1);
                    auto* reward = reply.add_reward_list();
                    reward->set_index(index);
                    const ActivityPrizeDef* prize = Prize(request.id(), index);
                    const std::int32_t place = prize ? prize->m_condition : 0;
                    // Place 1 is ranked[0]. A place nobody holds leaves the name unset.
                    if (place >= 1 && place <= static_cast<std::int32_t>(ranked.size()))
                        reward->set_name(ranked[static_cast<std::size_t>(place - 1)].name);
                    // Taken is tested first, so a role that claimed its prize and then lost the
                    // place still sees 2. With index 2 the bit tested is 4.
                    reward->set_state((taken & (1 << index)) != 0            ? 2
                                      : Reached(roleId, request.id(), index) ? 1
                                                                             : 0);
                }
            }
            send(Id(GameCode::cmd_gs2c_rank_reward_info), reply);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace DevServer
