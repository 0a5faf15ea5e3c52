/*
 * Checks the conditions that open forge features and the choice of glow for a strengthen level.
 * The opening tests load constant rows, move the server clock relative to the server's opening
 * time and then ask the managers. The glow tests need neither and stand outside the fixture.
 */
#include <gtest/gtest.h>

#include "activity/hub/ActivityManager.h"
#include "app/WinMain.h"
#include "config/TableWriter.h"
#include "config/tables/GlobalTunables.h"
#include "equip/forge/EquipIntensifyEffect.h"
#include "equip/forge/ForgeDataMgr.h"
#include "equip/godcast/GodCastMgr.h"
#include "growth/fourimages/FourInagesMgr.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"

namespace {

class ForgeOpenChecksTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetEcho(false);
        ActivityManager::instance().openServerTime = static_cast<std::int32_t>(kOpen);
    }
    // Builds the whole constant table for one test from id and value pairs; the checks read it
    // through the singleton.
    static void Constants(std::initializer_list<std::pair<int, int>> rows) {
        TableWriter w;
        for (const auto& [id, value] : rows) {
            ConstDefineDef row;
            row.m_id = id;
            row.m_value_int = value;
            row.SavePublicData(w);
        }
        ConstDefineDefManagerInstance::instance().LoadBytes(w.Take());
    }
    // Takes full days since opening and sets the clock in milliseconds, 100 ms past the day's
    // boundary. Day(2) gives (1700000000 + 172800) * 1000 + 100.
    static void Day(int day) { WinMain::set_ServerTime((kOpen + day * 86400LL) * 1000 + 100); }
    static constexpr std::int64_t kOpen = 1700000000;
    Engine::TestWorld world;
};

TEST_F(ForgeOpenChecksTest, GodCastAndFourImages_OpenOneDayBeforeTheirRow) {
    // Row 132 holds 7 and god cast opens after 6 full days; row 131 holds 3 and four images opens
    // after 2. The opening day thus counts as day one. The cases stand on both sides of each
    // threshold.
    Constants({{132, 7}, {131, 3}});
    const struct {
        int day;
        bool godCast, fourImages;
    } cases[] = {{1, false, false}, {2, false, true}, {5, false, true}, {6, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day);
        Day(c.day);
        EXPECT_EQ(GodCastMgr::instance().IsOpen(), c.godCast);
        EXPECT_EQ(FourInagesMgr::IsOpen(), c.fourImages);
    }
}

TEST_F(ForgeOpenChecksTest, FeatureSwitches_AnyNonZeroConstantIsOn) {
    // The value 2 shows that the switch tests for non-zero and not for 1. GemInlay gets no row
    // here and reads as off.
    Constants({{43, 2}, {44, 0}});
    EXPECT_TRUE(ForgeDataMgr::instance().StarUpIsOpen);
    EXPECT_FALSE(ForgeDataMgr::instance().EquipBaptizeIsOpen);
    EXPECT_FALSE(ForgeDataMgr::instance().GemInlay);
}

}  // namespace

namespace {

TEST(EquipIntensifyEffectTest, LevelBands) {
    const struct {
        int level;
        // The bands start at 3, 5 and 7, and the last has no upper end. Levels below 3, negative
        // ones included, give an empty name.
        const char* effect;
    } cases[] = {{-1, ""},
                 {2, ""},
                 {3, "ui_qianghua_1"},
                 {4, "ui_qianghua_1"},
                 {5, "ui_qianghua_2"},
                 {6, "ui_qianghua_2"},
                 {7, "ui_qianghua_3"},
                 {14, "ui_qianghua_3"},
                 {20, "ui_qianghua_3"}};
    for (const auto& c : cases)
        EXPECT_EQ(EquipIntensifyEffect::EffectName(c.level), c.effect) << c.level;
}

TEST(EquipIntensifyEffectTest, NoParentOrLowLevelAddsNothingAndUnknownKeysAreIgnored) {
    Engine::TestWorld world;
    Engine::Log::SetEcho(false);
    EquipIntensifyEffect& glow = EquipIntensifyEffect::instance();
    // Level 9 would earn a glow, so the missing parent alone causes the null result; below, the
    // parent is there and level 2 is too low.
    EXPECT_EQ(glow.CheakAndAddEffect(9, nullptr, 1), nullptr);
    Engine::SceneObject* icon = Engine::SceneObject::Create("Icon");
    EXPECT_EQ(glow.CheakAndAddEffect(2, icon->transform(), 1), nullptr);
    EXPECT_FALSE(glow.Has(1));
    // Key 42 was never added; removing it must do nothing and leave no entry behind.
    glow.RemoveEffect(42);
    EXPECT_FALSE(glow.Has(42));
}

}  // namespace
