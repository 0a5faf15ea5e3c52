#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "DrawPrayServer.h"
#include "EscortServer.h"
#include "protocol/MessageId.h"
#include "protocol/block_20xxx.pb.h"
#include "protocol/block_26xxx.pb.h"
#include "protocol/block_27xxx.pb.h"
#include "protocol/block_320xx.pb.h"

namespace {

using ProtoNetWorkMessage::GameCode;
namespace P = ProtoNetWorkMessage;
constexpr std::int64_t kRole = 7;

int Id(GameCode code) {
    return static_cast<int>(code);
}

struct Replies {
    std::vector<std::pair<int, std::string>> frames;
    DevServer::DrawPrayServer::Send send() {
        return [this](int id, const google::protobuf::Message& m) {
            frames.emplace_back(id, m.SerializeAsString());
        };
    }
    template <class M>
    M Last(GameCode code) const {
        M m;
        for (auto it = frames.rbegin(); it != frames.rend(); ++it)
            if (it->first == Id(code)) {
                m.ParseFromString(it->second);
                break;
            }
        return m;
    }
};

// The turntable: what a draw answers is what it gives, landed on the wheel's own slots, given when
// the client takes it (type 0, once its wheel has stopped; not answered); the free draw is the
// day's one, a paid draw takes its price, a refusal of the price or the bag answers its code with
// nothing won, an unknown kind is refused.
// The page's state (the wheel, the free draw left, the prices and the draws so far) follows every
// draw when its prize is taken, not while the wheel turns.
TEST(DrawPrayServerTest, TurntableDraws_GiveWhatTheyAnswer_FromTheWheel) {
    using DevServer::DrawPrayServer;
    DrawPrayServer server;
    std::int64_t now = 20000 * 86400LL;
    server.SetClock([&] { return now; });
    int refuse = 0;
    std::vector<std::pair<std::int64_t, std::vector<std::pair<int, int>>>> given;  // price, prizes
    server.SetDraw([&](std::int64_t, std::int64_t price, const std::vector<std::pair<int, int>>& prizes,
                       const DrawPrayServer::Send&) {
        if (refuse == 0)
            given.emplace_back(price, prizes);
        return refuse;
    });
    std::vector<std::pair<int, int>> taken;
    server.SetGive(
        [&](std::int64_t, const std::vector<std::pair<int, int>>& prizes, const DrawPrayServer::Send&) {
            taken.insert(taken.end(), prizes.begin(), prizes.end());
            return true;
        });
    Replies r;
    const auto state = [&r](int freeLeft, int draws) {
        const auto info = r.Last<P::gs2c_lucky_turntable_info>(GameCode::cmd_gs2c_lucky_turntable_info);
        ASSERT_EQ(info.turntable_items_size(), static_cast<int>(DrawPrayServer::Wheel().size()));
        for (int i = 0; i < info.turntable_items_size(); ++i) {
            EXPECT_EQ(info.turntable_items(i).item_data_id(), DrawPrayServer::Wheel()[i].item);
            EXPECT_EQ(info.turntable_items(i).cnt(), DrawPrayServer::Wheel()[i].count);
        }
        EXPECT_EQ(info.left_free_cnt(), freeLeft);
        EXPECT_EQ(info.cost_one_time(), DrawPrayServer::kOnceCost);
        EXPECT_EQ(info.cost_ten_time(), DrawPrayServer::kTenCost);
        const auto count = r.Last<P::gs2c_variant_data_set>(GameCode::cmd_gs2c_variant_data_set);
        ASSERT_EQ(count.variant_list_size(), 1);
        EXPECT_EQ(count.variant_type(), 1);
        EXPECT_EQ(count.variant_list(0).index(), 45);
        EXPECT_EQ(count.variant_list(0).value(), draws);
    };
    server.PushTurntable(kRole, r.send());
    state(1, 0);
    int draws = 0;
    const struct {
        int type;
        int refuse;
        std::int64_t nextDay;
        int code, items;
        std::int64_t price;
        bool answered;
    } cases[] = {
        {1, 0, 0, 0, 1, 0, true},                          // the day's free draw
        {1, 0, 0, DrawPrayServer::kShort, 0, 0, true},     // a second one the same day
        {2, 0, 0, 0, 1, DrawPrayServer::kOnceCost, true},  // one paid draw
        {3, 0, 0, 0, 10, DrawPrayServer::kTenCost, true},  // ten
        {2, DrawPrayServer::kShort, 0, DrawPrayServer::kShort, 0, 0, true},
        {3, DrawPrayServer::kBagFull, 0, DrawPrayServer::kBagFull, 0, 0, true},
        {1, 0, 86400, 0, 1, 0, true},  // the next day's free draw
        {9, 0, 0, DrawPrayServer::kBadKind, 0, 0, true},
        {0, 0, 0, 0, 0, 0, false},
    };
    for (const auto& c : cases) {
        r.frames.clear();
        given.clear();
        refuse = c.refuse;
        now += c.nextDay;
        P::c2gs_lucky_turntable request;
        request.set_type(c.type);
        EXPECT_TRUE(server.Handle(kRole, Id(GameCode::cmd_c2gs_lucky_turntable), request.SerializeAsString(),
                                  r.send()));
        ASSERT_EQ(r.frames.size(), c.answered ? 1u : 0u) << c.type << ": the answer alone";
        if (!c.answered)
            continue;
        const auto reply = r.Last<P::gs2c_lucky_turntable>(GameCode::cmd_gs2c_lucky_turntable);
        EXPECT_EQ(reply.ret_code(), c.code) << c.type;
        ASSERT_EQ(reply.item_data_ids_size(), c.items) << c.type;
        if (c.items == 0) {
            EXPECT_TRUE(given.empty()) << c.type;
            continue;
        }
        ASSERT_EQ(given.size(), 1u) << c.type;
        EXPECT_EQ(given[0].first, c.price) << c.type;
        ASSERT_EQ(given[0].second.size(), static_cast<std::size_t>(c.items));
        // Nothing is given while the wheel turns; the claim gives what was drawn, once.
        EXPECT_TRUE(taken.empty()) << c.type;
        P::c2gs_lucky_turntable claim;
        claim.set_type(0);
        r.frames.clear();
        server.Handle(kRole, Id(GameCode::cmd_c2gs_lucky_turntable), claim.SerializeAsString(), r.send());
        EXPECT_EQ(r.frames.size(), 2u) << "a claim is answered by the page's new state alone";
        EXPECT_TRUE(std::none_of(r.frames.begin(), r.frames.end(), [](const auto& f) {
            return f.first == Id(GameCode::cmd_gs2c_lucky_turntable);
        }));
        draws += c.items;
        state(0, draws);
        r.frames.clear();
        server.Handle(kRole, Id(GameCode::cmd_c2gs_lucky_turntable), claim.SerializeAsString(), r.send());
        EXPECT_TRUE(r.frames.empty()) << "a second claim has nothing to take";
        EXPECT_EQ(taken, given[0].second) << c.type;
        taken.clear();
        for (int i = 0; i < c.items; ++i) {
            const auto& won = reply.item_data_ids(i);
            EXPECT_EQ(given[0].second[i], std::make_pair(won.item_data_id(), won.cnt()))
                << "answered as given";
            const auto& wheel = DrawPrayServer::Wheel();
            EXPECT_TRUE(std::any_of(wheel.begin(), wheel.end(),
                                    [&](const DrawPrayServer::Slot& s) {
                                        return s.item == won.item_data_id() && s.count == won.cnt();
                                    }))
                << won.item_data_id() << " x" << won.cnt() << " is no slot of the wheel";
        }
    }
    // A prize never claimed (the page closed while its wheel turned) is given before the next draw.
    P::c2gs_lucky_turntable paid;
    paid.set_type(2);
    refuse = 0;
    server.Handle(kRole, Id(GameCode::cmd_c2gs_lucky_turntable), paid.SerializeAsString(), r.send());
    const auto first = r.Last<P::gs2c_lucky_turntable>(GameCode::cmd_gs2c_lucky_turntable);
    ASSERT_EQ(first.item_data_ids_size(), 1);
    EXPECT_TRUE(taken.empty());
    server.Handle(kRole, Id(GameCode::cmd_c2gs_lucky_turntable), paid.SerializeAsString(), r.send());
    EXPECT_EQ(taken, (std::vector<std::pair<int, int>>{
                         {first.item_data_ids(0).item_data_id(), first.item_data_ids(0).cnt()}}));
    // One left when its client left is given at the role's next entry.
    taken.clear();
    const auto second = r.Last<P::gs2c_lucky_turntable>(GameCode::cmd_gs2c_lucky_turntable);
    ASSERT_EQ(second.item_data_ids_size(), 1);
    server.GivePending(kRole, r.send());
    EXPECT_EQ(taken, (std::vector<std::pair<int, int>>{
                         {second.item_data_ids(0).item_data_id(), second.item_data_ids(0).cnt()}}));
    taken.clear();
    server.GivePending(kRole, r.send());
    EXPECT_TRUE(taken.empty()) << "given once";
    // Many draws land on more than two slots.
    std::set<int> slots;
    for (std::uint32_t draw = 0; draw < 200; ++draw) {
        const DrawPrayServer::Slot& s = DrawPrayServer::Land(kRole, draw);
        slots.insert(static_cast<int>(&s - DrawPrayServer::Wheel().data()));
    }
    EXPECT_EQ(slots.size(), DrawPrayServer::Wheel().size());
}

// Prays: the first free, then priced; the count advances; past the maximum refused.
TEST(DrawPrayServerTest, Prays) {
    DevServer::DrawPrayServer server;
    Replies r;
    server.Handle(kRole, Id(GameCode::cmd_c2gs_pray_data), "", r.send());
    const auto data = r.Last<P::gs2c_pray_data>(GameCode::cmd_gs2c_pray_data);
    ASSERT_EQ(data.data_size(), 2);
    EXPECT_EQ(data.data(0).cost_num(), 0);
    P::c2gs_pray_rewards pray;
    pray.set_type(2);
    for (int i = 0; i < DevServer::DrawPrayServer::kMaxPrays; ++i)
        server.Handle(kRole, Id(GameCode::cmd_c2gs_pray_rewards), pray.SerializeAsString(), r.send());
    auto reply = r.Last<P::gs2c_pray_rewards>(GameCode::cmd_gs2c_pray_rewards);
    EXPECT_EQ(reply.ret_code(), 0);
    ASSERT_EQ(reply.data_size(), 1);
    EXPECT_EQ(reply.data(0).times(), DevServer::DrawPrayServer::kMaxPrays + 1);
    EXPECT_EQ(reply.data(0).cost_num(), DevServer::DrawPrayServer::kPrayPrice);
    server.Handle(kRole, Id(GameCode::cmd_c2gs_pray_rewards), pray.SerializeAsString(), r.send());
    reply = r.Last<P::gs2c_pray_rewards>(GameCode::cmd_gs2c_pray_rewards);
    EXPECT_EQ(reply.ret_code(), 2);
    EXPECT_EQ(server.Of(kRole, 1).times, 1) << "the other kind untouched";
}

// A pray takes its price and pays its yield, twice over on the critical pray; one the role cannot
// pay is refused and leaves the count.
TEST(DrawPrayServerTest, APrayPaysItsYieldForItsPrice) {
    DevServer::DrawPrayServer server;
    Replies r;
    std::vector<std::pair<std::int64_t, std::int64_t>> paid;  // price, yield
    bool broke = false;
    server.SetPay([&](std::int64_t, int, std::int64_t price, std::int64_t yield,
                      const DevServer::DrawPrayServer::Send&) {
        if (broke && price > 0)
            return false;
        paid.emplace_back(price, yield);
        return true;
    });
    P::c2gs_pray_rewards pray;
    pray.set_type(1);
    const auto ask = [&] {
        server.Handle(kRole, Id(GameCode::cmd_c2gs_pray_rewards), pray.SerializeAsString(), r.send());
        return r.Last<P::gs2c_pray_rewards>(GameCode::cmd_gs2c_pray_rewards).ret_code();
    };
    EXPECT_EQ(ask(), 0);
    broke = true;
    EXPECT_NE(ask(), 0);
    EXPECT_EQ(server.Of(kRole, 1).times, 2);
    broke = false;
    EXPECT_EQ(ask(), 0);
    EXPECT_EQ(ask(), 0);
    const std::int64_t price = DevServer::DrawPrayServer::kPrayPrice;
    EXPECT_EQ(paid, (std::vector<std::pair<std::int64_t, std::int64_t>>{
                        {0, 10000}, {price, 10000}, {price, 20000}}));
}

// The escort: accepted and reported under way with the carriage put into the world, a second
// request refused without a second carriage, the prize only after the arrival, then one more
// escort done.
TEST(EscortServerTest, EscortRoad) {
    DevServer::EscortServer server;
    Replies r;
    int spawned = 0;
    const auto spawn = [&spawned] {
        ++spawned;
        return std::int64_t{4242};
    };
    P::c2gs_req_yabiao request;
    request.set_type(2);
    server.Handle(kRole, Id(GameCode::cmd_c2gs_req_yabiao), request.SerializeAsString(), r.send(), spawn);
    EXPECT_EQ(r.Last<P::gs2c_req_yabiao_ret>(GameCode::cmd_gs2c_req_yabiao_ret).result(), 0);
    auto info = r.Last<P::gs2c_yabiaoinfo_ret>(GameCode::cmd_gs2c_yabiaoinfo_ret);
    EXPECT_EQ(info.state(), 2);
    EXPECT_EQ(info.carstate(), 1);
    EXPECT_EQ(info.carid(), 4242);
    server.Handle(kRole, Id(GameCode::cmd_c2gs_req_yabiao), request.SerializeAsString(), r.send(), spawn);
    EXPECT_EQ(r.Last<P::gs2c_req_yabiao_ret>(GameCode::cmd_gs2c_req_yabiao_ret).result(), 4);
    EXPECT_EQ(spawned, 1);
    server.Handle(kRole, Id(GameCode::cmd_c2gs_req_yabiao_prize), "", r.send());
    EXPECT_EQ(r.Last<P::gs2c_req_yabiao_prize_ret>(GameCode::cmd_gs2c_req_yabiao_prize_ret).result(), 2);
    EXPECT_TRUE(server.Arrive(kRole, r.send()));
    EXPECT_EQ(r.Last<P::gs2c_yabiaoinfo_ret>(GameCode::cmd_gs2c_yabiaoinfo_ret).carstate(), 2);
    EXPECT_FALSE(server.Arrive(kRole, r.send())) << "over already";
    server.Handle(kRole, Id(GameCode::cmd_c2gs_req_yabiao_prize), "", r.send());
    EXPECT_EQ(r.Last<P::gs2c_req_yabiao_prize_ret>(GameCode::cmd_gs2c_req_yabiao_prize_ret).result(), 0);
    // The claim reports the escort over, with the new count, ahead of its answer.
    info = r.Last<P::gs2c_yabiaoinfo_ret>(GameCode::cmd_gs2c_yabiaoinfo_ret);
    EXPECT_EQ(info.finishnum(), 1);
    EXPECT_EQ(info.state(), 0);
    ASSERT_GE(r.frames.size(), 2u);
    EXPECT_EQ(r.frames[r.frames.size() - 2].first, Id(GameCode::cmd_gs2c_yabiaoinfo_ret));
}

}  // namespace
