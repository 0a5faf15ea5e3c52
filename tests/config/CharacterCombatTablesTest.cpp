/*
 * Packs rows with TableWriter, loads the bytes into skill, default skill, monster and role name
 * tables, and checks what each table derives from its rows. The derived data are sounds per skill,
 * skills per career, monsters per species and counts of name parts. Skill sounds and default
 * skills are parsed during the load, so a bad cell or a repeated key makes LoadBytes throw and
 * keeps what came before it. A reload has to rebuild the derived data instead of adding to it.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "config/DefaultSkillDefManager.h"
#include "config/MonsterPropertyDefManager.h"
#include "config/RoleCreateNameDefManager.h"
#include "config/SkillDefManager.h"
#include "config/TableReader.h"

namespace {

// Writes the rows one after another in the given order, which is the order LoadBytes meets them
// in.
template <class Def>
std::string Bytes(const std::vector<Def>& rows) {
    TableWriter writer;
    for (const Def& row : rows)
        row.SavePublicData(writer);
    return writer.Take();
}

SkillDef Skill(int id, std::string sounds) {
    SkillDef row;
    row.m_id = id;
    row.m_musicID = std::move(sounds);
    row.m_speed = 1.5f;
    return row;
}

TEST(CharacterCombatTables, SkillSoundsAreParsedPerLevelWithTheLaterSoundOfASexWinning) {
    SkillDefManager table;
    table.LoadBytes(
        Bytes(std::vector{Skill(10011, "0,301;1,302;0,305"), Skill(10012, ""), Skill(10013, " 2 , 7 ")}));
    ASSERT_NE(table.GetExtraDataByID(10011), nullptr);
    // Copies the list into a vector for comparing and turns a null list into nullopt, so that no
    // sounds differs from an empty list. The row has to exist, as it is dereferenced unchecked.
    auto sounds = [&](int id) {
        const auto* list = table.GetExtraDataByID(id)->SoundList();
        return list ? std::optional(std::vector<SkillSound>(list->begin(), list->end())) : std::nullopt;
    };
    // In "0,301;1,302;0,305" sex 0 comes twice: 305 overwrites 301 but keeps the first place, so
    // sex 0 still stands before sex 1.
    EXPECT_EQ(sounds(10011), (std::vector<SkillSound>{{0, 305}, {1, 302}}));
    EXPECT_EQ(*table.GetExtraDataByID(10011)->Sound(0), 305);
    EXPECT_EQ(table.GetExtraDataByID(10011)->Sound(2), nullptr);
    ASSERT_NE(table.GetExtraDataByID(10012), nullptr);
    EXPECT_EQ(sounds(10012), std::nullopt);
    // Blanks around the numbers are ignored.
    EXPECT_EQ(sounds(10013), (std::vector<SkillSound>{{2, 7}}));
    EXPECT_EQ(table.extraData().size(), 3u);
    // One below the first level and one above the last have no row.
    EXPECT_EQ(table.GetDataByID(10010), nullptr);
    EXPECT_EQ(table.GetDataByID(10014), nullptr);
    EXPECT_EQ(table.GetExtraDataByID(10014), nullptr);
}

// Every row's sounds share one list of the table: many rows (the list grows under them) each read
// their own, a sex named twice in a row keeps its later sound, and a row whose cell fails ends the
// load with the rows before it and their sounds kept.
TEST(CharacterCombatTables, SkillSoundsOfManyRowsEachReadTheirOwnUpToARowThatFails) {
    std::vector<SkillDef> rows;
    // Each seventh row names sex 2 twice and has one sound; the others have two. Row 7 reads
    // "2,7;2,12" and keeps 12. The uneven lengths would expose a row that reads its neighbour's
    // part of the shared list.
    for (int i = 0; i < 300; ++i)
        rows.push_back(Skill(20000 + i, i % 7 == 0
                                            ? "2," + std::to_string(i) + ";2," + std::to_string(i + 5)
                                            : "0," + std::to_string(i) + ";1," + std::to_string(i + 1)));
    // Its first pair is good, so the load fails with one sound already read. That sound must not
    // end up with an earlier row.
    rows.push_back(Skill(30000, "0,1;oops"));
    SkillDefManager table;
    EXPECT_THROW(table.LoadBytes(Bytes(rows)), TableReadError);
    ASSERT_EQ(table.extraData().size(), 300u);
    EXPECT_EQ(table.GetExtraDataByID(30000), nullptr);
    for (int i = 0; i < 300; ++i) {
        const SkillDefExtra* extra = table.GetExtraDataByID(20000 + i);
        ASSERT_NE(extra, nullptr) << i;
        ASSERT_NE(extra->SoundList(), nullptr) << i;
        if (i % 7 == 0) {
            EXPECT_EQ(extra->SoundList()->size(), 1u) << i;
            EXPECT_EQ(*extra->Sound(2), i + 5) << i;
        } else {
            EXPECT_EQ(extra->SoundList()->size(), 2u) << i;
            EXPECT_EQ(*extra->Sound(0), i) << i;
            EXPECT_EQ(*extra->Sound(1), i + 1) << i;
        }
    }
}

TEST(CharacterCombatTables, SkillSoundListThatIsNotPairsEndsTheLoad) {
    // An empty part at either end, a missing comma, a value that is no number, a third value and a
    // number too large for an int each end the load.
    for (const char* sounds : {"0,301;", ";0,301", "0301", "0,x", "0,301,5", "0,9999999999"}) {
        SkillDefManager table;
        // The fault sits in the middle: row 1 before it must stay and row 3 after it must not be
        // reached.
        EXPECT_THROW(table.LoadBytes(Bytes(std::vector{Skill(1, "1,2"), Skill(2, sounds), Skill(3, "")})),
                     TableReadError)
            << sounds;
        EXPECT_NE(table.GetExtraDataByID(1), nullptr) << sounds;
        // The faulty row is not kept, with or without its sounds.
        EXPECT_EQ(table.GetDataByID(2), nullptr) << sounds;
        EXPECT_EQ(table.GetExtraDataByID(2), nullptr) << sounds;
        EXPECT_EQ(table.GetDataByID(3), nullptr) << sounds;
    }
}

// The expected entries hold 0 for active or 1 for passive, the full skill number, that number
// without its last digit, and the last digit: 20022 gives 1, 20022, 2002, 2.
TEST(CharacterCombatTables, DefaultSkillsAreTheActiveThenThePassiveOnes) {
    using A = DefaultSkillDefActively;
    struct Case {
        const char* actively;
        const char* passivity;
        std::vector<A> skills;
    };
    const Case cases[] = {
        {"10011;10021", "20011", {{0, 10011, 1001, 1}, {0, 10021, 1002, 1}, {1, 20011, 2001, 1}}},
        // No passive cell, or an empty part, names no skill 0.
        {"10011", "", {{0, 10011, 1001, 1}}},
        {"10011;", "20011;;20022", {{0, 10011, 1001, 1}, {1, 20011, 2001, 1}, {1, 20022, 2002, 2}}},
        {"", "", {}},
        // A part that is not a number still stands for a skill, as skill 0.
        {"x;10011", "", {{0, 0, 0, 0}, {0, 10011, 1001, 1}}},
    };
    for (const Case& c : cases) {
        DefaultSkillDef row;
        row.m_id = 2;
        row.m_actively = c.actively;
        row.m_passivity = c.passivity;
        DefaultSkillDefManager table;
        table.LoadBytes(Bytes(std::vector{row}));
        ASSERT_NE(table.GetExDataByID(2), nullptr);
        const auto skills = table.GetExDataByID(2)->DefaultSkillExList.view();
        EXPECT_EQ(std::vector<A>(skills.begin(), skills.end()), c.skills)
            << c.actively << " | " << c.passivity;
        // Only career 2 was loaded, so its neighbour has no list.
        EXPECT_EQ(table.GetExDataByID(1), nullptr);
        EXPECT_EQ(table.GetDataByID(2)->m_passivity, c.passivity);
    }
}

// Every career's skills share one list that grows as the file is read: each keeps its own past the
// rows where the list makes room, and a repeated career ends the load with the first one's kept.
TEST(CharacterCombatTables, DefaultSkillsOfManyCareersStayTheirOwn) {
    using A = DefaultSkillDefActively;
    std::vector<DefaultSkillDef> rows;
    for (int career = 1; career <= 40; ++career) {
        DefaultSkillDef row;
        row.m_id = career;
        std::string active;
        // A career has career % 5 active skills, so 5 and 10 have none, while 13 has 1300, 1301
        // and 1302.
        for (int k = 0; k < career % 5; ++k)
            active += (k ? ";" : "") + std::to_string(career * 100 + k);
        row.m_actively = active;
        // Each seventh career gets "x;": the x counts as skill 0 and the empty part after it as
        // nothing, which leaves one passive entry of zeros.
        row.m_passivity = career % 7 == 0 ? "x;" : std::to_string(career * 1000 + 1);
        rows.push_back(row);
    }
    // The repeat comes last, so the 40 careers are complete when the load throws, and career 3
    // must still show its own skills and not 99991.
    DefaultSkillDef again;
    again.m_id = 3;
    again.m_actively = "99991";
    rows.push_back(again);
    DefaultSkillDefManager table;
    EXPECT_THROW(table.LoadBytes(Bytes(rows)), TableReadError);
    for (int career = 1; career <= 40; ++career) {
        SCOPED_TRACE(career);
        std::vector<A> expected;
        for (int k = 0; k < career % 5; ++k) {
            const int id = career * 100 + k;
            // For career 13 and k = 1 this is 0, 1301, 130, 1.
            expected.push_back({0, id, id / 10, id % 10});
        }
        const int passive = career % 7 == 0 ? 0 : career * 1000 + 1;
        expected.push_back({1, passive, passive / 10, passive % 10});
        ASSERT_NE(table.GetExDataByID(career), nullptr);
        const auto skills = table.GetExDataByID(career)->DefaultSkillExList.view();
        EXPECT_EQ(std::vector<A>(skills.begin(), skills.end()), expected);
    }
}

TEST(CharacterCombatTables, MonstersAreListedBySpeciesInFileOrder) {
    std::vector<MonsterPropertyDef> rows;
    // The largest id comes first and another species stands in between, so an index sorted by id
    // or one that needs neighbouring rows would fail.
    for (const auto& [id, species, name] : std::vector<std::tuple<int, int, const char*>>{
             {50003, 7, "鹿王"}, {40000, 3, "鸡"}, {50001, 7, "鹿"}, {50002, 7, "小鹿"}}) {
        MonsterPropertyDef row;
        row.m_id = id;
        row.m_species_type = species;
        row.m_name = name;
        rows.push_back(row);
    }
    MonsterPropertyDefManager table;
    table.LoadBytes(Bytes(rows));
    const auto* species = table.GetDataBySpeciesType(7);
    ASSERT_NE(species, nullptr);
    ASSERT_EQ(species->size(), 3u);
    EXPECT_EQ((*species)[0]->m_id, 50003);
    EXPECT_EQ((*species)[1]->m_id, 50001);
    EXPECT_EQ((*species)[2]->m_id, 50002);
    EXPECT_EQ(species->front()->m_name, "鹿王");
    // The species list points at the table's own rows and does not hold copies.
    EXPECT_EQ((*species)[1], table.GetDataByID(50001));
    EXPECT_EQ(table.GetDataBySpeciesType(8), nullptr);

    // Reloads with the species 3 row alone; species 7 has to vanish from the index, or its entries
    // would point at rows that are gone.
    table.LoadBytes(Bytes(std::vector{rows[1]}));
    EXPECT_EQ(table.GetDataBySpeciesType(7), nullptr);
    EXPECT_EQ(table.GetDataBySpeciesType(3)->size(), 1u);
}

TEST(CharacterCombatTables, RoleNameCountsLeaveOutEmptyCells) {
    std::vector<RoleCreateNameDef> rows;
    // The columns are counted apart. Four rows give 3 surnames, 4 male and 2 female names, because
    // the third row lacks a female name and the last has only a male one.
    for (const auto& [surname, male, female] : std::vector<std::tuple<const char*, const char*, const char*>>{
             {"李", "风", "月"}, {"王", "云", "花"}, {"张", "山", ""}, {"", "海", ""}}) {
        RoleCreateNameDef row;
        row.m_iD = static_cast<int>(rows.size()) + 1;
        row.m_surname = surname;
        row.m_forenameMale = male;
        row.m_forenameFemale = female;
        rows.push_back(row);
    }
    RoleCreateNameDefManager table;
    table.LoadBytes(Bytes(rows));
    EXPECT_EQ(table.SurnameCount(), 3);
    EXPECT_EQ(table.MaleNameCount(), 4);
    EXPECT_EQ(table.FemaleNameCount(), 2);
    // A second load counts afresh.
    table.LoadBytes(Bytes(std::vector{rows[0]}));
    EXPECT_EQ(table.SurnameCount(), 1);
    EXPECT_EQ(table.FemaleNameCount(), 1);
}

}  // namespace
