/*
 * Checks the magic gear manager from the outside: replies go in through their handlers, and the
 * tests read the manager's record, its flags for the red dots and the armour button, the requests
 * it sends and the messages it shows. An info record is delivered before the level and reward
 * replies, which change that record in place. CanShowRed is called before the dot and button flags
 * are read.
 */
#include <gtest/gtest.h>

#include "MagicTestSupport.h"
#include "instance/CopyMapManager.h"
#include "protocol/block_13xxx.pb.h"
#include "world/scene/SceneHelper.h"

namespace {

using ProtoNetWorkMessage::GameCode;
using MagicWuMgrTest = MagicTest;

// The armour button lights for a reward still waiting (state 0), for a next boss within the
// player's level, or once all six are taken. With two taken at level 20 the next is 9003, which
// needs 30, so it stays dark.
TEST_F(MagicWuMgrTest, InfoRecord_CountsGainedPiecesAndLightsTheArmourButton) {
    struct Case {
        const char* name;
        int level;
        std::vector<std::pair<int, int>> bosses;
        int pieces;
        bool button;
    };
    const Case cases[] = {
        {"nothing beaten, below every boss", 1, {}, 0, false},
        {"nothing beaten, first boss open", 10, {}, 0, true},
        {"all six taken", 60, {{9001, 1}, {9002, 1}, {9003, 1}, {9004, 1}, {9005, 1}, {9006, 1}}, 6, true},
        {"one reward waiting", 1, {{9001, 1}, {9002, 0}}, 1, true},
        {"two taken, next boss above the level", 20, {{9001, 1}, {9002, 1}}, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player().m_info.m_level = c.level;
        MagicDeliver<NetWorkMessage::Processergs2c_magic_info>(Info(0, 0, c.bosses));
        EXPECT_EQ(mgr().m_jiHuoCount, c.pieces);
        mgr().CanShowRed();
        EXPECT_EQ(mgr().isShowJia, c.button);
    }
}

// The dot needs two things: a next row in the table and enough material for it. From 1002 the next
// row 1003 costs one stone, so one is enough; from 1003 there is no row 1004, so five stones
// change nothing.
TEST_F(MagicWuMgrTest, CheckPart_LightsWhileALevelIsLeftToBuyAndTheMaterialSuffices) {
    // Rows 1001..1003: the weapon's top level is 1003.
    Levels(1003);
    struct Case {
        int weapon;
        int material;
        bool red;
    };
    const Case cases[] = {
        {0, 1, true},                       // not activated: row 1001's material
        {0, 0, false},    {1001, 1, true},  // 1002 to buy
        {1002, 1, true},                    // the last level left to buy still lights
        {1003, 5, false},                   // at the top nothing is left
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weapon);
        Bag(c.material);
        MagicDeliver<NetWorkMessage::Processergs2c_magic_info>(Info(c.weapon, 0));
        mgr().CanShowRed();
        EXPECT_EQ(mgr().HuanBingRed, c.red);
        EXPECT_FALSE(mgr().HuanJiaRed) << "the armour needs nine";
    }
}

// Nine stones would pay for the first weapon level or the first armour level, so it is the absent
// record that keeps the dots dark.
TEST_F(MagicWuMgrTest, NoRecord_NoRedDots) {
    Bag(9);
    EXPECT_FALSE(mgr().CanShowRed());
    EXPECT_FALSE(mgr().HuanBingRed || mgr().HuanJiaRed || mgr().isShowJia);
}

TEST_F(MagicWuMgrTest, LevelReplies_ChangeTheirOwnItemOrShowTheShortage) {
    MagicDeliver<NetWorkMessage::Processergs2c_magic_info>(Info(1001, 0));
    ProtoNetWorkMessage::gs2c_magic_level reply;
    // Type 2 addresses the armour and type 1 the weapon; the code left unset is 0, a success.
    reply.set_type(2);
    reply.set_cur_id(2001);
    MagicDeliver<NetWorkMessage::Processergs2c_magic_level>(reply);
    EXPECT_EQ(mgr().m_curMagicInfo->armor_id(), 2001);
    EXPECT_EQ(mgr().m_curMagicInfo->weapon_id(), 1001);
    EXPECT_TRUE(mgr().isLevelUp);

    // A refusal of any kind keeps the shown gear where it is.
    mgr().isLevelUp = false;
    // Code 1 has a text of its own; the others share a text that carries the code, sign included.
    // The reply names id 0, so a handler that stored it before looking at the code would lose
    // weapon 1001.
    for (const auto& [code, text] : {std::pair{1, "材料不足"}, std::pair{2, "[ff0000]升级失败(2)[-]"},
                                     std::pair{-3, "[ff0000]升级失败(-3)[-]"}}) {
        messages.clear();
        reply.set_ret_code(code);
        reply.set_type(1);
        reply.set_cur_id(0);
        MagicDeliver<NetWorkMessage::Processergs2c_magic_level>(reply);
        EXPECT_EQ(mgr().m_curMagicInfo->weapon_id(), 1001) << code;
        EXPECT_EQ(messages, std::vector<std::string>{text});
    }
    EXPECT_FALSE(mgr().isLevelUp);
}

// The reply is left at its defaults, so the boss has to come from what the manager remembered of
// its request. With 9002 and 9003 both waiting, marking the wrong one would show in the states.
TEST_F(MagicWuMgrTest, RewardReply_MarksTheAskedBossEvenWhenTheSelectionMoved) {
    MagicDeliver<NetWorkMessage::Processergs2c_magic_info>(Info(0, 0, {{9001, 1}, {9002, 0}, {9003, 0}}));
    int refreshed = 0;
    UIEM::instance().AddEvent<>(UIEventEnum::MagicJiaAcitiveRefresh, this, nullptr, [&] { ++refreshed; });
    mgr().ReqHuanJiaAward(9002);
    EXPECT_EQ(sent->Only<ProtoNetWorkMessage::c2gs_magic_reward>(32265).boss_data_id(), 9002);
    ProtoNetWorkMessage::gs2c_magic_reward reply;
    MagicDeliver<NetWorkMessage::Processergs2c_magic_reward>(reply);
    // Index 1 is 9002, second in the list given to Info.
    EXPECT_EQ(mgr().m_curMagicInfo->armor_boss_info(1).state(), 1);
    EXPECT_EQ(mgr().m_curMagicInfo->armor_boss_info(2).state(), 0);
    EXPECT_EQ(mgr().m_jiHuoCount, 2);
    EXPECT_TRUE(mgr().isCanPlayAni);

    // A boss that is not listed changes nothing but still refreshes.
    mgr().isCanPlayAni = false;
    mgr().GainBossId = 9006;
    MagicDeliver<NetWorkMessage::Processergs2c_magic_reward>(reply);
    EXPECT_EQ(mgr().m_jiHuoCount, 2);
    EXPECT_TRUE(mgr().isCanPlayAni);
    EXPECT_EQ(refreshed, 2);

    for (const auto& [code, text] :
         {std::pair{1, "[ff0000]元宝不足[-]"}, std::pair{2, "[ff0000]背包空间不足[-]"},
          std::pair{5, "[ff0000]领取失败(5)[-]"}}) {
        messages.clear();
        reply.set_ret_code(code);
        MagicDeliver<NetWorkMessage::Processergs2c_magic_reward>(reply);
        EXPECT_EQ(messages, std::vector<std::string>{text});
    }
}

TEST_F(MagicWuMgrTest, BossChallenge_EntersTheCopyOfRow141_NotFromInsideACopy) {
    TableWriter w;
    ConstDefineDef row;
    row.m_id = 141;
    // The first number of the list, 7001, is the copy asked for below.
    row.m_value_list = "7001,2";
    row.SavePublicData(w);
    ConstDefineDefManagerInstance::instance().LoadBytes(w.Take());
    Text(1011326, "in a copy");

    SceneHelper::CurrentChangeMapType = Scene::ChangeMapTypeEnum::Copy_Map;
    mgr().ChangleHuanJiaBoss(9003);
    EXPECT_EQ(messages, std::vector<std::string>{"in a copy"});
    // A static of the scene helper, put back so that the second call is not refused.
    SceneHelper::CurrentChangeMapType = Scene::ChangeMapTypeEnum::None;

    mgr().ChangleHuanJiaBoss(9003);
    const auto ask = sent->Only<ProtoNetWorkMessage::c2gs_pre_enter_copy_map>(13014);
    EXPECT_EQ(ask.copy_id(), 7001);
    EXPECT_EQ(ask.enter_type(), 26);
    EXPECT_EQ(ask.boss_data_id(), 9003);
    EXPECT_EQ(CopyMapManager::instance().nowBossId, 9003);
}

TEST_F(MagicWuMgrTest, InfoOnTheBossMap_EndsTheCopy) {
    int over = 0;
    UIEM::instance().AddEvent<>(UIEventEnum::CopyMap_Over, this, nullptr, [&] { ++over; });
    MagicDeliver<NetWorkMessage::Processergs2c_magic_info>(Info(0, 0));
    EXPECT_EQ(over, 0);
    SceneHelper::s_currentMapType = Map_Type::HuanJiaBoss;
    MagicDeliver<NetWorkMessage::Processergs2c_magic_info>(Info(0, 0, {{9001, 0}}));
    // Put back before the check, as the map type is static and would otherwise stay set after this
    // test.
    SceneHelper::s_currentMapType = Map_Type::Map_Type_None;
    EXPECT_EQ(over, 1);
}

}  // namespace
