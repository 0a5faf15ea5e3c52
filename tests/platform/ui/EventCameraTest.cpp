/*
 * Plays touches and mouse moves into the event camera and checks which object hears what, and in
 * which order. `Target` builds 100 by 100 widgets whose listeners append lines to the shared
 * `events`, and the tests compare that list with the expected sequence, clearing it between
 * gestures. The cases cover picking the front object, clipping and fading, drags and drops, hover,
 * masks, handlers that throw and the click hook. The last one pins the scale that lets positions
 * be read as pixels.
 */
#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/Log.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Sprite.h"

using namespace Engine;
using namespace Engine::UI;

namespace {

class EventCameraTest : public UiFixture {
protected:
    std::vector<std::string> events;

    // A widget with a collider that writes what it hears into `events`.
    Widget* Target(const std::string& name, Vector3 at, int depth, Panel* inPanel = nullptr) {
        // Without a panel of its own the widget goes to the fixture's default place; the tests
        // pass one when panel depth, clipping or alpha matters.
        auto* w = Add<Widget>(name, at, inPanel ? inPanel->sceneObject() : nullptr);
        // Spans 50 units to each side of `at`, which is how the tests work out which targets a
        // point hits.
        w->SetDimensions(100, 100);
        w->set_depth(depth);
        AddWidgetCollider(w->sceneObject());
        auto* l = EventListener::Get(w->sceneObject());
        l->onClick = [this](SceneObject* o) { events.push_back(o->name() + ":click"); };
        l->onPress = [this](SceneObject* o, bool p) {
            events.push_back(o->name() + (p ? ":press" : ":release"));
        };
        l->onDragStart = [this](SceneObject* o) { events.push_back(o->name() + ":dragstart"); };
        l->onDrag = [this](SceneObject* o, Vector2 d) {
            // Only the sideways part is written, cut to a whole number: a move of 50 reads
            // "drag50", one of -50 "drag-50".
            events.push_back(o->name() + ":drag" + std::to_string(static_cast<int>(d.x)));
        };
        l->onDragEnd = [this](SceneObject* o) { events.push_back(o->name() + ":dragend"); };
        // `o` is the object dropped on and `d` the one that was dragged, so "slot:drop item" means
        // the item landed on the slot.
        l->onDrop = [this](SceneObject* o, SceneObject* d) {
            events.push_back(o->name() + ":drop " + d->name());
        };
        l->onHover = [this](SceneObject* o, bool over) {
            events.push_back(o->name() + (over ? ":over" : ":out"));
        };
        return w;
    }
};

TEST_F(EventCameraTest, TopmostByPanelThenWidgetDepthGetsTheClick) {
    Target("low", {0, 0, 0}, 1);
    // Covers -20..80 and "low" covers -50..50, so the tap at 10 lies on both and depth decides.
    Target("high", {30, 0, 0}, 5);
    Tap(Screen(10, 0));
    EXPECT_EQ(events, (std::vector<std::string>{"high:press", "high:release", "high:click"}));

    // A panel of higher depth is in front whatever its widgets' depths.
    events.clear();
    auto* front = Child(rootObject, "Front")->AddComponent<Panel>();
    front->set_depth(2);
    Target("inFront", {-20, 0, 0}, -100, front);
    // A mouse click, unlike the taps elsewhere: a touch leaves no hover behind, as the list above
    // shows, while the mouse adds "over".
    Click(Screen(0, 0));
    // The mouse stays over it once the button is up.
    EXPECT_EQ(events, (std::vector<std::string>{"inFront:press", "inFront:release", "inFront:click",
                                                "inFront:over"}));

    // Off every collider: nothing.
    events.clear();
    Tap(Screen(400, 300));
    EXPECT_TRUE(events.empty());
}

TEST_F(EventCameraTest, HitsOutsideAClipRegionOrOnFadedWidgetsDoNotCount) {
    auto* clip = Child(rootObject, "Clip")->AddComponent<Panel>();
    clip->set_depth(3);
    clip->set_clipping(Clipping::SoftClip);
    // Centre first, then size, so the region runs from -50 to 50.
    clip->set_baseClipRegion({0, 0, 100, 100});
    Target("clipped", {80, 0, 0}, 0, clip);  // spans 30..130, the region ends at 50
    Target("behind", {80, 0, 0}, 0);
    // At 100 both colliders are hit, but the point is outside the clip region, so the click passes
    // to the widget behind.
    Tap(Screen(100, 0));
    EXPECT_EQ(events.back(), "behind:click");
    events.clear();
    Tap(Screen(40, 0));
    EXPECT_EQ(events.back(), "clipped:click");

    events.clear();
    // Fading the panel takes its widgets out of the picking, though their colliders are still
    // there; the same tap at 40 now goes to "behind".
    clip->set_alpha(0);
    Tap(Screen(40, 0));
    EXPECT_EQ(events.back(), "behind:click");
}

TEST_F(EventCameraTest, DragPastTheThresholdIsNoClickAndEndsWithADrop) {
    Target("item", {0, 0, 0}, 0);
    Target("slot", {200, 0, 0}, 0);
    Drag(Screen(0, 0), Screen(200, 0), 4);
    // 200 units in four moves gives 50 each. The first already passes the threshold, so the drag
    // starts there and still reports its full 50. The release comes before the drag's end, and the
    // drop comes last.
    EXPECT_EQ(events, (std::vector<std::string>{"item:press", "item:dragstart", "item:drag50", "item:drag50",
                                                "item:drag50", "item:drag50", "item:release", "item:dragend",
                                                "slot:drop item"}));
    EXPECT_FALSE(EventCamera::isDragging());

    // A small wobble stays a click.
    events.clear();
    Drag(Screen(0, 0), Screen(6, 0), 2);
    EXPECT_EQ(events.back(), "item:click");
}

// A drag that the pressed cell does not follow goes to the nearest parent that does (a page of
// cells that turns on a swipe), which hears the press once the drag starts and the release; a
// tap stays the cell's own, and a cell that follows drags keeps them.
TEST_F(EventCameraTest, ADragTheCellDoesNotTakeGoesToItsParent) {
    // `Target` gives the page drag handlers. The cell in front of it gets just click and press at
    // first, so it is hit first but does not follow a drag.
    Widget* page = Target("page", {0, 0, 0}, 0);
    auto* cell = Add<Widget>("cell", {0, 0, 0}, page->sceneObject());
    cell->SetDimensions(50, 50);
    cell->set_depth(5);
    AddWidgetCollider(cell->sceneObject());
    auto* listener = EventListener::Get(cell->sceneObject());
    listener->onClick = [this](SceneObject* o) { events.push_back(o->name() + ":click"); };
    listener->onPress = [this](SceneObject* o, bool p) {
        events.push_back(o->name() + (p ? ":press" : ":release"));
    };
    Drag(Screen(0, 0), Screen(-200, 0), 4);
    // No drop is heard, as the drag ends at -200, where there is no target.
    EXPECT_EQ(events, (std::vector<std::string>{"cell:press", "page:press", "page:dragstart", "page:drag-50",
                                                "page:drag-50", "page:drag-50", "page:drag-50",
                                                "cell:release", "page:release", "page:dragend"}));
    events.clear();
    Tap(Screen(0, 0));
    EXPECT_EQ(events, (std::vector<std::string>{"cell:press", "cell:release", "cell:click"}));

    events.clear();
    // With a drag handler the cell takes the drag itself and the page hears nothing, not even a
    // press. The cell's listener has no handlers for the drag's start and end, so those leave no
    // line.
    listener->onDrag = [this](SceneObject* o, Vector2) { events.push_back(o->name() + ":drag"); };
    Drag(Screen(0, 0), Screen(-200, 0), 2);
    EXPECT_EQ(events, (std::vector<std::string>{"cell:press", "cell:drag", "cell:drag", "cell:release"}));
}

TEST_F(EventCameraTest, MouseHoverFollowsThePointerAndTheHoveredObject) {
    Target("a", {0, 0, 0}, 0);
    Target("b", {200, 0, 0}, 0);
    InputDriver::MoveMouse(Screen(0, 0));
    world.Step();
    EXPECT_EQ(EventCamera::hoveredObject()->name(), "a");
    // One step brings both changes: "a" hears that the pointer left before "b" hears that it came.
    InputDriver::MoveMouse(Screen(200, 0));
    world.Step();
    InputDriver::MoveMouse(Screen(-400, 0));
    world.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"a:over", "a:out", "b:over", "b:out"}));
    EXPECT_EQ(EventCamera::hoveredObject(), nullptr);
}

