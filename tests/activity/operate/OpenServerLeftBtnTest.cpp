/*
 * Checks which red-dot keys a left-side entry of the activity panel and of the competition panel
 * registers, and that a node goes away with its dot. An entry gets its type, and where needed its
 * name, before SetRedDot, because that call picks the keys from them and registers the dot with
 * ZRedDotMgr. The manager is one shared instance, so nodes left by one case would be counted in
 * the next unless they are released.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "activity/operate/OpenServerActivityPanel.h"
#include "activity/operate/OpenServerBiPinPanel.h"
#include "activity/operate/ZRedDotOpenServerReminders.h"
#include "config/LanguageManager.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"
#include "ui/reddot/ZRedDotMgr.h"

namespace {

using RedDot::ZRedDotEnum;
using RedDot::ZRedDotMgr;

class OpenServerLeftBtnTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetEcho(false);
        // Entries are recognised by their localized text, so each id gets a text that spells out
        // the id and the cases can name an entry without real translations.
        for (int id : {1011416, 1011417, 1011418, 1013262, 1011398, 1011426})
            LanguageManager::instance().m_language.InsertOrAssign(id, "entry " + std::to_string(id));
    }
    Engine::TestWorld world;
};

TEST_F(OpenServerLeftBtnTest, EntriesRegisterByTypeThenByName) {
    struct Case {
        bool biPin;
        int type;
        const char* name;
        std::vector<ZRedDotEnum> keys;
    };
    // Type and name can each bring a key: type 1 with an unmatched name still expects one, type 0
    // with a matched name expects one, and type 10 with a matched name expects two.
    const Case cases[] = {
        {false, 3, "entry 1011418", {ZRedDotEnum::ServerCompletitionReminderWing, ZRedDotEnum::LianChong}},
        {false, 10, "entry 1011416", {ZRedDotEnum::PeopleBossPkReminder, ZRedDotEnum::DiscountShop}},
        {false, 7, "entry 1011417", {ZRedDotEnum::LianXiao}},
        {false, 1, "nothing of the kind", {ZRedDotEnum::ServerCompletitionReminderLevel}},
        {true,
         5,
         "entry 1011426",
         {ZRedDotEnum::ServerCompletitionReminderEndLess, ZRedDotEnum::OpenServerBossRed}},
        {true, 0, "entry 1011398", {ZRedDotEnum::HuntBossRed}},
        {true, 0, "entry 1011418", {}},  // an activity-panel name on the competition panel
    };
    for (const Case& c : cases) {
        ZRedDotMgr::instance().ReleaseAll();
        Engine::SceneObject* dot = Engine::SceneObject::Create("dot");
        // Starts active, so the inactive state checked below has to come from SetRedDot.
        dot->set_active(true);
        std::unique_ptr<OpenServerLeftBtnBase> entry;
        if (c.biPin)
            entry = std::make_unique<OpenServerBiPinPanel::OpenServerLeftBtn>();
        else
            entry = std::make_unique<OpenServerActivityPanel::OpenServerLeftBtn>();
        entry->m_type = c.type;
        entry->m_name = c.name;
        entry->SetRedDot(dot);
        EXPECT_EQ(ZRedDotMgr::instance().Count(), c.keys.size()) << c.name;
        for (ZRedDotEnum key : c.keys)
            EXPECT_NE(ZRedDotMgr::instance().GetRedDot(key), nullptr)
                << c.name << " " << static_cast<int>(key);
        // Nothing to show: the registration's evaluation hid the dot.
        if (!c.keys.empty()) {
            EXPECT_FALSE(dot->active()) << c.name;
        }
    }
}

TEST_F(OpenServerLeftBtnTest, DestroyedDot_ItsNodesGo) {
    Engine::SceneObject* dot = Engine::SceneObject::Create("dot");
    OpenServerActivityPanel::OpenServerLeftBtn entry;
    entry.m_type = 2;
    entry.SetRedDot(dot);
    ASSERT_NE(ZRedDotMgr::instance().GetRedDot(ZRedDotEnum::ServerCompletitionReminderBattle), nullptr);
    Engine::Destroy(dot);
    // The step lets the destroy take effect before the update runs; after both, the key must have
    // no node.
    world.Step(1);
    ZRedDotMgr::instance().UpdateRedDot(ZRedDotEnum::ServerCompletitionReminderBattle);
    EXPECT_EQ(ZRedDotMgr::instance().GetRedDot(ZRedDotEnum::ServerCompletitionReminderBattle), nullptr);
}

}  // namespace
