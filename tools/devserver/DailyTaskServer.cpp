/*
 * Runs the daily kill task of each role: a star level, kills towards a target, and a number of
 * hand-ins with bought extras. The task comes from the first row of the daily table, and the
 * helpers parse its text columns into targets, rewards and prices. Handle takes the client's
 * requests, OnKill moves an accepted task forward, and a finished hand-in is reported to
 * DailyActivityServer. Costs, rewards and VIP levels come through callbacks. Role state is guarded
 * by m_lock, which stays held while those callbacks and send run.
 */
#include "DailyTaskServer.h"
#include "DailyActivityServer.h"
#include "GameCodeId.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <vector>

#include "TableFile.h"
#include "config/MonsterPropertyDefManager.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/PaymentShops.h"
#include "config/tables/TasksGuide.h"
#include "protocol/MessageId.h"
#include "protocol/block_19xxx.pb.h"

namespace DevServer {

namespace {

using ProtoNetWorkMessage::GameCode;

// The row of the constants table that BaseCount reads.
constexpr int kDailyCountConst = 77;

// Keeps empty pieces, so "a,,b" gives three and an empty text gives one. The result therefore has
// at least one element. The pieces are views into the text, which must outlive them.
std::vector<std::string_view> Parts(std::string_view text, char sep) {
    std::vector<std::string_view> out;
    while (true) {
        const std::size_t at = text.find(sep);
        out.push_back(text.substr(0, at));
        if (at == std::string_view::npos)
            return out;
        text.remove_prefix(at + 1);
    }
}

// Reads leading digits and stops at the first other character, so "12x" gives 12. Text that is not
// a number, or one too large for int, gives 0.
int Int(std::string_view text) {
    int v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

}  // namespace

DailyTaskServer::DailyTaskServer() = default;
DailyTaskServer::~DailyTaskServer() = default;

// The tables are loaded into locals and handed over together, so a failure leaves those in use as
// they were.
bool DailyTaskServer::Load(const std::string& resources, std::string* error) {
    auto daily = std::make_unique<Daily_taskDefManager>();
    auto consts = std::make_unique<ConstDefineDefManager>();
    auto vips = std::make_unique<VipDefManager>();
    auto monsters = std::make_unique<MonsterPropertyDefManager>();
    if (!LoadTable(*daily, resources, error) || !LoadTable(*consts, resources, error) ||
        !LoadTable(*vips, resources, error) || !LoadTable(*monsters, resources, error))
        return false;
    Use(std::move(daily), std::move(consts), std::move(vips), std::move(monsters));
    return true;
}

// Takes ownership of the tables. It does not take m_lock, so it must not run while requests are
// being handled.
void DailyTaskServer::Use(std::unique_ptr<Daily_taskDefManager> daily,
                          std::unique_ptr<ConstDefineDefManager> consts, std::unique_ptr<VipDefManager> vips,
                          std::unique_ptr<MonsterPropertyDefManager> monsters) {
    m_daily = std::move(daily);
    m_consts = std::move(consts);
    m_vips = std::move(vips);
    m_monsters = std::move(monsters);
}

// 0 stands for no task and switches the pushes and requests off. The helpers below look the row up
// again by this id.
int DailyTaskServer::TaskId() const {
    if (!m_daily)
        return 0;
    for (const auto& e : m_daily->data())
        return e.second.m_task_id;
    return 0;
}

int DailyTaskServer::BaseCount() const {
    const ConstDefineDef* row = m_consts ? m_consts->GetDataByID(kDailyCountConst) : nullptr;
    return row ? row->m_value_int : 0;
}

// Without a VIP callback the role counts as level 0; a level with no row allows no purchases.
int DailyTaskServer::BuyCount(std::int64_t role) const {
    const int vip = m_vipOf ? m_vipOf(role) : 0;
    if (m_vips)
        for (const auto& e : m_vips->data())
            if (e.second.m_viplevel == vip)
                return e.second.m_daily_task_count;
    return 0;
}

// The text is read as "item,count". A missing row or a text with fewer than two parts gives {0,
// 0}, for which Handle takes no items.
std::pair<int, int> DailyTaskServer::OneKeyPrice() const {
    const Daily_taskDef* row = m_daily ? m_daily->GetDataByID(TaskId()) : nullptr;
    if (!row)
        return {0, 0};
    const auto parts = Parts(row->m_fuzi, ',');
    return parts.size() < 2 ? std::pair{0, 0} : std::pair{Int(parts[0]), Int(parts[1])};
}

// Returns the kill count first and the species second, the reverse of their order in the text. {0,
// 0} means no target was found for the star.
std::pair<int, int> DailyTaskServer::Need(int star) const {
    const Daily_taskDef* row = m_daily ? m_daily->GetDataByID(TaskId()) : nullptr;
    if (!row)
        return {0, 0};
    for (std::string_view entry : Parts(row->m_daily_target, ';')) {
        const std::size_t comma = entry.find(',');
        if (comma == std::string_view::npos || Int(entry.substr(0, comma)) != star)
            continue;
        // As the client reads it: kind, species and count in the eight characters after two.
        const std::string_view text = entry.substr(comma + 1);
        // The fixed cut below needs ten characters; a shorter text is refused before it.
        if (text.size() < 10)
            return {0, 0};
        // For an entry "3,1,1,204,20" the text after the star is "1,1,204,20". Eight characters
        // from position 2 are "1,204,20", which gives species 204 and count 20. The three fields
        // must fit in those eight characters.
        const std::vector<std::string_view> kill = Parts(text.substr(2, 8), ',');
        return kill.size() == 3 ? std::pair{Int(kill[2]), Int(kill[1])} : std::pair{0, 0};
    }
    return {0, 0};
}

// Works out the experience and, for a double or triple, what it costs; paying is left to the
// caller.
DailyTaskServer::Reward DailyTaskServer::RewardOf(int star, int multiple) const {
    Reward reward;
    const Daily_taskDef* row = m_daily ? m_daily->GetDataByID(TaskId()) : nullptr;
    if (!row)
        return reward;
    const std::vector<std::string_view> exps = Parts(row->m_award_exp, ';');
    // The multiple comes from the client's request, so a 0 becomes 1 and a 9 becomes 3.
    multiple = std::clamp(multiple, 1, 3);
    // Stars count from 1 and the list from 0. With "100;200;300", star 2 at multiple 3 gives 200 *
    // 3 = 600.
    if (star >= 1 && star <= static_cast<int>(exps.size()))
        reward.exp = static_cast<std::int64_t>(std::max(Int(exps[star - 1]), 0)) * multiple;
    // The second and third entries price the double and the triple: a value, the currency, the cost.
    const std::vector<std::string_view> multiples = Parts(row->m_multiple_reward, ';');
    if (multiple > 1 && multiple <= static_cast<int>(multiples.size())) {
        const std::vector<std::string_view> price = Parts(multiples[multiple - 1], ',');
        if (price.size() >= 3) {
            reward.currency = Int(price[1]);
            reward.cost = std::max(Int(price[2]), 0);
        }
    }
    return reward;
}

// Borrows Reward for a plain price and sets just the currency and cost. The text is
// "currency,cost", without the leading value that the multiples carry. A negative cost is raised
// to 0.
DailyTaskServer::Reward DailyTaskServer::PriceOf(bool refresh) const {
    Reward price;
    const Daily_taskDef* row = m_daily ? m_daily->GetDataByID(TaskId()) : nullptr;
    const std::vector<std::string_view> parts =
        row ? Parts(refresh ? row->m_task_refresh_pay : row->m_buy_count_consume, ',')
            : std::vector<std::string_view>{};
    if (parts.size() >= 2) {
        price.currency = Int(parts[0]);
        price.cost = std::max(Int(parts[1]), 0);
    }
    return price;
}

// The caller must hold m_lock, as the role is a reference into the shared map.
void DailyTaskServer::PushInfo(const Role& r, const Send& send) const {
    ProtoNetWorkMessage::gs2c_daily_task_info info;
    info.set_index(r.index);
    info.set_task_id(TaskId());
    info.set_task_star(r.star);
    info.set_buy_count(r.bought);
    send(Id(GameCode::cmd_gs2c_daily_task_info), info);
}

// Hands back a copy, so the caller can read it after the lock is released.
DailyTaskServer::Role DailyTaskServer::StateOf(std::int64_t role) {
    std::lock_guard lock(m_lock);
    return m_roles[role];
}

void DailyTaskServer::PushAfterEntry(std::int64_t role, const Send& send) {
    std::lock_guard lock(m_lock);
    if (TaskId() != 0)
        PushInfo(m_roles[role], send);
}

// False means the message is not for this task or there is no task at all. Where no m_pay is set,
// refreshes and purchases go through without payment.
bool DailyTaskServer::Handle(std::int64_t role, int id, const std::string& body, const Send& send) {
    std::lock_guard lock(m_lock);
    const int task = TaskId();
    if (task == 0)
        return false;
    Role& r = m_roles[role];
    switch (static_cast<GameCode>(id)) {
        case GameCode::cmd_c2gs_refresh_daily_task_star: {
            // Paid for first; a star that cannot rise, or a price the role cannot pay, answers the
            // star as it stands.
            if (r.star < kFullStar && (!m_pay || m_pay(role, PriceOf(true), send)))
                ++r.star;
            ProtoNetWorkMessage::gs2c_refresh_daily_task_star reply;
            reply.set_star(r.star);
            send(Id(GameCode::cmd_gs2c_refresh_daily_task_star), reply);
            return true;
        }
        case GameCode::cmd_c2gs_buy_daily_task_count: {
            // A purchase opens one more task once the day's share is handed in.
            const bool can = r.index >= BaseCount() + r.bought && r.bought < BuyCount(role);
            // With a base of 10 and 2 bought, a purchase is possible from the 12th hand-in on, as
            // long as the VIP level allows more than 2. Payment is tried only then, so a refused
            // purchase costs nothing.
            const bool paid = can && (!m_pay || m_pay(role, PriceOf(false), send));
            ProtoNetWorkMessage::gs2c_buy_daily_task_count reply;
            reply.set_code(!can ? kCannotBuy : paid ? kOk : kNoMoney);
            if (paid)
                ++r.bought;
            send(Id(GameCode::cmd_gs2c_buy_daily_task_count), reply);
            return true;
        }
        case GameCode::cmd_c2gs_get_daily_task: {
            ProtoNetWorkMessage::c2gs_get_daily_task request;
            request.ParseFromString(body);
            ProtoNetWorkMessage::gs2c_get_daily_task reply;
            // One task at a time, and just while hand-ins remain: base 10 with 1 bought still
            // opens at index 10 but not at 11.
            bool open = !r.accepted && r.index < BaseCount() + r.bought;
            if (open && request.isonekeyfinish() != 0) {
                // The finish takes the items its offer names; short of them, nothing is taken or
                // accepted, and the client says the items are missing.
                const auto [item, count] = OneKeyPrice();
                if (item > 0 && count > 0)
                    open = m_takeItems && m_takeItems(role, item, count, send);
            }
            reply.set_code(open ? kOk : kCannotBuy);
            if (open) {
                r.accepted = true;
                r.progress = 0;
            }
            send(Id(GameCode::cmd_gs2c_get_daily_task), reply);
            // The acceptance is answered before the progress it makes room for. The one-key finish
            // fills the kills but does not hand in; the client still has to send the completion.
            if (open && request.isonekeyfinish() != 0) {
                r.progress = Need(r.star).first;
                ProtoNetWorkMessage::gs2c_player_task_progress_changed push;
                push.set_task_data_id(task);
                push.mutable_progress_list()->set_cur_count(r.progress);
                send(Id(GameCode::cmd_gs2c_player_task_progress_changed), push);
            }
            return true;
        }
        case GameCode::cmd_c2gs_complete_task: {
            ProtoNetWorkMessage::c2gs_complete_task request;
            request.ParseFromString(body);
            if (request.task_data_id() != task)
                return false;
            ProtoNetWorkMessage::gs2c_complete_task reply;
            reply.set_task_data_id(task);
            // The checks run from state to payment, and a refusal at any of them leaves the task
            // accepted with its progress, so the client can ask again.
            if (!r.accepted) {
                reply.set_ret_code(-6);
            } else if (r.progress < Need(r.star).first) {
                reply.set_ret_code(-9);
            } else if (m_pay && !m_pay(role, RewardOf(r.star, request.completed_double_type()), send)) {
                reply.set_ret_code(kRewardRefused);
            } else {
                // A completed task gives up its star and kills, and the raised index uses up one
                // of the day's share.
                r.accepted = false;
                r.progress = 0;
                r.star = 1;
                ++r.index;
            }
            send(Id(GameCode::cmd_gs2c_complete_task), reply);
            // The success branch sets no code, so 0 here is the field's default and marks a
            // completed hand-in.
            if (reply.ret_code() == 0) {
                PushInfo(r, send);
                // DailyActivityServer has no lock of its own, so the caller must hold the game
                // server's lock as well.
                DailyActivityServer::Instance().Played(role, DailyActivityServer::Play::DailyTask, send);
            }
            return true;
        }
        default:
            return false;
    }
}

// Sets the day's counts outright and drops a task in progress, back to one star. Negative counts
// are refused with nothing changed.
bool DailyTaskServer::SetHandedIn(std::int64_t role, int count, int bought, const Send& send) {
    std::lock_guard lock(m_lock);
    if (TaskId() == 0 || count < 0 || bought < 0)
        return false;
    Role& r = m_roles[role];
    r.index = count;
    r.bought = bought;
    r.accepted = false;
    r.progress = 0;
    r.star = 1;
    PushInfo(r, send);
    return true;
}

void DailyTaskServer::OnKill(std::int64_t role, int monsterDataId, const Send& send) {
    std::lock_guard lock(m_lock);
    // Uses find so that a kill by a role without a record does not create one.
    const auto it = m_roles.find(role);
    const MonsterPropertyDef* monster = m_monsters ? m_monsters->GetDataByID(monsterDataId) : nullptr;
    if (it == m_roles.end() || !it->second.accepted || !monster)
        return;
    Role& r = it->second;
    const auto [need, species] = Need(r.star);
    // Species 0 means Need found no target. Once the count is reached, further kills change
    // nothing and send nothing: with 20 needed, the 20th is the last one pushed.
    if (species == 0 || species != monster->m_species_type || r.progress >= need)
        return;
    ++r.progress;
    ProtoNetWorkMessage::gs2c_player_task_progress_changed push;
    push.set_task_data_id(TaskId());
    push.mutable_progress_list()->set_cur_count(r.progress);
    send(Id(GameCode::cmd_gs2c_player_task_progress_changed), push);
}

}  // namespace DevServer
