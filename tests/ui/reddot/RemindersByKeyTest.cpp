/*
 * Checks the route from a reminder key to its node: MakeReminder has to build the right class with
 * the given key and callback, and CheckReminder has to answer as that node would. The class is
 * compared by its runtime type, because the factory hands out the common base. A key without a
 * reminder gives a null node and a dark answer, and the manager accepts that null node without
 * filing anything.
 */
#include <gtest/gtest.h>

#include <memory>
#include <typeindex>
#include <typeinfo>

#include "ReminderTestSupport.h"
#include "activity/operate/ZRedDotOpenServerReminders.h"
#include "boss/ZRedDotBossReminders.h"
#include "growth/ZRedDotGrowthReminders.h"
#include "growth/runes/ZRedDotRunestone.h"
#include "guild/ZRedDotGuildReminders.h"
#include "tasks/ZRedDotTaskReminders.h"

namespace {

using namespace RedDot;

class RemindersByKeyTest : public ReminderTest {};

// The keys that windows of other features and the bag make or ask by key: each must come out as
// the reminder its feature built before, under its own key and with the widget's callback.
TEST_F(RemindersByKeyTest, KeysMadeElsewhere_ComeOutAsTheirFeaturesReminders) {
    struct Case {
        ZRedDotEnum key;
        // Held as a type_index because type_info objects cannot be copied into a table.
        std::type_index type;
    };
    const Case cases[] = {
        {ZRedDotEnum::RuneStone, typeid(ZRedDotRunestone)},
        {ZRedDotEnum::FourInages, typeid(ZRedDotFourInages)},
        {ZRedDotEnum::HuanWuDevelop, typeid(ZredDotHuanWuDevelop)},
        {ZRedDotEnum::WuHun, typeid(ZredDotWuHun)},
        {ZRedDotEnum::ChengJiu, typeid(ZRedDotChengJiu)},
        {ZRedDotEnum::GuildShabake, typeid(ZRedDotGuild)},
        {ZRedDotEnum::PeopleBossPkReminder, typeid(ZRedDotPeopleBossPk)},
        {ZRedDotEnum::HuntBossRed, typeid(ZRedDotHuntBoss)},
        {ZRedDotEnum::OpenServerBossRed, typeid(ZRedDotOpenServerBoss)},
        {ZRedDotEnum::ServerCompletitionReminderLevel, typeid(ZRedDotServerCompletition)},
        {ZRedDotEnum::ServerCompletitionReminderEndLess, typeid(ZRedDotServerCompletition)},
        {ZRedDotEnum::LianXiao, typeid(ZRedDotLianXiao)},
        {ZRedDotEnum::LianChong, typeid(ZredDotLianChong)},
        {ZRedDotEnum::SpecialBundle, typeid(ZredDotSpecialBundle)},
        {ZRedDotEnum::DiscountShop, typeid(ZredDotDiscountShop)},
    };
    for (const Case& c : cases) {
        bool shown = false;
        std::shared_ptr<ZRedDot> node = ZRedDotMgr::MakeReminder(c.key, [&shown](bool on) { shown = on; });
        // Ends the test on a null node, since the following lines dereference it.
        ASSERT_NE(node, nullptr) << static_cast<int>(c.key);
        // Applied to a reference to a polymorphic object, typeid gives the class that was really
        // built; applied to the shared pointer it would give only the pointer's type.
        const ZRedDot& made = *node;
        EXPECT_EQ(std::type_index(typeid(made)), c.type) << static_cast<int>(c.key);
        EXPECT_EQ(node->mEdot, c.key);
        // The callback is called directly below, so an unset one has to stop the test here.
        ASSERT_TRUE(node->ShowHideDot);
        // Calling it by hand shows that the widget's own callback was kept, without depending on
        // whether the reminder is lit.
        node->ShowHideDot(true);
        EXPECT_TRUE(shown);
    }
}

// Both entry points have to cope with such a key on their own, because windows pass the result of
// MakeReminder straight on to InitRedDot, as done below.
TEST_F(RemindersByKeyTest, UnregisteredKey_MakesNothing_AndChecksDark) {
    EXPECT_EQ(ZRedDotMgr::MakeReminder(ZRedDotEnum::HF_RedDot_001, [](bool) {}), nullptr);
    EXPECT_FALSE(ZRedDotMgr::CheckReminder(ZRedDotEnum::HF_RedDot_001));
    // A made-nothing node registers nothing.
    ZRedDotMgr::instance().InitRedDot(ZRedDotMgr::MakeReminder(ZRedDotEnum::HF_RedDot_001, [](bool) {}));
    EXPECT_EQ(ZRedDotMgr::instance().GetRedDot(ZRedDotEnum::HF_RedDot_001), nullptr);
}

// Compares with a node built on the spot instead of a fixed value, so it checks that both ways
// agree and not what the rule is. The nodes get no callback because they are only asked for their
// state.
TEST_F(RemindersByKeyTest, CheckByKey_AnswersAsTheNode) {
    Player().m_bindCoin = 0;
    Player().m_normalEssence = Player().m_superiorEssence = 0;
    EXPECT_EQ(ZRedDotMgr::CheckReminder(ZRedDotEnum::RuneStone),
              ZRedDotRunestone(ZRedDotEnum::RuneStone, nullptr).CheckDotState());
    EXPECT_EQ(ZRedDotMgr::CheckReminder(ZRedDotEnum::HuntBossRed),
              ZRedDotHuntBoss(ZRedDotEnum::HuntBossRed, nullptr).CheckDotState());
}

}  // namespace
