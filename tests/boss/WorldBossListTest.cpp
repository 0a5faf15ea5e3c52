/*
 * Drives a WorldBossList through tables of three, one, three and no bosses and reads back the rows
 * it shows. Bosses() loads the table, drops the manager and raises the event that makes the list
 * refill itself; Names() then collects the visible texts in display order. The name texts written
 * in SetUp have to exist before the first refill, since the expected names come from them.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../growth/treasure/GrowthPageTest.h"
#include "BossTestSupport.h"
#include "boss/WorldBossList.h"
#include "boss/WorldBossManager.h"
#include "platform/Prefab.h"
#include "platform/ui/Label.h"

namespace {

constexpr const char* kLayout = R"(<Object name="List" layer="UI"><WorldBossList m_node="Node"/>
  <Object name="Node" layer="UI"><UIWorldBossNode m_name="Node/Name"/>
    <Object name="Name" layer="UI"><Label/></Object>
  </Object>
</Object>)";

class WorldBossListTest : public GrowthPageTest {
protected:
    void SetUp() override {
        StartWith({});
        for (int id = 1; id <= 3; ++id)
            Text(5000 + id, "boss" + std::to_string(id));
        std::string error;
        prefab = Engine::Prefab::Parse("List", "List.xml", kLayout, error);
        ASSERT_TRUE(prefab) << error;
        list = prefab->Instantiate()->GetComponent<WorldBossList>();
        ASSERT_NE(list, nullptr);
    }
    // The manager reads the table when it is made, so a new table comes with a new manager.
    void Bosses(int count) {
        // Ids run from 1 to count, so Bosses(3) gives boss1 to boss3, and Bosses(0) loads an empty
        // table.
        std::vector<WorldBossDef> rows;
        for (int id = 1; id <= count; ++id)
            rows.push_back(BossRow(id, id));
        LoadRows(WorldBossDefManagerInstance::instance(), rows);
        WorldBossManager::instance().Destroy();
        UIEM::instance().OnEvent(UIEventEnum::Ref_WorldRef);
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        // The node from the layout carries the first boss and the copies in m_createNode carry the
        // others. With no boss it is only hidden and may still hold an old text, so it counts only
        // while active.
        if (list->m_node->sceneObject()->active())
            names.push_back(list->m_node->m_name->text());
        for (const auto& node : list->m_createNode)
            names.push_back(node->m_name->text());
        return names;
    }
    std::shared_ptr<Engine::Prefab> prefab;
    WorldBossList* list = nullptr;
};

TEST_F(WorldBossListTest, EveryBossACard_RowsComeBackFromThePool) {
    Bosses(3);
    EXPECT_EQ(Names(), (std::vector<std::string>{"boss1", "boss2", "boss3"}));
    // Three bosses need just two made rows, because the first one sits in the layout's own node.
    const std::vector<UIWorldBossNode*> made = {list->m_createNode[0].Get(), list->m_createNode[1].Get()};

    Bosses(1);
    EXPECT_EQ(Names(), std::vector<std::string>{"boss1"});
    EXPECT_EQ(list->m_pool.size(), 2u) << "spare rows wait hidden";
    for (UIWorldBossNode* node : made)
        EXPECT_FALSE(node->sceneObject()->active());

    Bosses(3);
    EXPECT_EQ(Names(), (std::vector<std::string>{"boss1", "boss2", "boss3"}));
    ASSERT_EQ(list->m_createNode.size(), 2u);
    // Either order of reuse passes: a row only has to be one of the two made at the start.
    for (const auto& node : list->m_createNode)
        EXPECT_NE(std::find(made.begin(), made.end(), node.Get()), made.end()) << "reused, not rebuilt";
    EXPECT_TRUE(list->m_pool.empty());

    Bosses(0);
    EXPECT_TRUE(Names().empty());
}

}  // namespace
