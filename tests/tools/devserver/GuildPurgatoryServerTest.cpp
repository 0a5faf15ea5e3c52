/*
 * Drives a GuildServer through its message handler and its direct entry points, and checks the
 * replies together with the state they leave. The charge callback set by the fixture ties the
 * server to a test purse and a log of prices asked, so a test sets the gold first and reads
 * afterwards what the server tried to take. Requests go in as serialized bodies; Ask catches a
 * single expected reply, while Sent records a whole stream over several calls. Found has to run
 * before anything that needs a guild, and several tests use the time before it to check refusals.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "AccountStore.h"
#include "GuildServer.h"
#include "protocol/MessageId.h"
#include "protocol/block_29xxx.pb.h"
#include "protocol/block_322xx.pb.h"

namespace {

using DevServer::GuildServer;
using ProtoNetWorkMessage::GameCode;

// The one role the charge callback lets pay; a request by another id is refused whatever the purse
// holds.
constexpr std::int64_t kRole = 7;

int Code(GameCode c) {
    return static_cast<int>(c);
}

// The guild purgatory on the local server: a member is told the day's attempts and the steps
// bought; each fight-up is paid in gold, step by step, up to the table's three; a role outside a
// guild, or without the gold, buys nothing.
class GuildPurgatoryServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs on a store that
        // did not open.
        ASSERT_TRUE(store.Open(""));
        guilds.SetCharge([this](std::int64_t role, std::int64_t cost, const GuildServer::Send&) {
            // The price is logged before the purse is looked at, so a refused charge still leaves
            // an entry. An empty log therefore means the server never asked for gold at all.
            charged.push_back(cost);
            // The comma expression takes the cost and yields true. A purse equal to the cost still
            // pays, and a refusal leaves the gold as it was.
            return role == kRole && gold >= cost ? (gold -= cost, true) : false;
        });
    }
    // The one reply of `id` the last request drew.
    template <class M>
    M Ask(GameCode request, const google::protobuf::Message& body, GameCode reply,
          std::int64_t role = kRole) {
        // Collects every body of the wanted id, not just the last, so that a reply sent twice
        // fails the size check below.
        std::vector<std::string> bodies;
        EXPECT_TRUE(guilds.Handle(role, Code(request), body.SerializeAsString(),
                                  [&](int id, const google::protobuf::Message& m) {
                                      // Messages of other ids are ignored, so a test that cares
                                      // about extra pushes has to record the ids itself.
                                      if (id == Code(reply))
                                          bodies.push_back(m.SerializeAsString());
                                  }));
        M out;
        // EXPECT and not ASSERT, because gtest's fatal checks can only be used in functions
        // returning void.
        EXPECT_EQ(bodies.size(), 1u);
        // Without a reply the message keeps its defaults, and a ret_code of 0 would read as
        // success; the size check above is what marks that case as failed.
        if (!bodies.empty())
            out.ParseFromString(bodies.front());
        return out;
    }
    // Makes kRole the founder through the ordinary create request and drops the answer, checking
    // only the membership. It adds nothing to the charge log, which the exact price list in the
    // first test relies on. The ASSERT leaves this helper only, not the test that called it.
    void Found() {
        ProtoNetWorkMessage::c2gs_create_league create;
        create.set_name("Purgers");
        guilds.Handle(kRole, Code(GameCode::cmd_c2gs_create_league), create.SerializeAsString(),
                      [](int, const google::protobuf::Message&) {});
        ASSERT_TRUE(guilds.IsMember(kRole));
    }
    // The request is sent with no field set, so the step bought follows from the count the server
    // keeps for the role, not from anything the caller says.
    ProtoNetWorkMessage::gs2c_league_guild_purgatory_promote FightUp(std::int64_t role = kRole) {
        return Ask<ProtoNetWorkMessage::gs2c_league_guild_purgatory_promote>(
            GameCode::cmd_c2gs_league_guild_purgatory_promote,
            ProtoNetWorkMessage::c2gs_league_guild_purgatory_promote{},
            GameCode::cmd_gs2c_league_guild_purgatory_promote, role);
    }

    // Declared before the server, which is constructed from it: members are built in this order
    // and destroyed in reverse.
    DevServer::AccountStore store;
    GuildServer guilds{store};
    std::int64_t gold = 1000;
    std::vector<std::int64_t> charged;
};

TEST_F(GuildPurgatoryServerTest, CountsAnswered_FightUpsPaidStepByStep) {
    Found();
    auto info = Ask<ProtoNetWorkMessage::gs2c_league_guild_purgatory_info>(
        GameCode::cmd_c2gs_league_guild_purgatory_info,
        ProtoNetWorkMessage::c2gs_league_guild_purgatory_info{},
        GameCode::cmd_gs2c_league_guild_purgatory_info);
    EXPECT_EQ(info.purgatory_count(), GuildServer::kPurgatoryAttempts);
    EXPECT_EQ(info.promote_num(), 0);

    // The reply carries the total after the purchase, so it reads 1, 2 and 3 in turn.
    for (int step = 1; step <= 3; ++step) {
        const auto reply = FightUp();
        EXPECT_EQ(reply.ret_code(), 0) << step;
        EXPECT_EQ(reply.promote_num(), step);
    }
    // The whole list is compared, which fixes the order of the prices as well as their sum: 100 +
    // 200 + 500 = 800 of the 1000 gold, leaving 200.
    EXPECT_EQ(charged, (std::vector<std::int64_t>{100, 200, 500}));
    EXPECT_EQ(gold, 200);
    // The refusal alone would not show whether gold was asked for; the log staying at three
    // entries does.
    const auto beyond = FightUp();
    EXPECT_EQ(beyond.ret_code(), 1) << "no fourth step";
    EXPECT_EQ(beyond.promote_num(), 3);
    EXPECT_EQ(charged.size(), 3u) << "nothing charged past the last step";

    // Asked again to show that the steps are kept for the role and not merely echoed in the
    // purchase reply.
    info = Ask<ProtoNetWorkMessage::gs2c_league_guild_purgatory_info>(
        GameCode::cmd_c2gs_league_guild_purgatory_info,
        ProtoNetWorkMessage::c2gs_league_guild_purgatory_info{},
        GameCode::cmd_gs2c_league_guild_purgatory_info);
    EXPECT_EQ(info.promote_num(), 3);
}

TEST_F(GuildPurgatoryServerTest, NoGuildOrNoGold_NothingBought) {
    // Outside a guild the counts are none and a fight-up is refused uncharged.
    std::vector<int> replies;
    ProtoNetWorkMessage::gs2c_league_guild_purgatory_info none;
    // Calls Handle directly instead of Ask, so that each id sent is recorded and an unexpected
    // extra message makes the comparison below fail.
    EXPECT_TRUE(guilds.Handle(kRole, Code(GameCode::cmd_c2gs_league_guild_purgatory_info), "",
                              [&](int id, const google::protobuf::Message& m) {
                                  replies.push_back(id);
                                  none.ParseFromString(m.SerializeAsString());
                              }));
    EXPECT_EQ(replies, (std::vector<int>{Code(GameCode::cmd_gs2c_league_guild_purgatory_info)}));
    EXPECT_EQ(none.purgatory_count(), 0);
    // The refusal comes before the charge callback is reached, which is why the log is still empty
    // on the next line.
    EXPECT_EQ(FightUp().ret_code(), 1);
    EXPECT_TRUE(charged.empty());

    Found();
    // Half the price of the first step, 100, so the callback's comparison with the cost fails and
    // the purse stays whole.
    gold = 50;
    const auto poor = FightUp();
    EXPECT_EQ(poor.ret_code(), 1);
    EXPECT_EQ(poor.promote_num(), 0);
    EXPECT_EQ(gold, 50);
    // A body that is no message changes nothing either.
    EXPECT_TRUE(guilds.Handle(kRole, Code(GameCode::cmd_c2gs_league_guild_purgatory_promote), "\xff\xff",
                              [](int, const google::protobuf::Message&) {}));
}

// The members page: the founder is listed, online, as the guild's leader, with his name, level,
// career and contribution; a role outside a guild is answered an empty list.
TEST_F(GuildPurgatoryServerTest, Members_TheFounderListedAsLeader_NoneOutsideAGuild) {
    // The role is created in the account store because the members row must show the name, level
    // and career given here; kRole has no such record in this fixture.
    std::int64_t user = 0;
    store.Login("acc", "sign", user);
    DevServer::Role made;
    made.userId = user;
    made.serverId = 1;
    made.name = "Founder";
    made.career = 2;
    made.level = 33;
    // The store chooses the id, so the requests below pass the founder explicitly in place of the
    // default kRole.
    const std::int64_t founder = store.CreateRole(made)->playerId;
    std::vector<int> replies;
    // Starts at -1 so that an answer with an empty list, 0, can be told from no answer at all.
    int listed = -1;
    EXPECT_TRUE(guilds.Handle(founder, Code(GameCode::cmd_c2gs_get_league_member), "",
                              [&](int id, const google::protobuf::Message& m) {
                                  replies.push_back(id);
                                  ProtoNetWorkMessage::gs2c_get_league_member list;
                                  list.ParseFromString(m.SerializeAsString());
                                  listed = list.members_size();
                              }));
    EXPECT_EQ(replies, (std::vector<int>{Code(GameCode::cmd_gs2c_get_league_member)}));
    EXPECT_EQ(listed, 0);

    // Found acts for kRole, so the guild is created here by hand for the founder.
    ProtoNetWorkMessage::c2gs_create_league create;
    create.set_name("Members");
    guilds.Handle(founder, Code(GameCode::cmd_c2gs_create_league), create.SerializeAsString(),
                  [](int, const google::protobuf::Message&) {});
    const auto list = Ask<ProtoNetWorkMessage::gs2c_get_league_member>(
        GameCode::cmd_c2gs_get_league_member, ProtoNetWorkMessage::c2gs_get_league_member{},
        GameCode::cmd_gs2c_get_league_member, founder);
    // Fatal, because reading the first row of an empty list would be out of range.
    ASSERT_EQ(list.members_size(), 1);
    const auto& row = list.members(0);
    EXPECT_EQ(row.id(), founder);
    EXPECT_EQ(row.name(), "Founder");
    EXPECT_EQ(row.level(), 33);
    EXPECT_EQ(row.career(), 2);
    // The leader's rank is sent as 1, and in the online field below it is -1 that stands for a
    // member who is present.
    EXPECT_EQ(row.role(), 1);
    EXPECT_EQ(row.online(), -1) << "online";
}

// Everything a call sent, by id (the last body of each) and in order.
struct Sent {
    // Keeps repeats, which Count needs; the map beside it overwrites, so after five waves it holds
    // the body of the fifth only.
    std::vector<int> ids;
    std::map<int, std::string> last;
    // The returned callback points at this object, so the object must outlive its use and must not
    // be copied or moved in between. Every callback made here writes to the same record, so counts
    // add up over several calls.
    GuildServer::Send Sink() {
        return [this](int id, const google::protobuf::Message& m) {
            ids.push_back(id);
            last[id] = m.SerializeAsString();
        };
    }
    int Count(GameCode c) const {
        int n = 0;
        for (const int id : ids)
            n += id == Code(c);
        return n;
    }
    template <class M>
    M Last(GameCode c) const {
        // An id that never came gives a default message, so a check for a zero field proves little
        // unless Count is checked too.
        M m;
        const auto it = last.find(Code(c));
        if (it != last.end())
            m.ParseFromString(it->second);
        return m;
    }
};

// A run of the purgatory: each wave is put beside the role and announced; clearing its boss and
// minions brings the next; the fifth ends the run with its award in the bag. Killing anything else,
// or killing past a wave's count, moves nothing. A death ends a run in failure, once.
TEST_F(GuildPurgatoryServerTest, Run_WavesOneToFive_ThenAward_DeathFails) {
    Found();
    // Captured by reference in callbacks that stay set in the server, so the server must not spawn
    // or grant anything once this body has ended.
    std::vector<std::pair<int, int>> spawned, granted;
    guilds.SetSpawn([&](std::int64_t, int monster, int count) { spawned.emplace_back(monster, count); });
    guilds.SetGrant(
        [&](std::int64_t, const std::vector<std::pair<int, int>>& items, const GuildServer::Send&) {
            granted.insert(granted.end(), items.begin(), items.end());
            // True tells the server the items were taken; the red packet test returns false to
            // play a full bag.
            return true;
        });
    Sent sent;
    guilds.CopyEntered(kRole, 1001, 0, sent.Sink());
    EXPECT_FALSE(guilds.InPurgatory(kRole)) << "another copy starts no run";
    // The third argument is the time of entry in milliseconds. The run is timed from it, so the
    // kills below are stamped 1000, one second in.
    guilds.CopyEntered(kRole, GuildServer::kPurgatoryCopy, 0, sent.Sink());
    ASSERT_TRUE(guilds.InPurgatory(kRole));
    EXPECT_EQ(sent.Last<ProtoNetWorkMessage::gs2c_league_guild_purgatory_copy_wave>(
                      GameCode::cmd_gs2c_league_guild_purgatory_copy_wave)
                  .wave(),
              1);
    for (int wave = 1; wave <= 5; ++wave) {
        // Waves are counted from 1 and the layers from 0.
        const GuildServer::Layer& layer = GuildServer::kLayers[wave - 1];
        // Each wave adds two entries, the boss first and then the minions, so wave 3 is read at
        // indexes 4 and 5.
        EXPECT_EQ(spawned[2 * (wave - 1)], std::make_pair(layer.boss, 1));
        EXPECT_EQ(spawned[2 * (wave - 1) + 1], std::make_pair(layer.minion, layer.minions));
        guilds.Killed(kRole, 20001, 1000, sent.Sink());
        for (int i = 0; i < layer.minions; ++i)
            guilds.Killed(kRole, layer.minion, 1000, sent.Sink());
        // One kill more than the wave holds. Only the boss is left standing, so the announcements
        // must still number exactly the current wave, counting the one sent on entry.
        guilds.Killed(kRole, layer.minion, 1000, sent.Sink());
        EXPECT_EQ(sent.Count(GameCode::cmd_gs2c_league_guild_purgatory_copy_wave), wave)
            << "boss still stands";
        // The last kill of waves 1 to 4 spawns and announces the next wave within this same call,
        // so the next turn of the loop can read its entries at once.
        guilds.Killed(kRole, layer.boss, 1000, sent.Sink());
    }
    EXPECT_EQ(sent.Count(GameCode::cmd_gs2c_league_guild_purgatory_copy_wave), 5);
    ASSERT_EQ(sent.Count(GameCode::cmd_gs2c_league_guild_purgatory_copy_award), 1);
    const auto award = sent.Last<ProtoNetWorkMessage::gs2c_league_guild_purgatory_copy_award>(
        GameCode::cmd_gs2c_league_guild_purgatory_copy_award);
    // Only the first award is fixed here; more may follow it, so the number is checked as a
    // minimum.
    ASSERT_GE(award.award_size(), 1);
    EXPECT_EQ(award.award(0).item_data_id(), GuildServer::kPurgatoryAwardItem);
    EXPECT_EQ(award.award(0).num(), 1500);
    // Compares the number of entries granted with the number announced, not their contents.
    EXPECT_EQ(static_cast<int>(granted.size()), award.award_size()) << "the award is in the bag";
    EXPECT_FALSE(guilds.InPurgatory(kRole));

    auto info = Ask<ProtoNetWorkMessage::gs2c_league_guild_purgatory_info>(
        GameCode::cmd_c2gs_league_guild_purgatory_info,
        ProtoNetWorkMessage::c2gs_league_guild_purgatory_info{},
        GameCode::cmd_gs2c_league_guild_purgatory_info);
    // The finished run used one attempt, and entering the other copy at the start used none.
    EXPECT_EQ(info.purgatory_count(), GuildServer::kPurgatoryAttempts - 1);

    // The second attempt: a death ends it, once; a third entry finds no attempt left.
    guilds.CopyEntered(kRole, GuildServer::kPurgatoryCopy, 0, sent.Sink());
    guilds.RunLost(kRole, sent.Sink());
    // The first call has already ended the run, so this one finds none and must not send a second
    // failure.
    guilds.RunLost(kRole, sent.Sink());
    EXPECT_EQ(sent.Count(GameCode::cmd_gs2c_league_guild_purgatory_fail), 1);
    // The finished run and the lost one have used up the day, which holds for a kPurgatoryAttempts
    // of two. With a higher value this entry would start a run, and the test would need more
    // entries first.
    guilds.CopyEntered(kRole, GuildServer::kPurgatoryCopy, 0, sent.Sink());
    EXPECT_FALSE(guilds.InPurgatory(kRole));
}

TEST_F(GuildPurgatoryServerTest, Run_OutOfTime_Fails) {
    Found();
    Sent sent;
    guilds.CopyEntered(kRole, GuildServer::kPurgatoryCopy, 0, sent.Sink());
    // The limit itself is still in time: a run entered at 0 stands at kPurgatoryMs and fails one
    // millisecond later.
    guilds.CheckRunTime(kRole, GuildServer::kPurgatoryMs, sent.Sink());
    EXPECT_TRUE(guilds.InPurgatory(kRole));
    // A kill checks the clock too, so a late one ends the run without another CheckRunTime and
    // brings no new wave.
    guilds.Killed(kRole, GuildServer::kLayers[0].boss, GuildServer::kPurgatoryMs + 1, sent.Sink());
    EXPECT_FALSE(guilds.InPurgatory(kRole));
    EXPECT_EQ(sent.Count(GameCode::cmd_gs2c_league_guild_purgatory_fail), 1);
    // This is the announcement made on entry.
    EXPECT_EQ(sent.Count(GameCode::cmd_gs2c_league_guild_purgatory_copy_wave), 1);
}

// Red packets: the largest gold donation sends one to the guild; its record and the packets owed
// are told; taking them all fills the bag once, a second take finds none, a full bag keeps them.
TEST_F(GuildPurgatoryServerTest, RedPacket_SentByTheGoldDonation_TakenOnce) {
    // Reads the newest reply in the record passed in. If a take drew no reply, a reused record
    // would give back the code of the take before it.
    const auto take = [this](Sent& sent) {
        ProtoNetWorkMessage::c2gs_league_get_redpacket request;
        request.set_count(1);
        guilds.Handle(kRole, Code(GameCode::cmd_c2gs_league_get_redpacket), request.SerializeAsString(),
                      sent.Sink());
        return sent
            .Last<ProtoNetWorkMessage::gs2c_league_get_redpacket>(GameCode::cmd_gs2c_league_get_redpacket)
            .ret_code();
    };
    Sent none;
    EXPECT_EQ(take(none), GuildServer::kNoRedPacket) << "outside a guild";
    Found();
    // Captured by reference, so changing it later empties the bag, so to speak, without setting
    // the callback again.
    bool room = false;
    std::vector<std::pair<int, int>> granted;
    guilds.SetGrant(
        [&](std::int64_t, const std::vector<std::pair<int, int>>& items, const GuildServer::Send&) {
            // Entries are logged only when the bag accepts them, so the list shows what was
            // received and not what was offered.
            if (room)
                granted.insert(granted.end(), items.begin(), items.end());
            return room;
        });
    Sent sent;
    // Both donations go into one record, so the single push expected below shows that one of the
    // two types sends no packet.
    for (const int type : {1, 3}) {
        ProtoNetWorkMessage::c2gs_devote_league devote;
        devote.set_type(type);
        guilds.Handle(kRole, Code(GameCode::cmd_c2gs_devote_league), devote.SerializeAsString(), sent.Sink());
    }
    ASSERT_EQ(sent.Count(GameCode::cmd_gs2c_push_league_redpacket), 1) << "only the gold donation sends one";
    const auto pushed =
        sent.Last<ProtoNetWorkMessage::gs2c_push_league_redpacket>(GameCode::cmd_gs2c_push_league_redpacket);
    EXPECT_EQ(pushed.record().money(), GuildServer::kRedPacketMoney);
    EXPECT_GT(pushed.record().time(), 0);

    guilds.Handle(kRole, Code(GameCode::cmd_c2gs_league_redpacket_records), "", sent.Sink());
    const auto records = sent.Last<ProtoNetWorkMessage::gs2c_league_redpacket_records>(
        GameCode::cmd_gs2c_league_redpacket_records);
    EXPECT_EQ(records.records_size(), 1);
    // The packets owed are the money divided by the price of one packet.
    EXPECT_EQ(records.red_packet(), GuildServer::kRedPacketMoney / GuildServer::kRedPacketPrice);

    // A full bag must leave the packets owed. Were they used up here, the take after room is made
    // would answer kNoRedPacket instead of 0.
    EXPECT_EQ(take(sent), GuildServer::kNoRoom);
    EXPECT_TRUE(granted.empty());
    room = true;
    EXPECT_EQ(take(sent), 0);
    EXPECT_EQ(granted, (std::vector<std::pair<int, int>>{{GuildServer::kRedPacketItem, 200}}));
    EXPECT_EQ(take(sent), GuildServer::kNoRedPacket);
}

// The guild boss map and the battlefield: on arrival the boards' rows come, the role among them
// with its guild; other maps bring nothing.
TEST_F(GuildPurgatoryServerTest, Boards_OnTheGuildMaps_WithTheRoleAndItsGuild) {
    Found();
    Sent other;
    guilds.Arrived(kRole, 1001, other.Sink());
    EXPECT_TRUE(other.ids.empty());

    Sent boss;
    guilds.Arrived(kRole, GuildServer::kGuildBossMap, boss.Sink());
    const auto info =
        boss.Last<ProtoNetWorkMessage::gs2c_server_boss_info>(GameCode::cmd_gs2c_server_boss_info);
    // These five rows leave out the role and its guild, which come in the separate add messages
    // checked below.
    EXPECT_EQ(info.league_infos_size(), 5);
    EXPECT_EQ(info.player_infos_size(), 5);
    for (const GameCode c :
         {GameCode::cmd_gs2c_server_boss_league_info_add, GameCode::cmd_gs2c_server_boss_player_info_add,
          GameCode::cmd_gs2c_server_boss_update_damage, GameCode::cmd_gs2c_server_boss_update_rate})
        EXPECT_EQ(boss.Count(c), 1) << Code(c);
    EXPECT_EQ(boss.Last<ProtoNetWorkMessage::gs2c_server_boss_player_info_add>(
                      GameCode::cmd_gs2c_server_boss_player_info_add)
                  .player_info()
                  .player_id(),
              kRole);

    Sent battle;
    guilds.Arrived(kRole, GuildServer::kGuildBattleMap, battle.Sink());
    const auto rank =
        battle.Last<ProtoNetWorkMessage::gs2c_league_pvp_rank>(GameCode::cmd_gs2c_league_pvp_rank);
    // Unlike the boss map, this list has the role's own row in it: five samples and one make six,
    // hence rank 6 at the bottom.
    EXPECT_EQ(rank.league_list_size(), 6);
    EXPECT_EQ(rank.player_list_size(), 6);
    EXPECT_EQ(rank.league_rank(), 6) << "every sample guild ahead of a guild that has earned nothing yet";
    EXPECT_EQ(rank.player_rank(), 6) << "and every sample leader ahead of the role";
    EXPECT_EQ(battle.Count(GameCode::cmd_gs2c_league_pvp_score_update), 2);
}

}  // namespace

namespace {

// The server boss race: a slow of another guild takes its price and lowers that guild's rate on the
// board, never under its floor; a slow of the own guild, or by a role without one, or without the
// gold, takes nothing; a speed-up raises the own guild's rate.
TEST_F(GuildPurgatoryServerTest, ServerBossSlowAndSpeedUp_PaidAndSeenOnTheBoard) {
    const auto slow = [this](std::int64_t league) {
        ProtoNetWorkMessage::c2gs_server_boss_slow ask;
        ask.set_league_id(league);
        return Ask<ProtoNetWorkMessage::gs2c_server_boss_slow>(GameCode::cmd_c2gs_server_boss_slow, ask,
                                                               GameCode::cmd_gs2c_server_boss_slow)
            .ret_code();
    };
    // Arriving on the boss map again serves as a way to read the board. The result is the rates of
    // the five sample guilds in order, then the own guild's rate from its separate message, so
    // front is the first rival and back is the own guild.
    const auto board = [this] {
        Sent boss;
        guilds.Arrived(kRole, GuildServer::kGuildBossMap, boss.Sink());
        std::vector<int> rates;
        const auto info =
            boss.Last<ProtoNetWorkMessage::gs2c_server_boss_info>(GameCode::cmd_gs2c_server_boss_info);
        for (const auto& league : info.league_infos())
            rates.push_back(league.rate());
        rates.push_back(boss.Last<ProtoNetWorkMessage::gs2c_server_boss_update_rate>(
                                GameCode::cmd_gs2c_server_boss_update_rate)
                            .rate());
        return rates;
    };
    const auto speedUp = [this] {
        return Ask<ProtoNetWorkMessage::gs2c_server_boss_speedup>(
                   GameCode::cmd_c2gs_server_boss_speedup, ProtoNetWorkMessage::c2gs_server_boss_speedup{},
                   GameCode::cmd_gs2c_server_boss_speedup)
            .ret_code();
    };
    // Each refusal has a code of its own, read by the client as its own text.
    const std::int64_t first = guilds.Guilds().front().id;
    // Runs before Found. Neither refusal here reaches the purse, as the empty log further down
    // confirms.
    EXPECT_EQ(slow(first), GuildServer::kBossNoGuild) << "no guild of its own";
    EXPECT_EQ(speedUp(), GuildServer::kBossNoGuild) << "no guild of its own";
    Found();
    const std::int64_t own = guilds.GuildIdOf(kRole);
    // The five samples come first, and the closing 90 is the new guild's own rate.
    EXPECT_EQ(board(), (std::vector<int>{100, 90, 80, 70, 60, 90}));
    EXPECT_EQ(slow(own), GuildServer::kBossNotRival);
    EXPECT_TRUE(charged.empty());
    // Each of the six is answered 0 and charged, and together they bring the first guild from 100
    // down to the floor of 50.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(slow(first), 0);
    EXPECT_EQ(board().front(), 50) << "never under the floor";
    EXPECT_EQ(speedUp(), 0);
    // The own guild started at 90, so one speed-up lifts it to 100.
    EXPECT_EQ(board().back(), 100);
    gold = 0;
    EXPECT_EQ(slow(first), GuildServer::kBossShort) << "short of the price";
    EXPECT_EQ(speedUp(), GuildServer::kBossShort) << "short of the price";
    // The two refusals for want of gold count because the callback logs a price before it looks at
    // the purse: 6 + 1 + 2 = 9.
    EXPECT_EQ(charged.size(), 9u) << "six slows, a speed-up and the two asked in vain";
}

}  // namespace
