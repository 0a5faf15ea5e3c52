/*
 * Checks the tab of beatable bosses: how groups are ordered and one boss is chosen, how the
 * respawn rows count down, and when a flight is sent. Open loads the rows and shows the tab on a
 * layout written here. The tests set respawn moments and lines on the manager's records, then call
 * the tab's methods or its static helpers. Waits are measured against the server clock, which the
 * tests move forward instead of waiting.
 */
#include <memory>
#include <string>
#include <vector>

#include "../growth/treasure/GrowthPageTest.h"
#include "BossFeatureTestSupport.h"
#include "BossTestSupport.h"
#include "boss/UIBeatBossControl.h"
#include "boss/WorldBossManager.h"
#include "config/tables/MapsWorld.h"
#include "growth/rings/UISpecialRingDataMgr.h"
#include "helpers/UICommonMethod.h"
#include "platform/Prefab.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"
#include "protocol/block_12xxx.pb.h"
#include "world/scene/MapData.h"

namespace {

// The message number of the transfer request; Sent and Only look it up by this value.
constexpr int kShoes = 12039;

// The notice and the boss page are siblings, so the tab can show one and hide the other. Each
// level row has its countdown label at "time" with "tips" beneath it, the path the countdown test
// follows.
constexpr const char* kLayout = R"(<Object name="CanBeatBoss" layer="UI"><UIBeatBossControl/>
  <Object name="NoBossTip" layer="UI"/>
  <Object name="HaveBoss" layer="UI">
    <Object name="CenterInfos" layer="UI">
      <Object name="WorldList" layer="UI">
        <Object name="WorldBossGrid" layer="UI"><Grid cellWidth="200"/></Object>
        <Object name="WorldNode" active="false" layer="UI"><UICanBeatBossNode m_blackBg="HaveBoss/CenterInfos/WorldList/WorldNode/Black"/><BoxCollider size="200,300,0"/>
          <Object name="Black" layer="UI"/>
        </Object>
      </Object>
      <Object name="LastBtn" layer="UI"/><Object name="NextBtn" layer="UI"/>
    </Object>
    <Object name="BottomInfos" layer="UI"><Object name="RewardItem" active="false" layer="UI"><Prop/></Object>
      <Object name="RewardsInfos" layer="UI"><Object name="RewardsGrid" layer="UI"><Grid/></Object></Object>
      <Object name="LevelGrid" layer="UI"><Grid/>
        <Object name="levelPrefab" layer="UI"><Object name="levelItem" layer="UI"><Label/></Object>
          <Object name="time" layer="UI"><Label/><Object name="tips" layer="UI"/></Object>
        </Object>
      </Object>
    </Object>
    <Object name="FightBack" layer="UI"><Object name="fight" layer="UI"><Label/></Object></Object>
  </Object>
</Object>)";

class BeatBossTabTest : public GrowthPageTest {
protected:
    // With level 65 the player stands between the show levels 60 and 70 used below. The one map
    // row, 1002, leaves 4040 as a map that cannot be entered.
    void SetUp() override {
        StartWith({});
        MapDef field;
        field.m_id = 1002;
        field.m_type = 1;
        LoadRows(MapDefManagerInstance::instance(), std::vector<MapDef>{field});
        Player().m_info.m_level = 65;
    }
    // Rows go in before Show, because the tab builds its list then; an empty list of rows is
    // allowed and has its own test.
    void Open(const std::vector<WorldBossDef>& rows) {
        LoadRows(WorldBossDefManagerInstance::instance(), rows);
        std::string error;
        prefab = Engine::Prefab::Parse("CanBeatBoss", "CanBeatBoss.xml", kLayout, error);
        ASSERT_TRUE(prefab) << error;
        tab = prefab->Instantiate()->GetComponent<UIBeatBossControl>();
        ASSERT_NE(tab, nullptr);
        tab->Show();
        Frames(2);
    }
    // Gives the manager's own record, so setting m_cd or m_line on it changes what the tab reads.
    static WorldBossInfo* Boss(int id) { return WorldBossManager::instance().GetData(id); }

    std::shared_ptr<Engine::Prefab> prefab;
    UIBeatBossControl* tab = nullptr;
};

// 3725 seconds are 1 hour, 2 minutes and 5 seconds. 360000 seconds are 100 hours: the hours grow
// to three digits and do not roll over into days.
TEST(BeatBossTab, CountDownText_HoursUncapped) {
    struct Case {
        std::int64_t seconds;
        const char* text;
    };
    for (const Case c : {Case{3725, "01:02:05"}, Case{360000, "100:00:00"}, Case{59, "00:00:59"}})
        EXPECT_EQ(UIBeatBossControl::CountDownText(c.seconds), c.text) << c.seconds;
}

