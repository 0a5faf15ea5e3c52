/*
 * Tests the boss list shown over the boss-home map and the button that folds it. The real layout
 * is parsed and instantiated, so the objects under test are wired as the layout wires them. The
 * list takes its monsters from the map data and the monster table, and its alive marks from
 * BossHomeData. Because the map data holds a plain pointer to the fixture's map, it is cleared
 * before the fixture goes away.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../growth/treasure/GrowthPageTest.h"
#include "BossFeatureTestSupport.h"
#include "boss/BossHomeData.h"
#include "boss/UICopyBossHome.h"
#include "boss/UICopyBossHomeInfo.h"
#include "config/XmlConfigMap.h"
#include "core/GameGlobalData.h"
#include "platform/Prefab.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "world/scene/MapData.h"

namespace {

// One monster entry of a map file. Only the id and the x position differ from entry to entry.
std::string Spawn(int id, int x) {
    return "<monster><id value=\"" + std::to_string(id) + "\"/><position><x value=\"" + std::to_string(x) +
           "\"/><y value=\"0\"/><z value=\"0\"/></position><radius value=\"1\"/><number "
           "value=\"1\"/></monster>";
}

// The boss list of the boss-home overlay built from the overlay's layout, on a map of three bosses
// and a common monster.
class BossHomeWindowsTest : public GrowthPageTest {
protected:
    void SetUp() override {
        StartWith({});
        // Types 4 and 6 count as bosses in the list, while the type 1 monster is left out.
        LoadRows<MonsterPropertyDef, MonsterPropertyDefManagerInstance>(
            {Monster(801, "Eighty", 80), Monster(601, "Sixty", 60), Monster(701, "Seventy", 70, 6),
             Monster(100, "Rat", 10, 1)});
        // The entries are in neither level order nor the expected row order, so a list that kept
        // the map's order would fail the test.
        map.Load("<map><sections><monsterdef class=\"MonsterDef\">" + Spawn(801, 1) + Spawn(601, 2) +
                 Spawn(100, 3) + Spawn(701, 4) + "</monsterdef></sections></map>");
        // The map data keeps this address, so it has to be reset in TearDown while the map still
        // exists.
        GameGlobalData::instance().mapData().m_mapData = &map;
        std::string error;
        prefab =
            Engine::Prefab::Parse("UI/UIBossHome", "UIBossHome.xml", DataFile("UI/UIBossHome.xml"), error);
        ASSERT_TRUE(prefab) << error;
        std::vector<std::string> problems;
        root = prefab->Instantiate(nullptr, &problems);
        EXPECT_TRUE(problems.empty()) << problems.front();
        left = root->GetComponent<UIBossHomeLeft>();
        ASSERT_NE(left, nullptr);
        list = left->m_copyInfo.Get();
        ASSERT_NE(list, nullptr);
    }
    void TearDown() override {
        GameGlobalData::instance().mapData().m_mapData = nullptr;
        GrowthPageTest::TearDown();
    }
    // The rows' monster ids in grid order.
    std::vector<int> Order() const {
        std::vector<int> ids;
        Engine::Transform* grid = list->m_BossGrid->transform();
        std::vector<Engine::Transform*> rows;
        for (int i = 0; i < grid->childCount(); ++i)
            rows.push_back(grid->GetChild(i));
        // Rows further down the grid have a smaller y, so sorting by falling y gives the order
        // seen on screen, whatever the order of the children.
        std::sort(rows.begin(), rows.end(), [](Engine::Transform* a, Engine::Transform* b) {
            return a->localPosition().y > b->localPosition().y;
        });
        // Rows without a monster and hidden rows are skipped, so spare rows of the grid do not
        // count.
        for (Engine::Transform* row : rows)
            if (BossItem* item = row->sceneObject()->GetComponent<BossItem>();
                item && item->HasMonster() && row->sceneObject()->active())
                ids.push_back(item->monsterData().id);
        return ids;
    }

    XmlConfigMap map;
    std::shared_ptr<Engine::Prefab> prefab;
    Engine::SceneObject* root = nullptr;
    UIBossHomeLeft* left = nullptr;
    UICopyBossHomeInfo* list = nullptr;
};

TEST_F(BossHomeWindowsTest, Rows_AliveFirstThenByLevel_CommonMonstersLeftOut) {
    // The boss with the highest level is the only one alive. By level alone it would come last, so
    // its first place shows that being alive counts more; 601 and 701 then follow by rising level.
    BossHomeData::instance().liveMonsterList = {801};
    list->Ref();
    ASSERT_EQ(list->monsterList.size(), 3u) << "the level-10 common monster is not a boss";
    EXPECT_EQ(Order(), (std::vector<int>{801, 601, 701}));
    BossItem* first = list->nameList[0].Get();
    EXPECT_EQ(first->bossName->text(), "[fff225]Lv80[-] [d5d5d5]Eighty[-]");
    EXPECT_TRUE(first->info->sceneObject()->active()) << "no countdown: the refreshed text";
    EXPECT_FALSE(first->m_cd->sceneObject()->active());
}

TEST_F(BossHomeWindowsTest, FoldButtonTwice_BackToTheStart_TeamThenOverlayShowsTheListAgain) {
    Engine::Transform* button = left->m_displayBtn.Get();
    ASSERT_NE(button, nullptr);
    // The starting state is remembered instead of assumed, since the test is about coming back to
    // it.
    const bool shown = left->m_BossItemGrid->sceneObject()->active();
    Engine::Transform* word = button->Find("Label");
    ASSERT_NE(word, nullptr) << "the fold button is worded, not a bare arrow";
    auto* label = word->sceneObject()->GetComponent<Engine::UI::Label>();
    EXPECT_EQ(label->text(), "折叠");
    left->DisplayBossItem();
    // Folded, the arrow points the other way; its word says the next tap unfolds, upright.
    EXPECT_NE(label->text(), "折叠");
    EXPECT_FALSE(label->text().empty());
    // The word is a child of the button and turns with it, so its own rotation must cancel the
    // button's. The remainder lets a sum of a full turn, such as 180 and 180, count as upright.
    EXPECT_NEAR(std::fmod(button->localEulerAngles().z + word->localEulerAngles().z, 360.0f), 0, 1e-3);
    left->DisplayBossItem();
    EXPECT_EQ(left->m_BossItemGrid->sceneObject()->active(), shown);
    EXPECT_NEAR(button->localEulerAngles().z, 0, 1e-3);
    EXPECT_EQ(label->text(), "折叠");
    // The team view hides the list's panel, and the event for the map's monsters being set up
    // brings it back.
    left->Team();
    EXPECT_FALSE(left->m_info->active());
    UIEM::instance().OnEvent(UIEventEnum::CopyMap_InitMonster);
    EXPECT_TRUE(left->m_info->active());
}

}  // namespace
