#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DailyTaskServer.h"
#include "config/MonsterPropertyDefManager.h"
#include "config/TableWriter.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/PaymentShops.h"
#include "config/tables/TasksGuide.h"
#include "protocol/MessageId.h"
#include "protocol/block_19xxx.pb.h"

namespace {

using DevServer::DailyTaskServer;
using ProtoNetWorkMessage::GameCode;

constexpr std::int64_t kRole = 9;
constexpr int kDaily = 3001;

// Two tasks a day and one to buy; star s needs s + 1 wolves (species 1).
class DailyTaskServerTest : public ::testing::Test {
protected:
    // What the row's one-key finish costs: nothing unless a case names it.
    virtual std::string Fuzi() const { return {}; }
    void SetUp() override {
        auto daily = std::make_unique<Daily_taskDefManager>();
        TableWriter d;
        Daily_taskDef row;
        row.m_task_id = kDaily;
        std::string targets;
        for (int star = 1; star <= 10; ++star)
            targets += (star > 1 ? ";" : "") + std::to_string(star) + ",1,2,1,00" +
                       (star + 1 < 10 ? "0" : "") + std::to_string(star + 1);
        row.m_daily_target = targets;
        row.m_award_exp = std::string("100;200;300;400;500;600;700;800;900;1000");
        row.m_multiple_reward = std::string("0,1,0;0,2,20;0,3,50");
        row.m_task_refresh_pay = std::string("1,1000");
        row.m_buy_count_consume = std::string("2,100");
        row.m_fuzi = Fuzi();
        row.SavePublicData(d);
        daily->LoadBytes(d.Take());
        auto consts = std::make_unique<ConstDefineDefManager>();
        TableWriter c;
        ConstDefineDef base;
        base.m_id = 77;
        base.m_value_int = 2;
        base.SavePublicData(c);
        consts->LoadBytes(c.Take());
        auto vips = std::make_unique<VipDefManager>();
        TableWriter v;
        VipDef vip;
        vip.m_daily_task_count = 1;
        vip.SavePublicData(v);
        vips->LoadBytes(v.Take());
        auto monsters = std::make_unique<MonsterPropertyDefManager>();
        TableWriter m;
        for (auto [id, species] : {std::pair{20001, 1}, std::pair{20002, 2}}) {
            MonsterPropertyDef mon;
            mon.m_id = id;
            mon.m_species_type = species;
            mon.SavePublicData(m);
        }
        monsters->LoadBytes(m.Take());
        server.Use(std::move(daily), std::move(consts), std::move(vips), std::move(monsters));
    }
    struct Frame {
        int id;
        std::string body;
    };
    DailyTaskServer::Send Into() {
        return [this](int id, const google::protobuf::Message& msg) {
            out.push_back({id, msg.SerializeAsString()});
        };
    }
    template <class M>
    M Last(GameCode code) const {
        M m;
        for (const Frame& f : out)
            if (f.id == static_cast<int>(code))
                m.ParseFromString(f.body);
        return m;
    }
    int Count(GameCode code) const {
        int n = 0;
        for (const Frame& f : out)
            n += f.id == static_cast<int>(code);
        return n;
    }
    bool Ask(GameCode code, const google::protobuf::Message& request) {
        return server.Handle(kRole, static_cast<int>(code), request.SerializeAsString(), Into());
    }
    void Take(int oneKey = 0) {
        ProtoNetWorkMessage::c2gs_get_daily_task get;
        get.set_isonekeyfinish(oneKey);
        ASSERT_TRUE(Ask(GameCode::cmd_c2gs_get_daily_task, get));
    }
    int HandIn() {
        ProtoNetWorkMessage::c2gs_complete_task done;
        done.set_task_data_id(kDaily);
        done.set_completed_double_type(2);
        EXPECT_TRUE(Ask(GameCode::cmd_c2gs_complete_task, done));
        return Last<ProtoNetWorkMessage::gs2c_complete_task>(GameCode::cmd_gs2c_complete_task).ret_code();
    }
    DailyTaskServer server;
    std::vector<Frame> out;
};

// Entry, star refreshes up to 10, a take, kills counted one push each, the hand-in and the next
// day's task; other tasks' hand-ins are left to the task server.
TEST_F(DailyTaskServerTest, ADailyTaskPlayedThrough) {
    server.PushAfterEntry(kRole, Into());
    auto info = Last<ProtoNetWorkMessage::gs2c_daily_task_info>(GameCode::cmd_gs2c_daily_task_info);
    EXPECT_EQ(info.task_id(), kDaily);
    EXPECT_EQ(info.index(), 0);
    EXPECT_EQ(info.task_star(), 1);
    for (int i = 0; i < 12; ++i)
        ASSERT_TRUE(Ask(GameCode::cmd_c2gs_refresh_daily_task_star,
                        ProtoNetWorkMessage::c2gs_refresh_daily_task_star()));
    EXPECT_EQ(
        Last<ProtoNetWorkMessage::gs2c_refresh_daily_task_star>(GameCode::cmd_gs2c_refresh_daily_task_star)
            .star(),
        10);
    EXPECT_EQ(HandIn(), -6);
    Take();
    EXPECT_EQ(Last<ProtoNetWorkMessage::gs2c_get_daily_task>(GameCode::cmd_gs2c_get_daily_task).code(), 1);
    out.clear();
    server.OnKill(kRole, 20002, Into());
    for (int i = 0; i < 12; ++i)
        server.OnKill(kRole, 20001, Into());
    // Star 10 needs 11: one push per kill, none past the count.
    EXPECT_EQ(Count(GameCode::cmd_gs2c_player_task_progress_changed), 11);
    EXPECT_EQ(Last<ProtoNetWorkMessage::gs2c_player_task_progress_changed>(
                  GameCode::cmd_gs2c_player_task_progress_changed)
                  .progress_list()
                  .cur_count(),
              11);
    EXPECT_EQ(HandIn(), 0);
    info = Last<ProtoNetWorkMessage::gs2c_daily_task_info>(GameCode::cmd_gs2c_daily_task_info);
    EXPECT_EQ(info.index(), 1);
    EXPECT_EQ(info.task_star(), 1);

    ProtoNetWorkMessage::c2gs_complete_task other;
    other.set_task_data_id(1001);
    EXPECT_FALSE(Ask(GameCode::cmd_c2gs_complete_task, other));
}

// The day's two, then one bought; a one-key take is pushed done at once.
TEST_F(DailyTaskServerTest, BuyingAndTheOneKeyFinish) {
    const auto buy = [this] {
        EXPECT_TRUE(
            Ask(GameCode::cmd_c2gs_buy_daily_task_count, ProtoNetWorkMessage::c2gs_buy_daily_task_count()));
        return Last<ProtoNetWorkMessage::gs2c_buy_daily_task_count>(GameCode::cmd_gs2c_buy_daily_task_count)
            .code();
    };
    EXPECT_EQ(buy(), DailyTaskServer::kCannotBuy);
    for (int day = 0; day < 2; ++day) {
        Take(1);
        EXPECT_EQ(Last<ProtoNetWorkMessage::gs2c_player_task_progress_changed>(
                      GameCode::cmd_gs2c_player_task_progress_changed)
                      .progress_list()
                      .cur_count(),
                  2);
        ASSERT_EQ(HandIn(), 0);
    }
    Take();
    EXPECT_EQ(Last<ProtoNetWorkMessage::gs2c_get_daily_task>(GameCode::cmd_gs2c_get_daily_task).code(),
              DailyTaskServer::kCannotBuy);
    EXPECT_EQ(buy(), DailyTaskServer::kOk);
    EXPECT_EQ(buy(), DailyTaskServer::kCannotBuy);
    Take();
    EXPECT_EQ(Last<ProtoNetWorkMessage::gs2c_get_daily_task>(GameCode::cmd_gs2c_get_daily_task).code(),
              DailyTaskServer::kOk);
    EXPECT_EQ(server.StateOf(kRole).bought, 1);
}

// A star's refresh and a bought task take the row's price; one the role cannot pay is refused
// with nothing changed, and the tasks to buy are those of the role's own VIP row.
TEST_F(DailyTaskServerTest, ARefreshAndABoughtTask_TakeTheirPrice) {
    std::vector<std::pair<int, std::int64_t>> charged;
    bool broke = true;
    int vip = 0;
    server.SetPay([&](std::int64_t, const DailyTaskServer::Reward& price, const DailyTaskServer::Send&) {
        if (broke)
            return false;
        charged.emplace_back(price.currency, price.cost);
        return true;
    });
    server.SetVipOf([&](std::int64_t) { return vip; });
    const auto refresh = [this] {
        EXPECT_TRUE(Ask(GameCode::cmd_c2gs_refresh_daily_task_star,
                        ProtoNetWorkMessage::c2gs_refresh_daily_task_star()));
        return Last<ProtoNetWorkMessage::gs2c_refresh_daily_task_star>(
                   GameCode::cmd_gs2c_refresh_daily_task_star)
            .star();
    };
    const auto buy = [this] {
        EXPECT_TRUE(
            Ask(GameCode::cmd_c2gs_buy_daily_task_count, ProtoNetWorkMessage::c2gs_buy_daily_task_count()));
        return Last<ProtoNetWorkMessage::gs2c_buy_daily_task_count>(GameCode::cmd_gs2c_buy_daily_task_count)
            .code();
    };
    EXPECT_EQ(refresh(), 1);
    broke = false;
    EXPECT_EQ(refresh(), 2);
    ASSERT_TRUE(server.SetHandedIn(kRole, 2, 0, Into()));
    broke = true;
    EXPECT_EQ(buy(), DailyTaskServer::kNoMoney);
    EXPECT_EQ(server.StateOf(kRole).bought, 0);
    vip = 1;  // a level whose row the table lacks allows none
    broke = false;
    EXPECT_EQ(buy(), DailyTaskServer::kCannotBuy);
    vip = 0;
    EXPECT_EQ(buy(), DailyTaskServer::kOk);
    EXPECT_EQ(server.StateOf(kRole).bought, 1);
    EXPECT_EQ(charged, (std::vector<std::pair<int, std::int64_t>>{{1, 1000}, {2, 100}}));
}

// A hand-in pays the star's experience times the multiple, for the multiple's price; a price the
// role cannot pay refuses the hand-in and keeps the task under way.
TEST_F(DailyTaskServerTest, AHandInPaysTheStarsExperienceForTheMultiplesPrice) {
    struct Case {
        int star, multiple;
        std::int64_t exp;
        int currency;
        std::int64_t cost;
    };
    for (const Case& c : {Case{1, 1, 100, 0, 0}, Case{1, 0, 100, 0, 0}, Case{3, 2, 600, 2, 20},
                          Case{10, 3, 3000, 3, 50}, Case{11, 1, 0, 0, 0}}) {
        const DailyTaskServer::Reward r = server.RewardOf(c.star, c.multiple);
        EXPECT_EQ(r.exp, c.exp) << c.star << " x" << c.multiple;
        EXPECT_EQ(r.currency, c.currency) << c.star << " x" << c.multiple;
        EXPECT_EQ(r.cost, c.cost) << c.star << " x" << c.multiple;
    }
    std::vector<DailyTaskServer::Reward> paid;
    bool rich = false;
    server.SetPay([&](std::int64_t, const DailyTaskServer::Reward& reward, const DailyTaskServer::Send&) {
        if (rich)
            paid.push_back(reward);
        return rich;
    });
    Take(1);
    EXPECT_EQ(HandIn(), DailyTaskServer::kRewardRefused);
    EXPECT_TRUE(server.StateOf(kRole).accepted);
    rich = true;
    EXPECT_EQ(HandIn(), 0);
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].exp, 200) << "star 1, doubled";
    EXPECT_EQ(paid[0].cost, 20);
}

