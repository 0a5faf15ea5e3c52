/*
 * Checks how a copy of a live character model is built under a window's holder over several
 * frames. The fixture makes the model from an inline prefab, a window with a page and a holder,
 * and gives the copier a callback that supplies the model. Make only starts a build, so tests step
 * the world before they look at the copy, its layer, tint, render queue and animator. Later tests
 * overlap builds, take the model away or destroy the window halfway.
 */
#include "growth/character/LiveModelCopy.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/Animator.h"
#include "platform/AnimatorBinding.h"
#include "platform/Behaviour.h"
#include "platform/Log.h"
#include "platform/Prefab.h"
#include "platform/SceneObject.h"
#include "platform/SkinnedMeshRenderer.h"
#include "platform/TestWorld.h"
#include "platform/Transform.h"
#include "world/combat/effects/ParticleRenderQueue.h"
#include "world/player/Wing.h"
#include "world/scene/SceneColorInstance.h"
#include "world/units/Heltmet.h"
#include "world/units/Weapon.h"

namespace {

// An empty behaviour, enough to be the page passed to Make and to be destroyed with its window.
class Page : public Engine::Behaviour {};

class LiveModelCopyTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        // The offset position shows that the copy is moved back to its parent's origin, and the
        // inactive child shows that the layer reaches hidden objects too.
        prefab = Engine::Prefab::Parse("Models/Player", "Models/Player.xml",
                                       "<Object name=\"PlayerModel\"><Transform position=\"5,6,7\"/>"
                                       "<SkinnedMeshRenderer/><Animator parameters=\"show:bool\"/>"
                                       "<Object name=\"Wing\" active=\"false\"/></Object>",
                                       error);
        ASSERT_TRUE(prefab) << error;
        model = prefab->Instantiate();
        // With the plain name on the model, a copy of it is called "PlayerModel(Clone)", the name
        // the last test searches for.
        model->set_name("PlayerModel");
        // The live model is tinted red; the copy is expected to carry the scene's base colour
        // instead.
        model->GetComponent<Engine::SkinnedMeshRenderer>()->material().SetVector("_Color", {1, 0, 0, 1});

        Engine::SceneObject* window = Engine::SceneObject::Create("Window");
        page = window->AddComponent<Page>();
        Engine::SceneObject* holder = Engine::SceneObject::Create("Model");
        holder->transform()->SetParent(window->transform(), false);
        queue = holder->AddComponent<ParticleRenderQueue>();
        // A known starting value, so a test can tell in which frame the copier changes it.
        queue->renderQueue = 3000;
        parent = holder->transform();
        // The callback reads the model when it is asked, so a test can replace the source between
        // builds.
        copy.set_source([this] { return model; });
        world.Step(1);
    }
    // Counts what really hangs under the holder, so a stray copy shows up even when the copier no
    // longer points at it.
    int Copies() const { return parent->childCount(); }

    // Members are destroyed in reverse order, so the world outlives the copier and the prefab.
    Engine::TestWorld world;
    std::shared_ptr<Engine::Prefab> prefab;
    Engine::SceneObject* model = nullptr;
    Page* page = nullptr;
    ParticleRenderQueue* queue = nullptr;
    Engine::Transform* parent = nullptr;
    LiveModelCopy copy;
};

TEST_F(LiveModelCopyTest, CopyOnTheUiLayerInTheDefaultTintOverTheWindow_ShowsAfterASecond) {
    copy.Make(parent, page);
    // The first frame yields the copy with its layer and tint; the queue and the animator are
    // checked only after the second.
    world.Step(1);
    Engine::SceneObject* made = copy.copy();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->transform()->parent(), parent);
    EXPECT_EQ(made->transform()->localPosition().x, 0);
    EXPECT_EQ(made->layer(), LiveModelCopy::kLayer);
    Engine::Transform* wing = made->transform()->Find("Wing");
    ASSERT_NE(wing, nullptr);
    EXPECT_EQ(wing->sceneObject()->layer(), LiveModelCopy::kLayer);  // inactive children too
    const Engine::Color base = SceneColorInstance::m_baseColor;
    const Engine::Vector4 tint =
        made->GetComponent<Engine::SkinnedMeshRenderer>()->material().GetVector("_Color");
    EXPECT_EQ(tint.x, base.r);
    EXPECT_EQ(tint.w, base.a);
    EXPECT_EQ(queue->renderQueue, 3000);  // the second frame sets the queue

    // A child that arrives after the copy (a hung piece) lands on its own layer.
    Engine::SceneObject* late = Engine::SceneObject::Create("Late");
    // Hung between the first and second frame, so only a second pass over the children can give it
    // the layer.
    late->transform()->SetParent(made->transform(), false);
    world.Step(1);
    EXPECT_EQ(late->layer(), LiveModelCopy::kLayer);
    EXPECT_EQ(queue->renderQueue, LiveModelCopy::kRenderQueue);
    Engine::Animator* animator = copy.animator();
    ASSERT_NE(animator, nullptr);
    EXPECT_TRUE(Engine::AnimatorBinding::IsInitialized(*animator));  // rebound
    EXPECT_FALSE(animator->GetBool("show"));
    // The flag is still off 31 frames after Make and on by frame 33, so the second is counted from
    // the end of the build and not from the call.
    world.Step(29);
    EXPECT_FALSE(animator->GetBool("show"));
    world.Step(2);
    EXPECT_TRUE(animator->GetBool("show"));
}

