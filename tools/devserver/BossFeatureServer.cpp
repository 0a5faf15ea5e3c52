/*
 * Answers the boss pages' requests: the talent boss's energy, the abyss tickets, the hunt, the
 * people's boss and the boss home. Load turns the tables into lookup maps, and Handle and
 * HandleBossHome read these together with the role's state in m_roles. HuntKill is the other
 * input: a kill recorded there is what lets a later hunt or people's claim succeed. Prices and
 * prizes go through the item store, and a role's progress moves on only after that step. One
 * mutex, m_lock, guards both the maps and the roles, so the helpers without a lock of their own
 * count on their caller holding it.
 */
#include "BossFeatureServer.h"

#include <algorithm>
#include <iterator>

#include "TableFile.h"
#include "config/TableHelper.h"
#include "config/tables/Bosses.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/PaymentShops.h"

#include "protocol/GameCode.h"
#include "protocol/block_13xxx.pb.h"
#include "protocol/block_15xxx.pb.h"
#include "protocol/block_320xx.pb.h"
#include "protocol/block_322xx.pb.h"
#include "protocol/block_323xx.pb.h"

namespace DevServer {

namespace {

using ProtoNetWorkMessage::GameCode;

// The energy one purchase gives while no purchase list is loaded.
constexpr std::int32_t kBuyEnergy = 30;
// A role at this level is refused a further advance.
constexpr std::int32_t kTopPoolLevel = 4;
// The groups are numbered from 1 to this, and both the kills and the claims use that range.
constexpr std::int32_t kPeopleGroups = 3;
// What each people's boss group gives, as its page shows it, and its money push's reason.
constexpr std::string_view kPeopleReward = "40000005,1";
constexpr int kReasonPeople = 32022;
// The hunt stage's claim's money push's reason.
constexpr int kReasonHunt = 32224;
// The hunt claim's code for a bag without room for the stage's prize.
constexpr std::int32_t kHuntBagFull = 3;
// The constant row of the energy purchases: "price,energy;price,energy;...".
constexpr std::int32_t kPurchaseRow = 128;
// The constant row of the talent boss's refresh price, and the refresh's money-change reason.
constexpr std::int32_t kRefreshPriceRow = 126;
constexpr int kReasonRefresh = 32232;
// The refresh reply's code for a role short of the ingots.
constexpr std::int32_t kRefreshShort = 1;
// The money-change reason of an energy purchase: its request.
constexpr int kReasonEnergy = 32230;
// The abyss boss's constant rows: the tickets a challenge costs, the ticket windows, the ticket.
constexpr std::int32_t kTicketCostRow = 135, kTicketTimeRow = 136, kTicketItemRow = 138;
constexpr int kReasonTicket = 32238;
constexpr int kAbyssLine = 1;

// Tells a refusal as a system chat message that carries a line's code, not its text.
// AbyssChallenge has no reply message of its own and relies on this alone.
void AbyssFloating(int line, const BossFeatureServer::Send& send) {
    ProtoNetWorkMessage::gs2c_chat_system refusal;
    refusal.set_display_type(kAbyssLine);
    refusal.set_code(line);
    send(static_cast<int>(GameCode::cmd_gs2c_chat_system), refusal);
}

}  // namespace

// Made at the first call; the language guarantees that threads arriving together still get one
// fully built server.
BossFeatureServer& BossFeatureServer::Instance() {
    static BossFeatureServer server;
    return server;
}

// The tables are read into locals first, so a load that fails leaves the maps in use untouched.
// The chain of || stops at the first failure, and error then speaks of that table.
bool BossFeatureServer::Load(const std::string& resources, std::string* error) {
    TalentBossDefManager bosses;
    ConstDefineDefManager consts;
    VipDefManager vips;
    Hunt_bossDefManager hunts;
    WorldBossDefManager worldBosses;
    if (!LoadTable(bosses, resources, error) || !LoadTable(consts, resources, error) ||
        !LoadTable(vips, resources, error) || !LoadTable(hunts, resources, error) ||
        !LoadTable(worldBosses, resources, error))
        return false;
    std::map<std::int32_t, std::vector<std::int32_t>> stageGroups;
    for (const auto& [key, row] : hunts.data())
        stageGroups[row.m_id] = TableHelper::NormalDecodeToInt(std::string_view(row.m_groupid), ';');
    std::map<int, std::int32_t> bossGroups;
    for (const auto& [key, row] : worldBosses.data())
        bossGroups[row.m_id] = row.m_groupid;
    // SetHunt takes m_lock itself, so it has to run before the guard below: std::mutex is not
    // recursive, and locking it twice on one thread is undefined.
    SetHunt(std::move(stageGroups), std::move(bossGroups));
    std::lock_guard<std::mutex> guard(m_lock);
    // Cleared before refilling, here and for the maps below, so a second load does not keep rows
    // the tables no longer have.
    m_huntRewards.clear();
    // The position matters to the hunt claim: list 0 goes to everyone, and lists 1 to 3 are picked
    // by the career number.
    for (const auto& [key, row] : hunts.data())
        m_huntRewards[row.m_id] = {
            ItemCounts(std::string_view(row.m_reward)), ItemCounts(std::string_view(row.m_zSaward)),
            ItemCounts(std::string_view(row.m_fSaward)), ItemCounts(std::string_view(row.m_dSaward))};
    m_purchasesByVip.clear();
    for (const auto& [key, row] : vips.data())
        m_purchasesByVip[row.m_viplevel] = std::max(0, row.m_giftBoss);
    m_costs.clear();
    for (const auto& [key, row] : bosses.data())
        m_costs[row.m_monsterId] = row.m_energyCost;
    m_purchaseEnergy.clear();
    m_purchasePrice.clear();
    const ConstDefineDef* refresh = consts.GetDataByID(kRefreshPriceRow);
    // A missing row or a negative price becomes 0, which Handle takes as a free refresh.
    m_refreshPrice = refresh ? std::max(0, refresh->m_value_int) : 0;
    if (const ConstDefineDef* row = consts.GetDataByID(kTicketItemRow); row && row->m_value_int > 0)
        m_ticketItem = row->m_value_int;
    if (const ConstDefineDef* row = consts.GetDataByID(kTicketCostRow)) {
        std::vector<std::int32_t> costs = TableHelper::GetIntArray(std::string(row->m_value_list), ";");
        // An empty list is not taken over, because AbyssChallenge uses size() - 1 as its last
        // index and that would wrap around for an empty vector.
        if (!costs.empty())
            m_ticketCosts = std::move(costs);
    }
    m_ticketWindows.clear();
    if (const ConstDefineDef* row = consts.GetDataByID(kTicketTimeRow))
        for (const std::string& entry : TableHelper::NormalDecode(row->m_value_list)) {
            const std::vector<std::int32_t> t = TableHelper::GetIntArray(entry, ",");
            // As the client reads them: a window of four pieces within the clock, else never open.
            const bool valid = t.size() == 4 && t[0] >= 0 && t[0] < 24 && t[1] >= 0 && t[1] < 60 &&
                               t[2] >= 0 && t[2] < 24 && t[3] >= 0 && t[3] < 60;
            // Kept as seconds of the day: 12,0,14,30 becomes 43200 to 52200. A bad entry becomes 1
            // to 0, which no second can satisfy. It still takes its place in the list, because a
            // window's position decides which digit of ticketMarks belongs to it.
            m_ticketWindows.emplace_back(valid ? t[0] * 3600 + t[1] * 60 : 1,
                                         valid ? t[2] * 3600 + t[3] * 60 : 0);
        }
    if (const ConstDefineDef* row = consts.GetDataByID(kPurchaseRow))
        for (const std::string& entry : TableHelper::NormalDecode(row->m_value_list)) {
            const std::vector<std::int32_t> pair = TableHelper::GetIntArray(entry, ",");
            // Price and energy are pushed together, so one index serves both lists; an entry with
            // fewer than two numbers adds to neither.
            if (pair.size() >= 2) {
                m_purchasePrice.push_back(pair[0]);
                m_purchaseEnergy.push_back(pair[1]);
            }
        }
    return true;
}

// Wipes the ticket marks once the stored day differs from `day`. It must run before ticketMarks is
// read or added to, and under the caller's lock.
void BossFeatureServer::TicketDay(Role& role, std::int64_t day) {
    if (role.ticketDay != day) {
        role.ticketDay = day;
        role.ticketMarks = 0;
    }
}

// Pays for one challenge with tickets and counts it. The count is raised only after the tickets
// are taken, so a refused role faces the same cost next time.
bool BossFeatureServer::AbyssChallenge(std::int64_t roleId, ItemStore& items, const Send& send) {
    std::lock_guard<std::mutex> guard(m_lock);
    Role& role = m_roles[roleId];
    // The number of earlier challenges picks the cost, and the last cost repeats past the end.
    // With costs 1;2;3 the fifth challenge finds 4 earlier ones, is held to index 2 and costs 3.
    const std::size_t at = std::min<std::size_t>(static_cast<std::size_t>(std::max(role.abyssChallenges, 0)),
                                                 m_ticketCosts.size() - 1);
    const int cost = std::max(0, m_ticketCosts[at]);
    // A cost of 0 or less skips the store altogether.
    if (cost > 0 && !items.Take(roleId, m_ticketItem, cost, send)) {
        AbyssFloating(kShortOfTicketsLine, send);
        return false;
    }
    ++role.abyssChallenges;
    return true;
}

std::int32_t BossFeatureServer::CostOf(std::int32_t boss) const {
    const auto it = m_costs.find(boss);
    return it == m_costs.end() ? kBossCost : it->second;
}

// `bought` is how many purchases were made before this one, so it is the index of the next. Counts
// past the list repeat its last entry.
std::int32_t BossFeatureServer::EnergyOfPurchase(std::int32_t bought) const {
    if (m_purchaseEnergy.empty())
        return kBuyEnergy;
    return m_purchaseEnergy[std::min<std::size_t>(static_cast<std::size_t>(std::max(bought, 0)),
                                                  m_purchaseEnergy.size() - 1)];
}

// upper_bound gives the first row above the level, so the one before it is the highest row not
// above it. With rows for 0, 3 and 5, level 4 gets the allowance of 3, and a level below the first
// row gets none.
std::int32_t BossFeatureServer::PurchasesAllowed(int vipLevel) const {
    if (m_purchasesByVip.empty())
        return kMaxBuys;
    // A level past the table's last row has that row's allowance.
    auto at = m_purchasesByVip.upper_bound(vipLevel);
    if (at == m_purchasesByVip.begin())
        return 0;
    return std::prev(at)->second;
}

// Picks the entry as EnergyOfPurchase does. Without a list the price is 0, and the caller then
// charges nothing.
std::int32_t BossFeatureServer::PriceOfPurchase(std::int32_t bought) const {
    if (m_purchasePrice.empty())
        return 0;
    return m_purchasePrice[std::min<std::size_t>(static_cast<std::size_t>(std::max(bought, 0)),
                                                 m_purchasePrice.size() - 1)];
}

// `now` is in seconds. `items` may be null: purchases then cost nothing, and claims succeed
// without anything being put into a bag. The result tells whether `id` was one of these requests,
// not whether it was granted.
bool BossFeatureServer::Handle(std::int64_t roleId, int id, const std::string& body, std::int64_t now,
                               const Send& send, ItemStore* items, int vipLevel, int career) {
    // Held to the end, also while the item store and `send` run, so neither may call back into a
    // method here that takes m_lock.
    std::lock_guard<std::mutex> guard(m_lock);
    Role& role = m_roles[roleId];
    // The energy purchases are counted per day.
    if (const std::int64_t day = now / 86400; day != role.buysDay) {
        role.buysDay = day;
        role.buys = 0;
    }
    // Captures by reference and reads the role when called, so calling it after a change sends the
    // new numbers.
    const auto talentInfo = [&] {
        ProtoNetWorkMessage::gs2c_talent_boss_info reply;
        auto* info = reply.mutable_info();
        info->set_energy(role.energy);
        info->set_energy_time(0);
        info->set_buy_count(role.buys);
        info->set_boss_id(role.boss);
        info->set_level(role.level);
        send(static_cast<int>(GameCode::cmd_gs2c_talent_boss_info), reply);
    };
    switch (static_cast<GameCode>(id)) {
        case GameCode::cmd_c2gs_talent_boss_info:
            talentInfo();
            return true;
        case GameCode::cmd_c2gs_buy_energy: {
            ProtoNetWorkMessage::gs2c_buy_energy reply;
            // Within what the role's VIP level allows today, as the client's buy panel counts it.
            bool ok = role.buys < PurchasesAllowed(vipLevel);
            reply.set_ret_code(ok ? 0 : kNoneLeft);
            // A price of 0 skips the charge. If the charge fails, the success code set above is
            // replaced before the reply goes out.
            if (ok && items && PriceOfPurchase(role.buys) > 0 &&
                !items->Charge(roleId, ItemStore::kIngots, PriceOfPurchase(role.buys), kReasonEnergy, send)) {
                ok = false;
                reply.set_ret_code(kShortOfIngots);
            }
            if (ok) {
                // Must come before the count is raised: the energy has to be that of the purchase
                // just paid for, and both lists are indexed by the old count.
                role.energy += EnergyOfPurchase(role.buys);
                ++role.buys;
            }
            send(static_cast<int>(GameCode::cmd_gs2c_buy_energy), reply);
            if (ok)
                talentInfo();
            return true;
        }
        case GameCode::cmd_c2gs_refresh_talent_boss: {
            ProtoNetWorkMessage::gs2c_refresh_talent_boss reply;
            // A failed charge returns early with the present boss in the reply, so the client
            // keeps showing the one the role still has.
            if (items && m_refreshPrice > 0 &&
                !items->Charge(roleId, ItemStore::kIngots, m_refreshPrice, kReasonRefresh, send)) {
                reply.set_ret_code(kRefreshShort);
                reply.set_boss_id(role.boss);
                send(static_cast<int>(GameCode::cmd_gs2c_refresh_talent_boss), reply);
                return true;
            }
            // Swaps between the two bosses; a value that is neither of them also becomes
            // kFirstBoss.
            role.boss = role.boss == kFirstBoss ? kSecondBoss : kFirstBoss;
            reply.set_ret_code(0);
            reply.set_boss_id(role.boss);
            send(static_cast<int>(GameCode::cmd_gs2c_refresh_talent_boss), reply);
            return true;
        }
        case GameCode::cmd_c2gs_advance_boss_level: {
            ProtoNetWorkMessage::gs2c_advance_boss_level reply;
            // At the top level the reply is a refusal but still carries the present level.
            const bool ok = role.level < kTopPoolLevel;
            if (ok)
                ++role.level;
            reply.set_ret_code(ok ? 0 : 1);
            reply.set_level(role.level);
            send(static_cast<int>(GameCode::cmd_gs2c_advance_boss_level), reply);
            return true;
        }
        case GameCode::cmd_c2gs_talent_boss_mopup: {
            ProtoNetWorkMessage::gs2c_talent_boss_mopup reply;
            // The cost depends on the boss the last refresh left. Energy equal to the cost is
            // enough.
            const std::int32_t cost = CostOf(role.boss);
            const bool ok = role.energy >= cost;
            reply.set_ret_code(ok ? 0 : 1);
            if (ok) {
                role.energy -= cost;
                auto* item = reply.add_items();
                item->set_item_id(kMopUpItem);
                item->set_num(2);
            }
            send(static_cast<int>(GameCode::cmd_gs2c_talent_boss_mopup), reply);
            if (ok)
                talentInfo();
            return true;
        }
        case GameCode::cmd_c2gs_abyss_boss_info: {
            ProtoNetWorkMessage::gs2c_abyss_boss_info reply;
            // Run before the marks are read, so the page does not show the tickets of an earlier
            // day as taken.
            TicketDay(role, now / 86400);
            reply.set_state(role.ticketMarks);
            reply.set_challenge(role.abyssChallenges);
            reply.set_boss_id(kAbyssBoss);
            send(static_cast<int>(GameCode::cmd_gs2c_abyss_boss_info), reply);
            return true;
        }
        case GameCode::cmd_c2gs_abyss_boss_take_ticket: {
            ProtoNetWorkMessage::gs2c_abyss_boss_take_ticket reply;
            TicketDay(role, now / 86400);
            // The ticket of the window open now, as the page found it open.
            const std::int64_t second = ((now % 86400) + 86400) % 86400;
            int line = kNoWindowLine;
            std::int32_t mark = 0;
            // Each window owns one decimal digit of ticketMarks: marks of 101 mean the first and
            // third tickets are taken, and 101 / 10 % 10 = 0 leaves the second free. Both ends of
            // a window count as open. A taken window does not stop the search, so another window
            // open at the same time can still give its ticket.
            for (std::size_t i = 0, digit = 1; i < m_ticketWindows.size(); ++i, digit *= 10)
                if (m_ticketWindows[i].first <= second && second <= m_ticketWindows[i].second) {
                    const bool taken = role.ticketMarks / static_cast<std::int32_t>(digit) % 10 == 1;
                    line = taken ? kTicketTakenLine : 0;
                    mark = taken ? 0 : static_cast<std::int32_t>(digit);
                    if (!taken)
                        break;
                }
            // A closed window and a ticket already taken share one return code; the chat line is
            // what tells them apart.
            std::int32_t ret = line == 0 ? 0 : kNoTicketWindow;
            if (ret == 0 && items && !items->Grant(roleId, {{m_ticketItem, 1}}, kReasonTicket, send))
                ret = kTicketBagFull;
            // The digit is added only when the grant went through, so a role with a full bag can
            // make room and ask again within the window.
            if (ret == 0)
                role.ticketMarks += mark;
            else if (ret == kNoTicketWindow)
                AbyssFloating(line, send);
            reply.set_ret_code(ret);
            send(static_cast<int>(GameCode::cmd_gs2c_abyss_boss_take_ticket), reply);
            return true;
        }
        case GameCode::cmd_c2gs_hunt_boss_info: {
            ProtoNetWorkMessage::gs2c_hunt_boss_info reply;
            reply.set_id(role.huntStage);
            for (const std::int32_t group : role.huntGroups)
                reply.add_group_ids(group);
            reply.set_is_get(role.huntClaimed ? 1 : 0);
            send(static_cast<int>(GameCode::cmd_gs2c_hunt_boss_info), reply);
            return true;
        }
        case GameCode::cmd_c2gs_hunt_boss_reward: {
            // A stage is claimed once each of its groups has fallen; the last one ends the hunt.
            ProtoNetWorkMessage::gs2c_hunt_boss_reward reply;
            bool done = !role.huntClaimed && HuntStageDone(role);
            bool full = false;
            if (done && items) {
                std::vector<std::pair<int, int>> gains;
                // A stage without a reward row leaves the list empty.
                if (const auto rewards = m_huntRewards.find(role.huntStage); rewards != m_huntRewards.end()) {
                    gains = rewards->second[0];
                    // Index 0 was already added for everyone, so a career outside 1 to 3 gets only
                    // that common part and cannot index past the four lists.
                    if (career >= 1 && career <= 3)
                        gains.insert(gains.end(), rewards->second[career].begin(),
                                     rewards->second[career].end());
                }
                // The client says why for a bag too full to take the prize.
                full = !items->HasRoomForGrant(roleId, gains);
                // Room is checked before this only to choose the reply's code; the stage still
                // counts as done only if the store accepts the grant.
                done = !full && items->Grant(roleId, gains, kReasonHunt, send);
            }
            if (done) {
                // Emptied for the next stage. HuntStageDone is false for an empty list, so the
                // same kills cannot claim twice. After the last stage huntClaimed stops both
                // claims and further counting in HuntKill.
                role.huntGroups.clear();
                if (role.huntStage < kHuntStages)
                    ++role.huntStage;
                else
                    role.huntClaimed = true;
            }
            reply.set_ret_code(done ? 0 : full ? kHuntBagFull : 1);
            send(static_cast<int>(GameCode::cmd_gs2c_hunt_boss_reward), reply);
            return true;
        }
        case GameCode::cmd_c2gs_people_boss: {
            ProtoNetWorkMessage::gs2c_people_boss reply;
            // The period is worked out from `now`, from an hour ago to three days ahead, so the
            // event is running whenever the page is opened.
            reply.set_start_time(static_cast<std::int32_t>(now - 3600));
            reply.set_end_time(static_cast<std::int32_t>(now + 3 * 86400));
            // Sent out of order: the client lists the groups by id.
            for (std::int32_t group : {3, 1, 2}) {
                auto* team = reply.add_data();
                team->set_id(group);
                team->set_name_id(301701001);
                team->set_rewards(std::string(kPeopleReward));
                const auto it = role.peopleRewards.find(group);
                // 0 is not earned, 1 is earned by a kill in HuntKill, and 2 is claimed. The boss
                // is shown as fallen for both 1 and 2.
                const std::int32_t state = it != role.peopleRewards.end() ? it->second : 0;
                team->set_isgetrewards(state);
                auto* boss = team->add_bossdata();
                boss->set_id(kFirstBoss);
                boss->set_state(state != 0 ? 1 : 0);
            }
            send(static_cast<int>(GameCode::cmd_gs2c_people_boss), reply);
            return true;
        }
        case GameCode::cmd_c2gs_award_people_boss: {
            ProtoNetWorkMessage::c2gs_award_people_boss request;
            ProtoNetWorkMessage::gs2c_award_people_boss reply;
            const bool parsed = request.ParseFromString(body);
            // Looked up with find, not [], so an id the client makes up adds no entry to the role.
            const auto it = role.peopleRewards.find(request.id());
            const std::int32_t state = it != role.peopleRewards.end() ? it->second : 0;
            // The reward the page shows, into the bag (none taken while it has no room).
            const bool ok = parsed && request.id() >= 1 && request.id() <= kPeopleGroups && state == 1 &&
                            (!items || items->Grant(roleId, ItemCounts(kPeopleReward), kReasonPeople, send));
            // Moves the group past state 1, so a second claim fails the test above and a later
            // kill does not earn it again.
            if (ok)
                role.peopleRewards[request.id()] = 2;
            reply.set_ret_code(ok ? 0 : 1);
            send(static_cast<int>(GameCode::cmd_gs2c_award_people_boss), reply);
            return true;
        }
        default:
            return false;
    }
}

// Takes the lock case by case, since the info reply needs no role. `now` is in seconds, as in
// Handle, and the result has the same meaning.
bool BossFeatureServer::HandleBossHome(std::int64_t roleId, int id, ItemStore& items, std::int64_t now,
                                       const Send& send) {
    constexpr int kReasonBossHome = 13;
    // Reads the role, so it must be called with m_lock held. Time that has run out is sent as 0,
    // not as a negative rest.
    const auto status = [&](const Role& role) {
        ProtoNetWorkMessage::gs2c_boss_home_status reply;
        reply.set_rest_time(static_cast<std::int32_t>(std::max<std::int64_t>(0, role.bossHomeEnd - now)));
        send(static_cast<int>(GameCode::cmd_gs2c_boss_home_status), reply);
    };
    switch (static_cast<GameCode>(id)) {
        case GameCode::cmd_c2gs_boss_home_info:
            send(static_cast<int>(GameCode::cmd_gs2c_boss_home_info),
                 ProtoNetWorkMessage::gs2c_boss_home_info());
            return true;
        case GameCode::cmd_c2gs_boss_home_status: {
            std::lock_guard<std::mutex> guard(m_lock);
            status(m_roles[roleId]);
            return true;
        }
        case GameCode::cmd_c2gs_buy_boss_home: {
            ProtoNetWorkMessage::gs2c_buy_boss_home reply;
            std::lock_guard<std::mutex> guard(m_lock);
            Role& role = m_roles[roleId];
            // The purchases are a daily allowance.
            if (role.bossHomeDay != now / 86400) {
                role.bossHomeDay = now / 86400;
                role.bossHomeBuys = 0;
            }
            // Has to come before the price is read, because bossHomeBuys is the index into
            // kBossHomePrices; that list needs an entry for each count below the limit.
            if (role.bossHomeBuys >= kBossHomeLimit) {
                reply.set_ret_code(1);
                send(static_cast<int>(GameCode::cmd_gs2c_buy_boss_home), reply);
                return true;
            }
            // Bound ingots first, as the client counts them.
            const std::int64_t price = kBossHomePrices[role.bossHomeBuys];
            // Bound ingots pay as much as they can and ingots cover the rest: for a price of 100
            // with 30 bound, 70 ingots are charged. With only 60 ingots the total of 90 falls
            // short and code 2 goes back.
            const std::int64_t bound = std::min(price, items.Money(roleId, ItemStore::kBindIngots));
            if (bound + items.Money(roleId, ItemStore::kIngots) < price) {
                reply.set_ret_code(2);
                send(static_cast<int>(GameCode::cmd_gs2c_buy_boss_home), reply);
                return true;
            }
            // Both balances were added up above, so the first charge is not made when the second
            // could not be covered. A share of 0 is skipped.
            if (bound > 0)
                items.Charge(roleId, ItemStore::kBindIngots, bound, kReasonBossHome, send);
            if (price > bound)
                items.Charge(roleId, ItemStore::kIngots, price - bound, kReasonBossHome, send);
            ++role.bossHomeBuys;
            // Time bought while some is left is added to its end; after it has run out it counts
            // from `now`. Buying early therefore loses nothing.
            role.bossHomeEnd = std::max(role.bossHomeEnd, now) + kBossHomeMinutes * 60;
            reply.set_ret_code(0);
            send(static_cast<int>(GameCode::cmd_gs2c_buy_boss_home), reply);
            return true;
        }
        default:
            return false;
    }
}

// Replaces both maps under one lock, so a kill or claim never sees the stages of one set with the
// bosses of another.
void BossFeatureServer::SetHunt(std::map<std::int32_t, std::vector<std::int32_t>> stageGroups,
                                std::map<int, std::int32_t> bossGroups) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_huntStageGroups = std::move(stageGroups);
    m_bossGroups = std::move(bossGroups);
}

