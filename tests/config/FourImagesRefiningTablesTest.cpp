/*
 * Writes rows with their own SavePublicData, loads the bytes into a manager and checks which key
 * finds them. The unlock table is indexed by a key computed from part and position; the refining
 * table can be asked by id or by place and level. In both, a repeated key ends the load with
 * TableReadError and the rows read before it stay.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/FourPowerUnLockDefManager.h"
#include "config/GodRefineDefManager.h"
#include "platform/Log.h"

namespace {

template <class Def>
std::string Bytes(const std::vector<Def>& rows) {
    TableWriter writer;
    for (const Def& row : rows)
        row.SavePublicData(writer);
    return writer.Take();
}

FourPowerUnLockDef Slot(int id, int part, int position, int level) {
    FourPowerUnLockDef row;
    row.m_iD = id;
    row.m_part = part;
    row.m_position = position;
    row.m_unlockLevel = level;
    return row;
}

GodRefineDef Refine(int place, int level) {
    GodRefineDef row;
    // The id is place * 1000 + level, so place 12 at level 1 is 12001, and the answers of both
    // lookups can be compared.
    row.m_iD = place * 1000 + level;
    row.m_place = place;
    row.m_level = level;
    row.m_consume = "30010001," + std::to_string(level);
    return row;
}

TEST(FourImagesRefiningTables, UnlockSlotsAreFoundByPartAndPositionNotByTheirId) {
    FourPowerUnLockDefManager table;
    table.LoadBytes(Bytes(std::vector{Slot(1, 3, 2, 60), Slot(2, 1, 0, 40), Slot(32, 0, 0, 1)}));
    ASSERT_NE(table.GetDataByID(32), nullptr);
    // Part 3 and position 2 give the key 3 * 10 + 2 = 32, so this finds the row with id 1 although
    // another row carries the id 32.
    EXPECT_EQ(table.GetDataByID(32)->m_unlockLevel, 60);
    EXPECT_EQ(table.GetDataByID(10)->m_iD, 2);
    // Row 32's own id is not looked at; its key is part 0, position 0.
    EXPECT_EQ(table.GetDataByID(0)->m_iD, 32);
    EXPECT_EQ(table.GetDataByID(1), nullptr);
    EXPECT_EQ(table.GetDataByID(2), nullptr);
    // GetKey gives the row's own id, not the key 32 it is stored under.
    EXPECT_EQ(table.data().at(0).second.GetKey(), 1);
}

TEST(FourImagesRefiningTables, UnlockSlotMetTwiceIsADuplicateKey) {
    FourPowerUnLockDefManager table;
    EXPECT_THROW(table.LoadBytes(Bytes(std::vector{Slot(1, 3, 2, 60), Slot(2, 3, 2, 70)})), TableReadError);
    ASSERT_EQ(table.data().size(), 1u);
    EXPECT_EQ(table.GetDataByID(32)->m_unlockLevel, 60);
}

TEST(FourImagesRefiningTables, RefiningRowsAreFoundByPlaceAndLevel) {
    Engine::Log::SetEcho(false);
    Engine::Log::Clear();
    GodRefineDefManager table;
    table.LoadBytes(Bytes(std::vector{Refine(3, 1), Refine(3, 2), Refine(12, 1)}));
    ASSERT_NE(table.GetDataBySoltAndLv(3, 2), nullptr);
    EXPECT_EQ(table.GetDataBySoltAndLv(3, 2)->m_consume, "30010001,2");
    EXPECT_EQ(table.GetDataBySoltAndLv(12, 1), table.GetDataByID(12001));
    EXPECT_EQ(Engine::Log::Lines().size(), 0u);

    EXPECT_EQ(table.GetDataBySoltAndLv(3, 7), nullptr);
    const auto lines = Engine::Log::Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].severity, Engine::LogSeverity::Error);
    EXPECT_TRUE(lines[0].text.ends_with("3,7")) << lines[0].text;

    // A second load replaces both indexes.
    table.LoadBytes(Bytes(std::vector{Refine(5, 1)}));
    EXPECT_EQ(table.GetDataBySoltAndLv(3, 1), nullptr);
    EXPECT_NE(table.GetDataBySoltAndLv(5, 1), nullptr);
}

TEST(FourImagesRefiningTables, RefiningPlaceAndLevelMetTwiceIsADuplicateKey) {
    GodRefineDef other = Refine(3, 1);
    // The ids now differ, so the exception comes from place 3, level 1 being met twice.
    other.m_iD = 9999;
    GodRefineDefManager table;
    EXPECT_THROW(table.LoadBytes(Bytes(std::vector{Refine(3, 1), other})), TableReadError);
    EXPECT_EQ(table.GetDataBySoltAndLv(3, 1)->m_iD, 3001);
}

}  // namespace
