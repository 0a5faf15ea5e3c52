#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "AccountStore.h"
#include "CastleWarServer.h"
#include "GuildServer.h"
#include "protocol/MessageId.h"
#include "protocol/block_28xxx.pb.h"
#include "protocol/block_29xxx.pb.h"
#include "protocol/block_320xx.pb.h"

namespace {

using DevServer::CastleWarServer;
using DevServer::GuildServer;
using ProtoNetWorkMessage::GameCode;

constexpr std::int64_t kLeader = 7, kMember = 8, kLate = 9;
constexpr std::int64_t kStart = 1'700'000'000'000;

int Code(GameCode c) {
    return static_cast<int>(c);
}

// The castle war on the local server: the first sample guild holds the castle and the next three
// have applied; a guild's leader applies while applications are open, once; when the war ends the
// strongest side holds the castle and the losers may claim their reward, once.
class CastleWarServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(store.Open(""));
        castle.SetGrant([this](std::int64_t, const std::vector<std::pair<int, int>>& items,
                               const CastleWarServer::Send&) {
            granted.insert(granted.end(), items.begin(), items.end());
            return true;
        });
    }
    template <class M>
    M Ask(std::int64_t role, GameCode request, const google::protobuf::Message& body, GameCode reply,
          std::int64_t now = kStart) {
        std::vector<std::string> bodies;
        EXPECT_TRUE(castle.Handle(role, Code(request), body.SerializeAsString(), now,
                                  [&](int id, const google::protobuf::Message& m) {
                                      if (id == Code(reply))
                                          bodies.push_back(m.SerializeAsString());
                                  }));
        M out;
        EXPECT_EQ(bodies.size(), 1u) << Code(request);
        if (!bodies.empty())
            out.ParseFromString(bodies.front());
        return out;
    }
    ProtoNetWorkMessage::gs2c_shabake_war_host Host(std::int64_t role, std::int64_t now = kStart) {
        return Ask<ProtoNetWorkMessage::gs2c_shabake_war_host>(role, GameCode::cmd_c2gs_shabake_war_host,
                                                               ProtoNetWorkMessage::c2gs_shabake_war_host{},
                                                               GameCode::cmd_gs2c_shabake_war_host, now);
    }
    int Apply(std::int64_t role, std::int64_t now = kStart) {
        return Ask<ProtoNetWorkMessage::gs2c_apply_shabake_war>(role, GameCode::cmd_c2gs_apply_shabake_war,
                                                                ProtoNetWorkMessage::c2gs_apply_shabake_war{},
                                                                GameCode::cmd_gs2c_apply_shabake_war, now)
            .ret_code();
    }
    int NewApply(std::int64_t role, std::int64_t now) {
        ProtoNetWorkMessage::c2gs_apply_newsabac_war request;
        request.set_type(1);
        return Ask<ProtoNetWorkMessage::gs2c_apply_newsabac_war>(role, GameCode::cmd_c2gs_apply_newsabac_war,
                                                                 request,
                                                                 GameCode::cmd_gs2c_apply_newsabac_war, now)
            .ret_code();
    }
    int Claim(std::int64_t role, int type, std::int64_t now) {
        ProtoNetWorkMessage::c2gs_get_shabake_war_award request;
        request.set_type(type);
        return Ask<ProtoNetWorkMessage::gs2c_get_shabake_war_award>(
                   role, GameCode::cmd_c2gs_get_shabake_war_award, request,
                   GameCode::cmd_gs2c_get_shabake_war_award, now)
            .ret_code();
    }

    DevServer::AccountStore store;
    GuildServer guilds{store};
    CastleWarServer castle{guilds, kStart};
    std::vector<std::pair<int, int>> granted;
};

