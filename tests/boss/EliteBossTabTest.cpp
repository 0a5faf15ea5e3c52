/*
 * Drives the elite boss tab through a small layout and checks its card carousel: scale, sprite
 * depth and dimming by distance from the selected card, arrow visibility, and swiping. The fixture
 * loads five boss rows, instantiates the page and shows it, which builds one card per row. The
 * selection lives in BossHomeData as an index counted from 1, while the card list counts from 0,
 * so index 3 is card 2.
 */
#include <memory>
#include <string>
#include <vector>

#include "../growth/treasure/GrowthPageTest.h"
#include "BossFeatureTestSupport.h"
#include "boss/BossHomeData.h"
#include "boss/EliteBossControl.h"
#include "items/model/Prop.h"
#include "platform/Prefab.h"
#include "platform/Transform.h"
#include "platform/ui/Sprite.h"

namespace {

// The single card node is inactive and serves as the template for the five cards. Its sprite depth
// of 10 is the base on which the expected bonuses are added, so changing it here changes the
// numbers in the tests.
constexpr const char* kLayout = R"(<Object name="EliteBoss" layer="UI"><EliteBossControl/>
  <Object name="CenterInfos" layer="UI">
    <Object name="EliteBossList" layer="UI">
      <Object name="EliteBossGrid" layer="UI"><Grid cellWidth="200"/></Object>
      <Object name="EliteBossNode" active="false" layer="UI"><EliteBossNode m_blackBg="CenterInfos/EliteBossList/EliteBossNode/Black"/><BoxCollider size="200,300,0"/><Sprite atlas="Common" sprite="" width="200" height="300" depth="10"/>
        <Object name="Black" layer="UI"><Sprite atlas="Common" sprite="black" width="200" height="300" depth="11"/></Object>
      </Object>
    </Object>
    <Object name="LastBtn" layer="UI"/><Object name="NextBtn" layer="UI"/>
  </Object>
  <Object name="BottomInfos" layer="UI"><Object name="RewardItem" active="false" layer="UI"><Prop/></Object>
    <Object name="RewardsInfos" layer="UI"><Object name="RewardsGrid" layer="UI"><Grid/></Object></Object>
  </Object>
</Object>)";

class EliteBossTabTest : public GrowthPageTest {
protected:
    void SetUp() override {
        StartWith({});
        std::vector<BossHomeShowDef> rows;
        for (int id = 1; id <= 5; ++id) {
            BossHomeShowDef row;
            row.m_id = id;
            // The amount equals the boss id, so a reward's number tells which boss it belongs to:
            // boss 3 gives "1001,3".
            row.m_dropshow = "1001," + std::to_string(id);
            rows.push_back(row);
        }
        LoadRows<BossHomeShowDef, BossHomeShowDefManagerInstance>(rows);
        std::string error;
        prefab = Engine::Prefab::Parse("EliteBoss", "EliteBoss.xml", kLayout, error);
        ASSERT_TRUE(prefab) << error;
        tab = prefab->Instantiate()->GetComponent<EliteBossControl>();
        ASSERT_NE(tab, nullptr);
        tab->Show();
        Frames(2);
    }
    static int Depth(EliteBossNode* card) {
        return card->sceneObject()->GetComponent<Engine::UI::Sprite>()->depth();
    }

    std::shared_ptr<Engine::Prefab> prefab;
    EliteBossControl* tab = nullptr;
};

TEST_F(EliteBossTabTest, ThirdOfFive_ScalesDepthsAndOnlyItUndimmed) {
    ASSERT_EQ(tab->m_ListBoss.size(), 5u);
    EXPECT_EQ(BossHomeData::instance().m_curIndex, 1) << "every enable starts on the first card";
    EXPECT_FALSE(Shown(tab->m_LastBtn));
    // Two steps from index 1 select index 3, the middle card, which leaves two neighbours on each
    // side.
    tab->NextOnClick(nullptr);
    tab->NextOnClick(nullptr);
    Frames(10);
    // The values depend on the distance from the selected card: 1.0 and 200 at distance 0, 0.9 and
    // 150 at 1, 0.8 and 100 at 2. With the base of 10, the depths are 110, 160, 210, 160 and 110.
    const float scales[] = {0.8f, 0.9f, 1.0f, 0.9f, 0.8f};
    const int bonus[] = {100, 150, 200, 150, 100};
    for (std::size_t k = 0; k < 5; ++k) {
        EliteBossNode* card = tab->m_ListBoss[k].Get();
        EXPECT_NEAR(card->transform()->localScale().x, scales[k], 1e-3) << k;
        EXPECT_EQ(Depth(card), 10 + bonus[k]) << k;
        EXPECT_EQ(card->m_blackBg->active(), k != 2) << k;
    }
    // A second pass takes the old bonus off first.
    tab->SetScale();
    // Still 10 + 200. If the bonus were added onto the previous result, this would read 410.
    EXPECT_EQ(Depth(tab->m_ListBoss[2].Get()), 210);
    EXPECT_EQ(tab->m_ListRewards[0]->prop()->number(), 3) << "the selected boss's rewards";
    // Index 3 needs only two steps to reach 5, so the third click shows that the selection stops
    // at the last card.
    tab->NextOnClick(nullptr);
    tab->NextOnClick(nullptr);
    tab->NextOnClick(nullptr);
    EXPECT_EQ(BossHomeData::instance().m_curIndex, 5);
    EXPECT_FALSE(Shown(tab->m_NextBtn));
    EXPECT_TRUE(Shown(tab->m_LastBtn));
    tab->Hide();
    EXPECT_EQ(Depth(tab->m_ListBoss[4].Get()), 10) << "hiding takes every bonus off";
}

TEST_F(EliteBossTabTest, ShortDrag_RaisesTheEventWithoutMoving) {
    int drags = 0;
    // The handler captures a local by reference, so it has to be removed before the test returns,
    // with the same owner and key that registered it. The checks in between are non-fatal, so the
    // removal is reached even when one fails.
    UIEM::instance().AddEvent(UIEventEnum::WorldBOSSDrag, this, &drags, [&drags] { ++drags; });
    EliteBossNode* card = tab->m_ListBoss[0].Get();
    // The drag is judged when the press ends: 0.3 is too short to change the card, yet the event
    // is still raised.
    card->OnDrag({0.3f, 0});
    card->OnPressEnd();
    EXPECT_EQ(drags, 1);
    EXPECT_EQ(BossHomeData::instance().m_curIndex, 1);
    card->OnDrag({-2, 0});
    card->OnPressEnd();
    EXPECT_EQ(BossHomeData::instance().m_curIndex, 2) << "a swipe to the left moves on";
    UIEM::instance().RemoveEvent(UIEventEnum::WorldBOSSDrag, this, &drags);
}

}  // namespace
