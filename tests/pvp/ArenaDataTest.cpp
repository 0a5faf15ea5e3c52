/*
 * Feeds arena replies to their processers and checks the UArenaData singleton they write to, the
 * events they raise and the ArenaRobot on the mirror's unit. Replies in one test build on the
 * state left by earlier ones, so their order matters. SetUp loads the price and VIP lists each
 * time, and Frames moves time on for results that come late.
 */
#include <gtest/gtest.h>

#include "PvpTestSupport.h"
#include "core/TimeTaskManager.h"
#include "protocol/block_14xxx.pb.h"
#include "protocol/block_30xxx.pb.h"
#include "pvp/ArenaProcessers.h"
#include "pvp/ArenaRobot.h"
#include "pvp/UArenaData.h"
#include "world/scene/SceneHelper.h"
#include "world/units/PlayerManager.h"

namespace {

using namespace NetWorkMessage;
namespace P = ProtoNetWorkMessage;

class ArenaDataTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        LoadArenaTunables("10;20", "0;2;4");
    }
    // Gives entries values that follow their index, so a mixed-up order shows: player 1 is "P1"
    // with rank 11 and id 901, record 2 is "M2" with win 0 and rank -2. The fixed 5, 42 and 1 let
    // later checks tell a kept value from an overwritten one.
    static P::gs2c_open_arena Open(int players, int records) {
        P::gs2c_open_arena m;
        m.set_challenges(5);
        m.set_my_rank(42);
        m.set_buy_challenges(1);
        for (int i = 0; i < players; ++i) {
            auto* p = m.add_players();
            p->set_rank(10 + i);
            p->set_player_id(900 + i);
            p->set_name("P" + std::to_string(i));
            p->set_wing_view_id(7);
        }
        for (int i = 0; i < records; ++i) {
            auto* r = m.add_msg();
            r->set_mirror_name("M" + std::to_string(i));
            r->set_win(i % 2);
            r->set_rank(-i);
        }
        return m;
    }
};

// The tunables read in order; a malformed entry is skipped, not read as a price of 0.
TEST_F(ArenaDataTest, TunablesAndPriceList) {
    LoadArenaTunables("10;x;20;", "1;3", "5;;6");
    // Drops the singleton so that the next instance() starts from the lists loaded just above and
    // not from those of SetUp.
    UArenaData::instance().Destroy();
    UArenaData& arena = UArenaData::instance();
    EXPECT_EQ(arena.BuyNumGold, (std::vector<std::int32_t>{10, 20}));
    EXPECT_EQ(arena.VipCanBuyNum, (std::vector<std::int32_t>{1, 3}));
    EXPECT_EQ(arena.Rewards, (std::vector<std::int32_t>{5, 6}));
    // The number already bought is the index into the price list: 0 gives 10 and 1 gives 20. From
    // 2 on the two prices are used up and -1 stands for no price.
    const struct {
        int bought;
        int price;
    } cases[] = {{0, 10}, {1, 20}, {2, -1}, {7, -1}};
    for (const auto& c : cases) {
        arena.set_BuyNum(c.bought);
        EXPECT_EQ(arena.GetCoinNum(), c.price) << c.bought;
    }
}

// Open fills everything (an empty one still raises ArenaOpen); change replaces only the
// opponents; buy adds exactly one whatever the server counts; end appends a record.
TEST_F(ArenaDataTest, RepliesKeepTheirRecordFormats) {
    EventCounter events({UIEventEnum::ArenaOpen, UIEventEnum::ArenaChangePlayer, UIEventEnum::ArenaMsg});
    Deliver<Processergs2c_open_arena>(P::gs2c_open_arena{});
    EXPECT_EQ(events[UIEventEnum::ArenaOpen], 1);
    EXPECT_TRUE(UArenaData::instance().Challenge_Players().empty());

    Deliver<Processergs2c_open_arena>(Open(4, 3));
    UArenaData& arena = UArenaData::instance();
    ASSERT_EQ(arena.Challenge_Players().size(), 4u);
    EXPECT_EQ(arena.Challenge_Players()[1].m_name, "P1");
    EXPECT_EQ(arena.Challenge_Players()[1].m_id, 901);
    EXPECT_EQ(arena.Challenge_Players()[1].m_wingView, 7);
    ASSERT_EQ(arena.Challenge_Msgs().size(), 3u);
    EXPECT_EQ(arena.Challenge_Msgs()[2].m_mirrorname, "M2");
    EXPECT_EQ(arena.Challenge_Msgs()[2].m_rank, -2);
    EXPECT_EQ(arena.Degree(), 5);
    EXPECT_EQ(arena.Rank(), 42);
    EXPECT_EQ(arena.BuyNum(), 1);

    P::gs2c_change_arena change;
    change.add_players()->set_name("New");
    Deliver<Processergs2c_change_arena>(change);
    ASSERT_EQ(arena.Challenge_Players().size(), 1u);
    EXPECT_EQ(arena.Challenge_Msgs().size(), 3u);
    EXPECT_EQ(arena.Degree(), 5);
    EXPECT_EQ(arena.Rank(), 42);
    EXPECT_EQ(events[UIEventEnum::ArenaChangePlayer], 1);

    P::gs2c_buy_challenge_arena buy;
    // The 9 goes into BuyNum as it is, while Degree only moves from 5 to 6.
    buy.set_buy_challenges(9);
    Deliver<Processergs2c_buy_challenge_arena>(buy);
    EXPECT_EQ(arena.Degree(), 6);
    EXPECT_EQ(arena.BuyNum(), 9);
    EXPECT_EQ(events[UIEventEnum::ArenaMsg], 1);

    P::gs2c_end_arena end;
    end.mutable_msg()->set_mirror_name("Last");
    Deliver<Processergs2c_end_arena>(end);
    ASSERT_EQ(arena.Challenge_Msgs().size(), 4u);
    EXPECT_EQ(arena.Challenge_Msgs().back().m_mirrorname, "Last");
    Deliver<Processergs2c_open_arena>(Open(0, 1));
    EXPECT_EQ(arena.Challenge_Msgs().size(), 1u) << "the next open replaces the records";
}

