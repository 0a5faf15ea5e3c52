/*
 * Keeps the entry counts, purchases, running copies and tower state of roles in maps keyed by
 * role, and answers the client's requests about them. An entry normally passes MayEnter, is noted
 * by Asked and becomes a play in Entered; OnKill and CheckTime then bring the play to its end, and
 * Left drops it. Daily counts are rolled over lazily, whenever a method is about to use them,
 * rather than by a timer. One mutex guards the maps, and the callbacks that pay or give items run
 * with it released, because it is not recursive.
 */
#include "CopyServer.h"
#include "GameCodeId.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "MapEntry.h"
#include "config/tables/Instances.h"
#include "protocol/GameCode.h"
#include "protocol/block_13xxx.pb.h"
#include "protocol/block_15xxx.pb.h"
#include "protocol/block_31xxx.pb.h"
#include "protocol/block_320xx.pb.h"

namespace DevServer {

namespace {

using ProtoNetWorkMessage::GameCode;

// The map kind of the tower's floors in the copy rows.
constexpr int kTowerMapType = 6;
// gs2c_chat_system's kind that floats a line over the screen.
constexpr int kFloatingLine = 1;

// "monster,count;..." of a row's boss list; malformed entries are skipped as the client does.
void Targets(const std::string& list, std::vector<int>& monsters, std::vector<int>& needed) {
    // The two output lists run in parallel: monsters[i] needs needed[i] kills. They must stay the
    // same length, since Entered sizes the kill counts by the first and OnKill indexes all of them
    // together.
    std::stringstream entries(list);
    std::string entry;
    while (std::getline(entries, entry, ';')) {
        const auto comma = entry.find(',');
        // Exactly one comma is accepted, so "101" and "101,3,5" are both passed over.
        if (comma == std::string::npos || entry.find(',', comma + 1) != std::string::npos)
            continue;
        try {
            monsters.push_back(std::stoi(entry.substr(0, comma)));
            needed.push_back(std::stoi(entry.substr(comma + 1)));
        } catch (const std::exception&) {
            // For "102," the monster is already stored when the empty count fails to parse, so it
            // is taken back out. If the first number fails, the lengths are still equal and
            // nothing is removed.
            if (monsters.size() > needed.size())
                monsters.pop_back();
        }
    }
}

// "item,count;..." of a row's reward; entries of another form are skipped.
std::vector<std::pair<int, int>> RewardItems(const std::string& list) {
    std::vector<std::pair<int, int>> reward;
    std::istringstream entries(list);
    for (std::string entry; std::getline(entries, entry, ';');) {
        int item = 0, count = 0;
        char comma = 0;
        std::istringstream in(entry);
        if (in >> item >> comma >> count && comma == ',' && item > 0 && count > 0)
            reward.emplace_back(item, count);
    }
    return reward;
}

// The entries of a ";" list.
std::vector<std::string> ListEntries(std::string_view list) {
    // Positions carry meaning for the callers, so an empty entry in the middle is kept: "5;;7"
    // gives three entries, the second of them empty.
    std::vector<std::string> out;
    std::istringstream entries{std::string(list)};
    for (std::string entry; std::getline(entries, entry, ';');)
        out.push_back(entry);
    return out;
}

}  // namespace

// Days are whole 86400-second steps of the clock, so 172799 is day 1 and 172800 is day 2. This
// must run before the counts are read or raised, or yesterday's entries would count against today.
void CopyServer::RollDay(std::int64_t role) {
    const std::int64_t day = m_clock ? m_clock() / 86400 : 0;
    // A role seen for the first time only gets its day noted; counts already held for it are left
    // alone. Later, any different day, even an earlier one, clears them.
    const auto [at, first] = m_countsDay.try_emplace(role, day);
    if (first || at->second == day)
        return;
    at->second = day;
    m_entries.erase(role);
    m_bought.erase(role);
}

// Does not roll the day itself, so a caller must have done so already. With 2 free entries, 1
// bought and 2 spent it reports 1 left; the floor of zero matters because Entered and Spend raise
// the count without checking what remains.
void CopyServer::Counts(std::int64_t role, const Copy_infoDef& row,
                        ProtoNetWorkMessage::player_copy_cd_info* info) {
    const int entered = m_entries[role][row.m_id];
    const int bought = m_bought[role][row.m_id];
    info->set_copy_id(row.m_id);
    info->set_enter_cnt(entered);
    // Left: the free ones and those bought, less those spent.
    info->set_remain_cnt(std::max(0, row.m_free_cd + bought - entered));
    info->set_bought_cd_cnt(bought);
}

// The push is built and sent with m_lock held, so `send` must not call back into a method that
// takes the lock. Without a copy table nothing is sent.
void CopyServer::PushAfterEntry(std::int64_t role, const Send& send) {
    m_marks.Mark(role);
    const Copy_infoDefManager* copies = m_data.copies.get();
    if (!copies)
        return;
    ProtoNetWorkMessage::gs2c_all_copy_cd_info push;
    std::lock_guard<std::mutex> lock(m_lock);
    RollDay(role);
    for (const auto& [key, row] : copies->data())
        if (row.m_type == kCountedKind)
            Counts(role, row, push.add_copy_cd_infos());
    send(Id(GameCode::cmd_gs2c_all_copy_cd_info), push);
}

// The VIP level picks the limit and the purchases made so far pick the price. With limits "0;1;3",
// prices "50,3;100,3", VIP 2 and one purchase made, the limit is 3 and the price is 100 of
// currency 3. After a second purchase the price list is used up, so the answer is false although
// the limit is not reached.
bool CopyServer::NextPrice(std::int64_t role, const Copy_infoDef& row, int& currency, int& amount) {
    std::unique_lock<std::mutex> lock(m_lock);
    RollDay(role);
    const int bought = m_bought[role][row.m_id];
    // Released before m_vipOf is called, so that callback never runs under the lock.
    lock.unlock();
    const int vip = m_vipOf ? m_vipOf(role) : 0;
    const std::vector<std::string> counts = ListEntries(row.m_vip_BuyCount);
    const std::vector<std::string> prices = ListEntries(row.m_buy_price);
    const int canBuy = vip >= 0 && vip < static_cast<int>(counts.size()) ? std::atoi(counts[vip].c_str()) : 0;
    // Zeroed first, so a missing or unreadable price leaves a zero behind and fails the final
    // test. The text gives the amount before the currency.
    amount = currency = 0;
    if (bought < static_cast<int>(prices.size()))
        std::sscanf(prices[bought].c_str(), "%d,%d", &amount, &currency);
    return bought < canBuy && amount > 0 && currency > 0;
}

// The purchase is counted only after m_price has taken the payment, so a failed payment leaves
// both the limit and the next price as they were. With no price callback set, nothing can be
// bought.
bool CopyServer::BuyOne(std::int64_t role, const Copy_infoDef& row, const Send& send) {
    int amount = 0, currency = 0;
    if (!NextPrice(role, row, currency, amount) || !m_price || !m_price(role, currency, amount, send))
        return false;
    std::lock_guard<std::mutex> lock(m_lock);
    ++m_bought[role][row.m_id];
    return true;
}

// Only asks; it neither takes payment nor counts an entry. The default result means possible at no
// cost, which covers unknown copies, uncounted kinds and entries still left.
CopyServer::EntryCost CopyServer::NextEntryCost(std::int64_t role, int copyId) {
    m_marks.Mark(role);
    const Copy_infoDef* row = m_data.copies ? m_data.copies->GetDataByID(copyId) : nullptr;
    if (!row || row->m_type != kCountedKind)
        return {};
    {
        std::lock_guard<std::mutex> lock(m_lock);
        RollDay(role);
        if (m_entries[role][row->m_id] < row->m_free_cd + m_bought[role][row->m_id])
            return {};
    }
    int amount = 0, currency = 0;
    if (!NextPrice(role, *row, currency, amount))
        return {false, 0, 0};
    return {true, currency, amount};
}

// Passing here does not use up the entry: Entered or Spend counts it later. A copy that is unknown
// or of an uncounted kind is let through without a check.
bool CopyServer::MayEnter(std::int64_t role, int copyId, bool buy, const Send& send) {
    m_marks.Mark(role);
    const Copy_infoDef* row = m_data.copies ? m_data.copies->GetDataByID(copyId) : nullptr;
    if (!row || row->m_type != kCountedKind)
        return true;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        RollDay(role);
        if (m_entries[role][row->m_id] < row->m_free_cd + m_bought[role][row->m_id])
            return true;
    }
    if (buy && BuyOne(role, *row, send)) {
        ProtoNetWorkMessage::gs2c_updat_player_copy_cd_info counts;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            // No RollDay is needed here, because BuyOne has just rolled the day through NextPrice.
            Counts(role, *row, counts.mutable_copy_cd_info());
        }
        send(Id(GameCode::cmd_gs2c_updat_player_copy_cd_info), counts);
        return true;
    }
    ProtoNetWorkMessage::gs2c_chat_system refusal;
    refusal.set_display_type(kFloatingLine);
    refusal.set_code(kEntriesSpentLine);
    send(Id(GameCode::cmd_gs2c_chat_system), refusal);
    return false;
}

