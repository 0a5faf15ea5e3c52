/*
 * Exercises trigger callbacks, shape overlap, ray queries, colliders read from scene text, and
 * cameras stacked on one another. Each test declares its TestWorld before it creates objects. In
 * the trigger tests a change of position or state is reported when the world steps, so they change
 * something, step, and then compare what each side's TriggerLog heard. The overlap and ray tests
 * query the shapes directly after moving them, with no step between.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/BoxCollider.h"
#include "platform/Camera.h"
#include "platform/Collider.h"
#include "platform/Prefab.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"
#include "platform/Transform.h"

using namespace Engine;

namespace {

// Writes down the trigger callbacks its object hears.
class TriggerLog : public Behaviour {
public:
    // Callbacks in the order they arrived, each as "enter" or "exit" plus the name of the other
    // side.
    std::vector<std::string> heard;

protected:
    void OnTriggerEnter(Collider* other) override { heard.push_back("enter " + other->name()); }
    void OnTriggerExit(Collider* other) override { heard.push_back("exit " + other->name()); }
};

// Plain pointers to what Make built. After a test destroys player, the player, playerLog and
// capsule entries must not be used.
struct Scene {
    SceneObject* building;
    TriggerLog* buildingLog;
    BoxCollider* volume;
    SceneObject* player;
    TriggerLog* playerLog;
    CapsuleCollider* capsule;
};

// A 10 x 10 x 10 trigger box at the origin and a capsule unit at x = 20.
Scene Make() {
    Scene s{};
    s.building = SceneObject::Create("Building");
    s.volume = s.building->AddComponent<BoxCollider>();
    s.volume->set_size({10, 10, 10});
    s.volume->set_isTrigger(true);
    s.buildingLog = s.building->AddComponent<TriggerLog>();
    s.player = SceneObject::Create("Player");
    // Well outside the volume, whose faces are at x = -5 and x = 5, so a test starts without
    // contact until it moves the player.
    s.player->transform()->set_position({20, 0, 0});
    s.capsule = s.player->AddComponent<CapsuleCollider>();
    s.capsule->set_radius(0.5f);
    s.capsule->set_height(2);
    // With a height of 2, a centre at y = 1 makes the capsule span y = 0 to 2, so the object's
    // position is at its foot.
    s.capsule->set_center({0, 1, 0});
    // Needed for any callback in these tests: a collider without a MovingBody does not set off the
    // trigger.
    s.player->AddComponent<MovingBody>();
    s.playerLog = s.player->AddComponent<TriggerLog>();
    return s;
}

using Heard = std::vector<std::string>;

}  // namespace

TEST(ColliderTest, Trigger_EnterOnceExitOnceAsAMovingBodyWalksThrough) {
    TestWorld world;
    Scene s = Make();
    world.Step();
    EXPECT_TRUE(s.buildingLog->heard.empty());

    s.player->transform()->set_position({5.4f, 0, 0});  // the capsule's side touches x = 4.9
    world.Step();
    EXPECT_EQ(s.buildingLog->heard, (Heard{"enter Player"}));
    EXPECT_EQ(s.playerLog->heard, (Heard{"enter Building"}));

    s.player->transform()->set_position({0, 0, 0});
    world.Step(3);
    EXPECT_EQ(s.buildingLog->heard.size(), 1u) << "no enter while staying inside";

    // The capsule now reaches from x = -6.5 to -5.5, clear of the face at x = -5.
    s.player->transform()->set_position({-6, 0, 0});
    world.Step();
    EXPECT_EQ(s.buildingLog->heard, (Heard{"enter Player", "exit Player"}));
    EXPECT_EQ(s.playerLog->heard, (Heard{"enter Building", "exit Building"}));
}

TEST(ColliderTest, Trigger_IgnoresCollidersWithoutAMovingBodyAndOtherTriggers) {
    TestWorld world;
    Scene s = Make();
    // The monster and the zone both stay at the origin, inside the building's volume, while the
    // player remains at x = 20. Any callback heard would have to come from these two.
    SceneObject* monster = SceneObject::Create("Monster");  // a collider, but no moving body
    monster->AddComponent<CapsuleCollider>();
    auto* monsterLog = monster->AddComponent<TriggerLog>();
    SceneObject* zone = SceneObject::Create("Zone");  // another trigger overlapping the first
    auto* zoneBox = zone->AddComponent<BoxCollider>();
    zoneBox->set_isTrigger(true);
    zone->AddComponent<MovingBody>();
    world.Step(2);
    EXPECT_TRUE(s.buildingLog->heard.empty());
    EXPECT_TRUE(monsterLog->heard.empty());
}

TEST(ColliderTest, Trigger_DisablingOrDestroyingEndsTheContact) {
    TestWorld world;
    Scene s = Make();
    // The player is moved before the first step, so beginning inside the volume counts as an
    // enter.
    s.player->transform()->set_position({0, 0, 0});
    world.Step();
    ASSERT_EQ(s.buildingLog->heard, (Heard{"enter Player"}));

    // Disabling the capsule is leaving; enabling it again inside is entering again.
    s.capsule->set_enabled(false);
    world.Step();
    EXPECT_EQ(s.buildingLog->heard, (Heard{"enter Player", "exit Player"}));
    s.capsule->set_enabled(true);
    world.Step();
    EXPECT_EQ(s.buildingLog->heard.back(), "enter Player");

    // A destroyed unit is not reported as leaving (there is nothing left to name), and nothing
    // is called on it.
    Destroy(s.player);
    world.Step(2);
    // The three entries are enter, exit and enter from above; destroying the player added no exit.
    EXPECT_EQ(s.buildingLog->heard.size(), 3u);
}

TEST(ColliderTest, Trigger_SwitchedOffAndOnWhileEnabled_EndsAndStartsTheContact) {
    TestWorld world;
    Scene s = Make();
    s.player->transform()->set_position({0, 0, 0});
    world.Step();
    ASSERT_EQ(s.buildingLog->heard, (Heard{"enter Player"}));

    // Nobody moves in this test. Changing the flag alone must end the contact, and setting it back
    // must start a new one for both sides.
    s.volume->set_isTrigger(false);
    world.Step();
    EXPECT_EQ(s.buildingLog->heard, (Heard{"enter Player", "exit Player"}));
    world.Step(2);
    EXPECT_EQ(s.buildingLog->heard.size(), 2u) << "a solid volume reports nothing";

    s.volume->set_isTrigger(true);
    world.Step();
    EXPECT_EQ(s.buildingLog->heard, (Heard{"enter Player", "exit Player", "enter Player"}));
    EXPECT_EQ(s.playerLog->heard, (Heard{"enter Building", "exit Building", "enter Building"}));
}

TEST(ColliderTest, Overlap_ShapesAgainstEachOther) {
    TestWorld world;
    SceneObject* a = SceneObject::Create("A");
    auto* box = a->AddComponent<BoxCollider>();
    box->set_size({2, 2, 2});
    a->transform()->set_eulerAngles({0, 45, 0});  // a diamond seen from above: corner at x = 1.414
    SceneObject* b = SceneObject::Create("B");
    auto* capsule = b->AddComponent<CapsuleCollider>();
    capsule->set_radius(0.5f);
    capsule->set_height(3);
    // Along x the limit is 1.414 + 0.5 = 1.914, so 1.8 overlaps and 2.0 does not. At (1.2, 1.2)
    // the centre is about 1.70 out along the diagonal, 0.70 from the face and beyond the radius;
    // an unrotated box would overlap there. Vertically the limit is 1 + 1.5 = 2.5, so the
    // capsule's height includes its round ends.
    struct Case {
        Vector3 at;
        bool overlaps;
    } cases[] = {{{1.8f, 0, 0}, true},
                 {{2.0f, 0, 0}, false},
                 {{1.2f, 0, 1.2f}, false},
                 {{0, 2.4f, 0}, true},
                 {{0, 2.6f, 0}, false}};
    for (const Case& c : cases) {
        b->transform()->set_position(c.at);
        EXPECT_EQ(Collider::Overlap(*box, *capsule), c.overlaps) << c.at.x << "," << c.at.y << "," << c.at.z;
    }
    SceneObject* d = SceneObject::Create("D");
    // This capsule keeps its default radius. Together with 0.5 it must reach past 0.9 but not to
    // 1.1.
    auto* other = d->AddComponent<CapsuleCollider>();
    d->transform()->set_position({0.9f, 0, 0});
    // The loop left b at y = 2.6, so it has to return to the origin first.
    b->transform()->set_position({0, 0, 0});
    EXPECT_TRUE(Collider::Overlap(*capsule, *other));
    d->transform()->set_position({1.1f, 0, 0});
    EXPECT_FALSE(Collider::Overlap(*capsule, *other));
}

TEST(ColliderTest, RaycastAll_NearestOnTheMaskSkippingTriggers) {
    TestWorld world;
    Scene s = Make();
    s.player->transform()->set_position({0, 0, 20});
    s.player->set_layer(8);
    const Ray ray({0, 1, -20}, {0, 0, 1});
    float distance = 0;
    // Despite its name, RaycastAll returns one collider, the nearest. A mask of -1 has every layer
    // bit set, and the trigger volume in front is skipped unless the last argument is true.
    EXPECT_EQ(Collider::RaycastAll(ray, 100, -1, &distance), s.capsule);
    // The ray starts at z = -20 and the capsule's near side is at 20 - 0.5 = 19.5, hence 39.5. The
    // volume's near face at z = -5 gives 15.
    EXPECT_NEAR(distance, 39.5f, 1e-3f);
    EXPECT_EQ(Collider::RaycastAll(ray, 100, -1, &distance, true), s.volume);
    EXPECT_NEAR(distance, 15, 1e-3f);
    // Bit 0 does not include the player's layer 8, and the volume is still skipped as a trigger.
    EXPECT_EQ(Collider::RaycastAll(ray, 100, 1 << 0), nullptr);
    // The layer fits this time, but a length of 30 ends before 39.5.
    EXPECT_EQ(Collider::RaycastAll(ray, 30, -1), nullptr);
}

TEST(ColliderTest, RaycastEvery_AllHitsOnTheMaskNearestFirst) {
    TestWorld world;
    Scene s = Make();
    s.player->transform()->set_position({0, 0, 20});
    s.player->set_layer(8);
    const Ray ray({0, 1, -20}, {0, 0, 1});
    // Unlike RaycastAll this returns a list with a distance for each hit. The size is asserted
    // before the entries are indexed.
    const auto withTriggers = Collider::RaycastEvery(ray, 100, -1, true);
    ASSERT_EQ(withTriggers.size(), 2u);
    EXPECT_EQ(withTriggers[0].collider, s.volume);
    EXPECT_NEAR(withTriggers[0].distance, 15, 1e-3f);
    EXPECT_EQ(withTriggers[1].collider, s.capsule);
    EXPECT_NEAR(withTriggers[1].distance, 39.5f, 1e-3f);
    EXPECT_EQ(Collider::RaycastEvery(ray, 100, -1).size(), 1u);
    EXPECT_EQ(Collider::RaycastEvery(ray, 100, 1 << 8, true).size(), 1u);
    EXPECT_TRUE(Collider::RaycastEvery(ray, 30, 1 << 8).empty());
}

TEST(ColliderTest, SceneFile_MarksTriggersAndBuildsCapsules) {
    TestWorld world;
    std::string error;
    auto prefab = Prefab::Parse("P", "P.xml",
                                "<Object name=\"House\"><BoxCollider size=\"4,4,4\" isTrigger=\"true\"/>"
                                "<Object name=\"Unit\"><CapsuleCollider radius=\"0.3\" height=\"1.8\"/>"
                                "<MovingBody/></Object></Object>",
                                error);
    ASSERT_TRUE(prefab) << error;
    SceneObject* house = prefab->Instantiate();
    EXPECT_TRUE(house->GetComponent<BoxCollider>()->isTrigger());
    // Asking for the base type has to find the same BoxCollider.
    EXPECT_TRUE(house->GetComponent<Collider>()->isTrigger());
    auto* capsule = house->transform()->Find("Unit")->sceneObject()->GetComponent<CapsuleCollider>();
    ASSERT_TRUE(capsule);
    EXPECT_FLOAT_EQ(capsule->radius(), 0.3f);
    // The Unit element gives no isTrigger attribute, so the capsule stays solid.
    EXPECT_FALSE(capsule->isTrigger());
}

TEST(CameraTest, ChildLayerCamera_FollowsItsParentClearsDepthAndSeesOneLayer) {
    TestWorld world;
    SceneObject* main = SceneObject::Create("Main Camera");
    auto* parent = main->AddComponent<Camera>();
    parent->set_isMain(true);
    parent->set_fieldOfView(40);
    SceneObject* childObject = SceneObject::Create("LayerCamera");
    // Passing false keeps the child's local placement, so the two cameras share one position and
    // rotation.
    childObject->transform()->SetParent(main->transform(), false);
    auto* child = childObject->AddComponent<Camera>();
    child->set_clearFlags(CameraClearFlags::Depth);
    // 32 is 1 << 5, so this camera sees layer 5 and nothing else.
    child->set_cullingMask(32);
    child->set_fieldOfView(parent->fieldOfView());
    child->set_depth(-0.5f);

    main->transform()->set_position({10, 20, -10});
    main->transform()->set_eulerAngles({30, -45, 0});
    EXPECT_EQ(childObject->transform()->position(), main->transform()->position());
    // Same placement and same field of view, so both cameras must project a point to the same
    // pixel.
    EXPECT_EQ(child->WorldToScreenPoint({0, 0, 0}), parent->WorldToScreenPoint({0, 0, 0}));
    EXPECT_TRUE(child->SeesLayer(5));
    EXPECT_FALSE(child->SeesLayer(0));
    EXPECT_EQ(Camera::FindCameraForLayer(5), parent) << "the deeper camera takes the layer it also sees";
    // Clearing bit 5 from the parent leaves the child as the one camera that sees the layer. The
    // main camera is not affected by this.
    parent->set_cullingMask(~32);
    EXPECT_EQ(Camera::FindCameraForLayer(5), child);
    EXPECT_EQ(Camera::main(), parent);
}
