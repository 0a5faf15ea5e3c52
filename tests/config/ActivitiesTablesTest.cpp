/*
 * Checks that rows pushed by the server join a loaded table without moving or doubling the rows
 * already there. GetOrAddDataByID either returns the existing row or appends a blank one carrying
 * the id, and the caller then fills it in place.
 */
#include <gtest/gtest.h>

#include <string>

#include "config/ActivityDefManager.h"
#include "config/ActivityPrizeDefManager.h"

namespace {

TEST(ActivitiesTables, ServerPushAddsAnActivityOnceAndThenOverwritesIt) {
    ActivityDef fromFile;
    fromFile.m_iD = 50;
    fromFile.m_des = "押镖";
    TableWriter writer;
    fromFile.SavePublicData(writer);
    ActivityDefManager table;
    table.LoadBytes(writer.bytes());
    // Held across the pushes below, to show that callers may keep a row's address while the table
    // grows.
    const ActivityDef* escort = table.GetDataByID(50);

    ActivityDef& pushed = table.GetOrAddDataByID(38);
    EXPECT_EQ(pushed.m_iD, 38);
    EXPECT_EQ(pushed.m_des, "");
    pushed.m_times = "9,0,10,30";
    EXPECT_EQ(&table.GetOrAddDataByID(38), &pushed);
    table.GetOrAddDataByID(50).m_level = 40;

    ASSERT_EQ(table.data().size(), 2u);
    // New rows go to the end, so 38 stands after 50 despite its smaller id.
    EXPECT_EQ(table.data().at(1).first, 38);
    EXPECT_EQ(table.GetDataByID(38)->m_times, "9,0,10,30");
    // A row handed out before the pushes is the same row, overwritten in place.
    EXPECT_EQ(table.GetDataByID(50), escort);
    EXPECT_EQ(escort->m_level, 40);
    EXPECT_EQ(escort->m_des, "押镖");
    // Enough new rows to make plain growing storage move its contents. With the two already there
    // the table ends at 202.
    for (int id = 1000; id < 1200; ++id)
        table.GetOrAddDataByID(id);
    EXPECT_EQ(table.GetDataByID(50), escort);
    EXPECT_EQ(table.data().size(), 202u);
}

TEST(ActivitiesTables, ServerPushAddsAPrizeUnderItsId) {
    ActivityPrizeDefManager table;
    ActivityPrizeDef& prize = table.GetOrAddDataByID(1401);
    prize.m_awardItems = "40000001,1,1,2";
    EXPECT_EQ(table.GetDataByID(1401)->m_id, 1401);
    EXPECT_EQ(table.GetDataByID(1401)->m_awardItems, "40000001,1,1,2");
    EXPECT_EQ(&table.GetOrAddDataByID(1401), &prize);
    EXPECT_EQ(table.data().size(), 1u);
    // A load replaces what the pushes added.
    table.LoadBytes("");
    EXPECT_EQ(table.GetDataByID(1401), nullptr);
}

}  // namespace
