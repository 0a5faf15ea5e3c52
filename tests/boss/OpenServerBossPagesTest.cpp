/*
 * Checks two pages that present boss groups. The people-boss page is built from an inline layout
 * and fed through its message handler, to see which group it opens on, which boss it selects and
 * which arrows it shows. The hunt page is opened inside its real window, to see that a stage shows
 * only as many cards as it has bosses. Both read their data from shared managers, so a test fills
 * the manager first and then shows or refreshes the page.
 */
#include <memory>
#include <string>
#include <vector>

#include "../growth/treasure/GrowthPageTest.h"
#include "BossFeatureTestSupport.h"
#include "activity/operate/UIOpenServerBiPinActivity.h"
#include "boss/HuntBoss.h"
#include "boss/HuntBossMgr.h"
#include "boss/HuntBossProcessers.h"
#include "boss/PeopleBossPkMgr.h"
#include "boss/PeopleBossPkUI.h"
#include "boss/PeopleBossProcessers.h"
#include "config/tables/Bosses.h"
#include "platform/Prefab.h"
#include "protocol/block_320xx.pb.h"
#include "protocol/block_322xx.pb.h"

namespace {

// There are four boss slots, each with the same child names, because SlotShown looks the children
// up by name and uses the result directly. A slot without its SelectSprite would break the tests
// that ask for it.
constexpr const char* kPeopleLayout = R"(<Object name="PeopleBossPK" layer="UI"><PeopleBossPkUI/>
  <Object name="NextButton" layer="UI"/><Object name="LastButton" layer="UI"/>
  <Object name="BossTeamInfos" layer="UI">
    <Object name="PKBtn" layer="UI"><Button/><Object name="Label" layer="UI"><Label text=""/></Object></Object>
    <Object name="BossGrid" layer="UI"><Grid/>
      <Object name="BossItem_0" layer="UI"><Object name="Name" layer="UI"><Label text=""/></Object><Object name="KillSprite" layer="UI"/><Object name="SelectSprite" layer="UI"/></Object>
      <Object name="BossItem_1" layer="UI"><Object name="Name" layer="UI"><Label text=""/></Object><Object name="KillSprite" layer="UI"/><Object name="SelectSprite" layer="UI"/></Object>
      <Object name="BossItem_2" layer="UI"><Object name="Name" layer="UI"><Label text=""/></Object><Object name="KillSprite" layer="UI"/><Object name="SelectSprite" layer="UI"/></Object>
      <Object name="BossItem_3" layer="UI"><Object name="Name" layer="UI"><Label text=""/></Object><Object name="KillSprite" layer="UI"/><Object name="SelectSprite" layer="UI"/></Object>
    </Object>
    <Object name="RewardsGrid" layer="UI"><Grid/><Object name="RewardsItem" layer="UI"><Prop/></Object></Object>
  </Object>
</Object>)";

// Each boss is given as a pair of monster id and killed flag, where 1 means killed. The group's
// own state is separate from that: 1 can be claimed and 2 has been claimed.
ProtoNetWorkMessage::people_boss_team_data Group(int id, int state, std::vector<std::pair<int, int>> bosses) {
    ProtoNetWorkMessage::people_boss_team_data team;
    team.set_id(id);
    team.set_isgetrewards(state);
    team.set_rewards("1001,2");
    for (auto [boss, killed] : bosses) {
        auto* b = team.add_bossdata();
        b->set_id(boss);
        b->set_state(killed);
    }
    return team;
}

class PeopleBossPageTest : public GrowthPageTest {
protected:
    void SetUp() override {
        StartWith({});
        // The groups below refer to monsters 501 and 502, so both need a row before the page shows
        // them.
        LoadRows<MonsterPropertyDef, MonsterPropertyDefManagerInstance>(
            {Monster(501, "A", 10, 6), Monster(502, "B", 20, 6)});
        std::string error;
        prefab = Engine::Prefab::Parse("PeopleBossPK", "PeopleBossPK.xml", kPeopleLayout, error);
        ASSERT_TRUE(prefab) << error;
        page = prefab->Instantiate()->GetComponent<PeopleBossPkUI>();
        ASSERT_NE(page, nullptr);
        // Initialised and then hidden, so a test can deliver its groups and set the index before
        // it calls OnShow itself.
        page->OnInit();
        page->OnHide();
    }
    static void Data(std::vector<ProtoNetWorkMessage::people_boss_team_data> groups) {
        ProtoNetWorkMessage::gs2c_people_boss msg;
        for (auto& g : groups)
            *msg.add_data() = g;
        Deliver<NetWorkMessage::Processergs2c_people_boss>(msg);
    }
    // Tests visibility through the whole hierarchy, so a child also counts as hidden when its slot
    // or the page is hidden.
    static bool SlotShown(PeopleBossPkUI* p, int i, const char* child = nullptr) {
        Engine::SceneObject* slot = p->m_BossItems[static_cast<std::size_t>(i)].Get();
        if (child)
            slot = slot->transform()->Find(child)->sceneObject();
        return slot->activeInHierarchy();
    }

    std::shared_ptr<Engine::Prefab> prefab;
    PeopleBossPkUI* page = nullptr;
};