TEST_F(CastleWarServerTest, HostAndApplicants_ApplyOnce_LosersClaimOnce) {
    auto host = Host(kLeader);
    EXPECT_EQ(host.host_league_name(), "龙腾");
    EXPECT_EQ(host.host_player_name(), "李破阵");
    EXPECT_EQ(host.activity_state(), CastleWarServer::kApplying);
    EXPECT_EQ(host.self_position(), 0);
    auto list = Ask<ProtoNetWorkMessage::gs2c_shabake_war_apply_list>(
        kLeader, GameCode::cmd_c2gs_shabake_war_apply_list,
        ProtoNetWorkMessage::c2gs_shabake_war_apply_list{}, GameCode::cmd_gs2c_shabake_war_apply_list);
    ASSERT_EQ(list.apply_list_size(), 3);
    EXPECT_EQ(list.apply_list(0).name(), "凤舞");
    EXPECT_GT(list.apply_list(0).count(), 0);
    EXPECT_EQ(list.apply_list(0).max_count(), 30);
    EXPECT_GT(list.apply_list(0).fight(), 0);

    EXPECT_EQ(Apply(kLeader), CastleWarServer::kNoGuild);
    ProtoNetWorkMessage::c2gs_create_league create;
    create.set_name("Sieger");
    guilds.Handle(kLeader, Code(GameCode::cmd_c2gs_create_league), create.SerializeAsString(),
                  [](int, const google::protobuf::Message&) {});
    EXPECT_EQ(Apply(kLeader, kStart + CastleWarServer::kApplyMs), CastleWarServer::kNotNow)
        << "the war is on";
    EXPECT_EQ(Apply(kLeader), 0);
    EXPECT_EQ(Apply(kLeader), CastleWarServer::kApplied);
    EXPECT_EQ(Host(kLeader).apply_state(), 1);
    EXPECT_EQ(Claim(kLeader, 3, kStart), CastleWarServer::kNoClaim) << "no war fought yet";

    // The clock: the war begins (state pushed), then ends; the strongest sample guild holds.
    EXPECT_TRUE(castle.Advance(kStart + CastleWarServer::kApplyMs));
    EXPECT_EQ(castle.state(), CastleWarServer::kFighting);
    EXPECT_FALSE(castle.Advance(kStart + CastleWarServer::kApplyMs + 1));
    const std::int64_t after = kStart + CastleWarServer::kApplyMs + CastleWarServer::kWarMs;
    EXPECT_TRUE(castle.Advance(after));
    host = Host(kLeader, after);
    EXPECT_EQ(host.activity_state(), CastleWarServer::kClosed);
    EXPECT_EQ(host.self_position(), 2) << "the losing side";
    EXPECT_EQ(host.loser_award(), 1);
    EXPECT_EQ(host.winer_award(), 0);
    EXPECT_EQ(host.host_league_name(), guilds.Find(castle.hostGuild()).name);
    EXPECT_EQ(guilds.Find(castle.hostGuild()).level, 3) << "the strongest guild holds the castle";
    EXPECT_TRUE(castle.applicants().empty());

    EXPECT_EQ(Claim(kLeader, 2, after), CastleWarServer::kNoClaim) << "not the winner";
    EXPECT_EQ(Claim(kLeader, 3, after), 0);
    EXPECT_FALSE(granted.empty());
    EXPECT_EQ(Claim(kLeader, 3, after), CastleWarServer::kNoClaim) << "claimed once";
    EXPECT_EQ(Host(kLeader, after).loser_award(), 2);
    EXPECT_EQ(Claim(kLeader, 9, after), CastleWarServer::kNoClaim);

    // The next round opens applications again.
    EXPECT_TRUE(castle.Advance(kStart + CastleWarServer::kRoundMs));
    EXPECT_EQ(castle.state(), CastleWarServer::kApplying);
}

// The war fought at once (the control's step) is decided as its end would decide it, in the
// applying time: the applicant loses to the holder, may claim the loser's reward and apply again.
TEST_F(CastleWarServerTest, AWarFoughtNow_IsDecided_AndApplicationsOpenAgain) {
    ProtoNetWorkMessage::c2gs_create_league create;
    create.set_name("Sieger");
    guilds.Handle(kLeader, Code(GameCode::cmd_c2gs_create_league), create.SerializeAsString(),
                  [](int, const google::protobuf::Message&) {});
    ASSERT_EQ(Apply(kLeader), 0);
    castle.FightNow(kStart);
    EXPECT_EQ(castle.StateAt(kStart), CastleWarServer::kApplying);
    EXPECT_TRUE(castle.applicants().empty());
    EXPECT_EQ(Host(kLeader).self_position(), 2) << "the losing side";
    EXPECT_EQ(Claim(kLeader, 3, kStart), 0);
    EXPECT_EQ(Apply(kLeader), 0);
}