// A one-key finish whose row names items takes them; short of them it accepts nothing.
class DailyOneKeyPriceTest : public DailyTaskServerTest {
protected:
    std::string Fuzi() const override { return "40000005,2"; }
};

TEST_F(DailyOneKeyPriceTest, TakesTheNamedItems_RefusesWithoutThem) {
    std::vector<std::pair<int, int>> taken;
    bool holds = false;
    server.SetTakeItems([&](std::int64_t role, int item, int count, const DailyTaskServer::Send&) {
        EXPECT_EQ(role, kRole);
        if (holds)
            taken.emplace_back(item, count);
        return holds;
    });
    Take(1);
    EXPECT_EQ(Last<ProtoNetWorkMessage::gs2c_get_daily_task>(GameCode::cmd_gs2c_get_daily_task).code(),
              DailyTaskServer::kCannotBuy);
    EXPECT_FALSE(server.StateOf(kRole).accepted);
    EXPECT_EQ(Count(GameCode::cmd_gs2c_player_task_progress_changed), 0);
    EXPECT_TRUE(taken.empty());

    holds = true;
    Take(1);
    EXPECT_EQ(Last<ProtoNetWorkMessage::gs2c_get_daily_task>(GameCode::cmd_gs2c_get_daily_task).code(),
              DailyTaskServer::kOk);
    EXPECT_EQ((std::vector<std::pair<int, int>>{{40000005, 2}}), taken);
    EXPECT_EQ(Last<ProtoNetWorkMessage::gs2c_player_task_progress_changed>(
                  GameCode::cmd_gs2c_player_task_progress_changed)
                  .progress_list()
                  .cur_count(),
              2);

    // A plain take costs nothing.
    ASSERT_EQ(HandIn(), 0);
    taken.clear();
    Take();
    EXPECT_TRUE(server.StateOf(kRole).accepted);
    EXPECT_TRUE(taken.empty());
}

}  // namespace