// Raises the count whether or not an entry is left, so the caller has to ask MayEnter beforehand.
void CopyServer::Spend(std::int64_t role, int copyId, const Send& send) {
    m_marks.Mark(role);
    const Copy_infoDef* row = m_data.copies ? m_data.copies->GetDataByID(copyId) : nullptr;
    if (!row || row->m_type != kCountedKind)
        return;
    ProtoNetWorkMessage::gs2c_updat_player_copy_cd_info counts;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        RollDay(role);
        ++m_entries[role][row->m_id];
        Counts(role, *row, counts.mutable_copy_cd_info());
    }
    send(Id(GameCode::cmd_gs2c_updat_player_copy_cd_info), counts);
}

// A second grant before the commit replaces the first, so just the latest copy can be entered.
void CopyServer::Asked(std::int64_t role, int copyId) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_asked[role] = copyId;
}

// Turns the copy noted by Asked into a fresh play, replacing any earlier one. With no such copy
// the role has gone somewhere else, so its old play is dropped and a pending time cut stays for
// the next real copy entry.
void CopyServer::Entered(std::int64_t role, const Send& send, bool toldEnd, std::int64_t nowMs) {
    std::unique_lock<std::mutex> lock(m_lock);
    m_marks.Mark(role);
    const auto asked = m_asked.find(role);
    const Copy_infoDefManager* copies = m_data.copies.get();
    const Copy_infoDef* row = asked != m_asked.end() && copies ? copies->GetDataByID(asked->second) : nullptr;
    if (!row) {
        m_playing.erase(role);
        return;
    }
    // The grant is used up here, so a later map entry without a new Asked does not start the copy
    // again.
    m_asked.erase(asked);
    Play play;
    play.copyId = row->m_id;
    Targets(row->m_boss_id, play.monsters, play.needed);
    // One zero per target, keeping the kill counts in step with monsters and needed.
    play.killed.assign(play.monsters.size(), 0);
    play.toldEnd = toldEnd;
    play.tower = row->m_mapType == kTowerMapType;
    const bool cut = m_nextLimitSeconds >= 0;
    // The row's duration is in milliseconds, the cut in seconds. A duration of 600000 is told to
    // the client as 600 seconds and ends the play at nowMs + 600000.
    const std::int64_t limitMs =
        cut ? std::int64_t{m_nextLimitSeconds} * 1000 : std::int64_t{row->m_duration};
    m_nextLimitSeconds = -1;
    // A row limit of 0 means no end, but a cut of 0 seconds means an end at the moment of entry,
    // which is why `cut` is tested as well as the limit.
    play.endsAtMs = limitMs > 0 || cut ? nowMs + limitMs : 0;
    m_playing[role] = play;
    // Only a copy whose entries the day counts has an entry to count and counts to tell.
    const bool counted = row->m_type == kCountedKind;
    ProtoNetWorkMessage::gs2c_updat_player_copy_cd_info counts;
    if (counted) {
        RollDay(role);
        ++m_entries[role][row->m_id];
        Counts(role, *row, counts.mutable_copy_cd_info());
    }
    ProtoNetWorkMessage::gs2c_copy_left_time left;
    left.set_copy_id(row->m_id);
    left.set_time(static_cast<int>(limitMs / 1000));
    lock.unlock();
    if (counted)
        send(Id(GameCode::cmd_gs2c_updat_player_copy_cd_info), counts);
    send(Id(GameCode::cmd_gs2c_copy_left_time), left);
}