// A member of the holding guild is the castle's side from the start: the holder's daily reward is
// claimable once a day, the rewards of a war only after a war fought here.
TEST_F(CastleWarServerTest, HoldersMember_ClaimsTheDailyRewardBeforeAnyWar) {
    ProtoNetWorkMessage::c2gs_apply_league join;
    join.set_league_id(castle.hostGuild());
    guilds.HandleMembers(kMember, Code(GameCode::cmd_c2gs_apply_league), join.SerializeAsString(),
                         [](int, const google::protobuf::Message&) {});
    ASSERT_EQ(guilds.GuildIdOf(kMember), castle.hostGuild());
    auto host = Host(kMember);
    EXPECT_EQ(host.self_position(), 1);
    EXPECT_EQ(host.host_league_daily_award(), 1);
    EXPECT_EQ(host.winer_award(), 0) << "no war fought here yet";
    EXPECT_EQ(host.host_player_award(), 0) << "not the leader";
    EXPECT_EQ(Claim(kMember, 2, kStart), CastleWarServer::kNoClaim);
    EXPECT_EQ(Claim(kMember, 4, kStart), 0);
    EXPECT_EQ(granted, (std::vector<std::pair<int, int>>{{80000011, 100}, {10001, 2}}));
    EXPECT_EQ(Host(kMember).host_league_daily_award(), 2);
    EXPECT_EQ(Claim(kMember, 4, kStart), CastleWarServer::kNoClaim) << "once a day";
}

// The new castle war's window: the holder as castellan, the defending and applying guilds and the
// holders so far; its application answers with the window's own refusals.
TEST_F(CastleWarServerTest, NewCastleWar_InfoHistoryAndApplication) {
    std::map<int, std::string> sent;
    castle.Handle(kMember, Code(GameCode::cmd_c2gs_open_newsabac), "", kStart,
                  [&](int id, const google::protobuf::Message& m) { sent[id] = m.SerializeAsString(); });
    ProtoNetWorkMessage::gs2c_newsabac_info info;
    ASSERT_TRUE(info.ParseFromString(sent[Code(GameCode::cmd_gs2c_newsabac_info)]));
    EXPECT_EQ(info.league_name(), "龙腾");
    ASSERT_EQ(info.host_info_size(), 1);
    EXPECT_EQ(info.host_info(0).name(), "李破阵");
    ASSERT_EQ(info.data_size(), 4);
    EXPECT_EQ(info.data(0).isdefense(), 1);
    EXPECT_EQ(info.data(1).league_name(), "凤舞");
    ProtoNetWorkMessage::gs2c_newsabac_historyinfo history;
    ASSERT_TRUE(history.ParseFromString(sent[Code(GameCode::cmd_gs2c_newsabac_historyinfo)]));
    EXPECT_EQ(history.historys_size(), 1);

    ProtoNetWorkMessage::c2gs_apply_newsabac_war apply;
    apply.set_type(1);
    const auto answer = [&](std::int64_t role) {
        return Ask<ProtoNetWorkMessage::gs2c_apply_newsabac_war>(
            role, GameCode::cmd_c2gs_apply_newsabac_war, apply, GameCode::cmd_gs2c_apply_newsabac_war);
    };
    EXPECT_EQ(answer(kMember).ret_code(), CastleWarServer::kNewNoGuild);
    ProtoNetWorkMessage::c2gs_create_league create;
    create.set_name("Newcomers");
    guilds.Handle(kMember, Code(GameCode::cmd_c2gs_create_league), create.SerializeAsString(),
                  [](int, const google::protobuf::Message&) {});
    const auto ok = answer(kMember);
    EXPECT_EQ(ok.ret_code(), 0);
    EXPECT_EQ(ok.type(), 1);
    EXPECT_EQ(answer(kMember).ret_code(), CastleWarServer::kNewApplied);

    // The old war's fighting is its own: the new castle war opens by its own hours.
    castle.Advance(kStart + CastleWarServer::kApplyMs);
    std::vector<int> pushed;
    castle.PushState([&](int id, const google::protobuf::Message&) { pushed.push_back(id); });
    EXPECT_EQ(pushed, (std::vector<int>{Code(GameCode::cmd_gs2c_shabake_state_change)}));
}

