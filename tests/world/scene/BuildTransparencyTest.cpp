/*
 * Tests the fading of a building while the player is inside its trigger. The first fixture calls
 * the trigger handlers directly on a plain object with two materials, which keeps the timing
 * exact. The second enters the real town through a map change and moves units into the inn's
 * volume, so the world step itself has to raise the trigger. Both follow the same path: the shader
 * is swapped on entry, alpha falls to its low value, and on exit it rises again before the
 * original shader returns.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "platform/BoxCollider.h"
#include "platform/Collider.h"
#include "platform/Material.h"
#include "platform/Renderer.h"
#include "world/SceneTestSupport.h"
#include "world/scene/BuildTransparency.h"
#include "world/scene/MapChangeTestSupport.h"

namespace {

class BuildTransparencyTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Engine::SceneObject* house = Engine::SceneObject::Create("house");
        renderer = house->AddComponent<Engine::Renderer>();
        renderer->materials()[0]->set_shader("Diffuse");
        renderer->materials()[0]->SetTexture("_MainTex", "wall");
        // A second material with a different shader shows that each one gets its own shader back,
        // not the first one's.
        renderer->materials().push_back(std::make_shared<Engine::Material>("Bumped", ""));
        building = house->AddComponent<BuildTransparency>();
        player = MakePlayer({0, 0, 0});
        Frames(1);
    }
    // Fetches the material on each call, so the value stays right even if the entry in the list is
    // replaced.
    float Alpha() const { return renderer->materials()[0]->GetFloat("_Alpha"); }
    Engine::Renderer* renderer = nullptr;
    BuildTransparency* building = nullptr;
    MainCharacterController* player = nullptr;
};

TEST_F(BuildTransparencyTest, PlayerInside_FadesTo03InASecond_OtherUnitsChangeNothing) {
    building->OnTriggerEnter(Engine::SceneObject::Create("monster"));
    EXPECT_FALSE(building->fading());
    EXPECT_EQ(renderer->materials()[0]->shaderName(), "Diffuse");
    building->OnTriggerEnter(player->sceneObject());
    // No frame has run since the trigger call, so the swap happens in the handler and only the
    // alpha needs time.
    EXPECT_EQ(renderer->materials()[0]->shaderName(), BuildTransparency::kShader);
    EXPECT_EQ(renderer->materials()[0]->GetTexture("_MainTex"), "wall");
    // 15 frames of 0.05 s are 0.75 s, still inside the one second fade; the 10 below bring it to
    // 1.25 s, past its end.
    Frames(15, 0.05f);
    EXPECT_GT(Alpha(), 0.3f);
    EXPECT_LT(Alpha(), 1.0f);
    Frames(10, 0.05f);
    EXPECT_NEAR(Alpha(), 0.3f, 1e-4f);
    EXPECT_FALSE(building->fading());
}

TEST_F(BuildTransparencyTest, LeavingHalfwayFadesUpFrom03_ThenTheOwnShadersComeBack) {
    building->OnTriggerEnter(player->sceneObject());
    Frames(10, 0.05f);
    EXPECT_GT(Alpha(), 0.5f);
    building->OnTriggerExit(player->sceneObject());
    // The fade up starts at 0.3 and not at the alpha reached so far, which was above 0.5. A frame
    // of 1 ms lets that start value show before it has risen noticeably.
    Frames(1, 0.001f);
    EXPECT_NEAR(Alpha(), 0.3f, 0.01f);
    Frames(25, 0.05f);
    EXPECT_NEAR(Alpha(), 1.0f, 1e-4f);
    EXPECT_EQ(renderer->materials()[0]->shaderName(), "Diffuse");
    EXPECT_EQ(renderer->materials()[1]->shaderName(), "Bumped");
}

}  // namespace

namespace {

// Returns an empty string when the file cannot be read; the test asserts on that before using the
// text.
std::string DataPackFile(const std::string& relative) {
    std::ifstream in(std::string(ORRIN_SOURCE_DIR) + "/data/" + relative);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The town as the data pack has it, entered through a map change: the player's own unit walks
// into the inn's trigger volume and out again.
class TownBuildingTest : public MapChangeTesting::MapChangeTest {};

TEST_F(TownBuildingTest, PlayerWalkingIntoTheInnsTrigger_FadesIt_AMonsterDoesNot) {
    const std::string town = DataPackFile("Scenes/Map_Town.xml");
    ASSERT_FALSE(town.empty());
    world.WriteResource("Scenes/Map_Town.xml", town);
    // Map and position are set before the change starts, since the unit is created from them. The
    // confirmation comes only after the commit step, and the 20 steps after it let the arrival
    // finish.
    Map().m_mapID = kTown;
    Player().m_info.m_pos = {20, 0, 20};
    SceneHelper::ChangeScene();
    ASSERT_TRUE(StepToCommit());
    MapChangeTesting::Confirm(kTown);
    world.Step(20);
    ASSERT_NE(MainCharacter::instance(), nullptr);
    MainCharacterController* unit = MainCharacter::instance()->m_control.Get();
    ASSERT_NE(unit, nullptr);
    Engine::SceneObject* inn = Engine::SceneObject::Find("Building_Inn");
    ASSERT_NE(inn, nullptr);
    auto* building = inn->GetComponent<BuildTransparency>();
    auto* renderer = inn->GetComponent<Engine::Renderer>();
    ASSERT_NE(building, nullptr);
    ASSERT_NE(renderer, nullptr);
    ASSERT_EQ(building->m_collider.size(), 1u);
    EXPECT_TRUE(building->m_collider[0]->isTrigger());
    // Remembered before anything enters, to compare with after the fade up.
    const std::string own = renderer->materials()[0]->shaderName();
    auto alpha = [&] { return renderer->materials()[0]->GetFloat("_Alpha"); };

    // Inside the trigger box, outside the walls.
    const Engine::Vector3 inside{20, 0, 68};
    Engine::SceneObject* monster = Engine::SceneObject::Create("monster");
    monster->AddComponent<Engine::BoxCollider>();
    // With a collider and a moving body the monster is something the trigger can notice, so the
    // missing fade comes from who it is.
    monster->AddComponent<Engine::MovingBody>();
    monster->transform()->set_position(inside);
    world.Step(3);
    EXPECT_FALSE(building->fading());
    EXPECT_EQ(renderer->materials()[0]->shaderName(), own);

    unit->transform()->set_position(inside);
    // One step is enough for the moved unit to be noticed and the fade to begin.
    world.Step(1);
    EXPECT_TRUE(building->fading());
    EXPECT_EQ(renderer->materials()[0]->shaderName(), BuildTransparency::kShader);
    world.Step(25, 0.05f);
    EXPECT_NEAR(alpha(), BuildTransparency::kLow, 1e-4f);
    EXPECT_FALSE(building->fading());

    // Back to where the player arrived, which is outside the trigger.
    unit->transform()->set_position({20, 0, 20});
    world.Step(1);
    EXPECT_TRUE(building->fading());
    world.Step(25, 0.05f);
    EXPECT_NEAR(alpha(), 1.0f, 1e-4f);
    EXPECT_EQ(renderer->materials()[0]->shaderName(), own);
}

}  // namespace
