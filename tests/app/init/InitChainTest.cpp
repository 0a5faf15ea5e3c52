#include <string>
#include <vector>

#include "app/init/InitSteps.h"
#include "app/init/InitTestSupport.h"
#include "core/resources/ResourceSystem.h"
#include "login/sdk/TrackGameSDKManager.h"
#include "platform/Camera.h"
#include "platform/Loop.h"
#include "platform/Scenes.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRootInstrance.h"
#include "ui/widgets/UICommonHint.h"
#include "world/scene/CacheScene.h"

namespace {

// The label's texts, each change once, until the game state has moved on or the frames run out.
std::vector<std::string> RunAndWatchSplash(Engine::UI::Label* label, int maxFrames,
                                           const std::function<void()>& frame) {
    std::vector<std::string> seen;
    for (int i = 0; i < maxFrames; ++i) {
        if (label && (seen.empty() || seen.back() != label->text()))
            seen.push_back(label->text());
        if (InitTest::HandedOver())
            break;
        frame();
    }
    return seen;
}

class InitChainTest : public InitTest {
protected:
    std::vector<std::string> RunChain() {
        FirstScene();
        UISplash* splash = Splash();
        EXPECT_NE(splash, nullptr);
        if (!splash)
            return {};
        label = splash->m_lable;
        splashObject = splash->sceneObject();
        EXPECT_FALSE(splashObject->active());
        StartInit();
        EXPECT_TRUE(splashObject->active());
        // Behind the splash the steps' frames are not paced.
        EXPECT_TRUE(Engine::Loop::unpaced());
        return RunAndWatchSplash(label.Get(), 600, [this] { Frame(); });
    }

    Engine::Ref<Engine::UI::Label> label;
    Engine::Ref<Engine::SceneObject> splashObject;
};

const std::vector<std::string> kWholeChain = {"Loading(0 %)",  "Loading(10 %)", "Loading(20 %)",
                                              "Loading(30 %)", "Loading(50 %)", "Loading(60 %)",
                                              "Loading(100 %)"};

TEST_F(InitChainTest, SplashCountsThroughEveryStepAndHandsOverToTheServerList) {
    EXPECT_EQ(RunChain(), kWholeChain);
    // The first splash and the end of loading wait for analytics to start.
    EXPECT_EQ(TrackGameSDKManager::instance().QueuedActions(), 2u);
    EXPECT_TRUE(HandedOver());
    EXPECT_FALSE(splashObject->active());
    EXPECT_FALSE(Engine::Loop::unpaced());
    EXPECT_EQ(UIManager::instance().GetUI<UICommonHint>(), nullptr);
}

TEST_F(InitChainTest, WithoutNetwork_HintIsShownAndTheChainStillReaches100) {
    device->SetInternetReachability(Engine::NetworkReachability::NotReachable);
    EXPECT_EQ(RunChain(), kWholeChain);
    EXPECT_TRUE(HandedOver());
    ASSERT_NE(UIManager::instance().GetUI<UICommonHint>(), nullptr);
    EXPECT_EQ(CommonHint::g_text, "无法连接网络，请检查是否有网络");
    // The button looks again and keeps the hint up while there is still no network.
    ASSERT_TRUE(CommonHint::g_centerEvent);
    CommonHint::g_centerEvent();
    EXPECT_EQ(CommonHint::g_text, "无法连接网络，请检查是否有网络");
}

TEST_F(InitChainTest, DamagedPathList_StopsAtItsStepWithTheReasonOnTheSplash) {
    // Cut short inside an entry: what was read before the cut is not taken either.
    world.WriteResource("ResourcePathList.xml",
                        R"(<root><entry head="UILogin" value="UI/UILogin" type="1"/><entry head="UIR)");
    const std::vector<std::string> expected = {"Loading(0 %)", "Loading(10 %)",
                                               InitResourceSysytem::kResourceListProblem};
    EXPECT_EQ(RunChain(), expected);
    EXPECT_FALSE(HandedOver());
    EXPECT_TRUE(splashObject->active());
    // Stopped for the player to read: paced again.
    EXPECT_FALSE(Engine::Loop::unpaced());
    EXPECT_TRUE(Engine::Log::Contains(InitResourceSysytem::kResourceListProblem, Engine::LogSeverity::Error));
}

TEST_F(InitChainTest, FirstSceneWithoutUIRoot_ChainRunsWithoutSplash) {
    StartInit();
    for (int i = 0; i < 600 && !HandedOver(); ++i)
        Frame();
    EXPECT_TRUE(HandedOver());
}

TEST_F(InitChainTest, FirstSceneThatCouldNotBeRead_StopsWithAPlainMessage) {
    GS_Init::SetFirstSceneMissing(true);
    StartInit();
    for (int i = 0; i < 600 && !HandedOver(); ++i)
        Frame();
    GS_Init::SetFirstSceneMissing(false);
    EXPECT_FALSE(HandedOver());
    Engine::SceneObject* root = Engine::SceneObject::Find("UI Root");
    ASSERT_NE(root, nullptr);
    Engine::Transform* problem = root->transform()->Find("StartProblem");
    ASSERT_NE(problem, nullptr);
    Engine::UI::Label* text = problem->sceneObject()->GetComponent<Engine::UI::Label>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), GS_Init::kNoUiTree);
}