// Seconds of local time `days` after Monday 2027-01-04 at hour:minute.
std::int64_t LocalAt(int days, int hour, int minute) {
    std::tm tm{};
    tm.tm_year = 2027 - 1900;
    tm.tm_mon = 0;
    tm.tm_mday = 4 + days;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&tm));
}

// The new castle war keeps its row's hours as the client's schedule reckons them: the first war
// three days after the opening, then the row's weekdays of the current week.
TEST_F(CastleWarServerTest, TheNewWarsHours_FollowTheRowAndTheOpening) {
    const std::int64_t opened = LocalAt(0, 10, 0);  // a Monday
    struct Case {
        const char* what;
        const char* days;
        std::int64_t now;
        std::int64_t start, end;
        bool running;
    } cases[] = {
        {"the first war, on the Thursday", "3;6", LocalAt(3, 20, 30), LocalAt(3, 20, 0), LocalAt(3, 21, 0),
         true},
        {"the first war's end instant", "3;6", LocalAt(3, 21, 0), LocalAt(3, 20, 0), LocalAt(3, 21, 0),
         false},
        {"Friday after: Saturday's war", "3;6", LocalAt(11, 12, 0), LocalAt(12, 20, 0), LocalAt(12, 21, 0),
         false},
        {"the next Wednesday's war", "3;6", LocalAt(9, 20, 59), LocalAt(9, 20, 0), LocalAt(9, 21, 0), true},
        {"its end moves on to Saturday", "3;6", LocalAt(9, 21, 0), LocalAt(12, 20, 0), LocalAt(12, 21, 0),
         false},
        {"one weekday, past it", "3", LocalAt(11, 12, 0), LocalAt(9, 20, 0), LocalAt(9, 21, 0), false},
    };
    for (const Case& c : cases) {
        castle.SetNewWarRow(c.days, "20,0,21,0");
        const auto window = castle.NewWarWindow(c.now, opened);
        ASSERT_TRUE(window) << c.what;
        EXPECT_EQ(window->start, c.start) << c.what;
        EXPECT_EQ(window->end, c.end) << c.what;
        EXPECT_EQ(castle.NewWarRunning(c.now, opened), c.running) << c.what;
    }
    castle.SetNewWarRow("3;6", "20,0");
    EXPECT_FALSE(castle.NewWarWindow(LocalAt(3, 20, 30), opened)) << "a row without its hours never opens";
}

// The new war opens at its start and ends at its end, once each; the strongest side then holds
// the castle (the applicant founded just now loses), and only the winner's members are told
// they won.
TEST_F(CastleWarServerTest, TheNewWarOpensAndEnds_TheStrongestHoldsTheCastle) {
    using NewWar = CastleWarServer::NewWar;
    const std::int64_t opened = LocalAt(0, 10, 0);
    castle.SetNewWarRow("3;6", "20,0,21,0");
    castle.SetNewWarRewards({{{{1, 100}}, {{1, 50}}, {{1, 30}}, {{1, 10}}}});
    ProtoNetWorkMessage::c2gs_create_league create;
    create.set_name("Sieger");
    guilds.Handle(kLeader, Code(GameCode::cmd_c2gs_create_league), create.SerializeAsString(),
                  [](int, const google::protobuf::Message&) {});
    ASSERT_EQ(Apply(kLeader), 0);
    // The member joins the strongest applicant.
    const std::int64_t strongest = castle.applicants().at(1);
    ASSERT_EQ(guilds.Find(strongest).level, 3);
    ProtoNetWorkMessage::c2gs_apply_league join;
    join.set_league_id(strongest);
    guilds.HandleMembers(kMember, Code(GameCode::cmd_c2gs_apply_league), join.SerializeAsString(),
                         [](int, const google::protobuf::Message&) {});
    ASSERT_EQ(guilds.GuildIdOf(kMember), strongest);
    EXPECT_EQ(castle.AdvanceNewWar(LocalAt(3, 19, 59), opened), NewWar::Same);
    EXPECT_EQ(castle.AdvanceNewWar(LocalAt(3, 20, 0), opened), NewWar::Opened);
    EXPECT_EQ(castle.AdvanceNewWar(LocalAt(3, 20, 30), opened), NewWar::Same);
    // While it is fought no guild applies (the old war's own rounds do not count).
    ProtoNetWorkMessage::c2gs_create_league late;
    late.set_name("Late");
    guilds.Handle(kLate, Code(GameCode::cmd_c2gs_create_league), late.SerializeAsString(),
                  [](int, const google::protobuf::Message&) {});
    const std::int64_t oldWarFought = kStart + CastleWarServer::kApplyMs + 1;
    EXPECT_EQ(NewApply(kLate, oldWarFought), CastleWarServer::kNewNotNow);
    EXPECT_EQ(castle.AdvanceNewWar(LocalAt(3, 21, 0), opened), NewWar::Ended);
    EXPECT_EQ(castle.AdvanceNewWar(LocalAt(3, 21, 1), opened), NewWar::Same);
    EXPECT_TRUE(castle.applicants().empty()) << "the applications were fought out";
    EXPECT_EQ(castle.hostGuild(), strongest) << "the strongest guild holds the castle";
    EXPECT_EQ(castle.NewWarWon(kLeader), 0) << "the new guild lost";
    EXPECT_EQ(castle.NewWarWon(kMember), 1);
    EXPECT_EQ(castle.NewWarWon(99), 0) << "a role outside a guild";
    using Items = CastleWarServer::Items;
    EXPECT_EQ(castle.NewWarReward(kMember), (Items{{1, 50}})) << "the winner's member";
    EXPECT_EQ(castle.NewWarReward(kLeader), (Items{{1, 30}})) << "the loser's leader";
    EXPECT_TRUE(castle.NewWarReward(99).empty());
    EXPECT_EQ(NewApply(kLate, oldWarFought), 0) << "after the war, while the old one is fought";
}