// The pieces hung on the body (weapon, wing, helmet) come over with their models: each piece's unit
// holds its copied model and does not load it again.
TEST_F(LiveModelCopyTest, HungPiecesComeOverWithTheirUnits_NoneLeftOut) {
    // Hangs a unit on the model and a mesh under the unit, then links the two. The parameters are
    // generic because each piece has its own unit and mesh types.
    auto hang = [this](auto* unit, const char* name, auto* mesh) {
        unit->sceneObject()->set_name(name);
        unit->transform()->SetParent(model->transform(), false);
        mesh->sceneObject()->set_name("Model");
        mesh->transform()->SetParent(unit->transform(), false);
        unit->set_MeshController(mesh);
    };
    auto* weapon = Engine::SceneObject::Create()->AddComponent<Weapon>();
    hang(weapon, "WeaponUnit", Engine::SceneObject::Create()->AddComponent<WeaponControll>());
    // Distinct values in two fields, to show that the unit's data is carried over and not just its
    // component.
    weapon->m_level = 9;
    weapon->m_start = 3;
    auto* wing = Engine::SceneObject::Create()->AddComponent<Wing>();
    hang(wing, "WingUnit", Engine::SceneObject::Create()->AddComponent<WingMeshControll>());
    auto* helmet = Engine::SceneObject::Create()->AddComponent<Heltmet>();
    hang(helmet, "HelmetUnit", Engine::SceneObject::Create()->AddComponent<HeltmetMeshControll>());
    world.Step(1);
    // Clears lines logged during setup, so the count below covers the build alone.
    Engine::Log::Clear();

    copy.Make(parent, page);
    world.Step(3);
    Engine::SceneObject* made = copy.copy();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(Engine::Log::Count("left out of the copy"), 0u);
    Weapon* weaponCopy = made->GetComponentInChildren<Weapon>(true);
    ASSERT_NE(weaponCopy, nullptr);
    EXPECT_NE(weaponCopy, weapon);
    EXPECT_EQ(weaponCopy->m_level, 9);
    EXPECT_EQ(weaponCopy->m_start, 3);
    ASSERT_NE(weaponCopy->MeshController(), nullptr);
    // The copied unit must hold the mesh beneath itself; a link still pointing at the live
    // weapon's mesh would have a different parent.
    EXPECT_EQ(weaponCopy->MeshController()->transform()->parent(), weaponCopy->transform());
    Wing* wingCopy = made->GetComponentInChildren<Wing>(true);
    ASSERT_NE(wingCopy, nullptr);
    ASSERT_NE(wingCopy->MeshController(), nullptr);
    EXPECT_EQ(wingCopy->MeshController()->transform()->parent(), wingCopy->transform());
    Heltmet* helmetCopy = made->GetComponentInChildren<Heltmet>(true);
    ASSERT_NE(helmetCopy, nullptr);
    EXPECT_NE(helmetCopy->MeshController(), nullptr);
    // One model under each copied piece: none was loaded again.
    EXPECT_EQ(weaponCopy->transform()->childCount(), 1);
    // A second child here would be a model loaded again beside the one that was copied.
    EXPECT_EQ(wingCopy->transform()->childCount(), 1);
    EXPECT_EQ(helmetCopy->transform()->childCount(), 1);
}

TEST_F(LiveModelCopyTest, OverlappingBuildsLeaveOneCopy) {
    copy.Make(parent, page);
    copy.Make(parent, page);  // the page enabled and a model change in the same frame
    world.Step(1);
    copy.Make(parent, page);  // and another while the first two finish
    // By now three builds have been started, and each could leave a copy behind. The one remaining
    // child has to be the copy that the copier holds.
    world.Step(3);
    EXPECT_EQ(Copies(), 1);
    EXPECT_EQ(parent->GetChild(0)->sceneObject(), copy.copy());

    copy.Clear();
    // No frame is stepped after Clear, so the copy has to leave the holder at once.
    EXPECT_EQ(copy.copy(), nullptr);
    EXPECT_EQ(Copies(), 0);
}

TEST_F(LiveModelCopyTest, NoModelYet_NothingIsMadeAndTheHeldCopyStays) {
    copy.Make(parent, page);
    world.Step(2);
    Engine::SceneObject* held = copy.copy();
    ASSERT_NE(held, nullptr);
    // From here the source has no model to give, so the build must stop before it discards the
    // copy already shown.
    copy.set_source([] { return nullptr; });
    copy.Make(parent, page);
    world.Step(2);
    EXPECT_EQ(copy.copy(), held);
    EXPECT_EQ(Copies(), 1);
}

TEST_F(LiveModelCopyTest, TheBuildFinishesWhenThePageGoesAway) {
    copy.Make(parent, page);
    // The holder and page passed to Make are gone before the build's next frame, so the build must
    // not rely on either of them when it resumes.
    Engine::DestroyNow(page->sceneObject());  // the window closed; the holder went with it
    world.Step(3);
    EXPECT_EQ(copy.copy(), nullptr);
    // The search is by name across the scene, since the holder whose children could be counted no
    // longer exists.
    EXPECT_EQ(Engine::SceneObject::Find("PlayerModel(Clone)"), nullptr);  // no stray copy
}

}  // namespace