TEST_F(BeatBossTabTest, GroupsWithAFreeBossFirst_ChoiceByLevelAndSearch) {
    // Group 1 is all waiting; groups 2 and 3 have a boss free of a wait.
    Open({BossRow(11, 1, 50), BossRow(12, 1, 50), BossRow(21, 2, 60), BossRow(31, 3, 70)});
    // m_cd is the moment the wait ends, in seconds of the server clock, not a length of time.
    Boss(11)->m_cd = Boss(12)->m_cd = std::int64_t{1700000000} + 500;
    const std::vector<WorldBossInfo*> list = UIBeatBossControl::SearchCanBeatBoss();
    // Four rows give three entries because each group is represented by one boss; 11 stands for
    // the group of 11 and 12.
    ASSERT_EQ(list.size(), 3u);
    std::vector<int> ids;
    for (const WorldBossInfo* b : list)
        ids.push_back(b->m_def->m_id);
    EXPECT_EQ(ids, (std::vector<int>{21, 31, 11})) << "a fully waiting group sorts last whatever its id";
    struct Case {
        int level, search, expected;
    };
    // A searched id wins over the level, and an id not in the list (999) falls back to it. Level
    // 65 takes 21, whose show level 60 is the highest within reach. Level 40 reaches none and
    // takes 11, the lowest show level, though it stands last in the list.
    for (const Case c : {Case{65, -1, 21}, Case{65, 31, 31}, Case{40, -1, 11}, Case{65, 999, 21}})
        EXPECT_EQ(UIBeatBossControl::Choose(list, c.level, c.search)->m_def->m_id, c.expected)
            << c.level << " " << c.search;
}

// Without rows there is no boss to choose, so opening the tab must cope with an empty list and
// swap the page for the notice.
TEST_F(BeatBossTabTest, EmptyTable_OnlyTheNotice) {
    Open({});
    EXPECT_TRUE(Shown(tab->m_NoBossTip));
    EXPECT_FALSE(Shown(tab->m_HaveBoss));
    EXPECT_TRUE(tab->m_ListBoss.empty());
}

TEST_F(BeatBossTabTest, RowsCountDownTogether_ExpiredRowShowsItsTips) {
    Open({BossRow(21, 2, 60), BossRow(22, 2, 60), BossRow(23, 2, 60)});
    // Bosses 21 and 22 end their wait at the same moment and 23 has none. The collection must hold
    // both labels under equal moments; with one label per moment the other row would stop
    // counting.
    Boss(21)->m_cd = Boss(22)->m_cd = std::int64_t{1700000000} + 3725;
    tab->SetBottomInfos();
    ASSERT_EQ(tab->m_countDownDic.size(), 2u) << "two rows share one respawn moment";
    tab->UpdateTime();
    for (const auto& [end, label] : tab->m_countDownDic)
        EXPECT_EQ(label->text(), "01:02:05");
    // Moves the clock to exactly the end of the wait: zero seconds left counts as expired, the
    // entries are dropped and the row shows its tips.
    SetServerTimeLater(3725);
    tab->UpdateTime();
    EXPECT_TRUE(tab->m_countDownDic.empty());
    EXPECT_EQ(tab->m_levelList[0]->name(), "21");
    EXPECT_TRUE(UICommon::UICommonMethod::FindGameObject(tab->m_levelList[0].Get(), "time/tips")
                    ->activeInHierarchy());
}

// Two refusals come first: no transfer right for boss 21, then a map without a row for boss 31.
// Neither may leave a request, a map change or an NPC to talk to.
TEST_F(BeatBossTabTest, Flight_RefusedSendsNothing_RefreshCancelsTheNpcTalk) {
    WorldBossDef row = BossRow(21, 2, 60, 1002, 12, 34);
    row.m_npcid = 456;
    WorldBossDef far = BossRow(31, 3, 70, 4040, 1, 1);
    Open({row, far});
    Boss(21)->m_line = 3;
    MapData& map = GameGlobalData::instance().mapData();
    UISpecialRingDataMgr::instance().HaveTransmit = false;
    tab->JumpToWorldBossPlace(21);
    UISpecialRingDataMgr::instance().HaveTransmit = true;
    tab->CanFly(31);  // a map without a row refuses the transfer
    EXPECT_EQ(Sent(kShoes), 0);
    EXPECT_FALSE(map.m_isChangingMap()) << "a refused flight leaves no map change behind";
    EXPECT_EQ(tab->m_targetTalkNpc, 0);

    // The accepted flight sends the boss's map, scaled position and line, with 12 sent as 1200000,
    // and remembers the row's NPC 456 for a talk on arrival.
    tab->m_worldBossInfo = Boss(21);
    tab->CanFly(21);
    const auto shoes = sent->Only<ProtoNetWorkMessage::c2gs_pre_transfer_shoes>(kShoes);
    EXPECT_EQ(shoes.map_data_id(), 1002);
    EXPECT_EQ(shoes.x(), 1200000);
    EXPECT_EQ(shoes.use_type(), 6);
    EXPECT_EQ(shoes.use_id(), 21);
    EXPECT_EQ(shoes.line_id(), 3);
    EXPECT_EQ(tab->m_targetTalkNpc, 456);
    tab->Ref();
    EXPECT_EQ(tab->m_targetTalkNpc, 0) << "a list refresh before the landing cancels the talk";
}

}  // namespace
