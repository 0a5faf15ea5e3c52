/*
 * Checks containers that clone, place and recycle child widgets, by comparing child positions and
 * the containers' own lists with values worked out from sizes and padding. The node list counts
 * its template as the first item, keeps shown copies apart from pooled ones and takes from the
 * pool before it needs a new copy. The tables and the grid are laid out either by a direct call or
 * in a step, after which the ones tested by stepping switch themselves off until asked again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/ui/Label.h"
#include "platform/ui/SpringPosition.h"
#include "platform/ui/UiFixture.h"
#include "ui/framework/UIEventManager.h"
#include "ui/widgets/UIGridRef.h"
#include "ui/widgets/UINodeList.h"
#include "ui/widgets/UITableNoYPos.h"
#include "ui/widgets/UITableSort.h"

namespace {

using Engine::Vector3;

class LayoutContainersTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Engine::Log::SetEcho(false);
    }
    // A child of `parent` carrying one widget of the given size, centred on the child.
    Engine::Transform* Cell(Engine::SceneObject* parent, const std::string& name, int width,
                            Vector3 at = {}) {
        auto* w = Add<Engine::UI::Label>(name, at, parent);
        w->SetDimensions(width, 20);
        return w->transform();
    }
};

using NodeList = UINodeList<Engine::UI::Label>;

TEST_F(LayoutContainersTest, NodeList_ShrinkPoolsHighestFirstAndReusesTheLastReturned) {
    auto* list = Add<NodeList>("List");
    list->m_node =
        Engine::Ref<Engine::UI::Label>(Add<Engine::UI::Label>("Node", {0, 0, 0}, list->sceneObject()));
    // The count includes the template, so 1 makes no copy and 5 makes four. Item 3 is therefore
    // m_createNode[2].
    list->CreateNode(1);
    EXPECT_TRUE(list->m_createNode.empty());
    EXPECT_TRUE(list->m_node->sceneObject()->active());

    list->CreateNode(5);
    ASSERT_EQ(list->m_createNode.size(), 4u);
    Engine::UI::Label* item3 = list->m_createNode[2].Get();
    Engine::UI::Label* item4 = list->m_createNode[3].Get();
    list->CreateNode(3);
    ASSERT_EQ(list->m_createNode.size(), 2u);
    ASSERT_EQ(list->m_pool.size(), 2u);
    // Shrinking from 5 to 3 returns item 4 first and item 3 after it. The pool is used from its
    // end, so GetNode hands item 3 back first.
    EXPECT_EQ(list->m_pool[0].Get(), item4);
    EXPECT_EQ(list->m_pool[1].Get(), item3);
    EXPECT_FALSE(item3->sceneObject()->active());
    EXPECT_EQ(list->GetNode(), item3);

    list->CreateNode(0);
    EXPECT_FALSE(list->m_node->sceneObject()->active());
    EXPECT_TRUE(list->m_createNode.empty());
    // One copy was left after GetNode took item 3, and the two still shown join it. Zero items
    // also hides the template, which is not put into the pool.
    EXPECT_EQ(list->m_pool.size(), 3u);
}

TEST_F(LayoutContainersTest, NodeList_PlacesClonesOnRowsFromTheTemplate) {
    auto* list = Add<NodeList>("List");
    list->m_node =
        Engine::Ref<Engine::UI::Label>(Add<Engine::UI::Label>("Node", {10, 20, 0}, list->sceneObject()));
    list->m_row = 2;
    list->CreateNode(4);
    ASSERT_EQ(list->m_createNode.size(), 3u);
    // m_row is the number of items across. Item i stands at x = 10 + 100 * (i % 2) and y = 20 -
    // 100 * (i / 2), where the template is item 0; item 3 gives (110, -80).
    const Vector3 expected[] = {{110, 20, 0}, {10, -80, 0}, {110, -80, 0}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(
            Near(list->m_createNode[static_cast<std::size_t>(i)]->transform()->localPosition(), expected[i]))
            << "item " << i + 1;
        EXPECT_EQ(list->m_createNode[static_cast<std::size_t>(i)]->transform()->parent(), list->transform());
    }
}

TEST_F(LayoutContainersTest, NodeList_ClearDestroysShownCopiesAndDestroyTakesThePool) {
    auto* list = Add<NodeList>("List");
    list->m_node = Engine::Ref<Engine::UI::Label>(Add<Engine::UI::Label>("Node", {}, list->sceneObject()));
    list->CreateNode(4);
    list->CreateNode(2);
    ASSERT_EQ(list->m_pool.size(), 2u);
    // These references turn false once their object is destroyed, which is how the test tells a
    // destroyed copy from one merely hidden.
    const Engine::Ref<Engine::UI::Label> shown = list->m_createNode[0];
    const Engine::Ref<Engine::UI::Label> pooled = list->m_pool[0];
    list->Clear();
    EXPECT_FALSE(shown);
    EXPECT_TRUE(list->m_createNode.empty());
    EXPECT_TRUE(pooled);
    EXPECT_TRUE(list->m_node);
    // Clear leaves the pool and the template alone; the pooled copies go together with the list.
    Engine::DestroyNow(list);
    EXPECT_FALSE(pooled);
}

TEST_F(LayoutContainersTest, TableNoYPos_PivotShiftsChildrenOrTheirSpringTargets) {
    auto* holder = Child(panel->sceneObject(), "Table");
    Engine::Transform* a = Cell(holder, "a", 100);
    Engine::Transform* b = Cell(holder, "b", 60);
    auto* spring = b->sceneObject()->AddComponent<Engine::UI::SpringPosition>();
    // Switched off so that the spring does not pull b while the test reads its position and
    // target.
    spring->set_enabled(false);
    spring->set_target({0, 0, 0});
    auto* table = holder->AddComponent<UITableNoYPos>();
    table->set_pivot(Engine::UI::Pivot::Center);
    table->Reposition();
    // Laid out from 0 to 160, then half of that taken off.
    EXPECT_NEAR(a->localPosition().x, 50 - 80, 1e-3);
    // b starts where a ends, at 100, so its centre is 130. As it carries a spring, the shift of
    // -80 goes into the spring's target and its position is left as laid out.
    EXPECT_NEAR(b->localPosition().x, 130, 1e-3);
    EXPECT_NEAR(spring->target().x, -80, 1e-3);
}

TEST_F(LayoutContainersTest, TableSort_PlacesByPitchOrEdgeToEdge) {
    auto* holder = Child(panel->sceneObject(), "Table");
    auto* table = holder->AddComponent<UITableSort>();
    table->m_count = 3;
    table->m_padding = {100, 50};
    std::vector<Engine::Transform*> cells;
    for (int i = 0; i < 5; ++i)
        cells.push_back(Cell(holder, "c" + std::to_string(i), 10));
    table->Add(cells[0]);
    table->Add(nullptr);  // skipped, still counted
    for (int i = 1; i < 5; ++i)
        table->Add(cells[static_cast<std::size_t>(i)]);
    table->Sort();
    // The null took slot 1, so cells[1] lands in slot 2: x = 2 * 100. Slot 4 wraps after three, to
    // column 1 of the second row.
    EXPECT_TRUE(Near(cells[1]->localPosition(), {200, 0, 0}));
    EXPECT_TRUE(Near(cells[3]->localPosition(), {100, -50, 0}));  // entry 4
    // Sort empties the list, so entries have to be added again for another run.
    EXPECT_TRUE(table->m_list.empty());

    auto* holder2 = Child(panel->sceneObject(), "Table2");
    auto* relative = holder2->AddComponent<UITableSort>();
    relative->m_wrapMode = UITableSort::WrapMode::Relative;
    relative->m_direction = UITableSort::Direction::ToLeftTop;
    relative->m_padding = {10, 0};
    Engine::Transform* a = Cell(holder2, "a", 40);
    Engine::Transform* b = Cell(holder2, "b", 60);
    Engine::Transform* hidden = Cell(holder2, "hidden", 60, {7, 7, 0});
    hidden->sceneObject()->set_active(false);
    relative->Reposition();
    EXPECT_TRUE(Near(a->localPosition(), {0, 0, 0}));
    // Centre to centre is half of a, the padding and half of b: 20 + 10 + 30 = 60, negative
    // because the direction is to the left.
    EXPECT_TRUE(Near(b->localPosition(), {-60, 0, 0}));
    // An inactive child is passed over and keeps its place.
    EXPECT_TRUE(Near(hidden->localPosition(), {7, 7, 0}));
}

TEST_F(LayoutContainersTest, TableNoYPos_LaysOutAlongXKeepsYAndSleepsBetweenLayouts) {
    auto* holder = Child(panel->sceneObject(), "Table");
    Engine::Transform* a = Cell(holder, "a", 100, {0, 30, 0});
    Engine::Transform* b = Cell(holder, "b", 60, {0, -12, 0});
    auto* table = holder->AddComponent<UITableNoYPos>();
    table->padding = {5, 0};
    int repositions = 0;
    // Set before the first step so that the first layout is counted.
    table->onReposition = [&] { ++repositions; };
    world.Step();
    EXPECT_FALSE(table->enabled());
    EXPECT_TRUE(table->mInitDone);
    EXPECT_EQ(repositions, 1);
    EXPECT_NEAR(a->localPosition().x - 50, 5, 1e-3);
    // Padding is applied on both sides of a cell: 5 + 100 + 5 ends the first, and another 5 puts
    // the left edge of b at 115.
    EXPECT_NEAR(b->localPosition().x - 30, 115, 1e-3);
    EXPECT_FLOAT_EQ(a->localPosition().y, 30);
    EXPECT_FLOAT_EQ(b->localPosition().y, -12);

    // The request switches the table on again; the next step does one layout and switches it off.
    table->set_repositionNow(true);
    EXPECT_TRUE(table->enabled());
    world.Step();
    EXPECT_EQ(repositions, 2);
    EXPECT_FALSE(table->enabled());
    world.Step(3);
    EXPECT_EQ(repositions, 2);
}

TEST_F(LayoutContainersTest, GridRef_RelaysOutOnTheEventUntilDestroyed) {
    auto* holder = Child(panel->sceneObject(), "Grid");
    auto* grid = holder->AddComponent<Engine::UI::Grid>();
    auto* ref = holder->AddComponent<UIGridRef>();
    ref->m_grid = Engine::Ref<Engine::UI::Grid>(grid);
    world.Step();
    // The grid has done its first layout and sleeps, so a pending request seen later can only come
    // from the event.
    EXPECT_FALSE(grid->enabled());
    UIEM::instance().OnEvent(UIEventEnum::Ref_Grid, 0);
    EXPECT_TRUE(grid->enabled());
    EXPECT_TRUE(grid->repositionPending());
    world.Step();
    EXPECT_FALSE(grid->repositionPending());
    Engine::DestroyNow(ref);
    // The event manager is a shared instance that outlives the component, so the component has to
    // be unsubscribed when destroyed.
    UIEM::instance().OnEvent(UIEventEnum::Ref_Grid, 0);
    EXPECT_FALSE(grid->repositionPending());
}

}  // namespace