TEST_F(EventCameraTest, DisabledCameraOrMaskedLayerTakesNoInput) {
    auto* w = Target("t", {0, 0, 0}, 0);
    w->sceneObject()->set_layer(8);
    // Clears bit 8 alone, the layer the target was just put on; the -1 below has every bit set and
    // lets all layers through again.
    eventCamera->set_eventReceiverMask(~(1 << 8));
    Tap(Screen(0, 0));
    EXPECT_TRUE(events.empty());
    eventCamera->set_eventReceiverMask(-1);
    eventCamera->set_enabled(false);
    Tap(Screen(0, 0));
    EXPECT_TRUE(events.empty());
    eventCamera->set_enabled(true);
    // Shows that the target can be clicked, so the silence before came from the mask and the
    // disabled camera.
    Tap(Screen(0, 0));
    EXPECT_EQ(events.back(), "t:click");
}

TEST_F(EventCameraTest, AHandlerThatThrowsIsLoggedAndTheOthersStillHear) {
    auto* w = Target("t", {0, 0, 0}, 0);
    // A second listener on the same object. The one from `Target` gets the throwing handler, and
    // this one must still be called afterwards.
    auto* second = w->sceneObject()->AddComponent<EventListener>();
    EventListener::Get(w->sceneObject())->onClick = [](SceneObject*) { throw std::runtime_error("boom"); };
    bool heard = false;
    second->onClick = [&](SceneObject*) { heard = true; };
    Tap(Screen(0, 0));
    EXPECT_TRUE(heard);
    EXPECT_TRUE(Log::Contains("boom"));
}

