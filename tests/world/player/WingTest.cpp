/*
 * Checks what a Wing does with its model when the model is handed over, and how it behaves before
 * that. Model builds a small object tree under the wing and returns its controller; passing that
 * to set_MeshController triggers the queue, layer, rotation and Loaded work that the first test
 * reads back without stepping the world. The window flag is static, so it outlives a wing and has
 * to be put back.
 */
#include <gtest/gtest.h>

#include "core/resources/GameUnitCreater.h"
#include "growth/character/characterLeft.h"
#include "platform/Quaternion.h"
#include "platform/SceneObject.h"
#include "platform/SkinnedMeshRenderer.h"
#include "platform/TestWorld.h"
#include "platform/Transform.h"
#include "world/player/Wing.h"
#include "world/player/WingMeshControll.h"

namespace {

// A wing model as a load leaves it: a controller object with a mesh below it.
WingMeshControll* Model(Wing* wing) {
    Engine::SceneObject* model = Engine::SceneObject::Create("Wing_01(Clone)");
    model->transform()->SetParent(wing->transform(), false);
    Engine::SceneObject* mesh = Engine::SceneObject::Create("Mesh");
    mesh->transform()->SetParent(model->transform(), false);
    mesh->AddComponent<Engine::SkinnedMeshRenderer>();
    return model->AddComponent<WingMeshControll>();
}

// Searches from the wing downwards, so it finds a mesh only after Model has attached one.
Engine::SkinnedMeshRenderer* Mesh(Wing* wing) {
    return wing->sceneObject()->GetComponentInChildren<Engine::SkinnedMeshRenderer>(true);
}

TEST(WingTest, ModelReady_QueueByOwnerAndWindow_ParentsLayer_LaidFlat) {
    Engine::TestWorld world;
    struct Row {
        bool mainPlayer;
        bool windowOpen;
        int queue;
    };
    // An open window gives 2000 whoever owns the wing; with it closed, the main player's wing gets
    // 3015 and another's 3014, one lower.
    for (const Row& row :
         {Row{true, false, 3015}, Row{false, false, 3014}, Row{true, true, 2000}, Row{false, true, 2000}}) {
        SCOPED_TRACE(::testing::Message() << row.mainPlayer << row.windowOpen);
        // Set before the model is handed over, because the queue is chosen at that moment.
        characterLeft::IsOpen = row.windowOpen;
        Engine::SceneObject* owner = Engine::SceneObject::Create("WingBone");
        // The wing and its mesh must both take over this layer 5 from the parent.
        owner->set_layer(5);
        auto* wing = OrrinCommon::GameUnitCreater::CreateGameUnit<Wing>();
        wing->transform()->SetParent(owner->transform(), false);
        wing->IsMainPlayer = row.mainPlayer;
        int loaded = 0;
        wing->Loaded = [&loaded] { ++loaded; };
        wing->set_MeshController(Model(wing));
        EXPECT_EQ(Mesh(wing)->renderQueue(), row.queue);
        EXPECT_EQ(Mesh(wing)->sceneObject()->layer(), 5);
        EXPECT_EQ(wing->sceneObject()->layer(), 5);
        // Comparing the angle between the rotations leaves room for float rounding.
        EXPECT_LT(Engine::Quaternion::Angle(wing->transform()->localRotation(),
                                            Engine::Quaternion::Euler(90, 0, 0)),
                  0.01f);
        EXPECT_EQ(loaded, 1);
    }
    // The last row leaves the static flag true, which would carry over into the wing below and
    // into later tests.
    characterLeft::IsOpen = false;

    // Without a parent the wing goes on the character layer.
    auto* lone = OrrinCommon::GameUnitCreater::CreateGameUnit<Wing>();
    // A layer other than the expected 8, so the check shows that it was overwritten.
    lone->sceneObject()->set_layer(3);
    lone->set_MeshController(Model(lone));
    EXPECT_EQ(lone->sceneObject()->layer(), 8);
    EXPECT_EQ(Mesh(lone)->sceneObject()->layer(), 8);
}

TEST(WingTest, AnimatorCallsBeforeTheModelAreIgnored) {
    Engine::TestWorld world;
    auto* wing = OrrinCommon::GameUnitCreater::CreateGameUnit<Wing>();
    // No controller has been set yet, so these calls have nothing to act on and must simply
    // return.
    wing->SetAnimator("move", true);
    wing->SetAnimator("skillType", 2);
    wing->SetSpeed(1.5f);
    EXPECT_FALSE(wing->HasParameter("move"));
    // Taken before Destroy, since the reference has to turn null when its wing goes, while the raw
    // pointer would not.
    Engine::Ref<Wing> ref(wing);
    wing->Loaded = [] {};
    wing->Destroy();
    EXPECT_FALSE(ref.Get());
}

// The model resets its own scale when it starts, so a wing saved at another scale fits its owner.
TEST(WingTest, ModelScaleIsResetOnStart) {
    Engine::TestWorld world;
    Engine::SceneObject* model = Engine::SceneObject::Create("Wing");
    model->transform()->set_localScale({2, 2, 2});
    model->AddComponent<WingMeshControll>();
    // The reset belongs to the controller's start, so the scale is checked after a step and not
    // right after AddComponent.
    world.Step(1, 0.02f);
    EXPECT_EQ(model->transform()->localScale(), (Engine::Vector3{1, 1, 1}));
}

}  // namespace
