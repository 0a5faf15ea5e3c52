/*
 * Runs a prize wheel and two kinds of pray, keeping counts and unclaimed prizes by role. A draw
 * computes its landings, lets the m_draw callback accept or refuse them, then parks the prizes in
 * m_pending until a claim, the next draw or GivePending passes them to m_give. A pray is priced
 * from its record, paid through m_pay, and then moves the record on. One non-recursive mutex
 * guards this state and is held while the callbacks run, so they must not call back into the
 * methods that lock it.
 */
#include "DrawPrayServer.h"
#include "GameCodeId.h"

#include <iterator>
#include <random>

#include "protocol/MessageId.h"
#include "protocol/block_20xxx.pb.h"
#include "protocol/block_27xxx.pb.h"
#include "protocol/block_320xx.pb.h"

namespace DevServer {

namespace {

using ProtoNetWorkMessage::GameCode;

constexpr int kCritical = 2;
constexpr int kPlayerVariants = 1;
constexpr int kDrawCountVariant = 45;

// The wheel's ten slots, as it shows them: stones and coins often, the bound ingots rarely.
constexpr int kWheelItems[] = {10001, 80000001, 40000019, 10001, 80000001,
                               10002, 80000011, 40000019, 10002, 80000011};
constexpr int kWheelCounts[] = {1, 2000, 1, 5, 10000, 1, 20, 3, 3, 100};
// The weights add up to 100, so they read as percentages: the first slot comes up 20 times in 100,
// the eighth 4 times.
constexpr int kWheelWeights[] = {20, 20, 10, 8, 8, 10, 5, 4, 10, 5};
// The three tables are read with one shared index, so a slot added to one must be added to the
// others.
static_assert(std::size(kWheelItems) == std::size(kWheelCounts) &&
              std::size(kWheelItems) == std::size(kWheelWeights));

// Describes the pray to come. The item number is the plain yield with the critical multiple sent
// beside it, so a type 2 pray about to be critical shows 500 here while YieldOf gives 1000.
void Record(ProtoNetWorkMessage::pray_data_info* r, int type, const DrawPrayServer::Pray& p) {
    r->set_type(type);
    r->set_times(p.times);
    r->set_cost_num(static_cast<std::int32_t>(DrawPrayServer::PriceOf(p)));
    r->set_item_num(type == 2 ? 500 : 10000);
    r->set_need_times(p.needTimes);
    r->set_crit_num(kCritical);
}

}  // namespace

const std::vector<DrawPrayServer::Slot>& DrawPrayServer::Wheel() {
    // Built on the first call and kept for the life of the program, so references to its slots
    // stay valid.
    static const std::vector<Slot> kWheel = [] {
        std::vector<Slot> wheel;
        for (std::size_t i = 0; i < std::size(kWheelItems); ++i)
            wheel.push_back({kWheelItems[i], kWheelCounts[i], kWheelWeights[i]});
        return wheel;
    }();
    return kWheel;
}

std::size_t DrawPrayServer::LandAt(std::int64_t role, std::uint32_t draw) {
    // A landing of its own for each of the role's draws, weighted by the slots.
    std::mt19937 pick(static_cast<std::uint32_t>(role) * 2654435761u + draw);
    // The generator is seeded from role and draw number alone, so the same pair lands on the same
    // slot again; the unsigned product may wrap without harm.
    int total = 0;
    for (const int weight : kWheelWeights)
        total += weight;
    // Walks the weights, taking off each one passed. A pick of 45 leaves 25 after the first slot
    // and 5 after the second, which is below the third's 10, so index 2 is returned.
    int at = std::uniform_int_distribution<int>(0, total - 1)(pick);
    for (std::size_t i = 0; i < std::size(kWheelWeights); ++i) {
        if (at < kWheelWeights[i])
            return i;
        at -= kWheelWeights[i];
    }
    // The pick is below the total, so the loop has returned by now; this gives the path after it a
    // value.
    return std::size(kWheelWeights) - 1;
}

const DrawPrayServer::Slot& DrawPrayServer::Land(std::int64_t role, std::uint32_t draw) {
    return Wheel()[LandAt(role, draw)];
}

void DrawPrayServer::SetDraw(Draw draw) {
    std::lock_guard lock(m_lock);
    m_draw = std::move(draw);
}

void DrawPrayServer::SetGive(Give give) {
    std::lock_guard lock(m_lock);
    m_give = std::move(give);
}

void DrawPrayServer::GivePending(std::int64_t role, const Send& send) {
    std::lock_guard lock(m_lock);
    GivePendingLocked(role, send);
}

// For callers already holding m_lock, such as Handle; taking it again through GivePending would
// deadlock.
void DrawPrayServer::GivePendingLocked(std::int64_t role, const Send& send) {
    const auto it = m_pending.find(role);
    if (it == m_pending.end())
        return;
    // The prizes are forgotten once the callback accepts them; a refusal keeps the whole list for
    // the next attempt. With no callback set the list is cleared.
    if (!m_give || m_give(role, it->second, send))
        m_pending.erase(it);
}

void DrawPrayServer::SetClock(std::function<std::int64_t()> seconds) {
    std::lock_guard lock(m_lock);
    m_clock = std::move(seconds);
}

std::int64_t DrawPrayServer::PriceOf(const Pray& p) {
    // times is the number of the pray about to be made and starts at 1, so 1 means none has been
    // made yet.
    return p.times == 1 ? 0 : kPrayPrice;
}

std::int64_t DrawPrayServer::YieldOf(int type, const Pray& p) {
    // The pray after the count runs down is the critical one the page announces.
    return (type == 2 ? 500 : 10000) * (p.needTimes <= 1 ? kCritical : 1);
}

void DrawPrayServer::SetPay(Pay pay) {
    std::lock_guard lock(m_lock);
    m_pay = std::move(pay);
}

DrawPrayServer::Pray DrawPrayServer::Of(std::int64_t role, int type) {
    std::lock_guard lock(m_lock);
    // Returns a copy; a role not seen before gets a default record stored here.
    return m_prays[{role, type}];
}

void DrawPrayServer::PushTurntable(std::int64_t role, const Send& send) {
    std::lock_guard lock(m_lock);
    PushTurntableLocked(role, send);
}

void DrawPrayServer::PushTurntableLocked(std::int64_t role, const Send& send) {
    ProtoNetWorkMessage::gs2c_lucky_turntable_info info;
    for (std::size_t i = 0; i < std::size(kWheelItems); ++i) {
        auto* slot = info.add_turntable_items();
        slot->set_item_data_id(kWheelItems[i]);
        slot->set_cnt(kWheelCounts[i]);
    }
    // Whole days of the clock: second 172799 is day 1 and 172800 is day 2. Without a clock the day
    // stays 0. Handle must divide the same way, as the two results are compared.
    const std::int64_t today = (m_clock ? m_clock() : 0) / 86400;
    const auto free = m_freeDay.find(role);
    info.set_left_free_cnt(free != m_freeDay.end() && free->second == today ? 0 : 1);
    info.set_cost_one_time(static_cast<std::int32_t>(kOnceCost));
    info.set_cost_ten_time(static_cast<std::int32_t>(kTenCost));
    send(Id(GameCode::cmd_gs2c_lucky_turntable_info), info);
    ProtoNetWorkMessage::gs2c_variant_data_set count;
    count.set_variant_type(kPlayerVariants);
    auto* entry = count.add_variant_list();
    entry->set_index(kDrawCountVariant);
    entry->set_value(static_cast<std::int32_t>(m_draws[role]));
    send(Id(GameCode::cmd_gs2c_variant_data_set), count);
}

bool DrawPrayServer::Handle(std::int64_t role, int id, const std::string& body, const Send& send) {
    switch (static_cast<GameCode>(id)) {
        case GameCode::cmd_c2gs_lucky_turntable: {
            ProtoNetWorkMessage::c2gs_lucky_turntable request;
            // An unreadable request gets no reply, but true still marks the id as handled here.
            if (!request.ParseFromString(body))
                return true;
            if (request.type() == 0) {
                // The page's free draw and count move with the prize, as its wheel stops.
                std::lock_guard lock(m_lock);
                // Read before the prizes are given, since a successful give erases the entry. The
                // page is pushed even when the bag refuses them, and not at all when nothing was
                // waiting.
                const bool drawn = m_pending.contains(role);
                GivePendingLocked(role, send);
                if (drawn)
                    PushTurntableLocked(role, send);
                return true;
            }
            ProtoNetWorkMessage::gs2c_lucky_turntable reply;
            if (request.type() < 1 || request.type() > 3) {
                reply.set_ret_code(kBadKind);
            } else {
                const int draws = request.type() == 3 ? 10 : 1;
                const std::int64_t price = request.type() == 1   ? 0
                                           : request.type() == 2 ? kOnceCost
                                                                 : kTenCost;
                std::lock_guard lock(m_lock);
                // Older prizes go first, so m_draw judges the new ones after that attempt.
                GivePendingLocked(role, send);
                const std::int64_t today = (m_clock ? m_clock() : 0) / 86400;
                const auto free = m_freeDay.find(role);
                // Counts on a local copy, so a refused draw leaves the stored number alone and a
                // retry lands on the same slots. Ten draws from 7 use numbers 7 to 16 and store
                // 17.
                std::uint32_t drawn = m_draws[role];
                std::vector<std::size_t> landed;
                std::vector<std::pair<int, int>> prizes;
                for (int i = 0; i < draws; ++i) {
                    landed.push_back(LandAt(role, drawn++));
                    prizes.emplace_back(kWheelItems[landed.back()], kWheelCounts[landed.back()]);
                }
                int code =
                    request.type() == 1 && free != m_freeDay.end() && free->second == today ? kShort : 0;
                // A free draw already used today is refused without asking m_draw; an unused one
                // is passed on at price 0, so the callback can still refuse it.
                if (code == 0 && m_draw)
                    code = m_draw(role, price, prizes, send);
                reply.set_ret_code(code);
                if (code == 0) {
                    // Appended rather than assigned, because prizes that could not be given above
                    // may still be waiting.
                    auto& pending = m_pending[role];
                    pending.insert(pending.end(), prizes.begin(), prizes.end());
                    m_draws[role] = drawn;
                    if (request.type() == 1)
                        m_freeDay[role] = today;
                    for (const std::size_t at : landed) {
                        auto* won = reply.add_item_data_ids();
                        won->set_item_data_id(kWheelItems[at]);
                        won->set_cnt(kWheelCounts[at]);
                    }
                }
            }
            // Sent after any pushes made by m_draw, with the lock already released.
            send(Id(GameCode::cmd_gs2c_lucky_turntable), reply);
            return true;
        }
        case GameCode::cmd_c2gs_pray_data: {
            ProtoNetWorkMessage::gs2c_pray_data reply;
            std::lock_guard lock(m_lock);
            // Looking a kind up creates its default record, so a new role is shown a free pray
            // with three to go.
            for (int type : {1, 2})
                Record(reply.add_data(), type, m_prays[{role, type}]);
            send(Id(GameCode::cmd_gs2c_pray_data), reply);
            return true;
        }
        case GameCode::cmd_c2gs_pray_rewards: {
            ProtoNetWorkMessage::c2gs_pray_rewards request;
            ProtoNetWorkMessage::gs2c_pray_rewards reply;
            std::lock_guard lock(m_lock);
            if (!request.ParseFromString(body) || (request.type() != 1 && request.type() != 2)) {
                reply.set_ret_code(1);
            } else if (Pray& p = m_prays[{role, request.type()}]; p.times > kMaxPrays) {
                // Ten prays raise times from 1 to 11, the first value above the limit.
                reply.set_ret_code(2);
            } else if (m_pay && !m_pay(role, request.type(), PriceOf(p), YieldOf(request.type(), p), send)) {
                reply.set_ret_code(3);  // short of the price
            } else {
                // Reached once the payment went through, or when no m_pay is set; a refusal leaves
                // the record as it was. Price and yield were taken from the old values, so the
                // steps must stay in this order.
                ++p.times;
                p.needTimes = p.needTimes <= 1 ? 3 : p.needTimes - 1;
                // Filled after the step, so the reply describes the next pray: after the free one
                // it shows a cost of 20 and two to go.
                Record(reply.add_data(), request.type(), p);
            }
            send(Id(GameCode::cmd_gs2c_pray_rewards), reply);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace DevServer
