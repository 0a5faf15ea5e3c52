/*
 * Tracks what a role does in a day and answers with goal, liveness, feast and treasure messages,
 * working from in-memory records keyed by role id. Load fills the four tables that the other
 * methods read, so it has to come first. Reports of play arrive through Played or GoalDone, which
 * raise a goal's count, and PushGoal then sends that count with the liveness worked out afresh.
 * RoundOf writes the activity rounds into m_rounds, where Over and the map entry branch of Handle
 * look them up. Messages leave through the caller's send, while items and earnings are handed out
 * by the caller's callbacks.
 */
#include "DailyActivityServer.h"
#include "GameCodeId.h"
#include "SampleNames.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "TableFile.h"
#include "config/ActivityDefManager.h"
#include "config/ActivityPrizeDefManager.h"
#include "config/TableHelper.h"
#include "config/tables/Activities.h"
#include "protocol/MessageId.h"
#include "protocol/block_20xxx.pb.h"
#include "protocol/block_27xxx.pb.h"
#include "protocol/block_31xxx.pb.h"

namespace DevServer {

namespace {

using ProtoNetWorkMessage::GameCode;
// The contest field's board of named players.
constexpr int kContestBoard = 5;

constexpr int kPlayerVariants = 1;
constexpr int kLivenessNow = 68;
// The feast's earnings so far, as the client's player variants read them.
constexpr int kFeastExpVariant = 27, kFeastCoinVariant = 28;
// The value sent under this index is a bit mask of boxes taken, not a count.
constexpr int kLivenessTaken = 69;
// PushAfterEntry announces just the activity rows of this type.
constexpr int kDailyTab = 3;
constexpr int kTreasureHunt = 39;

// "id,count,bound" entries joined by ";": the item and count of each.
void AddPrizeItems(std::string_view text, std::vector<std::pair<std::int32_t, std::int32_t>>& out) {
    // For "1001,5,1;1002,2,0" this appends (1001,5) and (1002,2). An item listed twice gives two
    // entries, which are not merged.
    while (!text.empty()) {
        const std::size_t end = std::min(text.find(';'), text.size());
        const std::string_view entry = text.substr(0, end);
        // The last entry has no ";" after it, so the cut is held to the text's size; remove_prefix
        // past the end would be undefined.
        text.remove_prefix(std::min(end + 1, text.size()));
        std::int32_t id = 0, count = 0;
        const auto comma = entry.find(',');
        if (comma == std::string_view::npos)
            continue;
        const auto rest = entry.substr(comma + 1);
        // The count's parse stops at the comma before the bound, which is how the third field is
        // ignored. An entry with an unreadable or non-positive id or count is dropped and the loop
        // goes on.
        if (std::from_chars(entry.data(), entry.data() + comma, id).ec != std::errc{} ||
            std::from_chars(rest.data(), rest.data() + rest.size(), count).ec != std::errc{} || id <= 0 ||
            count <= 0)
            continue;
        out.emplace_back(id, count);
    }
}

}  // namespace

// The header only forward-declares the table managers, so the constructor and destructor must be
// defined here, where unique_ptr can see the complete types.
DailyActivityServer::DailyActivityServer()
    : m_activities(std::make_unique<ActivityDefManager>()),
      m_prizes(std::make_unique<ActivityPrizeDefManager>()),
      m_goals(std::make_unique<Daily_goalDefManager>()),
      m_boxes(std::make_unique<Liveness_awardDefManager>()) {}
DailyActivityServer::~DailyActivityServer() = default;

// Built on the first call and shared by the whole process, which is how DailyTaskServer's hand-ins
// reach the same role records. The language guards the construction, not the use that follows.
DailyActivityServer& DailyActivityServer::Instance() {
    static DailyActivityServer server;
    return server;
}

// The first table that fails stops the chain, so the ones after it stay unloaded.
bool DailyActivityServer::Load(const std::string& resources, std::string* error) {
    return LoadTable(*m_activities, resources, error) && LoadTable(*m_prizes, resources, error) &&
           LoadTable(*m_goals, resources, error) && LoadTable(*m_boxes, resources, error);
}

std::int64_t DailyActivityServer::ClockMs(std::int64_t realMs) {
    return realMs + s_shiftMs.load();
}

// Stores the difference, not the time itself, so the clock keeps running. Pinned to 5000 at real
// time 2000 the shift is 3000, and real time 2500 then reads as 5500.
void DailyActivityServer::SetClockMs(std::int64_t ms, std::int64_t realMs) {
    s_shiftMs = ms - realMs;
}

// Liveness is not stored but summed from the completions at each call, so it cannot drift from
// them. With a daily most of 5 and 10 points, 7 recorded completions count as 5 and give 50. A
// goal whose row is gone from the table adds nothing.
std::int32_t DailyActivityServer::LivenessOf(const Role& role) const {
    std::int32_t total = 0;
    for (const auto& [id, done] : role.goalsDone)
        if (const Daily_goalDef* row = m_goals->GetDataByID(id))
            total += std::min(done, row->m_goal_max_cnt) * row->m_liveness;
    return total;
}

// Asking about an unknown role creates its empty record and gives 0.
std::int32_t DailyActivityServer::Liveness(std::int64_t role) {
    return LivenessOf(m_roles[role]);
}

// Reads the role as it stands, so completions and the taken mask must be updated before the call.
void DailyActivityServer::PushLiveness(const Role& role, const Send& send) const {
    ProtoNetWorkMessage::gs2c_variant_data_set player;
    player.set_variant_type(kPlayerVariants);
    auto* now = player.add_variant_list();
    now->set_index(kLivenessNow);
    now->set_value(LivenessOf(role));
    auto* taken = player.add_variant_list();
    taken->set_index(kLivenessTaken);
    taken->set_value(role.livenessTaken);
    send(Id(GameCode::cmd_gs2c_variant_data_set), player);
}

// Timed by the real clock, so pinning the server clock neither hurries nor delays a step. The
// caller supplies the tick; this decides whether a step is due.
void DailyActivityServer::FeastStep(std::int64_t roleId, bool onFeastMap, int level, std::int64_t realMs,
                                    const PayFeast& pay, const Send& send) {
    const auto found = m_roles.find(roleId);
    if (!onFeastMap) {
        // Looked up with find so that a tick off the map creates no record. Clearing the time
        // makes a returning role wait a full step again.
        if (found != m_roles.end())
            found->second.feastNextMs = 0;
        return;
    }
    Role& role = m_roles[roleId];
    // The first tick on the map just sets the timer: a role that arrives at 10000 is first paid at
    // 13000.
    if (role.feastNextMs == 0) {
        role.feastNextMs = realMs + kFeastStepMs;
        return;
    }
    if (realMs < role.feastNextMs)
        return;
    // Counted from this tick, not from the moment the step was due, so a late tick pays one step
    // and missed ones are not made up.
    role.feastNextMs = realMs + kFeastStepMs;
    // The rate the feast's panel counts on between these updates.
    const std::int64_t times = std::max(1, role.doubleTimes);
    // The division comes first and drops the remainder: level 50 gives 500000 / 30 = 16666, times
    // 3 = 49998 experience, and 5000 / 30 = 166, times 3 = 498 coin. A bought multiplier of 2
    // doubles both. With none bought doubleTimes is 0, hence the floor of 1 above. The product is
    // 64-bit to leave room for high levels and multipliers.
    const std::int64_t exp = static_cast<std::int64_t>(level) * 10000 / 30 * 3 * times;
    const std::int64_t coin = static_cast<std::int64_t>(level) * 100 / 30 * 3 * times;
    role.feastExp += exp;
    role.feastCoin += coin;
    if (pay)
        pay(exp, coin);
    ProtoNetWorkMessage::gs2c_variant_data_set player;
    player.set_variant_type(kPlayerVariants);
    auto* expNow = player.add_variant_list();
    expNow->set_index(kFeastExpVariant);
    // The running total is kept in 64 bits but the message takes 32, so what is shown stops at
    // INT32_MAX while the record goes on growing.
    expNow->set_value(static_cast<std::int32_t>(std::min<std::int64_t>(role.feastExp, INT32_MAX)));
    auto* coinNow = player.add_variant_list();
    coinNow->set_index(kFeastCoinVariant);
    coinNow->set_value(static_cast<std::int32_t>(std::min<std::int64_t>(role.feastCoin, INT32_MAX)));
    send(Id(GameCode::cmd_gs2c_variant_data_set), player);
}

// Brings a client that has just entered up to date: goals first, then liveness, then the activity
// rounds. Calling RoundOf here also opens or renews the rounds that later lookups depend on.
void DailyActivityServer::PushAfterEntry(std::int64_t roleId, std::int64_t realMs, const Send& send) {
    const Role& role = m_roles[roleId];
    // Rounds are kept in seconds of the shifted clock, so the milliseconds are divided before use.
    const auto now = static_cast<std::int32_t>(ClockMs(realMs) / 1000);

    // The day's completions of every goal; a completion's conditions start again from none.
    ProtoNetWorkMessage::gs2c_all_daily_goal_info goals;
    // Goes through the table and not the role's own map, so goals without a completion are sent
    // too, as 0.
    for (const auto& [id, row] : m_goals->data()) {
        const auto done = role.goalsDone.find(id);
        auto* info = goals.add_goal_infos();
        info->set_goal_id(id);
        info->set_has_condition_cnt(0);
        info->set_done_goal_cnt(done == role.goalsDone.end() ? 0
                                                             : std::min(done->second, row.m_goal_max_cnt));
    }
    send(Id(GameCode::cmd_gs2c_all_daily_goal_info), goals);
    PushLiveness(role, send);

    // The rounds still to start go last: the main view's notice names the activity announced
    // last, and the one whose hour is coming is the news.
    ProtoNetWorkMessage::gs2c_active_info open;
    open.set_type(1);
    std::vector<std::pair<int, Round>> coming;
    for (const auto& [id, row] : m_activities->data()) {
        if (row.m_type != kDailyTab)
            continue;
        const Round round = RoundOf(id, now);
        // A start ahead of the clock means a window taken from the table, since a round opened on
        // the spot starts a minute back.
        if (round.start > now) {
            coming.emplace_back(id, round);
            continue;
        }
        auto* entry = open.add_ids();
        entry->set_id(id);
        entry->set_start_time(round.start);
        entry->set_end_time(round.end);
    }
    for (const auto& [id, round] : coming) {
        auto* entry = open.add_ids();
        entry->set_id(id);
        entry->set_start_time(round.start);
        entry->set_end_time(round.end);
    }
    // With no daily-tab row in the table there is nothing to announce and no message goes out.
    if (open.ids_size() > 0)
        send(Id(GameCode::cmd_gs2c_active_info), open);
}

// Works on whole days of the shifted clock with no time zone added. A window already running is
// not returned; RoundOf then opens a round of its own.
std::optional<DailyActivityServer::Round> DailyActivityServer::ComingWindow(const ActivityDef& row,
                                                                            std::int32_t now) {
    constexpr std::int32_t kDay = 86'400;
    // The double remainder keeps the result in 0 to 86399 even for a negative clock, so dayStart
    // is the midnight at or before now.
    const std::int32_t dayStart = now - ((now % kDay) + kDay) % kDay;
    // 1970-01-01 was a Thursday; the table's days run Monday 1 to Sunday 7.
    const int weekday = static_cast<int>(((dayStart / kDay) % 7 + 7 + 3) % 7) + 1;
    // An empty day list means every day is open. For the weekday sum, day 0 gives (0 + 7 + 3) % 7
    // + 1 = 4, a Thursday, and day 4 gives (4 + 7 + 3) % 7 + 1 = 1, a Monday.
    const std::vector<std::int32_t> days = TableHelper::NormalDecodeToInt(row.m_days.view(), ';');
    if (!days.empty() && std::find(days.begin(), days.end(), weekday) == days.end())
        return std::nullopt;
    for (const std::string& window : TableHelper::NormalDecode(row.m_times.view())) {
        const std::vector<std::int32_t> hm = TableHelper::NormalDecodeToInt(window, ',');
        // A window needs hour and minute of both start and end; a shorter entry is skipped and the
        // next one tried.
        if (hm.size() < 4)
            continue;
        const std::int32_t start = dayStart + (hm[0] * 60 + hm[1]) * 60;
        const std::int32_t end = dayStart + (hm[2] * 60 + hm[3]) * 60;
        // The first window in table order that fits wins. For a 20:00 start, 19:50:00 is exactly
        // 600 seconds ahead and fits, 19:49:59 does not, and neither does 20:00:00 itself. A
        // window that ends at or before its start is passed over.
        if (end > start && start > now && start - now <= kLeadIn)
            return Round{start, end};
    }
    return std::nullopt;
}

// Gives the same answer until the round ends, so roles that ask at different moments see one
// shared round.
DailyActivityServer::Round DailyActivityServer::RoundOf(int activityId, std::int32_t now) {
    // A reference into the map, so the assignments below store the round. A new entry has end 0
    // and so counts as finished.
    Round& round = m_rounds[activityId];
    if (round.end > now)
        return round;
    std::int32_t length = 600;
    if (const ActivityDef* row = m_activities ? m_activities->GetDataByID(activityId) : nullptr) {
        if (const std::optional<Round> coming = ComingWindow(*row, now)) {
            round = *coming;
            return round;
        }
        // Here the window gives just the length, not the hours: "20,0,21,0" makes 60 minutes, 3600
        // seconds. A window that is short or runs backwards leaves the ten minutes.
        const auto window = TableHelper::NormalDecodeToInt(row->m_times.view(), ',');
        if (window.size() >= 4 && (window[2] * 60 + window[3]) > (window[0] * 60 + window[1]))
            length = ((window[2] * 60 + window[3]) - (window[0] * 60 + window[1])) * 60;
    }
    // Starting a minute back makes the round already open when it is announced. With a length of
    // 3600 it ends at now + 3540.
    round.start = now - 60;
    round.end = round.start + length;
    return round;
}

// The first row of that detail type decides, even if others share it. The end second itself counts
// as over, matching RoundOf, which renews a round at that same moment.
bool DailyActivityServer::Over(int detailType, std::int32_t now) const {
    if (!m_activities)
        return true;
    for (const auto& [id, row] : m_activities->data())
        if (row.m_detailType == detailType) {
            const auto round = m_rounds.find(id);
            return round == m_rounds.end() || round->second.end <= now;
        }
    return true;
}

// The first matching row is the hunt; null when the table has none, which callers must check.
const ActivityDef* DailyActivityServer::TreasureHunt() const {
    for (const auto& [id, row] : m_activities->data())
        if (row.m_detailType == kTreasureHunt)
            return &row;
    return nullptr;
}

// Follows the row's ";"-joined ids to prize rows and joins their items into one list. The order
// matters, because nextTreasure is a position in it.
std::vector<std::pair<std::int32_t, std::int32_t>> DailyActivityServer::TreasurePrizes() const {
    std::vector<std::pair<std::int32_t, std::int32_t>> prizes;
    const ActivityDef* hunt = TreasureHunt();
    if (!hunt)
        return prizes;
    std::string_view ids = hunt->m_reward.view();
    while (!ids.empty()) {
        const std::size_t end = std::min(ids.find(';'), ids.size());
        std::int32_t id = 0;
        // An id that cannot be read stays 0, and an id without a prize row adds nothing.
        std::from_chars(ids.data(), ids.data() + end, id);
        ids.remove_prefix(std::min(end + 1, ids.size()));
        if (const ActivityPrizeDef* prize = m_prizes->GetDataByID(id))
            AddPrizeItems(prize->m_awardItems.view(), prizes);
    }
    return prizes;
}

// Sends an entry for every prize, with 0 for those not found yet, so the panel has the full list
// from the start.
void DailyActivityServer::TreasureEntered(std::int64_t roleId, const Send& send) {
    const ActivityDef* hunt = TreasureHunt();
    if (!hunt)
        return;
    const Role& role = m_roles[roleId];
    ProtoNetWorkMessage::gs2c_activity_map_award totals;
    totals.set_activity_id(hunt->m_iD);
    for (const auto& [item, count] : TreasurePrizes()) {
        auto* entry = totals.add_items();
        entry->set_item_id(item);
        const auto found = role.treasures.find(item);
        entry->set_item_number(found == role.treasures.end() ? 0 : found->second);
    }
    send(Id(GameCode::cmd_gs2c_activity_map_award), totals);
}

void DailyActivityServer::TreasureOpened(std::int64_t roleId, const Gain& gain, const Send& send) {
    const ActivityDef* hunt = TreasureHunt();
    const auto prizes = TreasurePrizes();
    // An empty list has to stop here, as the remainder below would divide by zero.
    if (!hunt || prizes.empty())
        return;
    Role& role = m_roles[roleId];
    // The counter runs on and the remainder wraps it: with 3 prizes, a counter of 4 picks index 1,
    // the second prize.
    const auto [item, count] = prizes[role.nextTreasure % prizes.size()];
    // A full bag keeps the chest's prize: nothing found, and the same prize waits in the next.
    if (!gain(item, count))
        return;
    // Moved on only after gain accepted the prize, so a refusal leaves both the turn and the total
    // alone.
    ++role.nextTreasure;
    // The message carries the item's running total, not what this chest gave: 5 already found and
    // 2 more sends 7.
    const std::int32_t total = role.treasures[item] += count;
    ProtoNetWorkMessage::gs2c_activity_map_award_update update;
    update.set_activity_id(hunt->m_iD);
    auto* entry = update.add_items();
    entry->set_item_id(item);
    entry->set_item_number(total);
    send(Id(GameCode::cmd_gs2c_activity_map_award_update), update);
}

// Unlike Played, this does not ask whether the goal is open, and it pushes even when the count was
// already at its most.
bool DailyActivityServer::GoalDone(std::int64_t roleId, int goalId, int times, const Send& send) {
    const Daily_goalDef* row = m_goals->GetDataByID(goalId);
    if (!row || times < 1)
        return false;
    Role& role = m_roles[roleId];
    std::int32_t& done = role.goalsDone[goalId];
    // Cutting times to the daily most first keeps the sum from overflowing on a huge value. With a
    // most of 5, 3 done and 4 more give 7, held to 5.
    done = std::min(row->m_goal_max_cnt, done + std::min(times, row->m_goal_max_cnt));
    PushGoal(role, goalId, done, send);
    return true;
}

// The enum's value is the goal row's id, so a new play needs a value that matches its row. A
// missing or closed goal is ignored without a message.
void DailyActivityServer::Played(std::int64_t roleId, Play play, const Send& send) {
    const auto goalId = static_cast<std::int32_t>(play);
    const Daily_goalDef* row = m_goals->GetDataByID(goalId);
    if (!row || row->m_is_open == 0)
        return;
    Role& role = m_roles[roleId];
    std::int32_t& done = role.goalsDone[goalId];
    if (done >= row->m_goal_max_cnt)
        return;
    ++done;
    PushGoal(role, goalId, done, send);
}

void DailyActivityServer::Escorted(std::int64_t role, std::int64_t realMs, const Send& send) {
    Played(role, Play::Escort, send);
    // The double escort runs 20:00-21:00 of the server's day (its goal's time text).
    constexpr std::int64_t kDayMs = 86'400'000, kFromMs = 20 * 3'600'000, kToMs = 21 * 3'600'000;
    // Gives the time of day in milliseconds on the shifted clock, so a pinned clock also moves the
    // double hour. 20:00:00.000 counts and 21:00:00.000 no longer does.
    const std::int64_t ms = ((ClockMs(realMs) % kDayMs) + kDayMs) % kDayMs;
    if (ms >= kFromMs && ms < kToMs)
        Played(role, Play::DoubleEscort, send);
}

void DailyActivityServer::CopyWon(std::int64_t role, int copyId, int mapKind, int mapId, const Send& send) {
    Played(role, Play::Copy, send);
    // The experience copy is one of the copies of the material copies' map.
    constexpr int kExpCopy = 5402, kMaterialMap = 2014, kTowerMap = 6, kPersonBossMap = 20;
    // At most one goal beyond the general copy goal is counted, so the order decides. The
    // experience copy must be tested before the map: a win of 5402 on map 2014 would otherwise
    // count as a material copy.
    if (copyId == kExpCopy)
        Played(role, Play::ExpCopy, send);
    else if (copyId == kGuardCopy)
        Played(role, Play::Guard, send);
    else if (mapId == kMaterialMap)
        Played(role, Play::MaterialCopy, send);
    else if (mapKind == kTowerMap)
        Played(role, Play::Tower, send);
    else if (mapKind == kPersonBossMap)
        Played(role, Play::Boss, send);
}

// The new count must already be in the role's record, since the liveness sent after it is summed
// from there.
void DailyActivityServer::PushGoal(const Role& role, int goalId, std::int32_t done, const Send& send) const {
    ProtoNetWorkMessage::gs2c_daily_goal_info_update update;
    auto* info = update.mutable_goal_info();
    info->set_goal_id(goalId);
    info->set_has_condition_cnt(0);
    info->set_done_goal_cnt(done);
    send(Id(GameCode::cmd_gs2c_daily_goal_info_update), update);
    PushLiveness(role, send);
}

// True means the message was dealt with here, false leaves it to the caller. A body that does not
// parse still gives true, but no reply is sent.
bool DailyActivityServer::Handle(std::int64_t roleId, int id, const std::string& body, std::int64_t,
                                 const Send& send, const Grant& grant) {
    Role& role = m_roles[roleId];
    switch (static_cast<GameCode>(id)) {
        case GameCode::cmd_c2gs_get_liveness_award: {
            ProtoNetWorkMessage::c2gs_get_liveness_award request;
            if (!request.ParseFromString(body))
                return true;
            ProtoNetWorkMessage::gs2c_get_liveness_award reply;
            reply.set_liveness_id(request.liveness_id());
            const Liveness_awardDef* box = m_boxes->GetDataByID(request.liveness_id());
            // The box's id picks its bit, so id 5 gives 32. Ids must differ modulo 32 for boxes to
            // be told apart.
            const std::int32_t bit = box ? 1 << (static_cast<std::uint32_t>(box->m_id) % 32u) : 0;
            std::vector<std::pair<std::int32_t, std::int32_t>> prize;
            if (box)
                AddPrizeItems(box->m_awardItems.view(), prize);
            // Below the threshold, taken already, or a bag without room for the prize: refused,
            // the box left as it was.
            const bool ok = box && box->m_liveness <= LivenessOf(role) && (role.livenessTaken & bit) == 0 &&
                            grant && grant(std::vector<std::pair<int, int>>(prize.begin(), prize.end()));
            // The grant is the last test in the chain above, so nothing is handed out for a box
            // that fails an earlier one. The bit is set after it succeeds, leaving a box refused
            // for lack of room open to a later try. Without a grant callback every box is refused.
            if (ok)
                role.livenessTaken |= bit;
            reply.set_ret_code(ok ? 0 : kRefused);
            if (ok)
                PushLiveness(role, send);
            send(Id(GameCode::cmd_gs2c_get_liveness_award), reply);
            return true;
        }
        case GameCode::cmd_c2gs_buy_map_exp: {
            ProtoNetWorkMessage::c2gs_buy_map_exp request;
            if (!request.ParseFromString(body))
                return true;
            ProtoNetWorkMessage::gs2c_buy_map_exp reply;
            // One purchase a round: once a multiplier is set, a further request is refused until a
            // new round clears it.
            const bool ok = role.doubleTimes == 0 && request.times() >= 2;
            if (ok)
                role.doubleTimes = request.times();
            reply.set_ret_code(ok ? 0 : kRefused);
            // Sent on refusal too: a role holding 2 that asks for 3 is told 2.
            reply.set_times(role.doubleTimes);
            send(Id(GameCode::cmd_gs2c_buy_map_exp), reply);
            return true;
        }
        case GameCode::cmd_c2gs_enter_map_activity: {
            // A new feast round starts from nothing earned and no multiplier bought.
            if (const auto round = m_rounds.find(kFeastActivity);
                round != m_rounds.end() && round->second.start != role.feastRound) {
                // The round's start serves as its identity. Remembering it keeps the earnings when
                // a role leaves and comes back within one round. A fresh record holds -1, so its
                // first entry into a stored round takes this branch.
                role.feastRound = round->second.start;
                role.feastExp = role.feastCoin = 0;
                role.doubleTimes = 0;
            }
            ProtoNetWorkMessage::gs2c_enter_map_activity feast;
            feast.set_exp(static_cast<std::int32_t>(std::min<std::int64_t>(role.feastExp, INT32_MAX)));
            feast.set_coin(static_cast<std::int32_t>(std::min<std::int64_t>(role.feastCoin, INT32_MAX)));
            feast.set_times(role.doubleTimes);
            send(Id(GameCode::cmd_gs2c_enter_map_activity), feast);
            // From here on the figures are fixed and equal for all roles; the role's record is not
            // read again.
            ProtoNetWorkMessage::gs2c_contest_field_info contest;
            contest.set_kill_score(30);
            contest.set_kill_num(3);
            contest.set_kill_rank(2);
            send(Id(GameCode::cmd_gs2c_contest_field_info), contest);
            ProtoNetWorkMessage::gs2c_contest_killed_name killer;
            // The rival who felled the role last, one of the server's own named players.
            killer.set_kill_name(SampleRankedName(kContestBoard, 0));
            send(Id(GameCode::cmd_gs2c_contest_killed_name), killer);
            ProtoNetWorkMessage::gs2c_exp_coin_map exorcism;
            exorcism.set_type(1);
            exorcism.set_value(2);
            send(Id(GameCode::cmd_gs2c_exp_coin_map), exorcism);
            ProtoNetWorkMessage::gs2c_update_exp_coin_map trials;
            trials.set_type(2);
            trials.set_value(1);
            send(Id(GameCode::cmd_gs2c_update_exp_coin_map), trials);
            // Watched only: the map entry commits the passage.
            return false;
        }
        default:
            return false;
    }
}

}  // namespace DevServer
