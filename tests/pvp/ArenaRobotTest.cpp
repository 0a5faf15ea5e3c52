#include <gtest/gtest.h>

#include "PvpTestSupport.h"
#include "config/SkillDefManager.h"
#include "config/tables/CharacterCombat.h"
#include "helpers/GameHelpers.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "protocol/block_14xxx.pb.h"
#include "protocol/block_30xxx.pb.h"
#include "pvp/ArenaRobot.h"
#include "pvp/UArenaData.h"
#include "world/scene/SceneHelper.h"
#include "world/units/PlayerManager.h"

namespace {

namespace P = ProtoNetWorkMessage;
constexpr int kMove = static_cast<int>(P::GameCode::cmd_c2gs_mirror_move);
constexpr int kStop = static_cast<int>(P::GameCode::cmd_c2gs_mirror_stop_move);
constexpr int kCast = static_cast<int>(P::GameCode::cmd_c2gs_mirror_use_skill);

struct SkillRow {
    int id;
    int mp;
    int distance;
};

class ArenaRobotTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        own = MakePlayer();
        own->transform()->set_localPosition({2, 0, 0});
        SceneHelper::s_currentMapType = Map_Type::FightLand;
    }
    void TearDown() override {
        GameHelpers::instance().IsBeginFight = false;
        HudTest::TearDown();
    }
    ArenaRobot* Mirror(const std::vector<SkillRow>& skills, int mp = 100) {
        TableWriter w;
        UArenaData::instance().RobotSkill.clear();
        for (const SkillRow& s : skills) {
            SkillDef def;
            def.m_id = s.id;
            def.m_mp = s.mp;
            def.m_distance = s.distance;
            def.SavePublicData(w);
            UArenaData::instance().RobotSkill.push_back(s.id);
        }
        SkillDefManagerInstance::instance().LoadBytes(w.Take());
        P::gs2c_look_info_player look;
        look.set_id(700);
        mirror = PlayerManager::instance().Create(700, look);
        mirror->Info().m_MP = mp;
        mirror->Info().m_speed = 5;
        mirror->transform()->set_localPosition({0, 0, 0});
        return mirror->sceneObject()->GetComponent<ArenaRobot>();
    }
    std::vector<int> Casts() const {
        std::vector<int> ids;
        for (const auto& m : SentOf<P::c2gs_mirror_use_skill>(*sent, kCast)) {
            EXPECT_EQ(m.mirror_id(), 700);
            EXPECT_EQ(m.targetid(), 1001);
            ids.push_back(m.skill_id());
        }
        return ids;
    }
    MainCharacterController* own = nullptr;
    PlayerBase* mirror = nullptr;
};

// One skill tried per 0.5 s tick, in the list's order; one the mirror lacks the MP for is passed
// over without a chase; nothing at all before the countdown has ended.
TEST_F(ArenaRobotTest, SkillRotationOnePerTick) {
    const struct {
        int bMp;
        std::vector<int> casts;
    } cases[] = {
        {0, {1001, 1002, 1003, 1001}},
        {500, {1001, 1003, 1001}},
    };
    for (const auto& c : cases) {
        ArenaRobot* robot = Mirror({{1001, 0, 10}, {1002, c.bMp, 10}, {1003, 0, 10}});
        ASSERT_NE(robot, nullptr);
        sent->Clear();
        Frames(30);
        EXPECT_TRUE(sent->Frames().empty()) << "before the countdown the mirror waits";
        GameHelpers::instance().IsBeginFight = true;
        // The first tick once 0.1 s have passed, then one every 0.5 s: four ticks by 2 s.
        Frames(60);
        EXPECT_EQ(Casts(), c.casts) << c.bMp;
        EXPECT_FALSE(robot->bSkillMove);
        GameHelpers::instance().IsBeginFight = false;
        PlayerManager::instance().Del(700);
        Frames(2);
    }
}

// Out of range the tick starts a chase: a move report about every 0.1 s aimed at the player's
// position then; in range the stop report and the cast go out in the same step.
TEST_F(ArenaRobotTest, ChaseReportsEveryTenthThenStopsAndCasts) {
    own->transform()->set_localPosition({5, 0, 0});
    ArenaRobot* robot = Mirror({{1001, 0, 3}});
    ASSERT_NE(robot, nullptr);
    // Slow, so that the chase does not reach the player by itself here.
    mirror->Info().m_speed = 0.5f;
    sent->Clear();
    GameHelpers::instance().IsBeginFight = true;
    Frames(5);
    ASSERT_TRUE(robot->bSkillMove);
    EXPECT_EQ(robot->currentSkillId, 1001);
    EXPECT_TRUE(Casts().empty());
    Frames(30);
    const auto moves = SentOf<P::c2gs_mirror_move>(*sent, kMove);
    EXPECT_GE(moves.size(), 6u);
    EXPECT_LE(moves.size(), 9u);
    ASSERT_FALSE(moves.empty());
    EXPECT_EQ(moves.back().pos_x(), 500000);
    EXPECT_EQ(moves.back().pos_y(), 0);
    EXPECT_EQ(moves.back().mirror_id(), 700);
    EXPECT_EQ(moves.back().pos_infos().time(), moves.back().time() + 500);
    own->transform()->set_localPosition({1, 0, 1});
    sent->Clear();
    robot->TrageTrans->set_localPosition({1, 0, 1});
    mirror->transform()->set_localPosition({0, 0, 0});
    Frames(5);
    EXPECT_EQ(SentOf<P::c2gs_mirror_stop_move>(*sent, kStop).size(), 1u);
    EXPECT_EQ(Casts(), (std::vector<int>{1001}));
    EXPECT_FALSE(robot->bSkillMove);
}

// A skill of distance 0 has range 1; the player's death stops every report, mid-chase included.
TEST_F(ArenaRobotTest, RangeAtLeastOneAndSilentOnceThePlayerIsDead) {
    own->transform()->set_localPosition({1.5f, 0, 0});
    ArenaRobot* robot = Mirror({{1001, 0, 0}});
    ASSERT_NE(robot, nullptr);
    sent->Clear();
    GameHelpers::instance().IsBeginFight = true;
    Frames(5);
    EXPECT_EQ(robot->SkillRange, 1);
    EXPECT_TRUE(robot->bSkillMove);
    own->m_dead = true;
    sent->Clear();
    Frames(30);
    EXPECT_TRUE(sent->Frames().empty());
    own->m_dead = false;
}

}  // namespace
