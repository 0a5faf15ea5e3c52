/*
 * Builds small war soul and artifact tables in memory, loads them through their managers and
 * checks the look-ups by type and level. Rows are written with SavePublicData and read back with
 * LoadBytes, so no table files are needed. A look-up prefers a row of the player's own career and
 * falls back to one of career 4, which is open to any career. The career comes from the player
 * data in a singleton, so a test sets it before it asks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/ArtifactDefManager.h"
#include "config/TableReader.h"
#include "config/TableWriter.h"
#include "config/WarSoulDefManager.h"
#include "core/GameGlobalData.h"
#include "platform/Singletons.h"
#include "world/player/PlayerData.h"

namespace {

// Resets the singletons on both sides of a test, so that a career set in one test neither comes
// from an earlier one nor reaches a later one.
class SoulsArtifactsTables : public ::testing::Test {
protected:
    void SetUp() override { Engine::ResetSingletons(); }
    void TearDown() override { Engine::ResetSingletons(); }

    // Counts from the next look-up on, with no reload: the tests load a table once and switch
    // career between queries.
    static void SetCareer(int career) { GameGlobalData::instance().playerData().m_info.m_career = career; }
};

// The order of the vector becomes the file order, which the index order and the outcome of a
// repeated key depend on.
template <class Def>
std::string Bytes(const std::vector<Def>& rows) {
    TableWriter writer;
    for (const Def& row : rows)
        row.SavePublicData(writer);
    return writer.Take();
}

// The default compose makes a row composable and so part of the type and level index. A test that
// wants a row found by id only passes an empty one.
WarSoulDef Soul(int id, int career, int type, int level, std::string compose = "7,1") {
    WarSoulDef row;
    row.m_id = id;
    row.m_career = career;
    row.m_type = type;
    row.m_level = level;
    row.m_compose = std::move(compose);
    return row;
}

ArtifactDef Artifact(int id, int career, int type, int level) {
    ArtifactDef row;
    row.m_id = id;
    row.m_career = career;
    row.m_type = type;
    row.m_level = level;
    return row;
}

// The index holds pointers to rows, so the table has to outlive the index that is read here.
std::vector<int> Ids(const WarSoulDefManager::TypeLevelIndex& rows) {
    std::vector<int> ids;
    for (const auto& [key, row] : rows)
        ids.push_back(row->m_id);
    return ids;
}

TEST_F(SoulsArtifactsTables, WarSoulsAreFoundByTypeAndLevelForTheCareerThenAnyCareer) {
    WarSoulDefManager table;
    table.LoadBytes(Bytes(std::vector<WarSoulDef>{Soul(1, 1, 2, 5), Soul(2, 4, 2, 5), Soul(3, 4, 2, 6),
                                                  Soul(4, 2, 2, 7, ""), Soul(5, 3, 3, 1)}));
    // Five rows are loaded but four are indexed, as row 4 is not composable. The key is career *
    // 100000 + type * 1000 + level: row 1, with career 1, type 2 and level 5, is at 102005.
    ASSERT_EQ(table.m_TLdata.size(), 4u);
    EXPECT_NE(table.m_TLdata.Find(100000 * 1 + 2000 + 5), nullptr);

    struct Case {
        int career, type, level, id;  // id 0: none
    };
    // For career 1, type 2, level 6 there is no 102006, so 402006 gives row 3. For career 1, type
    // 3, level 1 neither 103001 nor 403001 exists; row 5 is at 303001 and is found by career 3
    // alone.
    const Case cases[] = {
        {1, 2, 5, 1},                // the career's own row wins over any career's
        {2, 2, 5, 2},                // any career
        {1, 2, 6, 3}, {2, 2, 7, 0},  // not composable: found by id only
        {1, 3, 1, 0},                // another career's row
        {3, 3, 1, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.career) + "/" + std::to_string(c.type) + "/" + std::to_string(c.level));
        SetCareer(c.career);
        const WarSoulDef* row = table.GetDataByTypeAndLevel(c.type, c.level);
        // No row here has id 0, so 0 can stand for a null result and one comparison covers both
        // outcomes.
        EXPECT_EQ(row ? row->m_id : 0, c.id);
    }
    EXPECT_NE(table.GetDataByID(4), nullptr);
}

TEST_F(SoulsArtifactsTables, WarSoulsOfATypeAreAFreshResultEachCall) {
    WarSoulDefManager table;
    table.LoadBytes(Bytes(std::vector<WarSoulDef>{Soul(11, 4, 1, 2), Soul(12, 1, 1, 1), Soul(13, 2, 1, 1),
                                                  Soul(14, 1, 2, 1), Soul(15, 1, 1, 3, "")}));
    // For career 1 and type 1, row 11 (any career) and row 12 (own career) remain. Row 13 belongs
    // to career 2, row 14 has another type and row 15 is not composable.
    SetCareer(1);
    // Both results are taken before either is looked at, so a container shared between the calls
    // would show up as wrong rows in the first.
    const auto first = table.GetDataByType(1);
    const auto second = table.GetDataByType(2);
    // In index order (file order), own career and any career, composable only.
    EXPECT_EQ(Ids(first), (std::vector<int>{11, 12}));
    EXPECT_EQ(Ids(second), std::vector<int>{14});
    // The result keeps the keys of the full index: career 4, type 1, level 2 is 401002.
    ASSERT_NE(first.Find(100000 * 4 + 1000 + 2), nullptr);
    EXPECT_EQ((*first.Find(100000 * 4 + 1000 + 2))->m_id, 11);
    EXPECT_TRUE(Ids(table.GetDataByType(9)).empty());
}

TEST_F(SoulsArtifactsTables, ArtifactsIndexEveryRowAndPreferTheCareersOwn) {
    ArtifactDefManager table;
    table.LoadBytes(Bytes(
        std::vector<ArtifactDef>{Artifact(21, 4, 3, 10), Artifact(22, 2, 3, 10), Artifact(23, 4, 4, 1)}));
    EXPECT_EQ(table.m_TLdata.size(), 3u);
    // Careers 1 and 3 have no row of their own at type 3, level 10, so both get row 21 of career
    // 4. Career 2 below gets its own row 22, but falls back to row 23 for type 4.
    for (int career : {1, 3}) {
        SetCareer(career);
        ASSERT_NE(table.GetDataByTypeAndLevel(3, 10), nullptr);
        EXPECT_EQ(table.GetDataByTypeAndLevel(3, 10)->m_id, 21);
    }
    SetCareer(2);
    EXPECT_EQ(table.GetDataByTypeAndLevel(3, 10)->m_id, 22);
    EXPECT_EQ(table.GetDataByTypeAndLevel(4, 1)->m_id, 23);
    EXPECT_EQ(table.GetDataByTypeAndLevel(4, 2), nullptr);
}

TEST_F(SoulsArtifactsTables, ARepeatedCareerTypeAndLevelFailsTheLoad) {
    WarSoulDefManager souls;
    EXPECT_THROW(souls.LoadBytes(Bytes(std::vector<WarSoulDef>{Soul(1, 1, 2, 5), Soul(2, 1, 2, 5)})),
                 TableReadError);
    // Both rows have key 102005. The load fails at the second and keeps the first, and the refused
    // row cannot be found by id either.
    EXPECT_EQ((*souls.m_TLdata.Find(102005))->m_id, 1);
    EXPECT_EQ(souls.GetDataByID(2), nullptr);
    // Rows that are not composable are not in that index, so they never clash.
    EXPECT_NO_THROW(souls.LoadBytes(Bytes(std::vector<WarSoulDef>{Soul(1, 1, 2, 5), Soul(2, 1, 2, 5, "")})));
    // The same manager has now been loaded again with ids 1 and 2, and nothing clashed with the
    // row left by the failed load.
    EXPECT_EQ(souls.m_TLdata.size(), 1u);

    ArtifactDefManager artifacts;
    EXPECT_THROW(
        artifacts.LoadBytes(Bytes(std::vector<ArtifactDef>{Artifact(1, 4, 1, 1), Artifact(2, 4, 1, 1)})),
        TableReadError);
}

TEST_F(SoulsArtifactsTables, AttackRangeIsThatOfThePlayersCareer) {
    // War soul values come out divided by 100, so 1250 becomes 12.5 and 1 becomes 0.01; artifact
    // values come out as stored. Career 1 reads the soul's m_atk fields, career 3 its m_dow fields
    // and career 2 the artifact's m_magic fields. Career 4 gets neither.
    WarSoulDef soul;
    soul.m_atk_min = 1250;
    soul.m_atk_max = 1800;
    soul.m_dow_min = 1;
    soul.m_dow_max = 3;
    ArtifactDef artifact;
    artifact.m_magic_min = 40;
    artifact.m_magic_max = 90;
    struct Case {
        int career;
        bool soulHas;
        float soulMin, soulMax;
        bool artifactHas;
        int artifactMin, artifactMax;
    };
    const Case cases[] = {
        {1, true, 12.5f, 18.0f, false, 0, 0},
        {2, false, 0, 0, true, 40, 90},
        {3, true, 0.01f, 0.03f, false, 0, 0},
        {4, false, 0, 0, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.career);
        SetCareer(c.career);
        // No case expects -1, so starting from it shows that the outputs are set to 0 even when
        // the call returns false.
        float min = -1, max = -1;
        EXPECT_EQ(soul.GetAttackAtts(min, max), c.soulHas);
        EXPECT_FLOAT_EQ(min, c.soulMin);
        EXPECT_FLOAT_EQ(max, c.soulMax);
        std::int32_t imin = -1, imax = -1;
        EXPECT_EQ(artifact.GetAttackAtts(imin, imax), c.artifactHas);
        EXPECT_EQ(imin, c.artifactMin);
        EXPECT_EQ(imax, c.artifactMax);
    }
}

}  // namespace
