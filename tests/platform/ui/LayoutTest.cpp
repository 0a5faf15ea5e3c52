#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/Prefab.h"
#include "platform/ui/Anchor.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Stretch.h"
#include "platform/ui/WrapContent.h"

using namespace Engine;
using namespace Engine::UI;

namespace {

class LayoutTest : public UiFixture {
protected:
    // `n` children of `parent`, each a w x h widget named "c0", "c1", ...
    std::vector<Widget*> Items(SceneObject* parent, int n, int w = 100, int h = 100) {
        std::vector<Widget*> out;
        for (int i = 0; i < n; ++i) {
            auto* item = Add<Widget>("c" + std::to_string(i), {}, parent);
            item->SetDimensions(w, h);
            out.push_back(item);
        }
        return out;
    }
    // A vertical scroll view showing 200x200 of the panel's space, with `n` 100-high rows.
    ScrollView* List(int n, std::vector<Widget*>* rows = nullptr) {
        auto* obj = Child(panel->sceneObject(), "List");
        auto* p = obj->AddComponent<Panel>();
        p->set_clipping(Clipping::SoftClip);
        p->set_baseClipRegion({0, 0, 200, 200});
        p->set_clipSoftness({0, 0});
        auto* sv = obj->AddComponent<ScrollView>();
        sv->set_movement(ScrollView::Movement::Vertical);
        auto* back = obj->AddComponent<Widget>();  // the background takes the drags
        back->SetDimensions(200, 200);
        back->set_depth(-1);
        AddWidgetCollider(obj);
        for (int i = 0; i < n; ++i) {
            auto* row = Add<Widget>("row" + std::to_string(i), {0, 50.0f - 100 * i, 0}, obj);
            row->SetDimensions(200, 100);
            if (rows)
                rows->push_back(row);
        }
        obj->RemoveComponent<Widget>();
        world.Step();  // the background widget goes; its collider stays
        return sv;
    }
    static float Y(const Widget* w) { return w->transform()->localPosition().y; }
};

TEST_F(LayoutTest, GridSkipsInactiveChildrenAndHonoursItsPivotAndLines) {
    auto* gridObj = Child(panel->sceneObject(), "Grid");
    auto items = Items(gridObj, 5);
    items[1]->sceneObject()->set_active(false);
    auto* grid = gridObj->AddComponent<Grid>();
    grid->set_cellWidth(100);
    grid->set_cellHeight(50);
    grid->set_maxPerLine(2);
    grid->Reposition();
    EXPECT_EQ(items[0]->transform()->localPosition(), (Vector3{0, 0, 0}));
    EXPECT_EQ(items[2]->transform()->localPosition(), (Vector3{100, 0, 0}));
    EXPECT_EQ(items[3]->transform()->localPosition(), (Vector3{0, -50, 0}));
    EXPECT_EQ(items[4]->transform()->localPosition(), (Vector3{100, -50, 0}));
    EXPECT_EQ(grid->GetChildList().size(), 4u);

    // Centred: the 2x2 block's middle at the node; columns first when vertical.
    grid->set_pivot(Pivot::Center);
    grid->set_arrangement(Grid::Arrangement::Vertical);
    grid->Reposition();
    EXPECT_EQ(items[0]->transform()->localPosition(), (Vector3{-50, 25, 0}));
    EXPECT_EQ(items[2]->transform()->localPosition(), (Vector3{-50, -25, 0}));
    EXPECT_EQ(items[3]->transform()->localPosition(), (Vector3{50, 25, 0}));
}

TEST_F(LayoutTest, GridLaysOutAtStartThenOnlyWhenAsked) {
    auto* gridObj = Child(panel->sceneObject(), "Grid");
    auto items = Items(gridObj, 2);
    auto* grid = gridObj->AddComponent<Grid>();
    grid->set_cellWidth(100);
    grid->set_sorting(ChildSorting::Alphabetic);
    int layouts = 0;
    grid->onReposition = [&] { ++layouts; };
    world.Step();
    EXPECT_EQ(layouts, 1);
    EXPECT_FALSE(grid->enabled());
    Items(gridObj, 1);  // a third child, "c0" again, sorts first
    grid->set_repositionNow(true);
    EXPECT_EQ(layouts, 1);
    world.Step();
    EXPECT_EQ(layouts, 2);
    EXPECT_FALSE(grid->enabled());
    EXPECT_EQ(items[1]->transform()->localPosition().x, 200);
}

TEST_F(LayoutTest, TableSizesColumnsAndRowsToTheirWidgets) {
    auto* tableObj = Child(panel->sceneObject(), "Table");
    auto* a = Add<Widget>("a", {}, tableObj);
    a->SetDimensions(100, 40);
    auto* b = Add<Widget>("b", {}, tableObj);
    b->SetDimensions(60, 20);
    auto* c = Add<Widget>("c", {}, tableObj);
    c->SetDimensions(30, 30);
    auto* table = tableObj->AddComponent<Table>();
    table->set_columns(2);
    table->set_padding({5, 5});
    table->Reposition();
    // Left edges at the padding, the second column after the first's 100 and both paddings.
    EXPECT_TRUE(Near(a->transform()->localPosition(), {55, -25, 0}));
    EXPECT_TRUE(Near(b->transform()->localPosition(), {145, -15, 0}));
    // Second row below the first's 40 and its paddings.
    EXPECT_TRUE(Near(c->transform()->localPosition(), {20, -70, 0}));
}

TEST_F(LayoutTest, ScrollViewSpringsBackInsideItsBounds) {
    std::vector<Widget*> rows;
    auto* sv = List(5, &rows);  // 500 of content in a 200 window
    EXPECT_TRUE(sv->shouldMoveVertically());
    EXPECT_FALSE(sv->shouldMoveHorizontally());
    int finished = 0;
    sv->onDragFinished = [&] { ++finished; };

    // Pull the content 120 down past its top edge, let go.
    Drag(Screen(0, 0), Screen(0, -120), 6);
    EXPECT_EQ(finished, 1);
    Vector3 worldTop = rows[0]->transform()->TransformPoint({0, 50, 0});
    float topAfterRelease = panel->transform()->InverseTransformPoint(worldTop).y;
    EXPECT_LT(topAfterRelease, 90);  // still out of place, springing
    world.Step(90);
    worldTop = rows[0]->transform()->TransformPoint({0, 50, 0});
    EXPECT_NEAR(panel->transform()->InverseTransformPoint(worldTop).y, 100, 0.5);
    EXPECT_FALSE(sv->RestrictWithinBounds(true));

    // The panel's clip offset moved against the node: the window stays on screen.
    Panel* p = sv->panel();
    Vector3 windowCentre =
        sv->transform()->TransformPoint({p->finalClipRegion().x, p->finalClipRegion().y, 0});
    EXPECT_TRUE(Near(panel->transform()->InverseTransformPoint(windowCentre), {0, 0, 0}, 0.01f));
}

TEST_F(LayoutTest, ScrollViewDragAmountsScrollBarsAndMomentum) {
    auto* sv = List(5);
    auto* barObj = Child(panel->sceneObject(), "Bar");
    auto* bar = barObj->AddComponent<ScrollBar>();
    bar->set_fillDirection(ProgressBar::FillDirection::BottomToTop);
    sv->set_verticalScrollBar(bar);

    sv->SetDragAmount(0, 1, true);  // the bottom in view
    EXPECT_NEAR(sv->dragAmount().y, 1, 1e-3);
    EXPECT_NEAR(bar->value(), 1, 1e-3);
    EXPECT_NEAR(bar->barSize(), 0.4f, 1e-3);
    bar->set_value(0.5f);  // the bar moves the content
    EXPECT_NEAR(sv->dragAmount().y, 0.5f, 1e-3);
    sv->ResetPosition();
    EXPECT_NEAR(sv->dragAmount().y, 0, 1e-3);
    EXPECT_NEAR(bar->value(), 0, 1e-3);

    // A flick upwards keeps the content gliding after the release, then it comes to rest.
    int stopped = 0;
    sv->onStoppedMoving = [&] { ++stopped; };
    Drag(Screen(0, -50), Screen(0, 70), 3);
    float atRelease = sv->dragAmount().y;
    world.Step(5);
    EXPECT_GT(sv->dragAmount().y, atRelease + 0.05f);
    world.Step(120);
    EXPECT_EQ(stopped, 1);
    EXPECT_LE(sv->dragAmount().y, 1.0f + 1e-3f);
}

TEST_F(LayoutTest, WrapContentRecyclesItemsAsTheListScrolls) {
    auto* sv = List(0);
    auto* wrapObj = Child(sv->sceneObject(), "Wrap");
    wrapObj->transform()->set_localPosition({0, 50, 0});
    auto items = Items(wrapObj, 4, 200, 100);
    auto* wrap = wrapObj->AddComponent<WrapContent>();
    wrap->set_minIndex(0);
    wrap->set_maxIndex(99);
    std::vector<int> filled(4, -1);
    wrap->onInitializeItem = [&](SceneObject* item, int child, int index) {
        (void)item;
        filled[child] = index;
    };
    world.Step();
    EXPECT_EQ(filled, (std::vector<int>{0, 1, 2, 3}));
    // Scroll 250 down the list: the first two rows leave over the top and come back below.
    sv->MoveRelative({0, 250, 0});
    EXPECT_EQ(wrap->ListIndex(items[0]->sceneObject()), 4);
    EXPECT_EQ(filled[0], 4);
    EXPECT_EQ(filled[1], 1);
    sv->MoveRelative({0, -250, 0});
    EXPECT_EQ(filled[0], 0);
    // Never above the first entry.
    sv->MoveRelative({0, -300, 0});
    EXPECT_GE(*std::min_element(filled.begin(), filled.end()), 0);
}

TEST_F(LayoutTest, AnchorsHoldScreenCornersAndContainerSides) {
    auto* corner = Child(panel->sceneObject(), "TopRight")->AddComponent<Anchor>();
    corner->set_side(Pivot::TopRight);
    corner->set_pixelOffset({-10, -20});
    corner->Run();
    EXPECT_TRUE(Near(corner->transform()->localPosition(), {630, 340, 0}, 0.05f));

    auto* box = Add<Widget>("box", {100, 100, 0});
    box->SetDimensions(200, 100);
    auto* side = Child(panel->sceneObject(), "Side")->AddComponent<Anchor>();
    side->set_container(box);
    side->set_side(Pivot::Left);
    side->set_relativeOffset({0.25f, 0});
    world.Step();
    EXPECT_TRUE(Near(side->transform()->localPosition(), {50, 100, 0}, 0.05f));
}

TEST_F(LayoutTest, StretchedSidesFollowTheScreenAndContainerEdges) {
    // A side panel from its layout, as tall as the reference screen and held to its top and
    // bottom; its collider is narrower than it, as a fold handle beside it takes its own taps.
    std::string error;
    auto prefab = Prefab::Parse("Side", "Side.xml",
                                "<Object name=\"Side\"><Object name=\"Back\">"
                                "<Transform position=\"270,0,0\"/><Widget width=\"540\" height=\"720\"/>"
                                "<BoxCollider size=\"520,720,0\"/><Stretch top=\"0\" bottom=\"0\"/>"
                                "</Object></Object>",
                                error);
    ASSERT_TRUE(prefab) << error;
    std::vector<std::string> problems;
    SceneObject* side = prefab->Instantiate(panel->transform(), &problems);
    EXPECT_TRUE(problems.empty()) << problems.front();
    auto* back = side->transform()->Find("Back")->sceneObject()->GetComponent<Widget>();
    auto* stretch = back->sceneObject()->GetComponent<Stretch>();
    ASSERT_TRUE(stretch);
    EXPECT_TRUE(stretch->follows(Stretch::Side::Top));
    EXPECT_FALSE(stretch->follows(Stretch::Side::Left));
    world.Step();
    EXPECT_EQ(back->height(), 720);
    EXPECT_EQ(back->width(), 540);

    // A wide screen shows more lines than the reference: the panel reaches its edges again, its
    // sides across stay, and so does its collider's width.
    camera->set_orthographicSize(1.06f);
    world.Step();
    // 763.2 units: the part of a unit goes outwards, half of it past each edge.
    EXPECT_EQ(back->height(), 764);
    EXPECT_EQ(back->width(), 540);
    EXPECT_TRUE(Near(back->transform()->localPosition(), {270, 0, 0}, 0.05f));
    auto* box = back->sceneObject()->GetComponent<BoxCollider>();
    EXPECT_TRUE(Near(box->size(), {520, 764, 0}, 0.05f));
    auto corners = back->worldCorners();
    auto screenLow = camera->WorldToViewportPoint(corners[0]),
         screenHigh = camera->WorldToViewportPoint(corners[2]);
    EXPECT_LE(screenLow.y, 0);
    EXPECT_GE(screenHigh.y, 1);
    EXPECT_NEAR(screenLow.y, 0, 0.001f);
    EXPECT_NEAR(screenHigh.y, 1, 0.001f);

    // Held on all four sides (a dimmer over the world), it covers the whole wide screen.
    auto* dimmer = Add<Widget>("dimmer");
    dimmer->SetDimensions(1280, 720);
    auto* all = dimmer->sceneObject()->AddComponent<Stretch>();
    for (Stretch::Side s :
         {Stretch::Side::Left, Stretch::Side::Bottom, Stretch::Side::Right, Stretch::Side::Top})
        all->set_offset(s, 0);
    all->Run();
    const auto whole = dimmer->worldCorners();
    const Vector3 low = camera->WorldToViewportPoint(whole[0]), high = camera->WorldToViewportPoint(whole[2]);
    EXPECT_TRUE(low.x <= 0 && low.y <= 0 && high.x >= 1 && high.y >= 1)
        << ToString(low) << " to " << ToString(high);
    EXPECT_EQ(dimmer->width(), 1357);  // 1280 x 1.06, a part outwards
    // Shown again during a frame, it is sized before that frame is painted.
    dimmer->sceneObject()->set_active(false);
    dimmer->SetDimensions(1280, 720);
    dimmer->sceneObject()->set_active(true);
    EXPECT_EQ(dimmer->width(), 1357);

    // Inside a container, at offsets along each axis, with a pivot that is not the middle: the
    // side not given (bottom) stays, a collider keeps its margins and moves with the pivot's side.
    auto* container = Add<Widget>("container", {100, 100, 0});
    container->SetDimensions(200, 100);
    auto* inner = Add<Widget>("inner", {0, 0, 0});
    inner->set_pivot(Pivot::TopLeft);
    inner->transform()->set_localPosition({0, 120, 0});
    inner->SetDimensions(50, 40);
    auto* innerBox = inner->sceneObject()->AddComponent<BoxCollider>();
    innerBox->set_size({50, 40, 0});
    innerBox->set_center({25, -20, 0});
    auto* fit = inner->sceneObject()->AddComponent<Stretch>();
    fit->set_container(container);
    fit->set_offset(Stretch::Side::Left, 10);
    fit->set_offset(Stretch::Side::Right, -10);
    fit->set_offset(Stretch::Side::Top, -5);
    fit->Run();
    EXPECT_EQ(inner->width(), 180);
    EXPECT_EQ(inner->height(), 65);  // from the old bottom (80) to 5 below the top (145)
    EXPECT_TRUE(Near(inner->transform()->localPosition(), {10, 145, 0}, 0.05f));
    EXPECT_TRUE(Near(innerBox->size(), {180, 65, 0}, 0.05f));
    EXPECT_TRUE(Near(innerBox->center(), {90, -32.5f, 0}, 0.05f));

    // A side cleared stays where it last was; a container that shrinks below the widget's
    // least size leaves it at that size.
    fit->clear(Stretch::Side::Right);
    container->SetDimensions(10, 100);
    fit->Run();
    EXPECT_EQ(inner->width(), 85);  // from the container's new left (95) + 10 to the old right (190)
    EXPECT_TRUE(Near(inner->transform()->localPosition(), {105, 145, 0}, 0.05f));
    fit->set_offset(Stretch::Side::Right, -10);
    fit->Run();
    EXPECT_EQ(inner->width(), inner->minWidth());
}

}  // namespace