// The castle's lord is the castle war's holder's leader; each kind of worship is made once a day
// for its row's price and experience, a gold worship without the gold is refused with its code.
TEST_F(CastleWarServerTest, TheHoldersLeaderIsWorshipped_OnceADayPerKind_ForTheRowsPriceAndExp) {
    std::vector<std::pair<int, std::int64_t>> paid;  // kind, cost
    std::int64_t exp = 0;
    bool rich = true;
    castle.SetWorship(
        [&](std::int64_t, int kind, std::int64_t cost, std::int64_t gained, const CastleWarServer::Send&) {
            if (!rich)
                return false;
            paid.emplace_back(kind, cost);
            exp += gained;
            return true;
        });
    const auto infos = Ask<ProtoNetWorkMessage::gs2c_sabac_worship_infos>(
        kMember, GameCode::cmd_c2gs_sabac_worship_infos, ProtoNetWorkMessage::c2gs_sabac_worship_infos{},
        GameCode::cmd_gs2c_sabac_worship_infos);
    // The seat shows the lord the castle and guild pages name, though a sample leader never logs
    // in; his statue is the new castle window's castellan, and tapping it looks at him.
    EXPECT_EQ(Host(kMember).host_player_name(), "李破阵");
    EXPECT_GT(infos.sabac_hero_id(), 0);
    ASSERT_TRUE(infos.has_hero_info());
    EXPECT_EQ(infos.hero_info().id(), infos.sabac_hero_id());
    EXPECT_EQ(infos.hero_info().name(), "李破阵");
    EXPECT_GT(infos.hero_info().career(), 0);
    std::map<int, std::string> sent;
    castle.Handle(kMember, Code(GameCode::cmd_c2gs_open_newsabac), "", kStart,
                  [&](int id, const google::protobuf::Message& m) { sent[id] = m.SerializeAsString(); });
    ProtoNetWorkMessage::gs2c_newsabac_info info;
    ASSERT_TRUE(info.ParseFromString(sent[Code(GameCode::cmd_gs2c_newsabac_info)]));
    ASSERT_EQ(info.host_info_size(), 1);
    EXPECT_EQ(info.host_info(0).id(), infos.sabac_hero_id());
    ProtoNetWorkMessage::c2gs_rank_look look;
    look.set_player_id(infos.sabac_hero_id());
    const auto seen = Ask<ProtoNetWorkMessage::gs2c_rank_look>(kMember, GameCode::cmd_c2gs_rank_look, look,
                                                               GameCode::cmd_gs2c_rank_look);
    EXPECT_EQ(seen.name(), "李破阵");
    EXPECT_EQ(seen.league_name(), "龙腾");
    EXPECT_GT(seen.equips_size(), 0);
    // Any other look is not the castle's to answer.
    look.set_player_id(kLeader);
    EXPECT_FALSE(castle.Handle(kMember, Code(GameCode::cmd_c2gs_rank_look), look.SerializeAsString(), kStart,
                               [](int, const google::protobuf::Message&) {}));
    ASSERT_EQ(infos.worship_infos_size(), 2);
    EXPECT_EQ(infos.worship_infos(0).times(), 0);
    EXPECT_EQ(infos.worship_infos(1).id(), 101);

    const auto worship = [&](int kind, std::int64_t now = kStart) {
        ProtoNetWorkMessage::c2gs_sabac_worshiped request;
        request.set_sabac_type(2);
        request.set_sabac_worshiped_type(kind);
        return Ask<ProtoNetWorkMessage::gs2c_sabac_worshiped>(
            kMember, GameCode::cmd_c2gs_sabac_worshiped, request, GameCode::cmd_gs2c_sabac_worshiped, now);
    };
    const auto coin = worship(1);
    EXPECT_EQ(coin.ret_code(), CastleWarServer::kWorshipped);
    EXPECT_EQ(coin.worship_infos().times(), 1);
    EXPECT_EQ(coin.worship_infos().id(), 2);  // the next worship's row
    EXPECT_EQ(exp, 5000 + 500);
    EXPECT_EQ(worship(1).ret_code(), CastleWarServer::kWorshipDone);
    rich = false;
    EXPECT_EQ(worship(2).ret_code(), CastleWarServer::kWorshipShort);
    rich = true;
    EXPECT_EQ(worship(2).ret_code(), CastleWarServer::kWorshipped);
    EXPECT_EQ(paid, (std::vector<std::pair<int, std::int64_t>>{{1, 20000}, {2, 100}}));
    // A new day, the next row's price.
    EXPECT_EQ(worship(1, kStart + 24LL * 3600 * 1000).ret_code(), CastleWarServer::kWorshipped);
    EXPECT_EQ(paid.back(), (std::pair<int, std::int64_t>{1, 30000}));
    EXPECT_EQ(worship(3).ret_code(), CastleWarServer::kWorshipRefused);
}

}  // namespace

