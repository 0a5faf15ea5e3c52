/*
 * Tests the adapter that lets a class registered in a module host act as a red-dot node. A
 * TestHost offers two script classes, one with the node methods and one with a constructor only;
 * the adapter creates the script object and passes the manager's calls on to it. ScriptDot records
 * what arrives, so the tests can compare both sides.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/TestWorld.h"
#include "platform/module/TestHost.h"
#include "ui/reddot/ZRedDotAdapter.h"
#include "ui/reddot/ZRedDotMgr.h"

namespace {

using Engine::Module::Args;
using Engine::Module::Host;
using Engine::Module::TestHost;
using RedDot::ZRedDotAdapter;
using RedDot::ZRedDotEnum;
using RedDot::ZRedDotMgr;

// What a module's red-dot class keeps.
struct ScriptDot {
    bool state = false;
    int checks = 0;
    int destroyed = 0;
    std::vector<std::pair<int, bool>> children;
};

class ZRedDotAdapterTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetEcho(false);
        auto host = std::make_unique<TestHost>();
        // The number after each method name is its argument count, which has to fit what the
        // lambda reads: OnChildShow is registered with 2 and reads a[0] and a[1].
        host->registry()
            .Class("HotFix.HFMailDot")
            .Constructor<ScriptDot>()
            .Method<ScriptDot>("CheckDotState", 0,
                               [](ScriptDot& d, Args) {
                                   ++d.checks;
                                   return d.state;
                               })
            .Method<ScriptDot>("OnDestroy", 0, [](ScriptDot& d, Args) { ++d.destroyed; })
            .Method<ScriptDot>("OnChildShow", 2,
                               [](ScriptDot& d, Args a) {
                                   // The child's key reaches the script as a plain 32-bit integer
                                   // and not as the enum.
                                   d.children.emplace_back(a[0].As<std::int32_t>(), a[1].As<bool>());
                               })
            .Method<ScriptDot>("ToString", 0, [](ScriptDot&, Args) { return std::string("mail dot"); });
        host->registry().Class("HotFix.HFBareDot").Constructor<ScriptDot>();
        Host::Install(std::move(host));
        ASSERT_TRUE(Host::Instance().LoadResource("HotFix/OtherGameRes").ok());
    }
    // The host is shared by the whole process. One test resets it itself as well, so a second
    // Reset has to be harmless.
    void TearDown() override { Host::Reset(); }

    Engine::TestWorld world;
};

TEST_F(ZRedDotAdapterTest, ModuleNode_AnswersThroughItsMethods_InTheRegistry) {
    auto node = ZRedDotAdapter::Create("HotFix.HFMailDot");
    ASSERT_NE(node, nullptr);
    ScriptDot* script = node->ILInstance()->As<ScriptDot>();
    ASSERT_NE(script, nullptr);
    std::vector<bool> shown;
    script->state = true;
    // Key and callback are set before registration, since the manager ignores a node keyed NONE
    // and drops one without a callback.
    node->mEdot = ZRedDotEnum::HF_RedDot_001;
    node->ShowHideDot = [&shown](bool b) { shown.push_back(b); };
    ZRedDotMgr::instance().InitRedDot(node);
    script->state = false;
    ZRedDotMgr::instance().UpdateRedDot(ZRedDotEnum::HF_RedDot_001);
    // Registration evaluates once and shows true; the update evaluates again and shows false,
    // which makes the two checks counted below.
    EXPECT_EQ(shown, (std::vector<bool>{true, false}));
    EXPECT_EQ(script->checks, 2);

    ZRedDotMgr::instance().UpdateRedDot(ZRedDotEnum::HF_RedDot_001, ZRedDotEnum::Mail, true);
    // 28 is the integer value of ZRedDotEnum::Mail, so renumbering the enum breaks this line.
    EXPECT_EQ(script->children, (std::vector<std::pair<int, bool>>{{28, true}}));
    EXPECT_EQ(node->ToString(), "mail dot");
    // Removal also takes the callback, which refers to the local vector, out of the manager before
    // the test ends.
    ZRedDotMgr::instance().RemoveRedDot(ZRedDotEnum::HF_RedDot_001);
    EXPECT_EQ(script->destroyed, 1);
}

TEST_F(ZRedDotAdapterTest, ClassWithoutTheMethods_ReportsFalse_IgnoresChildren) {
    auto node = ZRedDotAdapter::Create("HotFix.HFBareDot");
    ASSERT_NE(node, nullptr);
    EXPECT_FALSE(node->CheckDotState());
    // Asked twice on purpose: the missing method must give the same answer on a repeated call.
    EXPECT_FALSE(node->CheckDotState());
    node->OnChildShow(ZRedDotEnum::Mail, true);
    node->OnChildShow();
    node->OnDestroy();
    // With no ToString in the script class, the adapter answers with the class name.
    EXPECT_EQ(node->ToString(), "HotFix.HFBareDot");

    // Without an object (the no-argument form) every operation is the base's.
    ZRedDotAdapter::Adaptor empty;
    EXPECT_FALSE(empty.CheckDotState());
    empty.OnDestroy();
    EXPECT_FALSE(empty.ILInstance());
}

TEST_F(ZRedDotAdapterTest, UnknownClassOrNoModule_GivesNoNode) {
    EXPECT_EQ(ZRedDotAdapter::Create("HotFix.Nothing"), nullptr);
    // The same class name that works in the first test gives null once the host is gone.
    Host::Reset();
    EXPECT_EQ(ZRedDotAdapter::Create("HotFix.HFMailDot"), nullptr);
}

}  // namespace
