/*
 * Checks windows whose logic lives in a script module: UIManager opens them by panel name and
 * hosts them in an HFUIPanelBase, which passes window events on to an instance of the module's
 * class. A TestHost stands in for the module and registers one class that records each event it
 * hears. The tests compare that record, the shield state and the host's own objects, also when the
 * class does not exist.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestWindows.h"
#include "UITestWorld.h"
#include "platform/Log.h"
#include "platform/module/TestHost.h"
#include "ui/framework/HFUIPanelBase.h"

namespace {

using Engine::Module::Args;
using Engine::Module::Host;
using Engine::Module::TestHost;

// What the module's window class hears.
struct ScriptWindow {
    std::vector<std::string> calls;
};

class UIManagerHotFixRouteTest : public UITest {
protected:
    void SetUp() override {
        Engine::Log::SetEcho(false);
        auto host = std::make_unique<TestHost>();
        auto cls = host->registry().Class("HotFix.HFUIShop");
        cls.Constructor<ScriptWindow>();
        // The lambda copies only the pointer, which is enough because the step names are string
        // literals.
        for (const char* step : {"Start", "InstantiateComplete", "Show", "Hide"})
            cls.Method<ScriptWindow>(step, 0, [step](ScriptWindow& w, Args) { w.calls.emplace_back(step); });
        cls.Method<ScriptWindow>("IsShield", 0, [](ScriptWindow&, Args) { return true; });
        // The host must be installed and its resource loaded before a window opens, since the
        // tests expect the module instance as soon as HFOpenUI returns.
        Host::Install(std::move(host));
        ASSERT_TRUE(Host::Instance().LoadResource("HotFix/OtherGameRes").ok());
        Start({{"UIShopHF", Layout("UIShopHF")}, {"WinPlain", Layout("WinPlain")}});
    }
    // Host is global, so it is reset to keep this module out of later tests.
    void TearDown() override { Host::Reset(); }
};

TEST_F(UIManagerHotFixRouteTest, OpenCreatesTheHostByPanelName_ShieldsAndCloses) {
    // Closing a name that was never opened does nothing and creates no window.
    ui().HFCloseUI("UIShopHF");
    EXPECT_EQ(ui().GetUI("UIShopHF"), nullptr);

    auto* host = dynamic_cast<HFUIPanelBase*>(ui().HFOpenUI("UIShopHF", "HotFix.HFUIShop", true));
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(ui().GetUI("UIShopHF"), host);
    EXPECT_EQ(host->UIClassName, "HotFix.HFUIShop");
    ASSERT_TRUE(host->mHFInstance);
    EXPECT_FALSE(ClickCheck::NeedCheck());
    world.Step(5);
    EXPECT_EQ(host->sceneObject()->name(), "UIShopHF");
    EXPECT_EQ(host->transform()->childCount(), 1);
    // A reference into the live instance, so the Hide recorded by the later close is seen through
    // it.
    auto& calls = host->mHFInstance->As<ScriptWindow>()->calls;
    EXPECT_EQ(calls, (std::vector<std::string>{"Show", "Start", "InstantiateComplete"}));

    // Opening again reuses the host; the class name given then is not used.
    EXPECT_EQ(ui().HFOpenUI("UIShopHF", "HotFix.Other", true, ePanelShowStyle::Nomal), host);
    ui().HFCloseUI("UIShopHF");
    EXPECT_FALSE(host->sceneObject()->active());
    EXPECT_EQ(calls.back(), "Hide");
    EXPECT_TRUE(ClickCheck::NeedCheck());
}

TEST_F(UIManagerHotFixRouteTest, ClosingWhileAnotherWindowIsOpen_KeepsTheShield) {
    ui().HFOpenUI("UIShopHF", "HotFix.HFUIShop", true);
    world.Step(5);
    ui().OpenUI<WinPlain>();
    world.Step(3);
    ui().HFCloseUI("UIShopHF");
    EXPECT_FALSE(ClickCheck::NeedCheck());
}

TEST_F(UIManagerHotFixRouteTest, ClassMissingFromTheModule_IsLogged_TheHostStillWorks) {
    // Empties the log first, so the match below can only come from this opening.
    Engine::Log::Clear();
    auto* host = dynamic_cast<HFUIPanelBase*>(ui().HFOpenUI("UIShopHF", "HotFix.Missing", true));
    ASSERT_NE(host, nullptr);
    EXPECT_FALSE(host->mHFInstance);
    EXPECT_TRUE(Engine::Log::Contains("HotFix.Missing"));
    world.Step(5);
    // The layout still arrives under the host although there is no script instance to tell about
    // it.
    EXPECT_EQ(host->transform()->childCount(), 1);
    ui().HFCloseUI("UIShopHF");
    EXPECT_FALSE(host->sceneObject()->active());
}

}  // namespace
