#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "AccountStore.h"
#include "GuildServer.h"
#include "protocol/MessageId.h"
#include "protocol/block_29xxx.pb.h"

namespace {

using DevServer::GuildServer;
using ProtoNetWorkMessage::GameCode;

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
        ASSERT_TRUE(store.Open(""));
        guilds.SetCharge([this](std::int64_t role, std::int64_t cost, const GuildServer::Send&) {
            charged.push_back(cost);
            return role == kRole && gold >= cost ? (gold -= cost, true) : false;
        });
    }
    // The one reply of `id` the last request drew.
    template <class M>
    M Ask(GameCode request, const google::protobuf::Message& body, GameCode reply,
          std::int64_t role = kRole) {
        std::vector<std::string> bodies;
        EXPECT_TRUE(guilds.Handle(role, Code(request), body.SerializeAsString(),
                                  [&](int id, const google::protobuf::Message& m) {
                                      if (id == Code(reply))
                                          bodies.push_back(m.SerializeAsString());
                                  }));
        M out;
        EXPECT_EQ(bodies.size(), 1u);
        if (!bodies.empty())
            out.ParseFromString(bodies.front());
        return out;
    }
    void Found() {
        ProtoNetWorkMessage::c2gs_create_league create;
        create.set_name("Purgers");
        guilds.Handle(kRole, Code(GameCode::cmd_c2gs_create_league), create.SerializeAsString(),
                      [](int, const google::protobuf::Message&) {});
        ASSERT_TRUE(guilds.IsMember(kRole));
    }
    ProtoNetWorkMessage::gs2c_league_guild_purgatory_promote FightUp(std::int64_t role = kRole) {
        return Ask<ProtoNetWorkMessage::gs2c_league_guild_purgatory_promote>(
            GameCode::cmd_c2gs_league_guild_purgatory_promote,
            ProtoNetWorkMessage::c2gs_league_guild_purgatory_promote{},
            GameCode::cmd_gs2c_league_guild_purgatory_promote, role);
    }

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

    for (int step = 1; step <= 3; ++step) {
        const auto reply = FightUp();
        EXPECT_EQ(reply.ret_code(), 0) << step;
        EXPECT_EQ(reply.promote_num(), step);
    }
    EXPECT_EQ(charged, (std::vector<std::int64_t>{100, 200, 500}));
    EXPECT_EQ(gold, 200);
    const auto beyond = FightUp();
    EXPECT_EQ(beyond.ret_code(), 1) << "no fourth step";
    EXPECT_EQ(beyond.promote_num(), 3);
    EXPECT_EQ(charged.size(), 3u) << "nothing charged past the last step";

    info = Ask<ProtoNetWorkMessage::gs2c_league_guild_purgatory_info>(
        GameCode::cmd_c2gs_league_guild_purgatory_info,
        ProtoNetWorkMessage::c2gs_league_guild_purgatory_info{},
        GameCode::cmd_gs2c_league_guild_purgatory_info);
    EXPECT_EQ(info.promote_num(), 3);
}

TEST_F(GuildPurgatoryServerTest, NoGuildOrNoGold_NothingBought) {
    // Outside a guild the counts go unanswered and a fight-up is refused uncharged.
    std::vector<int> replies;
    EXPECT_TRUE(guilds.Handle(kRole, Code(GameCode::cmd_c2gs_league_guild_purgatory_info), "",
                              [&](int id, const google::protobuf::Message&) { replies.push_back(id); }));
    EXPECT_TRUE(replies.empty());
    EXPECT_EQ(FightUp().ret_code(), 1);
    EXPECT_TRUE(charged.empty());

    Found();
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
// career and contribution; a role outside a guild is answered nothing.
TEST_F(GuildPurgatoryServerTest, Members_TheFounderListedAsLeader_NoneOutsideAGuild) {
    std::int64_t user = 0;
    store.Login("acc", "sign", user);
    DevServer::Role made;
    made.userId = user;
    made.serverId = 1;
    made.name = "Founder";
    made.career = 2;
    made.level = 33;
    const std::int64_t founder = store.CreateRole(made)->playerId;
    std::vector<int> replies;
    EXPECT_TRUE(guilds.Handle(founder, Code(GameCode::cmd_c2gs_get_league_member), "",
                              [&](int id, const google::protobuf::Message&) { replies.push_back(id); }));
    EXPECT_TRUE(replies.empty());

    ProtoNetWorkMessage::c2gs_create_league create;
    create.set_name("Members");
    guilds.Handle(founder, Code(GameCode::cmd_c2gs_create_league), create.SerializeAsString(),
                  [](int, const google::protobuf::Message&) {});
    const auto list = Ask<ProtoNetWorkMessage::gs2c_get_league_member>(
        GameCode::cmd_c2gs_get_league_member, ProtoNetWorkMessage::c2gs_get_league_member{},
        GameCode::cmd_gs2c_get_league_member, founder);
    ASSERT_EQ(list.members_size(), 1);
    const auto& row = list.members(0);
    EXPECT_EQ(row.id(), founder);
    EXPECT_EQ(row.name(), "Founder");
    EXPECT_EQ(row.level(), 33);
    EXPECT_EQ(row.career(), 2);
    EXPECT_EQ(row.role(), 1);
    EXPECT_EQ(row.online(), -1) << "online";
}

}  // namespace
