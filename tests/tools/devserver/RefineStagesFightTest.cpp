#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Combat.h"
#include "MagicRefineServer.h"
#include "config/MonsterPropertyDefManager.h"
#include "config/SkillDefManager.h"
#include "config/tables/CharacterCombat.h"
#include "config/tables/Instances.h"

namespace {

using DevServer::Combat;

// The client's auto fight casts about once each 0.87 s (seen on the road against the local
// server); a fight reads fair at ten casts or more and under forty seconds.
constexpr double kCastMs = 870;
constexpr int kFewestCasts = 10;
constexpr double kLongestFightMs = 40'000;

// Each stage of the sample refine trial is a fair win, by the local server's own formulas, for a
// role of each career at the level the stage opens at (its boss's level), with no gear and its
// first skill only: not one blow, under forty seconds, and the boss's blows over that time leave
// the role standing without a potion.
TEST(RefineStagesFightTest, EachStage_IsAFairWinAtTheLevelItOpensAt) {
    const std::string resources = std::string(ORRIN_BINARY_DIR) + "/resources";
    std::string error;
    DevServer::CombatData tables;
    ASSERT_TRUE(tables.Load(resources, &error)) << error;
    DevServer::MagicRefineData trial;
    ASSERT_TRUE(trial.Load(resources, &error)) << error;
    DevServer::ItemStore items;
    DevServer::MagicRefineServer server{trial, items};
    ASSERT_GE(trial.stages->data().size(), 10u);
    for (const auto& [id, stage] : trial.stages->data()) {
        const MonsterPropertyDef* boss = tables.monsters->GetDataByID(stage.m_monsterId);
        ASSERT_NE(boss, nullptr) << "stage " << id;
        const int level = server.StageLevel(id);
        EXPECT_GE(level, 1) << "stage " << id;
        for (int career = 1; career <= 3; ++career) {
            SCOPED_TRACE("stage " + std::to_string(id) + ", career " + std::to_string(career) + " at level " +
                         std::to_string(level));
            const SkillDef* skill = tables.skills->GetDataByID(career * 10000 + 11);
            const PlayerPropertyDef* role = tables.properties->GetDataByID(career * 1000 + level);
            ASSERT_NE(skill, nullptr);
            ASSERT_NE(role, nullptr) << "a property row for the stage's level";
            const int damage = Combat::Damage(tables, career, level, *skill, stage.m_monsterId);
            const int casts = (boss->m_hp + damage - 1) / damage;
            const double fightMs = casts * kCastMs;
            EXPECT_GE(casts, kFewestCasts);
            EXPECT_LT(fightMs, kLongestFightMs);
            const int blow =
                std::max(1, (boss->m_phy_attack_bottom + boss->m_phy_attack_top) / 2 - role->m_phy_defence);
            const int interval = boss->m_interval > 0 ? boss->m_interval : 2000;
            const int blows = static_cast<int>(fightMs / interval) + 1;
            EXPECT_LT(blows * blow, role->m_hp) << blows << " blows of " << blow;
            EXPECT_GT(blows * blow, role->m_hp / 5) << "the boss fights back";
        }
    }
}

}  // namespace
