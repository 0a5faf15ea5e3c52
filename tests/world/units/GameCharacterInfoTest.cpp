/*
 * Fills unit records from look messages and checks the converted values: positions, speeds, names,
 * career and coat model, and the figures derived from attack speed. The records are built on their
 * own, without registering a unit.
 */
#include <gtest/gtest.h>

#include "protocol/block_14xxx.pb.h"
#include "world/units/GamePlayerInfo.h"
#include "world/units/UnitTestSupport.h"

namespace {

class GameCharacterInfoTest : public UnitTest {};

TEST_F(GameCharacterInfoTest, LookMessages_ConvertPositionsSpeedsCareerAndNames) {
    {
        auto look = PlayerLook(1);
        look.set_x(150000);
        look.set_y(250000);
        look.set_z(0);
        look.set_move_speed(350);
        GamePlayerInfo info;
        info.SetInfo(look);
        // Positions are divided by 100000 and the sent y becomes the world's z: 150000 and 250000
        // give x 1.5 and z 2.5. The player's speed is divided by 100.
        EXPECT_EQ(info.m_pos, (Engine::Vector3{1.5f, 0, 2.5f}));
        EXPECT_FLOAT_EQ(info.m_speed, 3.5f);
        EXPECT_EQ(info.m_objType, eObjectType::NTYPE_PLAYER);
    }
    {
        ProtoNetWorkMessage::gs2c_look_info_pet pet;
        pet.set_x(100000);
        pet.set_y(200000);
        pet.set_objtype(3);
        GamePlayerInfo info;
        info.SetInfo(pet);
        EXPECT_EQ(info.m_pos, (Engine::Vector3{1, 0, 2}));
        // An unknown kind keeps the construction defaults.
        EXPECT_FLOAT_EQ(info.m_radius, 0.5f);
        EXPECT_FLOAT_EQ(info.m_hight, 2);
        EXPECT_FLOAT_EQ(info.m_scale, 1);
        EXPECT_TRUE(info.m_modelName.empty());
    }
    {
        auto look = MonsterLook(2);
        look.set_move_speed(350);
        GamePlayerInfo info;
        info.SetInfo(look, eObjectType::NTYPE_MONSTER, false, nullptr);
        EXPECT_FLOAT_EQ(info.m_speed, 350);  // monster speeds as sent
        EXPECT_EQ(info.m_name, "Guard");
        EXPECT_FALSE(info.IsShowShadow);  // m_show_shadow 2
        look.set_league_name("Blue");
        // Filling the same record again rebuilds the name from the message and appends the league
        // in brackets.
        info.SetInfo(look, eObjectType::NTYPE_MONSTER, false, nullptr);
        EXPECT_EQ(info.m_name, "Guard(Blue)");
    }
}

TEST_F(GameCharacterInfoTest, PlayerLook_CareerBitsChooseTheCoatModel) {
    struct Case {
        int valueFlags, coat, career;
        const char* model;
    };
    // The low two bits give the career: 7 gives 3, 5 gives 1, 6 gives 2 and 4 gives 0.
    for (const Case c : {Case{7, 9001, 3, "Body_DS"}, Case{5, 9001, 1, "Body_ZS"}, Case{4, 9001, 0, ""},
                         Case{6, 9002, 2, "Body_Mage"}}) {
        auto look = PlayerLook(1);
        look.set_value_flags(c.valueFlags);
        look.set_coat(c.coat);
        GamePlayerInfo info;
        // A leftover name shows that career 0 really empties the model instead of leaving it
        // untouched.
        info.m_modelName = "before";
        info.SetInfo(look);
        EXPECT_EQ(info.m_career, c.career) << c.valueFlags;
        EXPECT_EQ(info.m_modelName, c.model) << c.valueFlags;
    }
}

TEST_F(GameCharacterInfoTest, AttackSpeedFromSpeedAndLevel) {
    GamePlayerInfo info;
    info.SetAttackSpeed(1000, 10);
    EXPECT_NEAR(info.m_attackSpeedPer, 0.8113f, 1e-4f);
    // The animation speed is the reciprocal of the value above: 1 / 0.8113 is about 1.2326.
    EXPECT_NEAR(info.m_animationSpeed, 1.2326f, 1e-4f);
}

}  // namespace
