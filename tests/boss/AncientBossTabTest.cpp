/*
 * Checks the ancient-boss tab on a small layout written in the test: which boss is chosen, what
 * the bottom panel shows and when a flight to the boss is sent. SetUp fixes the map table, the
 * player's level and the texts; Open loads the boss rows and shows the tab. The tests then change
 * the manager's boss records directly and call the tab's methods, which read the same records.
 */
#include <memory>
#include <string>
#include <vector>

#include "../growth/treasure/GrowthPageTest.h"
#include "BossFeatureTestSupport.h"
#include "BossTestSupport.h"
#include "boss/UIAncientBossUI.h"
#include "boss/WorldBossManager.h"
#include "config/tables/MapsWorld.h"
#include "growth/rings/UISpecialRingDataMgr.h"
#include "platform/Collider.h"
#include "platform/Prefab.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "protocol/block_12xxx.pb.h"
#include "world/scene/MapData.h"

namespace {

// The message number under which the transfer request is looked up among the sent messages.
constexpr int kShoes = 12039;

// The path in m_blackBg starts below the root object, so renaming an object on the way means
// changing the path too. The button's sprite names are empty at first, so a name found later was
// set by the tab.
constexpr const char* kLayout = R"(<Object name="AncientBoss" layer="UI"><UIAncientBossUI/>
  <Object name="CenterInfos" layer="UI">
    <Object name="WorldList" layer="UI">
      <Object name="WorldBossGrid" layer="UI"><Grid cellWidth="200"/></Object>
      <Object name="WorldNode" active="false" layer="UI"><UIWorldBossOldNode m_blackBg="CenterInfos/WorldList/WorldNode/Black"/><BoxCollider size="200,300,0"/>
        <Object name="Black" layer="UI"/>
      </Object>
    </Object>
    <Object name="LastBtn" layer="UI"/><Object name="NextBtn" layer="UI"/>
  </Object>
  <Object name="BottomInfos" layer="UI">
    <Object name="GoPKButton" layer="UI"><Sprite atlas="Common" sprite="" width="10" height="10"/><BoxCollider size="10,10,0"/><Button normalSprite=""/></Object>
    <Object name="RewardItem" active="false" layer="UI"><Prop/></Object>
    <Object name="RewardsInfos" layer="UI"><Object name="RewardsGrid" layer="UI"><Grid/></Object></Object>
  </Object>
  <Object name="FightBack" layer="UI"><Object name="fight" layer="UI"><Label/></Object></Object>
  <Object name="OldBossRefreshSlider" layer="UI"><Slider/>
    <Object name="SliderName" layer="UI"><Label/></Object><Object name="SliderValue" layer="UI"><Label/></Object>
  </Object>
  <Object name="Show" layer="UI"><Object name="SliderName" layer="UI"><Label/></Object></Object>
</Object>)";

// Name and fight value are derived from the id to tell rows apart: boss 2 has a fight value of
// 2000. The count of 8 is the total in a progress text such as "3/8".
WorldBossoldDef OldRow(int id, int levelShow, int freshCount = 8) {
    WorldBossoldDef row;
    row.m_id = id;
    row.m_name = 6000 + id;
    row.m_bosslevelshow = levelShow;
    row.m_boss_fresh_count = freshCount;
    row.m_fight = 1000 * id;
    return row;
}

class AncientBossTabTest : public GrowthPageTest {
protected:
    // Map 1002 is the one map row loaded, so an id such as 4040 has none. The short texts make the
    // checks below independent of the game's language table: "lv{0}" with 60 gives "lv60".
    void SetUp() override {
        StartWith({});
        MapDef field;
        field.m_id = 1002;
        field.m_type = 1;
        LoadRows(MapDefManagerInstance::instance(), std::vector<MapDef>{field});
        Player().m_info.m_level = 65;
        Text(10113, "lv{0}");
        Text(1011391, "nowhere");
        Text(1013226, "dead");
    }
    // The rows must be loaded before the tab is shown, as it fills its list from them; two frames
    // then let the layout settle.
    void Open(const std::vector<WorldBossoldDef>& rows) {
        LoadRows(WorldBossoldDefManagerInstance::instance(), rows);
        std::string error;
        prefab = Engine::Prefab::Parse("AncientBoss", "AncientBoss.xml", kLayout, error);
        ASSERT_TRUE(prefab) << error;
        tab = prefab->Instantiate()->GetComponent<UIAncientBossUI>();
        ASSERT_NE(tab, nullptr);
        tab->Show();
        Frames(2);
    }
    // Returns the manager's own record, so a change made through it is what the tab sees.
    static OldWorldBossInfo* Old(int id) { return WorldBossManager::instance().GetOldData(id); }

    std::shared_ptr<Engine::Prefab> prefab;
    UIAncientBossUI* tab = nullptr;
};