// The reward: coin first (even 0), experience only when not 0; in the coin's item it adds up.
// The in-copy windows hear of the end 2 s later.
TEST_F(ArenaDataTest, EndRewardAndTheResultTwoSecondsLater) {
    using Reward = std::vector<std::pair<std::int32_t, std::int32_t>>;
    const struct {
        int exp, coin, expId, coinId;
        Reward reward;
    } cases[] = {
        {0, 0, 5, 6, {{6, 0}}},
        {30, 40, 5, 6, {{6, 40}, {5, 30}}},
        {30, 40, 6, 6, {{6, 70}}},
    };
    // All rows go through the same singleton, so the exact comparison also shows that each reply
    // builds MsgReward afresh instead of adding to the last one.
    for (const auto& c : cases) {
        P::gs2c_end_arena end;
        end.set_exp(c.exp);
        end.set_coin(c.coin);
        end.set_exp_id(c.expId);
        end.set_coin_id(c.coinId);
        Deliver<Processergs2c_end_arena>(end);
        EXPECT_EQ(UArenaData::instance().MsgReward, c.reward) << c.exp << " " << c.expId;
    }
    // The three replies above each have a result still on its way. At about 30 frames a second, 70
    // frames let those 2 s run out before the counter starts, or they would be counted below.
    Frames(70);
    EventCounter events({UIEventEnum::CopyMap_Over});
    Deliver<Processergs2c_end_arena>(P::gs2c_end_arena{});
    // 57 frames are about 1.9 s, just short of the delay; 5 more make about 2.07 s, just past it.
    Frames(57);
    EXPECT_EQ(events[UIEventEnum::CopyMap_Over], 0);
    Frames(5);
    EXPECT_EQ(events[UIEventEnum::CopyMap_Over], 1);
}

// A start reply before the mirror's unit stores its id; one after it rebuilds the unit's skills
// and keeps the stored id.
TEST_F(ArenaDataTest, StartReplyBeforeOrAfterTheMirror) {
    MakePlayer();
    P::gs2c_start_arena start;
    start.set_challenges(3);
    start.add_mirror_skills(1001);
    start.add_mirror_skills(1002);
    start.set_mirror_id(700);
    Deliver<Processergs2c_start_arena>(start);
    UArenaData& arena = UArenaData::instance();
    EXPECT_EQ(arena.m_curPlayerId, 700);
    EXPECT_EQ(arena.Degree(), 3);

    // The map type has to be set before Create, because it decides whether the new unit gets an
    // ArenaRobot.
    SceneHelper::s_currentMapType = Map_Type::FightLand;
    P::gs2c_look_info_player look;
    look.set_id(700);
    PlayerBase* mirror = PlayerManager::instance().Create(700, look);
    ASSERT_NE(mirror, nullptr);
    ArenaRobot* robot = mirror->sceneObject()->GetComponent<ArenaRobot>();
    ASSERT_NE(robot, nullptr) << "every other player on the arena map is the mirror";
    EXPECT_EQ(robot->PlayerSkillDic.size(), 2u);
    // A marker value: it is still 1 after the second reply, so rebuilding the skills does not
    // reset the rotation.
    robot->outIndex = 1;
    start.clear_mirror_skills();
    start.add_mirror_skills(1003);
    start.add_mirror_skills(1003);
    start.set_mirror_id(700);
    // Another marker. The reply carries 700, so finding 1 afterwards proves that the id was not
    // stored again once the unit exists.
    arena.m_curPlayerId = 1;
    Deliver<Processergs2c_start_arena>(start);
    ASSERT_EQ(robot->PlayerSkillDic.size(), 1u) << "a repeated id is kept once";
    EXPECT_EQ(robot->PlayerSkillDic[0].first, 1003);
    EXPECT_EQ(robot->outIndex, 1);
    EXPECT_EQ(arena.m_curPlayerId, 1);

    SceneHelper::s_currentMapType = Map_Type::World_Map;
    look.set_id(701);
    PlayerBase* other = PlayerManager::instance().Create(701, look);
    EXPECT_EQ(other->sceneObject()->GetComponent<ArenaRobot>(), nullptr);
}

}  // namespace
