/*
 * Loads the boss window's real layout and checks its abyss tab against a fixed clock and fixed
 * ticket windows. SetUp loads the constants, the boss and its drops before the layout is built.
 * Each check then sets the server time, delivers an info message through its network processer and
 * reads the tab's labels and buttons, so clock and message together decide what is shown.
 */
#include <memory>
#include <string>
#include <vector>

#include "../growth/treasure/GrowthPageTest.h"
#include "BossFeatureTestSupport.h"
#include "boss/SYBossManager.h"
#include "boss/SYBossProcessers.h"
#include "boss/UISYBoss.h"
#include "config/ItemDefManager.h"
#include "items/model/Prop.h"
#include "platform/Prefab.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_322xx.pb.h"

namespace {

// The abyss tab built from its layout, against pinned ticket windows.
class AbyssBossTabTest : public GrowthPageTest {
protected:
    void SetUp() override {
        StartWith({});
        // The last entry holds the day's windows as start hour, minute, end hour, minute: 10:00 to
        // 12:00, 18:00 to 20:30 and 21:00 to 23:00.
        Consts({{138, 7001, ""}, {135, 0, "1;2;4"}, {136, 0, "10,0,12,0;18,0,20,30;21,0,23,0"}});
        MonsterPropertyDef boss = Monster(6001, "Abyss", 88);
        boss.m_dropitem_list = "9001;9002;9003";
        LoadRows<MonsterPropertyDef, MonsterPropertyDefManagerInstance>({boss});
        // Drop 9002 alone has career 2 and is the one expected to be hidden; 9001 has career 0 and
        // 9003 career 1, and both stay visible.
        std::vector<ItemDef> items;
        for (auto [id, career] :
             {std::pair{9001, 0}, std::pair{9002, 2}, std::pair{9003, 1}, std::pair{7001, 0}}) {
            ItemDef item;
            item.m_id = id;
            item.m_usecareer = career;
            items.push_back(item);
        }
        LoadRows<ItemDef, ItemDefManagerInstance>(items);
        SYBossManager::instance().OnDestroy();
        std::string error;
        // The page as the game loads it: the boss window's 神域 tab.
        prefab =
            Engine::Prefab::Parse("UI/UIWorldBoss", "UIWorldBoss.xml", DataFile("UI/UIWorldBoss.xml"), error);
        ASSERT_TRUE(prefab) << error;
        std::vector<std::string> problems;
        tab = prefab->Instantiate(nullptr, &problems)->GetComponentInChildren<UISYBoss>(true);
        // problems.front() is evaluated only when the check fails, so it is not called on an empty
        // list.
        EXPECT_TRUE(problems.empty()) << problems.front();
        ASSERT_NE(tab, nullptr);
    }
    // Hour and minute are local time on a fixed day; At(21, 30) is 77400 seconds after midnight,
    // converted to UTC milliseconds for the server clock.
    static void At(int hour, int minute) {
        const DateTime day = DateTime::FromParts(2023, 11, 15);
        WinMain::set_ServerTime(
            TimeUtility::LocalToUtcMilliseconds(day.AddSeconds(hour * 3600 + minute * 60)));
    }
    static void Info(int state) {
        ProtoNetWorkMessage::gs2c_abyss_boss_info msg;
        msg.set_state(state);
        msg.set_boss_id(6001);
        Deliver<NetWorkMessage::Processergs2c_gs2c_abyss_boss_info>(msg);
    }

    // Keeps the prefab alive for as long as the test uses the tab made from it.
    std::shared_ptr<Engine::Prefab> prefab;
    UISYBoss* tab = nullptr;
};

TEST_F(AbyssBossTabTest, Drops_OtherCareersHidden_TicketButtonByWindow) {
    At(11, 0);
    tab->Show();
    Info(0);
    EXPECT_EQ(TextOf(tab->m_nameValue), "Abyss");
    EXPECT_EQ(TextOf(tab->m_costItem), "1");
    EXPECT_EQ(tab->m_challengeBtnSprite->spriteName(), "ui_common_btn_402") << "no ticket in the bag";
    ASSERT_EQ(tab->m_rewardList.size(), 3u);
    EXPECT_TRUE(Shown(tab->m_rewardList[0]));
    EXPECT_FALSE(Shown(tab->m_rewardList[1])) << "a mage's drop for a warrior";
    EXPECT_TRUE(Shown(tab->m_rewardList[2]));
    EXPECT_TRUE(Shown(tab->m_takeRewardBtn)) << "window 0 is open";
    EXPECT_FALSE(Shown(tab->m_nextTimeLabel));

    // 13:00 lies between the first two windows, so the button gives way to the start and end of
    // the next one.
    At(13, 0);
    Info(1);
    EXPECT_FALSE(Shown(tab->m_takeRewardBtn));
    EXPECT_EQ(TextOf(tab->m_nextTimeLabel), "18:00~20:30");

    // The day's last ticket taken during window 2: the label shows the next day's first window.
    At(21, 30);
    Info(111);
    EXPECT_FALSE(Shown(tab->m_takeRewardBtn));
    EXPECT_EQ(TextOf(tab->m_nextTimeLabel), "10:00~12:00");
}

}  // namespace
