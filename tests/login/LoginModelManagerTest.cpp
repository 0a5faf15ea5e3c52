/*
 * Checks the six character display models that LoginModelManager preloads for the login screens.
 * SetUp writes the model files, a path list and a spare scene into a test world, then starts the
 * resource system on them. The tests preload, step the world until the asynchronous loads have
 * finished, and inspect the models by key. They cover a scene change and a model's destruction
 * during loading, and the figure drawn for a shown model.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "core/PoolManager.h"
#include "core/resources/ResourceSystem.h"
#include "helpers/GameHelpers.h"
#include "login/LoginModelManager.h"
#include "platform/Animator.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/Scenes.h"
#include "platform/TestWorld.h"
#include "platform/Transform.h"
#include "platform/UnitMarker.h"

namespace {

// The key holds both choices: the ones digit is the career and the tens digit the sex. Key 12 is
// career 2, sex 1, and must wear FS01_Display_Male.
struct ModelCase {
    int key;
    const char* name;
};
constexpr ModelCase kModels[] = {{1, "ZS01_Display_Female"}, {2, "FS01_Display_Female"},
                                 {3, "DS01_Display_Female"}, {11, "ZS01_Display_Male"},
                                 {12, "FS01_Display_Male"},  {13, "DS01_Display_Male"}};

// Gives an empty string when the file cannot be opened, so a missing data file shows up later as a
// model that fails to load.
std::string DataFile(const std::string& relative) {
    std::ifstream in(std::string(ORRIN_SOURCE_DIR) + "/data/" + relative);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The data pack's six display models as loadable resources, and a scene to load over them.
class LoginModelManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetEcho(false);
        std::string paths = "<root>";
        for (const ModelCase& m : kModels) {
            const std::string name = m.name;
            // The resource is stored with its .xml ending, while the path list entry below names
            // it without one.
            world.WriteResource("Models/" + name + ".xml", DataFile("Models/" + name + ".xml"));
            paths += "<e head=\"" + name + "\" value=\"Models/" + name + "\" type=\"1\"/>";
        }
        world.WriteResource("ResourcePathList.xml", paths + "</root>");
        world.WriteResource("Scenes/Other.xml", "<Scene><Object name=\"Ground\"/></Scene>");
        // Must come after the writes above, because the path list has to be in place when the
        // resource system starts.
        ASSERT_TRUE(OrrinCommon::ResLoader::ResourceSystem::Init(nullptr));
    }

    // Uses find rather than operator[], so asking for an absent key adds no entry and the size
    // check stays true. A destroyed model also comes back as null, because Get is asked for the
    // live object.
    static BestPlayer* Model(int key) {
        auto it = LoginModelManager::instance().Models().find(key);
        return it == LoginModelManager::instance().Models().end() ? nullptr : it->second.Get();
    }

    Engine::TestWorld world;
};

TEST_F(LoginModelManagerTest, EachModelWearsItsCareerAndSexLook_NamedAfterIt_KeptAcrossASceneLoad) {
    LoginModelManager::instance().PreLoadBeforeEnter();
    // The login scene takes over while the models are still loading.
    Engine::Scenes::Load("Other");
    world.Step(6);
    ASSERT_EQ(Engine::Scenes::activeName(), "Other");
    Engine::Transform* pool = Common::Pool::Orrin::PoolManager::instance().root();
    ASSERT_TRUE(pool);
    for (const ModelCase& m : kModels) {
        BestPlayer* model = Model(m.key);
        ASSERT_TRUE(model) << m.key;
        EXPECT_EQ(model->Info().m_career, m.key % 10) << m.key;
        EXPECT_EQ(model->Info().m_sex, m.key / 10) << m.key;
        EXPECT_EQ(model->sceneObject()->name(), m.name);
        // The models are siblings of the pool's root, not children of it.
        EXPECT_EQ(model->transform()->parent(), pool->parent()) << m.key;
        EXPECT_TRUE(model->sceneObject()->persistent()) << m.key;
        EXPECT_FALSE(model->sceneObject()->active()) << m.key;
        ASSERT_TRUE(model->MeshController()) << m.key;
        // The mesh is an instance made from the loaded resource, hence the suffix; the model
        // object above it keeps the plain name.
        EXPECT_EQ(model->MeshController()->sceneObject()->name(), std::string(m.name) + "(Clone)");
        EXPECT_EQ(model->MeshController()->transform()->parent(), model->transform()) << m.key;
        EXPECT_TRUE(model->MeshController()->sceneObject()->GetComponent<Engine::Animator>()) << m.key;
    }
    // Made once per run: a second call keeps the same six.
    BestPlayer* first = Model(1);
    LoginModelManager::instance().PreLoadBeforeEnter();
    EXPECT_EQ(Model(1), first);
    EXPECT_EQ(LoginModelManager::instance().Models().size(), 6u);

    // A screen showing a model brings it back with its clothes on.
    LoginModelManager::instance().SetShow(12);
    LoginModelManager::instance().SetActive(12);
    world.Step(2);
    EXPECT_TRUE(Model(12)->sceneObject()->active());
    EXPECT_EQ(Model(12)->transform()->localPosition().x, 0.0f);
}

// Each display model is drawn as a standing player figure named by its career's and sex's words,
// so the figure a screen shows says which career and sex was chosen.
TEST_F(LoginModelManagerTest, EachModelIsDrawnAsAStandingPlayerFigure_NamedByItsCareerAndSex) {
    LoginModelManager::instance().PreLoadBeforeEnter();
    world.Step(6);
    std::set<std::string> names;
    for (const ModelCase& m : kModels) {
        // Hides the model of the previous round, so that one figure at a time is shown.
        LoginModelManager::instance().SetAllInactive();
        LoginModelManager::instance().SetShow(m.key);
        LoginModelManager::instance().SetActive(m.key);
        world.Step(1);
        auto* marker = Model(m.key)->sceneObject()->GetComponent<Engine::UnitMarker>();
        ASSERT_TRUE(marker) << m.key;
        marker->Refresh();
        EXPECT_EQ(marker->kind, Engine::UnitMarker::Kind::Player) << m.key;
        EXPECT_GT(marker->height, 1.5f) << m.key;
        EXPECT_NE(marker->name.find(GameHelpers::GetCareer(m.key % 10)), std::string::npos) << m.key;
        // Keys 11 to 13 divide by ten to 1 and take text 1091028; keys 1 to 3 give 0 and take
        // 1091027.
        EXPECT_NE(marker->name.find(GameHelpers::Language(m.key / 10 ? 1091028 : 1091027)), std::string::npos)
            << m.key;
        names.insert(marker->name);
    }
    // The set drops duplicates, so six entries prove that no two models share a name.
    EXPECT_EQ(names.size(), 6u);
}

TEST_F(LoginModelManagerTest, ModelDestroyedWhileItsClothesLoad_HearsNothing_OthersStillDress) {
    LoginModelManager::instance().PreLoadBeforeEnter();
    // Started: the loads are under way but none has finished.
    world.Step(1);
    ASSERT_TRUE(Model(11));
    // Guards the premise of the test: if the clothes were already on, destroying the model would
    // not interrupt a load.
    ASSERT_FALSE(Model(11)->MeshController());
    Engine::DestroyNow(Model(11)->sceneObject());
    world.Step(6);
    EXPECT_EQ(Model(11), nullptr);
    EXPECT_EQ(LoginModelManager::instance().GetCurrentDragCareer(11), nullptr);
    // Both calls must cope with a key whose model is gone; getting past them is the check.
    LoginModelManager::instance().SetShow(11);
    LoginModelManager::instance().SetActive(11);
    ASSERT_TRUE(Model(1));
    EXPECT_EQ(Model(1)->sceneObject()->name(), "ZS01_Display_Female");
    EXPECT_FALSE(Engine::Log::Contains("create mesh error"));
}

}  // namespace