// True once each group the stage names has fallen, in whatever order: for 5 and 6, a list of 6, 5
// is done and 5 alone is not. With no fallen group it is false even if the stage names none, and a
// stage without a row is done after a single group.
bool BossFeatureServer::HuntStageDone(const Role& role) const {
    if (role.huntGroups.empty())
        return false;
    const auto named = m_huntStageGroups.find(role.huntStage);
    if (named == m_huntStageGroups.end())
        return true;
    for (const std::int32_t group : named->second)
        if (std::find(role.huntGroups.begin(), role.huntGroups.end(), group) == role.huntGroups.end())
            return false;
    return true;
}

// Records a kill for the people's boss and for the hunt, which are independent: one monster may
// count for both.
void BossFeatureServer::HuntKill(std::int64_t roleId, int monsterDataId, const Send& send) {
    std::unique_lock<std::mutex> lock(m_lock);
    Role& role = m_roles[roleId];
    // Each fall of the people's boss earns the next group it leads whose reward is not earned.
    if (monsterDataId == kFirstBoss)
        for (std::int32_t group = 1; group <= kPeopleGroups; ++group)
            if (role.peopleRewards.try_emplace(group, 0).first->second == 0) {
                // The first group still at 0 becomes claimable and the loop ends, so one kill
                // earns one group. Groups at 1 or 2 are passed over, and after three kills further
                // ones change nothing here.
                role.peopleRewards[group] = 1;
                break;
            }
    // Comes after the people's groups on purpose: the return for a monster outside the hunt would
    // otherwise skip them.
    const auto boss = m_bossGroups.find(monsterDataId);
    if (boss == m_bossGroups.end() || role.huntClaimed)
        return;
    // A stage without a row passes the check below, so there each hunt group counts, matching how
    // HuntStageDone treats such a stage.
    const std::int32_t group = boss->second;
    // Only a group the current stage names counts towards it.
    if (const auto named = m_huntStageGroups.find(role.huntStage);
        named != m_huntStageGroups.end() &&
        std::find(named->second.begin(), named->second.end(), group) == named->second.end())
        return;
    // A group that has already fallen in this stage is neither stored again nor told to the client
    // a second time.
    if (std::find(role.huntGroups.begin(), role.huntGroups.end(), group) != role.huntGroups.end())
        return;
    role.huntGroups.push_back(group);
    // Released before sending, which unique_lock allows. The message needs only the local `group`,
    // so the role is not touched after this point.
    lock.unlock();
    ProtoNetWorkMessage::gs2c_hunt_boss_update update;
    update.set_group_id(group);
    send(static_cast<int>(GameCode::cmd_gs2c_hunt_boss_update), update);
}

}  // namespace DevServer