// At level 65 the rule picks the highest show level not above the player's: 60 out of 50, 60 and
// 99. With bosses 1 and 3 alive, 99 is too high and boss 1 is left. At level 10 no boss is in
// reach, and the lowest living one is taken.
TEST_F(AncientBossTabTest, Choice_AmongTheLiving_ElseAll) {
    Open({OldRow(1, 50), OldRow(2, 60), OldRow(3, 99)});
    const std::vector<OldWorldBossInfo*> all = WorldBossManager::instance().GetOldList();
    EXPECT_EQ(UIAncientBossUI::Choose(all, 65)->m_def->m_id, 2) << "none alive: the level rule over all";
    Old(1)->m_bAlive = Old(3)->m_bAlive = true;
    EXPECT_EQ(UIAncientBossUI::Choose(all, 65)->m_def->m_id, 1);
    EXPECT_EQ(UIAncientBossUI::Choose(all, 10)->m_def->m_id, 1);
}

TEST_F(AncientBossTabTest, BottomPanel_DeadShowsProgress_LiveShowsLevel) {
    Open({OldRow(1, 50), OldRow(2, 60)});
    struct Case {
        bool alive;
        int percent;
        const char* count;
    };
    // 37 percent of 8 is 2.96 and is shown as 3, so the count is not cut down to 2.
    for (const Case c :
         {Case{false, 37, "3/8"}, Case{false, 100, "8/8"}, Case{false, 0, "0/8"}, Case{true, 0, ""}}) {
        OldWorldBossInfo* boss = Old(2);
        boss->m_bAlive = c.alive;
        boss->percent = c.percent;
        tab->m_worldBossInfo = boss;
        // Emptied before each case, so the empty text expected for a living boss shows that the
        // panel wrote no count.
        tab->m_ProcessLab->set_text("");
        tab->SetBottomInfos();
        EXPECT_EQ(Shown(tab->m_ProcessSlider), !c.alive) << c.percent;
        EXPECT_EQ(Shown(tab->m_Show), c.alive);
        EXPECT_EQ(tab->m_ProcessLab->text(), c.count);
        if (!c.alive) {
            EXPECT_NEAR(tab->m_ProcessSlider->value(), c.percent / 100.f, 1e-5);
        }
        EXPECT_EQ(tab->m_ShowSliderName->text(), "lv60");
        EXPECT_EQ(tab->m_fight->text(), "2000");
        EXPECT_EQ(tab->m_GoPKButton->normalSprite(), c.alive ? "ui_common_btn_401" : "ui_common_btn_102");
        // The collider follows the boss's life, so a dead boss's button takes no click.
        EXPECT_EQ(tab->m_GoPKButton->sceneObject()->GetComponent<Engine::Collider>()->enabled(), c.alive);
    }
}

// Sets up one obstacle after another. A dead boss and an unknown position each give a message; a
// map without a row is refused silently, which is why two messages stand for three attempts. None
// of them may send a request or mark a map change.
TEST_F(AncientBossTabTest, Flight_EveryRefusalBeforeTheMove_ThenTheShoes) {
    Open({OldRow(1, 50)});
    OldWorldBossInfo* boss = Old(1);
    tab->m_worldBossInfo = boss;
    // The transfer right is granted first, so that the refusals below come from the boss's state
    // and place.
    UISpecialRingDataMgr::instance().HaveTransmit = true;
    tab->GoOnClick(nullptr);  // dead
    boss->m_bAlive = true;
    tab->GoOnClick(nullptr);  // no known refresh position
    boss->mapIdx = 2;
    boss->mapid = 4040;  // a map without a row
    tab->GoOnClick(nullptr);
    EXPECT_EQ(messages, (std::vector<std::string>{"dead", "nowhere"}));
    EXPECT_EQ(Sent(kShoes), 0);
    EXPECT_FALSE(GameGlobalData::instance().mapData().m_isChangingMap());

    boss->mapid = 1002;
    boss->x = 12;
    boss->y = 34;
    boss->m_line = 5;
    tab->GoOnClick(nullptr);
    const auto shoes = sent->Only<ProtoNetWorkMessage::c2gs_pre_transfer_shoes>(kShoes);
    EXPECT_EQ(shoes.map_data_id(), 1002);
    // The message carries coordinates multiplied by 100000: 12 becomes 1200000 and 34 becomes
    // 3400000.
    EXPECT_EQ(shoes.x(), 1200000);
    EXPECT_EQ(shoes.y(), 3400000);
    EXPECT_EQ(shoes.use_type(), 10);
    // The boss's id travels as the use id, and its line as the line id.
    EXPECT_EQ(shoes.use_id(), 1);
    EXPECT_EQ(shoes.line_id(), 5);
}

}  // namespace