// A statue taken and the scores in the war's map are part of the castle's record: a restart keeps
// who holds what, the scores and the war's end.
TEST_F(CastleWarServerTest, TheWarsStatuesAndScores_OutliveARestart) {
    ProtoNetWorkMessage::c2gs_create_league create;
    create.set_name("Newcomers");
    guilds.Handle(kMember, Code(GameCode::cmd_c2gs_create_league), create.SerializeAsString(),
                  [](int, const google::protobuf::Message&) {});
    const auto none = [](int, const google::protobuf::Message&) {};
    const std::uint64_t before = castle.changes();
    ASSERT_TRUE(castle.StatueFell(kMember, CastleWarServer::kStatues[1], none));
    EXPECT_GT(castle.changes(), before) << "a statue taken is a change the store looks at";
    ASSERT_TRUE(castle.SetScore(kMember, CastleWarServer::kWonScore, none));
    ASSERT_TRUE(castle.warOver());

    CastleWarServer again{guilds, kStart};
    ASSERT_TRUE(again.LoadShared(castle.SaveShared()));
    EXPECT_TRUE(again.warOver());
    std::map<int, std::string> sent;
    again.SendWarInfo(0,
                      [&](int id, const google::protobuf::Message& m) { sent[id] = m.SerializeAsString(); });
    ProtoNetWorkMessage::gs2c_shabake_info info;
    ASSERT_TRUE(info.ParseFromString(sent[Code(GameCode::cmd_gs2c_shabake_info)]));
    EXPECT_EQ(info.league_name2(), "Newcomers");
    ProtoNetWorkMessage::gs2c_update_shabake_score scores;
    ASSERT_TRUE(scores.ParseFromString(sent[Code(GameCode::cmd_gs2c_update_shabake_score)]));
    ASSERT_GE(scores.info_size(), 1);
    EXPECT_EQ(scores.info(0).rankname(), "Newcomers");
    EXPECT_EQ(scores.info(0).score(), CastleWarServer::kWonScore);
}