TEST_F(PeopleBossPageTest, OpensOnTheFirstUnclaimed_TwoKilledBossesSelectTheFirst_ClaimMovesOn) {
    // Group 1 is already claimed, group 2 can be claimed and group 3 is not finished. The page
    // skips the first and opens on index 2, counted from 1. Group 2 has two bosses, so the third
    // slot stays off.
    Data({Group(1, 2, {{501, 0}}), Group(2, 1, {{501, 1}, {502, 1}}), Group(3, 0, {{502, 0}})});
    page->OnShow();
    EXPECT_EQ(PeopleBossPkMgr::instance().m_curIndex, 2);
    EXPECT_TRUE(SlotShown(page, 0));
    EXPECT_TRUE(SlotShown(page, 1));
    EXPECT_FALSE(SlotShown(page, 2));
    EXPECT_TRUE(SlotShown(page, 0, "SelectSprite")) << "every boss killed: the first is selected";
    EXPECT_FALSE(SlotShown(page, 1, "SelectSprite"));
    EXPECT_EQ(page->m_curGoPKId, 501);
    // Index 2 of 3 has a neighbour on both sides, so both arrows are shown.
    EXPECT_TRUE(Shown(page->m_LastButton));
    EXPECT_TRUE(Shown(page->m_NextButton));

    // The claim has to go through the page before the reply is delivered, because the reply below
    // does not say which group it is for.
    page->GetRewardsOnClick(2);
    EXPECT_EQ(sent->Only<ProtoNetWorkMessage::c2gs_award_people_boss>(32022).id(), 2);
    ProtoNetWorkMessage::gs2c_award_people_boss award;
    award.set_ret_code(0);
    Deliver<NetWorkMessage::Processergs2c_award_people_boss>(award);
    EXPECT_EQ(messages, std::vector<std::string>{"70390"});
    EXPECT_EQ(PeopleBossPkMgr::instance().m_curIndex, 3) << "on to the next group not claimed";
    // The grant leaves group 3 as the only one unclaimed. It is also the last, so the next arrow
    // disappears.
    EXPECT_FALSE(Shown(page->m_NextButton));
}

TEST_F(PeopleBossPageTest, AllClaimed_KeepsThePosition_SingleGroupHidesPrevious) {
    Data({Group(1, 2, {{501, 0}}), Group(2, 2, {{502, 0}})});
    // Set before showing, as there is no unclaimed group to jump to. Ending on 2 and not on 1
    // shows that the page keeps the index instead of resetting it.
    PeopleBossPkMgr::instance().m_curIndex = 2;
    page->OnShow();
    EXPECT_EQ(PeopleBossPkMgr::instance().m_curIndex, 2);
    Data({Group(1, 0, {{501, 0}})});
    // The index is still 2 from the part above, which would point past the single group now
    // loaded.
    PeopleBossPkMgr::instance().m_curIndex = 1;
    page->OnShow();
    EXPECT_FALSE(Shown(page->m_LastButton));
    EXPECT_TRUE(Shown(page->m_NextButton));
    // With one group there is nowhere to go, so the click must leave the index at 1.
    page->NextBtnOnClick(nullptr);
    EXPECT_EQ(PeopleBossPkMgr::instance().m_curIndex, 1);
}

// The boss hunt page of the opening-server contest, opened from its shipped layout: a stage with
// one boss shows that boss's card and not the two cards it has no boss for.
class HuntBossPageTest : public GrowthPageTest {};

TEST_F(HuntBossPageTest, StageWithOneBoss_ShowsItsCard_NoBlankCardsBesideIt) {
    StartWith({"UIOpenServerBiPinActivity"});
    WorldBossDef boss;
    boss.m_id = 20003;
    boss.m_groupid = 7;
    // One boss in group 7 is enough for both stages: the second stage names that group three times
    // and so fills three cards from the same row.
    LoadRows<WorldBossDef, WorldBossDefManagerInstance>({boss});
    Hunt_bossDef one, three;
    one.m_id = 1;
    one.m_groupid = "7";
    three.m_id = 2;
    three.m_groupid = "7;7;7";
    LoadRows<Hunt_bossDef, Hunt_bossDefManagerInstance>({one, three});
    ui().OpenUI<UIOpenServerBiPinActivity>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    HuntBoss* page = nullptr;
    // The page is not expected right after the open call, so frames are run until it turns up,
    // with 60 as the limit to keep a failure from looping forever.
    for (int i = 0; i < 60 && !page; ++i) {
        Frames(1);
        if (auto* window = ui().GetUI<UIOpenServerBiPinActivity>())
            page = window->sceneObject()->GetComponentInChildren<HuntBoss>(true);
    }
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->m_BossItems.size(), 3u);
    auto info = std::make_shared<ProtoNetWorkMessage::gs2c_hunt_boss_info>();
    // The order matters: stage 1 switches two cards off, and stage 2 then shows that they come
    // back on when the same page is filled again.
    for (const auto& [stage, shown] :
         std::vector<std::pair<int, std::vector<bool>>>{{1, {true, false, false}}, {2, {true, true, true}}}) {
        info->set_id(stage);
        // The stage is put straight into the manager, so no handler runs and the page has to be
        // refreshed by calling InitData.
        HuntBossMgr::instance()._cur_boss_info = info;
        page->InitData();
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(page->m_BossItems[i]->sceneObject()->active(), shown[i])
                << "stage " << stage << " card " << i;
    }
}

}  // namespace