// The click hook hears every click first, on an object or on nothing.
TEST_F(EventCameraTest, TheClickHookHearsEveryClickBeforeTheObject) {
    Target("t", {0, 0, 0}, 0);
    std::vector<std::string> hooked;
    // The hook gets null when the click lands on nothing. It writes to both lists: `events` shows
    // its place in the order, after the release and before the object's click, and `hooked` shows
    // what it was given.
    EventCamera::SetClickHook([&](SceneObject* o) {
        hooked.push_back(o ? o->name() : "nothing");
        events.push_back("hook");
    });
    Tap(Screen(0, 0));
    EXPECT_EQ(events, (std::vector<std::string>{"t:press", "t:release", "hook", "t:click"}));
    Tap(Screen(400, 300));
    EXPECT_EQ(hooked, (std::vector<std::string>{"t", "nothing"}));

    // A hook that clears itself hears its own click only; a new hook replaces the old.
    int first = 0, second = 0;
    // Replaces the hook above and removes itself while it is being called, so the second tap
    // leaves `first` at 1.
    EventCamera::SetClickHook([&](SceneObject*) {
        ++first;
        EventCamera::ClearClickHook();
    });
    Tap(Screen(0, 0));
    Tap(Screen(0, 0));
    EXPECT_EQ(first, 1);
    EXPECT_FALSE(EventCamera::hasClickHook());
    EventCamera::SetClickHook([&](SceneObject*) { ++first; });
    EventCamera::SetClickHook([&](SceneObject*) { ++second; });
    Tap(Screen(0, 0));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    // The hook is set on the class, not on one camera, and holds references to this test's locals,
    // so it has to go before they do.
    EventCamera::ClearClickHook();
}

TEST_F(EventCameraTest, RootScalesOneUnitToOneReferencePixel) {
    // Screen 1280x720 against the 1280x720 reference: the root maps 720 units onto the height.
    EXPECT_EQ(root->activeHeight(), 720);
    // This local hides the fixture's `world` for the rest of the test. From the screen's centre at
    // (640, 360), the point (100, 50) must land on (740, 410).
    Vector3 world = panel->transform()->TransformPoint({100, 50, 0});
    Vector3 screen = camera->WorldToScreenPoint(world);
    EXPECT_NEAR(screen.x, 740, 1e-3);
    EXPECT_NEAR(screen.y, 410, 1e-3);
}

}  // namespace
