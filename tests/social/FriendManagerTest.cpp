#include <gtest/gtest.h>

#include "SocialTestSupport.h"
#include "protocol/GameCode.h"
#include "social/FriendProcessers.h"

namespace {

using namespace NetWorkMessage;
using ProtoNetWorkMessage::GameCode;

class FriendManagerTest : public SocialTest {
protected:
    static FriendManager& mgr() { return FriendManager::instance(); }
    void List(const std::vector<ProtoNetWorkMessage::friend_info>& friends,
              const std::vector<ProtoNetWorkMessage::friend_info>& applies = {},
              const std::vector<ProtoNetWorkMessage::army_info>& enemies = {}) {
        ProtoNetWorkMessage::gs2c_friend_list msg;
        for (const auto& f : friends)
            *msg.add_friend_list() = f;
        for (const auto& f : applies)
            *msg.add_apply_list() = f;
        for (const auto& e : enemies)
            *msg.add_army_list() = e;
        RunHandler<Processergs2c_friend_list>(msg);
    }
    void Asked(const ProtoNetWorkMessage::friend_info& f) {
        ProtoNetWorkMessage::gs2c_add_friend_to_be_adder msg;
        *msg.mutable_friend_() = f;
        RunHandler<Processergs2c_add_friend_to_be_adder>(msg);
    }
};

// Online before offline, then the higher level, then warrior before mage before taoist.
TEST_F(FriendManagerTest, FriendOrder_OnlineLevelCareer) {
    List({Info(1, 90, 1, 0), Info(2, 50, 2, 1), Info(3, 50, 1, 1), Info(4, 60, 3, 1)}, {},
         {Army(8, 0), Army(9, 1)});
    EXPECT_EQ(Ids(mgr().friends()), (std::vector<std::int64_t>{4, 3, 2, 1}));
    EXPECT_EQ(Ids(mgr().enemydata()), (std::vector<std::int64_t>{9, 8}));
    EXPECT_TRUE(mgr().m_init);
    // The lists asked for the nearby players once.
    EXPECT_EQ(Sent(static_cast<int>(GameCode::cmd_c2gs_team_player_list_nearby)), 1);
}

// The list is asked for on every call until it has arrived, then never again.
TEST_F(FriendManagerTest, FirstRequestInit_UntilTheListArrives) {
    mgr().FirstRequestInit();
    mgr().FirstRequestInit();
    List({});
    mgr().FirstRequestInit();
    EXPECT_EQ(Sent(static_cast<int>(GameCode::cmd_c2gs_friend_list)), 2);
}

// A friend update takes each field that is not -1 (the name when not empty); team 0 clears the team.
TEST_F(FriendManagerTest, FriendUpdate_MinusOneKeepsTheField) {
    List({Info(1, 40, 1, 1, "Aldo"), Info(2, 45, 1, 1)});
    struct Case {
        int level, fight, online;
        std::int64_t team;
        const char* name;
        int wantLevel, wantFight, wantOnline;
        std::int64_t wantTeam;
        const char* wantName;
    };
    const Case cases[] = {
        {-1, 1200, -1, -1, "", 40, 1200, 1, 77, "Aldo"},
        {-1, -1, 0, 0, "Rook", 40, 1200, 0, 0, "Rook"},
        {52, -1, -1, 5, "", 52, 1200, 0, 5, "Rook"},
    };
    for (const Case& c : cases) {
        ProtoNetWorkMessage::gs2c_friend_update msg;
        msg.set_player_id(1);
        msg.set_level(c.level);
        msg.set_fight(c.fight);
        msg.set_camp_id(-1);
        msg.set_online(c.online);
        msg.set_team_id(c.team);
        msg.set_name(c.name);
        RunHandler<Processergs2c_friend_update>(msg);
        const auto f = FriendManager::Get(&mgr().friends(), 1);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->level(), c.wantLevel);
        EXPECT_EQ(f->fighting(), c.wantFight);
        EXPECT_EQ(static_cast<int>(f->online()), c.wantOnline);
        EXPECT_EQ(f->teamID(), c.wantTeam);
        EXPECT_EQ(f->name(), c.wantName);
    }
    // The offline friend sorted below the other.
    EXPECT_EQ(Ids(mgr().friends()), (std::vector<std::int64_t>{2, 1}));
}

