/*
 * Runs reminder checks against the built data pack instead of hand-written rows. SetUp points the
 * resource root at the pack and loads the whole configuration; the test then looks up the rows by
 * id and runs some of the reminders on them. Changing the ids, prices or opening times used here
 * in the pack makes the test fail, even when the code is unchanged.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "ReminderTestSupport.h"
#include "activity/hub/DailyManager.h"
#include "activity/hub/ZRedDotAllPlayActivityReminder.h"
#include "config/Configure.h"
#include "config/tables/Activities.h"
#include "config/tables/FourImagesRefining.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/RebirthSamsaraSuits.h"
#include "config/tables/WingsTitlesFashion.h"
#include "growth/runes/RuneStoneManager.h"
#include "growth/runes/ZRedDotRunestone.h"
#include "platform/Paths.h"

namespace {

using namespace RedDot;

// The sample data pack carries the rows the reminders read, and the reminders read them.
class SampleDataRemindersTest : public ReminderTest {
protected:
    void SetUp() override {
        ReminderTest::SetUp();
        const auto packed = std::filesystem::path(ORRIN_BINARY_DIR) / "resources";
        // A fatal failure in SetUp keeps the test body from running, so a missing pack is reported
        // once and not as a series of missing rows.
        ASSERT_TRUE(std::filesystem::is_directory(packed / "ConfigFiles")) << "the data pack is not built";
        // Has to come before LoadConfigure, which is given a path relative to this root.
        Engine::Paths::SetResourceRoot(packed);
        Configure::LoadConfigure("ConfigFiles/");
    }
};

TEST_F(SampleDataRemindersTest, RowsOfTheReminders) {
    const Soul_infoDef* rune = Soul_infoDefManagerInstance::instance().GetDataByID(101002);
    // The row pointer is used as the weapon's slot next, so a missing row has to end the test
    // here.
    ASSERT_NE(rune, nullptr);
    RuneStoneManager::instance().LowestWeapon = rune;
    // The weapon's slot opens at level 1.
    Player().m_info.m_level = 1;
    // Both essence amounts exceed the signed 32-bit range, so they have to stay 64 bits wide all
    // the way to the comparison.
    Player().m_normalEssence = 3000000000;
    Player().m_superiorEssence = 2500000000;
    // With the essences unchanged, 20000 coins light the slot and 19999 do not, which ties the
    // check to the exact coin price in the pack.
    Player().m_bindCoin = 20000;
    EXPECT_TRUE(ZRedDotRunestone::CheckWeaponSlot());
    Player().m_bindCoin = 19999;
    EXPECT_FALSE(ZRedDotRunestone::CheckWeaponSlot());

    const WingDef* wing = WingDefManagerInstance::instance().GetDataByID(1001);
    ASSERT_NE(wing, nullptr);
    // The wing's next id has to lead to a real row, so the chain of levels does not break at its
    // start.
    EXPECT_NE(WingDefManagerInstance::instance().GetDataByID(wing->m_next_id), nullptr);
    EXPECT_NE(ZhuanshengAttDefManagerInstance::instance().GetDataByID(1), nullptr);
    // The ids have gaps, so they are listed one by one; the id is printed to show which row is
    // missing.
    for (int id : {1, 2, 3, 4, 5, 7, 9, 10, 11, 16, 18, 20, 21})
        EXPECT_NE(Daily_goalDefManagerInstance::instance().GetDataByID(id), nullptr) << id;
    EXPECT_FALSE(Liveness_awardDefManagerInstance::instance().data().empty());
    // A zero here would leave the lottery key reminder without an item to look for.
    EXPECT_NE(GameHelpers::GetConstInt(eConstDefine::LotteryKey), 0);

    // Play 16 has an opening time; the marker of always-open plays is language 30088.
    const Daily_goalDef* evening = Daily_goalDefManagerInstance::instance().GetDataByID(16);
    EXPECT_NE(ZRedDotAllPlayActivityReminder::FormatTime(*evening), GameHelpers::Language(30088));
    const Daily_goalDef* allDay = Daily_goalDefManagerInstance::instance().GetDataByID(5);
    // Play 5 is open all day, so this has to hold at whatever time the test runs.
    EXPECT_TRUE(DailyManager::CheckActivityIsOpen(ZRedDotAllPlayActivityReminder::FormatTime(*allDay)));
    // If the text came back as the bare id, the comparison for play 16 above would pass without
    // showing that the marker text was loaded.
    EXPECT_NE(GameHelpers::Language(30088), "30088");
}

}  // namespace