// The last step alone, on a machine of its own.
class InitOverTest : public InitTest {
protected:
    void SetUp() override {
        InitTest::SetUp();
        FirstScene();
        // The steps before this one have read the path list.
        ASSERT_TRUE(OrrinCommon::ResLoader::ResourceSystem::Init(nullptr));
        initData.m_machine = &machine;
    }
    InitStatesMachine machine;
    InitStatesData initData;
};

TEST_F(InitOverTest, LoginSceneAlreadyCached_HandsOverInTheFirstUpdate) {
    Engine::SceneObject* login = Engine::SceneObject::Create("LoginStage");
    CacheScene::Add(CacheSceneFinder::SceneType::Login, login);
    EXPECT_FALSE(login->active());
    machine.NextState(std::make_shared<InitOver>());
    machine.Update(initData);
    machine.Update(initData);
    EXPECT_TRUE(HandedOver());
    EXPECT_TRUE(login->active());
}

// A layout the player meets only later (here the revive choice) cut short: the start stops at its
// last step with the reason on the splash instead of handing over to the server list.
TEST_F(InitOverTest, LaterLayoutCutShort_StopsWithTheReasonOnTheSplash) {
    const std::string revive = DataFile("UI/UIReviveHint.xml");
    ASSERT_GT(revive.size(), 100u);
    world.WriteResource("UI/UIReviveHint.xml", revive.substr(0, revive.size() / 2));
    CacheScene::Add(CacheSceneFinder::SceneType::Login, Engine::SceneObject::Create("LoginStage"));
    initData.m_splash = Splash();
    machine.NextState(std::make_shared<InitOver>());
    for (int i = 0; i < 4; ++i)
        machine.Update(initData);
    EXPECT_FALSE(HandedOver());
    ASSERT_NE(Splash(), nullptr);
    ASSERT_TRUE(Splash()->m_lable);
    EXPECT_EQ(Splash()->m_lable->text(), "启动失败: 界面 UIReviveHint 无法读取, 请重新安装游戏");
}

TEST_F(InitOverTest, CachedSceneShowsBehindTheWindows_ClearGivesTheUICameraItsFlagsBack) {
    Engine::Camera* ui = UIRootInstrance::instance()->UICamera.Get();
    ASSERT_NE(ui, nullptr);
    ui->set_clearFlags(Engine::CameraClearFlags::SolidColor);
    CacheScene::Add(CacheSceneFinder::SceneType::Login, Engine::SceneObject::Create("LoginStage"));
    EXPECT_EQ(ui->clearFlags(), Engine::CameraClearFlags::Depth);
    // The second object keeps the flags saved by the first.
    CacheScene::Add(CacheSceneFinder::SceneType::Role, Engine::SceneObject::Create("RoleStage"));
    CacheScene::Clear();
    EXPECT_EQ(ui->clearFlags(), Engine::CameraClearFlags::SolidColor);
    EXPECT_EQ(CacheScene::Cached(CacheSceneFinder::SceneType::Login), nullptr);
    // Nothing registered since: nothing saved to give back.
    CacheScene::Clear();
    EXPECT_EQ(ui->clearFlags(), Engine::CameraClearFlags::Nothing);
}

TEST_F(InitOverTest, LoginSceneToLoad_WaitsForTheLoad) {
    world.WriteResource("Scenes/xuanren02.xml", R"(<Scene>
  <Object name="LoginStage"><CacheSceneFinder m_type="1"/></Object>
  <Object name="RoleStage"><CacheSceneFinder m_type="2"/></Object>
</Scene>)");
    machine.NextState(std::make_shared<InitOver>());
    machine.Update(initData);
    machine.Update(initData);
    EXPECT_FALSE(HandedOver());
    for (int i = 0; i < Engine::Scenes::loadFrames() + 2 && !HandedOver(); ++i) {
        world.Step(1);
        machine.Update(initData);
    }
    EXPECT_TRUE(HandedOver());
    world.Step(1);
    ASSERT_NE(CacheScene::Cached(CacheSceneFinder::SceneType::Login), nullptr);
    ASSERT_NE(CacheScene::Cached(CacheSceneFinder::SceneType::Role), nullptr);
    EXPECT_TRUE(CacheScene::Cached(CacheSceneFinder::SceneType::Login)->active());
    EXPECT_FALSE(CacheScene::Cached(CacheSceneFinder::SceneType::Role)->active());
    // Switching is only showing and hiding.
    EXPECT_EQ(CacheScene::Load(CacheSceneFinder::SceneType::Role), nullptr);
    EXPECT_FALSE(CacheScene::Cached(CacheSceneFinder::SceneType::Login)->active());
    EXPECT_TRUE(CacheScene::Cached(CacheSceneFinder::SceneType::Role)->active());
}

TEST(UISplashPercent, SinglePrecisionCutTowardZero) {
    const std::pair<float, int> cases[] = {{0.0f, 0},  {0.1f, 10}, {0.2f, 20}, {0.3f, 30},  {0.5f, 50},
                                           {0.6f, 60}, {0.7f, 70}, {0.8f, 80}, {1.0f, 100}, {0.999f, 99}};
    for (const auto& [per, percent] : cases)
        EXPECT_EQ(UISplash::Percent(per), percent) << per;
}

}  // namespace