// Has to follow Entered, which fills the targets from the row and would overwrite this one. A
// monster of 0 keeps the row's targets.
void CopyServer::Aim(std::int64_t role, int monster) {
    std::lock_guard<std::mutex> lock(m_lock);
    const auto it = m_playing.find(role);
    if (it == m_playing.end() || monster == 0)
        return;
    it->second.monsters = {monster};
    it->second.needed = {1};
    it->second.killed = {0};
}

// One kill feeds one entry at most: the first one for that monster that is still short. With
// targets "7,1;7,2" the first kill of 7 fills entry 0 and the next two go to entry 1. A finished
// play ignores kills, so its reward is given once.
void CopyServer::OnKill(std::int64_t role, int monsterDataId, const Send& send) {
    std::unique_lock<std::mutex> lock(m_lock);
    const auto it = m_playing.find(role);
    if (it == m_playing.end() || it->second.over)
        return;
    Play& play = it->second;
    for (std::size_t i = 0; i < play.monsters.size(); ++i) {
        if (play.monsters[i] != monsterDataId || play.killed[i] >= play.needed[i])
            continue;
        ++play.killed[i];
        ProtoNetWorkMessage::gs2c_copy_monster_count count;
        // The type is the position of the entry in the boss list, not the monster's id.
        count.set_type(static_cast<int>(i));
        count.set_count(play.killed[i]);
        bool done = true;
        for (std::size_t k = 0; k < play.monsters.size(); ++k)
            done = done && play.killed[k] >= play.needed[k];
        play.over = done;
        const bool tell = done && play.toldEnd;
        std::vector<std::pair<int, int>> reward;
        if (const Copy_infoDef* row = m_data.copies ? m_data.copies->GetDataByID(play.copyId) : nullptr;
            done && row) {
            if (row->m_mapType == kTowerMapType) {
                // The floor starts at 1 and names the one to play next, so the highest floor
                // passed is always floor - 1; the daily gift relies on that.
                ++m_towers[role].floor;
                m_marks.Mark(role);
            }
            reward = RewardItems(row->m_rewardItems);
        }
        // What is needed below was copied while locked; `play` must not be used from here on, as
        // another call may erase it.
        lock.unlock();
        send(Id(GameCode::cmd_gs2c_copy_monster_count), count);
        if (!reward.empty() && m_reward)
            m_reward(role, reward, send);
        if (tell)
            send(Id(GameCode::cmd_gs2c_copy_complete), ProtoNetWorkMessage::gs2c_copy_complete{});
        return;
    }
}

