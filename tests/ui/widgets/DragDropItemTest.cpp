/*
 * Drags an item across the screen with simulated touches and checks which object moved, where the
 * release landed and what is left afterwards. A recording subclass notes the dragged object and
 * the surface in static lists, then the tests compare those lists with the scene. The fixture
 * builds an item and a target well apart under one panel, and its drag helper sends the finger
 * down, along the path and up, with world steps between so that each input is handled in its own
 * frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../UITestWorld.h"
#include "core/LayerDefault.h"
#include "login/AutoLoginDriver.h"
#include "platform/BoxCollider.h"
#include "platform/ClassRegistry.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "ui/widgets/DragDropItem.h"

namespace {

// Records the surface each release lands on, and which object was dragged.
class RecordingItem : public DragDropItem {
public:
    // Static, because in a cloning drag the copy hears the events and is destroyed afterwards;
    // fields of the original would stay empty.
    static std::vector<std::string>& Releases() {
        static std::vector<std::string> releases;
        return releases;
    }
    static std::vector<std::string>& Dragged() {
        static std::vector<std::string> dragged;
        return dragged;
    }

protected:
    void OnDragDropStart() override {
        DragDropItem::OnDragDropStart();
        Dragged().push_back(sceneObject()->name());
    }
    void OnDragDropRelease(Engine::SceneObject* surface) override {
        // Noted before the base class handles the release, so the entry does not depend on what
        // that does. A null surface is written as "-".
        Releases().push_back(surface ? surface->name() : "-");
        DragDropItem::OnDragDropRelease(surface);
    }
};

// Copies are made through the class registry.
ORRIN_CLASS(RecordingItem, "TestRecordingDragDropItem").Base<DragDropItem>();

class DragDropItemTest : public UITest {
protected:
    void SetUp() override {
        Engine::Log::SetEcho(false);
        Start({{"UIRuleTips", DataFile("UI/UIRuleTips.xml")}});
        // The lists outlive a test, so entries from the one before have to go.
        RecordingItem::Releases().clear();
        RecordingItem::Dragged().clear();
        holder = Box("Holder", root->Center->sceneObject(), {}, false);
        holder->AddComponent<Engine::UI::Panel>()->set_depth(50);
        // Target and item are 80 wide with centres 400 apart, so their colliders run from 160 to
        // 240 and from -240 to -160 and do not overlap.
        target = Box("Target", holder, {200, 0, 0});
        item = Box("Item", holder, {-200, 0, 0})->AddComponent<RecordingItem>();
    }
    Engine::SceneObject* Box(const std::string& name, Engine::SceneObject* parent, Engine::Vector3 at,
                             bool collider = true) {
        auto* o = Engine::SceneObject::Create(name);
        o->set_layer(LayerDefault::UILayer);
        o->transform()->SetParent(parent->transform(), false);
        o->transform()->set_localPosition(at);
        if (collider) {
            auto* sprite = o->AddComponent<Engine::UI::Sprite>();
            sprite->SetDimensions(80, 80);
            sprite->set_depth(5);
            o->AddComponent<Engine::BoxCollider>()->set_size({80, 80, 0});
        }
        return o;
    }
    // Moves finger 3 in four equal parts, for example from x 0 to 400 by way of 100, 200 and 300.
    // A failed ASSERT leaves only this helper, and the calling test goes on.
    void Drag(Engine::SceneObject* from, Engine::Vector2 to) {
        Engine::Vector2 a;
        ASSERT_TRUE(AutoLoginDriver::ScreenPointOf(from, a));
        Engine::InputDriver::BeginTouch(3, a);
        world.Step();
        for (int i = 1; i <= 4; ++i) {
            Engine::InputDriver::MoveTouch(3, a + (to - a) * (static_cast<float>(i) / 4));
            world.Step();
        }
        Engine::InputDriver::EndTouch(3);
        world.Step(2);
    }
    Engine::Vector2 Point(Engine::SceneObject* o) {
        Engine::Vector2 p;
        // EXPECT and not ASSERT, because a fatal assertion needs a function that returns void.
        EXPECT_TRUE(AutoLoginDriver::ScreenPointOf(o, p));
        return p;
    }

    Engine::SceneObject* holder = nullptr;
    Engine::SceneObject* target = nullptr;
    RecordingItem* item = nullptr;
};

TEST_F(DragDropItemTest, CloneOnDrag_TheCopyFollowsAndHearsTheSurface_TheOriginalStays) {
    item->cloneOnDrag = true;
    const Engine::Vector3 start = item->transform()->localPosition();
    Drag(item->sceneObject(), Point(target));
    EXPECT_EQ(RecordingItem::Dragged(), (std::vector<std::string>{"Item(Clone)"}));
    EXPECT_EQ(RecordingItem::Releases(), (std::vector<std::string>{"Target"}));
    EXPECT_EQ(item->transform()->localPosition(), start);
    // Target and item; a copy left under the holder would make three.
    EXPECT_EQ(holder->transform()->childCount(), 2);  // the copy is gone
    EXPECT_TRUE(item->sceneObject()->GetComponent<Engine::BoxCollider>()->enabled());
}

TEST_F(DragDropItemTest, ItemItself_GoesBackOnRelease_OverNothingTheSurfaceIsNull) {
    const Engine::Vector3 start = item->transform()->localPosition();
    // A point near the corner of the screen, away from both colliders, so the release finds no
    // surface.
    Drag(item->sceneObject(), {5, 5});
    EXPECT_EQ(RecordingItem::Dragged(), (std::vector<std::string>{"Item"}));
    EXPECT_EQ(RecordingItem::Releases(), (std::vector<std::string>{"-"}));
    EXPECT_EQ(item->transform()->localPosition(), start);
    EXPECT_TRUE(item->sceneObject()->GetComponent<Engine::BoxCollider>()->enabled());
    EXPECT_FALSE(item->isDragged());
    // A disabled item does not drag.
    item->set_enabled(false);
    Drag(item->sceneObject(), Point(target));
    // Still the one entry from the first drag.
    EXPECT_EQ(RecordingItem::Releases().size(), 1u);
}

}  // namespace
