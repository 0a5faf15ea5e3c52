/*
 * Checks that loading a scene replaces the current objects at the end of a frame, keeps persistent
 * ones, and reports its state through the returned load object. The fixture writes two small XML
 * scenes as resources; a test asks for one by name, steps the world, and looks at which objects
 * exist. Asking changes nothing by itself: the swap happens during a later part of Step.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "platform/ClassRegistry.h"
#include "platform/Log.h"
#include "platform/Loop.h"
#include "platform/SceneObject.h"
#include "platform/Scenes.h"
#include "platform/TestWorld.h"
#include "platform/Transform.h"

using Engine::Ref;
using Engine::SceneObject;
using Engine::Scenes;

namespace {

// Carries one text from the scene file, so a test can see that a component was built and its field
// filled. The registration below ties the XML tag and the m_note attribute to this class.
class SceneMarker : public Engine::Behaviour {
public:
    std::string m_note;
};
ORRIN_CLASS(SceneMarker, "SceneMarker").Field("m_note", &SceneMarker::m_note);

constexpr const char* kLogin = R"(<Scene>
  <Object name="UI Root"><Object name="Camera"><SceneMarker m_note="login"/></Object></Object>
  <Object name="Ground"/>
</Scene>)";
constexpr const char* kRole = R"(<Object name="RoleStage"><SceneMarker m_note="role"/></Object>)";

class SceneTest : public ::testing::Test {
protected:
    Engine::TestWorld world;
    // Written anew for each test, before any load. The names passed to Load leave out the Scenes
    // folder and the extension.
    void SetUp() override {
        world.WriteResource("Scenes/Login.xml", kLogin);
        world.WriteResource("Scenes/Role.xml", kRole);
    }
};

TEST_F(SceneTest, PersistentObjectSurvivesASceneLoadAndAPlainOneDoesNot) {
    SceneObject* keeper = SceneObject::Create("WinMain");
    // Set on the top object only; its child is expected to survive along with it.
    keeper->set_persistent(true);
    SceneObject* child = SceneObject::Create("child");
    child->transform()->SetParent(keeper->transform());
    // Held through Ref because the load destroys the object: a Ref then reads as null, where a
    // plain pointer would dangle.
    Ref<SceneObject> plain = SceneObject::Create("plain");
    Ref<SceneObject> kept = keeper;
    auto load = Scenes::Load("Login");
    EXPECT_FALSE(load->isDone());
    world.Step();
    EXPECT_TRUE(load->isDone());
    EXPECT_FALSE(load->failed());
    EXPECT_TRUE(kept);
    EXPECT_NE(kept->transform()->Find("child"), nullptr);
    EXPECT_FALSE(plain);
    EXPECT_EQ(Scenes::activeName(), "Login");
    SceneObject* camera = SceneObject::Find("UI Root/Camera");
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->GetComponent<SceneMarker>()->m_note, "login");
    EXPECT_NE(SceneObject::Find("Ground"), nullptr);
    // The next scene replaces this one's objects, and the keeper stays again.
    Scenes::Load("Role");
    world.Step();
    EXPECT_EQ(SceneObject::Find("UI Root"), nullptr);
    EXPECT_NE(SceneObject::Find("RoleStage"), nullptr);
    EXPECT_TRUE(kept);
}

TEST_F(SceneTest, LoadAskedDuringAFrameCompletesAtItsEndAndObjectsStartNextFrame) {
    struct Asker : Engine::Behaviour {
        std::shared_ptr<Engine::SceneLoad> load;
        // Starts as true, so the later false proves that OnLateUpdate really ran and found the
        // load unfinished.
        bool doneDuringLate = true;

    protected:
        void OnUpdate() override {
            // Asks only once. A second request in the next frame would replace RoleStage again and
            // destroy the marker the test still reads.
            if (!load)
                load = Scenes::Load("Role");
        }
        void OnLateUpdate() override { doneDuringLate = load && load->isDone(); }
    };
    SceneObject* host = SceneObject::Create("host");
    // Without this the load would destroy the asker, and the checks after the step would read a
    // dead object.
    host->set_persistent(true);
    auto* asker = host->AddComponent<Asker>();
    world.Step();  // asker starts and asks
    EXPECT_FALSE(asker->doneDuringLate);
    EXPECT_TRUE(asker->load->isDone());
    auto* marker = SceneObject::Find("RoleStage")->GetComponent<SceneMarker>();
    // The object already exists at the end of the loading frame, but it has missed that frame's
    // start phase and gets its start in the next one.
    EXPECT_FALSE(marker->started());
    world.Step();
    EXPECT_TRUE(marker->started());
}

TEST_F(SceneTest, AsyncLoadTakesTheChosenFramesAndReportsProgress) {
    // With three frames chosen, two steps leave the load unfinished with some progress and no new
    // objects; the third completes it and calls the listener once.
    Scenes::set_loadFrames(3);
    int loadedCalls = 0;
    Scenes::AddLoadedListener([&](const std::string& name) {
        EXPECT_EQ(name, "Login");
        ++loadedCalls;
    });
    auto load = Scenes::LoadAsync("Login");
    world.Step(2);
    EXPECT_FALSE(load->isDone());
    EXPECT_GT(load->progress(), 0.0f);
    EXPECT_EQ(SceneObject::Find("Ground"), nullptr);
    world.Step();
    EXPECT_TRUE(load->isDone());
    EXPECT_EQ(loadedCalls, 1);
}

TEST_F(SceneTest, MissingSceneFailsAndDestroysNothing) {
    Ref<SceneObject> plain = SceneObject::Create("plain");
    auto load = Scenes::Load("Nowhere");
    world.Step();
    // A failed load also counts as done, so code waiting on isDone() does not hang; failed() tells
    // the two outcomes apart.
    EXPECT_TRUE(load->isDone());
    EXPECT_TRUE(load->failed());
    EXPECT_TRUE(plain);
    EXPECT_TRUE(Engine::Log::Contains("scene \"Nowhere\" cannot be loaded: there is no Scenes/Nowhere",
                                      Engine::LogSeverity::Error));
}

TEST_F(SceneTest, SceneObjectsGetDisableAndDestroyWhenTheSceneGoes) {
    // The event list is reached without an instance and so is shared, which means entries from
    // earlier use have to go first.
    Recorder::Events().clear();
    SceneObject::Create("old")->AddComponent<Recorder>("old");
    Scenes::Load("Role");
    world.Step();
    EXPECT_EQ(Recorder::Tags("Disable"), (std::vector<std::string>{"old"}));
    EXPECT_EQ(Recorder::Tags("Destroy"), (std::vector<std::string>{"old"}));
}

}  // namespace