// Only unfinished tower plays with a time limit are looked at; in other copies running out of time
// changes nothing here.
void CopyServer::CheckTime(std::int64_t role, int mapId, std::int64_t nowMs, const Send& send) {
    {
        std::lock_guard<std::mutex> lock(m_lock);
        const auto it = m_playing.find(role);
        if (it == m_playing.end())
            return;
        Play& play = it->second;
        if (play.over || !play.tower || play.endsAtMs == 0)
            return;
        const Copy_infoDef* row = m_data.copies ? m_data.copies->GetDataByID(play.copyId) : nullptr;
        // Tested before the time, so a role that has already left the map gets no failure push.
        if (!row || row->m_mapID != mapId) {
            m_playing.erase(it);
            return;
        }
        if (nowMs < play.endsAtMs)
            return;
        // Ends the play for OnKill and keeps the next check from sending the failure again.
        play.over = true;
    }
    send(Id(GameCode::cmd_gs2c_tower_fail), ProtoNetWorkMessage::gs2c_tower_fail{});
}

void CopyServer::CutNextTime(int seconds) {
    std::lock_guard<std::mutex> lock(m_lock);
    // Negative means no cut is pending, so a negative request is raised to 0.
    m_nextLimitSeconds = std::max(0, seconds);
}

// Forgets the pending grant along with the play; the day's counts and the tower floor are kept.
void CopyServer::Left(std::int64_t role) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_playing.erase(role);
    m_asked.erase(role);
}

CopyServer::Tower CopyServer::TowerOf(std::int64_t role) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_marks.Mark(role);
    return m_towers[role];
}

