#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/module/TestHost.h"
#include "ui/UITestWorld.h"
#include "ui/framework/HFUIPanelBase.h"

namespace {

using Engine::Module::Args;
using Engine::Module::Host;
using Engine::Module::TestHost;

std::vector<std::string> g_heard;

struct WindowScript {};

class HFUIPanelBaseTest : public UITest {
protected:
    void SetUp() override {
        g_heard.clear();
        auto host = std::make_unique<TestHost>();
        auto note = [](const char* what) {
            return [what](WindowScript&, Args) { g_heard.emplace_back(what); };
        };
        host->registry()
            .Class("HotFix.UIBag")
            .Constructor<WindowScript>()
            .Method<WindowScript>("Start", 0, note("Start"))
            .Method<WindowScript>("InstantiateComplete", 0, note("InstantiateComplete"))
            .Method<WindowScript>("Show", 0, note("Show"))
            .Method<WindowScript>("Hide", 0, note("Hide"))
            .Method<WindowScript>("IsShield", 0, [](WindowScript&, Args) { return false; })
            .Method<WindowScript>("IsJoinDepthManageMethod", 0, [](WindowScript&, Args) { return false; });
        // Answers that are not flags count as none.
        host->registry()
            .Class("HotFix.UIPlain")
            .Constructor<WindowScript>()
            .Method<WindowScript>("IsShield", 0, [](WindowScript&, Args) { return 0; });
        Host::Install(std::move(host));
        ASSERT_TRUE(Host::Instance().LoadResource("HotFix/OtherGameRes").ok());
        Start({{"UIBag", Layout("UIBag")}, {"UIPlain", Layout("UIPlain")}});
    }
    void TearDown() override { Host::Reset(); }

    // As the window manager's module route makes one.
    static HFUIPanelBase* Make(const std::string& panel, const std::string& cls) {
        auto* window = Engine::SceneObject::Create(panel)->AddComponent<HFUIPanelBase>();
        window->PanelName = panel;
        window->UIClassName = cls;
        window->InitHFInstance();
        return window;
    }
};

TEST_F(HFUIPanelBaseTest, Window_LoadsItsLayoutAndTellsTheModuleEachStep) {
    HFUIPanelBase* bag = Make("UIBag", "HotFix.UIBag");
    world.Step(5);
    EXPECT_EQ(bag->sceneObject()->name(), "UIBag");
    ASSERT_NE(bag->MeshController(), nullptr);
    EXPECT_EQ(g_heard, (std::vector<std::string>{"Start", "InstantiateComplete"}));

    bag->Hide();
    bag->Show();
    EXPECT_EQ(g_heard, (std::vector<std::string>{"Start", "InstantiateComplete", "Hide", "Show"}));
    EXPECT_TRUE(bag->m_isShow);
    EXPECT_FALSE(bag->IsShield());
    EXPECT_FALSE(bag->misJoinDepthManage());
}

TEST_F(HFUIPanelBaseTest, WindowWithoutTheModuleAnswers_ShieldsAndJoinsTheDepthBookkeeping) {
    HFUIPanelBase* plain = Make("UIPlain", "HotFix.UIPlain");
    EXPECT_TRUE(plain->IsShield());
    EXPECT_TRUE(plain->misJoinDepthManage());
    EXPECT_TRUE(plain->IsDepthManage());

    HFUIPanelBase* lost = Make("UIPlain", "HotFix.Gone");
    EXPECT_EQ(Engine::Log::Count("热更里面没有找到 HotFix.Gone 的定义."), 1u);
    EXPECT_FALSE(lost->mHFInstance.has_value());
    world.Step(3);
    lost->Show();
    EXPECT_TRUE(lost->IsShield());
    EXPECT_TRUE(g_heard.empty());
}

}  // namespace