// An enemy update skips -1 in every field, online included: -1 would list it as neither online nor
// offline, below every offline enemy.
TEST_F(FriendManagerTest, EnemyUpdate_MinusOneOnlineIsSkipped) {
    List({}, {}, {Army(8, 1), Army(9, 0)});
    ProtoNetWorkMessage::gs2c_army_update msg;
    msg.set_player_id(8);
    msg.set_level(-1);
    msg.set_fight(500);
    msg.set_camp_id(-1);
    msg.set_online(-1);
    RunHandler<Processergs2c_army_update>(msg);
    const auto e = FriendManager::Get(&mgr().enemydata(), 8);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->online(), eOnlineStateType::Online);
    EXPECT_EQ(e->level(), 30);
    EXPECT_EQ(e->fighting(), 500);
    EXPECT_EQ(Ids(mgr().enemydata()), (std::vector<std::int64_t>{8, 9}));
    msg.set_online(0);
    RunHandler<Processergs2c_army_update>(msg);
    EXPECT_EQ(e->online(), eOnlineStateType::Offline);
}

// A friend pushed again replaces its entry: one player, one row.
TEST_F(FriendManagerTest, FriendAdd_KnownIdReplacesTheEntry) {
    List({Info(1, 40, 1, 1)});
    ProtoNetWorkMessage::gs2c_friend_add msg;
    *msg.mutable_friend_() = Info(2, 30, 1, 1);
    RunHandler<Processergs2c_friend_add>(msg);
    *msg.mutable_friend_() = Info(2, 60, 1, 1, "again");
    RunHandler<Processergs2c_friend_add>(msg);
    EXPECT_EQ(Ids(mgr().friends()), (std::vector<std::int64_t>{2, 1}));
    EXPECT_EQ(mgr().friends()[0]->name(), "again");
}

// A second request from the same player keeps its place and its name; a new one goes first. The
// notice is posted unless the request list is what the social window shows.
TEST_F(FriendManagerTest, Requests_PlaceNameAndNotice) {
    List({}, {Info(5, 20, 1, 1, "Five")});
    EXPECT_EQ(tips.size(), 1u);
    Asked(Info(6, 20, 1, 1));
    auto again = Info(5, 25, 1, 0, "Renamed");
    Asked(again);
    EXPECT_EQ(Ids(mgr().validate()), (std::vector<std::int64_t>{6, 5}));
    EXPECT_EQ(mgr().validate()[1]->name(), "Five");
    EXPECT_EQ(mgr().validate()[1]->level(), 25);
    EXPECT_EQ(tips.size(), 3u);
    EXPECT_EQ(tips.back()->TipsType(), NewTipsType::Tips_Friend);
    FriendManager::m_FriendOption = static_cast<int>(eFriendOptionType::Validate);
    Asked(Info(7, 20, 1, 1));
    EXPECT_EQ(tips.size(), 3u);
    EXPECT_EQ(mgr().validate().size(), 3u);
    // An answer taken removes the request; a refused one shows the dialog and keeps it.
    ProtoNetWorkMessage::gs2c_respond_add_friend reply;
    reply.set_player_id(7);
    RunHandler<Processergs2c_respond_add_friend>(reply);
    reply.set_player_id(6);
    reply.set_ret_code(-2);
    RunHandler<Processergs2c_respond_add_friend>(reply);
    EXPECT_EQ(Ids(mgr().validate()), (std::vector<std::int64_t>{6, 5}));
    // A push without its record changes nothing.
    RunHandler<Processergs2c_add_friend_to_be_adder>(ProtoNetWorkMessage::gs2c_add_friend_to_be_adder());
    EXPECT_EQ(mgr().validate().size(), 2u);
}

// Deletions: unknown ids change nothing; an enemy's removal is told as a floating text.
TEST_F(FriendManagerTest, Deletions) {
    Text(301300001, "enemy gone");
    List({Info(1, 40, 1, 1), Info(2, 40, 2, 1)}, {}, {Army(8, 1)});
    ProtoNetWorkMessage::gs2c_del_friend del;
    del.set_player_id(1);
    RunHandler<Processergs2c_del_friend>(del);
    del.set_player_id(99);
    RunHandler<Processergs2c_del_friend>(del);
    EXPECT_EQ(Ids(mgr().friends()), (std::vector<std::int64_t>{2}));
    ProtoNetWorkMessage::gs2c_del_army army;
    army.set_player_id(8);
    RunHandler<Processergs2c_del_army>(army);
    EXPECT_TRUE(mgr().enemydata().empty());
    EXPECT_EQ(messages, (std::vector<std::string>{"enemy gone"}));
}

// A new role starts on the friend list: dropping the manager puts the remembered list back.
TEST_F(FriendManagerTest, DroppingTheManagerResetsTheList) {
    FriendManager::m_FriendOption = static_cast<int>(eFriendOptionType::Enemy);
    mgr().Destroy();
    Frames(1);
    EXPECT_EQ(FriendManager::m_FriendOption, static_cast<int>(eFriendOptionType::Friend));
}

}  // namespace