// Returns true for an id it handles, even when the request itself is refused, and Handle marks the
// role as changed on that result.
bool CopyServer::Answer(std::int64_t role, int id, const std::string& body, const Send& send) {
    switch (static_cast<GameCode>(id)) {
        case GameCode::cmd_c2gs_get_single_boss_award: {
            // The client names the copy by its map.
            ProtoNetWorkMessage::c2gs_get_single_boss_award request;
            ProtoNetWorkMessage::gs2c_get_single_boss_award reply;
            std::unique_lock<std::mutex> lock(m_lock);
            const auto it = m_playing.find(role);
            const Copy_infoDef* row = it != m_playing.end() && m_data.copies
                                          ? m_data.copies->GetDataByID(it->second.copyId)
                                          : nullptr;
            // The play stays in m_playing after its end so that this request can still find it. If
            // any condition fails, the reply goes out with its type unset, which reads as 0, a
            // refusal.
            if (request.ParseFromString(body) && request.type() == kDoubleReward && row &&
                row->m_mapID == request.copy_id() && it->second.over && !it->second.doubled &&
                row->m_double_reward_cost > 0) {
                const std::vector<std::pair<int, int>> reward = RewardItems(row->m_rewardItems);
                // Marked first, so that a second request cannot pay twice while this one pays.
                it->second.doubled = true;
                const std::int64_t cost = row->m_double_reward_cost;
                lock.unlock();
                if (!reward.empty() && m_double && m_double(role, cost, reward, send)) {
                    reply.set_type(kDoubleReward);
                } else {
                    lock.lock();
                    // Looked up afresh, because the role may have left while the lock was
                    // released. Clearing the flag lets the role ask again after a failed payment.
                    if (const auto still = m_playing.find(role); still != m_playing.end())
                        still->second.doubled = false;
                    lock.unlock();
                }
            }
            send(Id(GameCode::cmd_gs2c_get_single_boss_award), reply);
            return true;
        }
        case GameCode::cmd_c2gs_tower_info: {
            const Tower tower = TowerOf(role);
            ProtoNetWorkMessage::gs2c_tower_info reply;
            reply.set_cur_layer(tower.floor);
            reply.set_is_receive(tower.giftTaken ? 1 : 0);
            send(Id(GameCode::cmd_gs2c_tower_info), reply);
            return true;
        }
        case GameCode::cmd_c2gs_tower_sweep: {
            // The floors passed are the client's to show; the server only agrees.
            ProtoNetWorkMessage::gs2c_tower_sweep reply;
            reply.set_ret_code(0);
            send(Id(GameCode::cmd_gs2c_tower_sweep), reply);
            return true;
        }
        case GameCode::cmd_c2gs_tower_get_gift: {
            // The gift of the highest floor passed, once a day; none before a floor is passed.
            bool given = false;
            {
                std::unique_lock<std::mutex> lock(m_lock);
                Tower& tower = m_towers[role];
                std::vector<std::pair<int, int>> gift;
                if (m_data.towers)
                    for (const auto& [key, row] : m_data.towers->data())
                        if (row.m_layer == tower.floor - 1)
                            gift = RewardItems(row.m_dailyReward);
                if (!tower.giftTaken && !gift.empty()) {
                    // Marked first, so that a second claim cannot take it twice while this one does.
                    tower.giftTaken = true;
                    lock.unlock();
                    given = m_gift && m_gift(role, gift, send);
                    lock.lock();
                    // A gift that could not be given, for example because the bag is full, clears
                    // the mark again so the role can claim later.
                    m_towers[role].giftTaken = given;
                }
            }
            // 1 is a success.
            ProtoNetWorkMessage::gs2c_tower_promote reply;
            reply.set_ret_code(given ? 1 : 0);
            send(Id(GameCode::cmd_gs2c_tower_get_gift), reply);
            return true;
        }
        case GameCode::cmd_c2gs_buy_copy_map_cd: {
            // One more entry, within the purchases the role's VIP level allows, for the price of
            // the purchases made so far.
            ProtoNetWorkMessage::c2gs_buy_copy_map_cd request;
            const Copy_infoDef* row = request.ParseFromString(body) && m_data.copies
                                          ? m_data.copies->GetDataByID(request.copy_id())
                                          : nullptr;
            ProtoNetWorkMessage::gs2c_buy_copy_map_cd reply;
            // Here 0 is success and 1 a refusal, the reverse of the tower gift's code. A success
            // also implies that row is not null, which the counts push below depends on.
            reply.set_ret_code(row && BuyOne(role, *row, send) ? 0 : 1);
            send(Id(GameCode::cmd_gs2c_buy_copy_map_cd), reply);
            if (reply.ret_code() == 0) {
                ProtoNetWorkMessage::gs2c_updat_player_copy_cd_info counts;
                {
                    std::lock_guard<std::mutex> lock(m_lock);
                    Counts(role, *row, counts.mutable_copy_cd_info());
                }
                send(Id(GameCode::cmd_gs2c_updat_player_copy_cd_info), counts);
            }
            return true;
        }
        case GameCode::cmd_c2gs_brave_damage_infos:
            send(Id(GameCode::cmd_gs2c_brave_damage_infos), ProtoNetWorkMessage::gs2c_brave_damage_infos{});
            return true;
        case GameCode::cmd_c2gs_start_to_transmigrate: {
            ProtoNetWorkMessage::g2cs_start_to_transmigrate reply;
            reply.set_ret_code(0);
            send(Id(GameCode::cmd_g2cs_start_to_transmigrate), reply);
            return true;
        }
        default:
            // Tells Handle that the request belongs elsewhere, so the role is not marked as
            // changed.
            return false;
    }
}

// Null when no copy is under way. A finished play is still returned, with `over` set, until it is
// dropped or replaced.
const CopyServer::Play* CopyServer::Playing(std::int64_t role) {
    std::lock_guard<std::mutex> lock(m_lock);
    const auto it = m_playing.find(role);
    return it == m_playing.end() ? nullptr : &it->second;
}

}  // namespace DevServer
