#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/DebugHelper.h"
#include "core/hotfix/HotFixManager.h"
#include "platform/Log.h"
#include "platform/TestWorld.h"
#include "platform/module/TestHost.h"

namespace {

using Engine::Module::Args;
using Engine::Module::Host;
using Engine::Module::LoadStatus;
using Engine::Module::ObjectRef;
using Engine::Module::TestHost;
using Engine::Module::Value;

struct Answer {
    int code = 0;
};

class HotFixManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto made = std::make_unique<TestHost>();
        host = made.get();
        Host::Install(std::move(made));
    }
    void TearDown() override { Host::Reset(); }

    // The module's start-up class: records what it hears.
    void DeclareGlobalInstance(bool withUpdate = true) {
        auto cls = host->registry().Class("HotFix.HFGlobalInstance");
        cls.Static("RegistDelegate", 1, [this](Args a) { given = a[0].As<ObjectRef>(); });
        cls.Static("InitInstance", 0, [](Args) { return std::string("hf-7"); });
        if (withUpdate)
            cls.Static("Update", 0, [this](Args) { ++updates; });
    }

    void ExpectRunsWithoutTheModule(const char* logged);

    Engine::TestWorld world;
    TestHost* host = nullptr;
    ObjectRef given;
    int updates = 0;
};

TEST_F(HotFixManagerTest, CallBeforeAnyModuleIsLoaded_LogsOnceAndCallsNothing) {
    host->SetLoadResult({LoadStatus::NotFound, "absent"});
    int calls = 0;
    host->registry().Class("HotFix.HFConfigure").Static("LoadConfigure", 0, [&calls](Args) { ++calls; });

    HotFixManager::CallStaticMethod("HotFix.HFConfigure", "LoadConfigure");
    EXPECT_FALSE(HotFixManager::CallStaticMethod<bool>("HotFix.HFConfigure", "LoadConfigure"));

    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Engine::Log::Count("HF没有初始化!"), 2u);
}

TEST_F(HotFixManagerTest, MissingClassOrMethod_LogsWhichAndAnswersTheDefault) {
    host->registry().Class("HotFix.HFOperateActivityMgr").Static("CheckDotState", 0, [](Args) {
        return true;
    });
    ASSERT_TRUE(host->LoadResource("HotFix/OtherGameRes").ok());
    struct Case {
        const char* cls;
        const char* method;
        std::size_t argc;
        const char* logged;
    };
    const Case cases[] = {
        {"HotFix.Nowhere", "CheckDotState", 0, "没有在热更里面找到类型 : HotFix.Nowhere"},
        {"HotFix.HFOperateActivityMgr", "Missing", 0,
         "没有在热更里面找到类型对应的方法 : HotFix.HFOperateActivityMgr_Missing"},
        // Found by name and argument count: one argument more is another method.
        {"HotFix.HFOperateActivityMgr", "CheckDotState", 1,
         "没有在热更里面找到类型对应的方法 : HotFix.HFOperateActivityMgr_CheckDotState"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        Engine::Log::Clear();
        const std::vector<Value> args(c.argc, Value(1));
        EXPECT_FALSE(HotFixManager::CallStaticMethod<bool>(c.cls, c.method, args));
        EXPECT_EQ(Engine::Log::Count(c.logged), 1u);
    }
    EXPECT_TRUE(HotFixManager::CallStaticMethod<bool>("HotFix.HFOperateActivityMgr", "CheckDotState"));
}

// Overloads differ by argument count: a cache keyed on the name alone would call the wrong one.
TEST_F(HotFixManagerTest, CacheKeepsClassMethodAndArgumentCountApart) {
    std::vector<std::string> reached;
    auto record = [&reached](const char* what) {
        return [&reached, what](Args) { reached.emplace_back(what); };
    };
    host->registry().Class("HotFix.X").Static("Add", 1, record("Add/1")).Static("Add", 2, record("Add/2"));
    host->registry().Class("HotFix.A").Static("BC", 0, record("A+BC"));
    host->registry().Class("HotFix.AB").Static("C", 0, record("AB+C"));
    ASSERT_TRUE(host->LoadResource("HotFix/OtherGameRes").ok());

    const Value one[1] = {Value(1)};
    const Value two[2] = {Value(1), Value(2)};
    // Each call twice, so that the second of each is answered from the cache.
    for (int round = 0; round < 2; ++round) {
        HotFixManager::CallStaticMethod("HotFix.X", "Add", one);
        HotFixManager::CallStaticMethod("HotFix.X", "Add", two);
        HotFixManager::CallStaticMethod("HotFix.A", "BC");
        HotFixManager::CallStaticMethod("HotFix.AB", "C");
    }
    EXPECT_EQ(reached,
              (std::vector<std::string>{"Add/1", "Add/2", "A+BC", "AB+C", "Add/1", "Add/2", "A+BC", "AB+C"}));
}

TEST_F(HotFixManagerTest, TypedCall_AnswersTheResultOrTheDefaultForAnotherKind) {
    auto answer = std::make_shared<Answer>(Answer{42});
    host->registry()
        .Class("HotFix.R")
        .Static("Text", 0, [](Args) { return std::string("hi"); })
        .Static("Object", 0, [answer](Args) { return ObjectRef::Share(answer); })
        .Static("Nothing", 0, [](Args) {})
        .Static("Throws", 0, [](Args) -> Value { throw std::runtime_error("module fault"); });
    ASSERT_TRUE(host->LoadResource("HotFix/OtherGameRes").ok());

    EXPECT_EQ(HotFixManager::CallStaticMethod<std::string>("HotFix.R", "Text"), "hi");
    Answer* got = HotFixManager::CallStaticMethod<Answer*>("HotFix.R", "Object");
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->code, 42);
    EXPECT_FALSE(HotFixManager::CallStaticMethod<bool>("HotFix.R", "Nothing"));
    EXPECT_FALSE(Engine::Log::Contains("answered a value of kind"));

    EXPECT_FALSE(HotFixManager::CallStaticMethod<bool>("HotFix.R", "Text"));
    EXPECT_EQ(HotFixManager::CallStaticMethod<int*>("HotFix.R", "Object"), nullptr);
    EXPECT_EQ(Engine::Log::Count("answered a value of kind"), 2u);

    // The module's own error reaches the caller.
    EXPECT_THROW(HotFixManager::CallStaticMethod("HotFix.R", "Throws"), std::runtime_error);
}

TEST_F(HotFixManagerTest, LoadAppDomain_InitialisesTheModuleThenCountsAsLoadedAFrameLater) {
    DeclareGlobalInstance();
    HotFixManager* manager = HotFixManager::instance();
    EXPECT_EQ(HotFixManager::mAppDomain(), nullptr);
    EXPECT_EQ(HotFixManager::HFVersion, "999");

    manager->LoadAppDomain();
    manager->LoadAppDomain();  // a second start does not load again

    EXPECT_EQ(host->requests(), std::vector<std::string>{"HotFix/OtherGameRes"});
    EXPECT_EQ(HotFixManager::mAppDomain(), &Host::Instance());
    EXPECT_EQ(given.As<Host>(), &Host::Instance());
    EXPECT_EQ(HotFixManager::HFVersion, "hf-7");
    EXPECT_FALSE(manager->isLoaded);

    world.Step();
    EXPECT_TRUE(manager->isLoaded);
    const int before = updates;
    world.Step(3);
    EXPECT_EQ(updates, before + 3);
    EXPECT_TRUE(manager->sceneObject()->persistent());
}

TEST_F(HotFixManagerTest, ModuleWithoutUpdateOrVersion_KeepsTheDefaults) {
    host->registry().Class("HotFix.HFGlobalInstance").Static("InitInstance", 0, [](Args) { return 3; });
    HotFixManager* manager = HotFixManager::instance();
    manager->LoadAppDomain();
    world.Step(2);
    EXPECT_TRUE(manager->isLoaded);
    EXPECT_FALSE(manager->mUpdate.has_value());
    EXPECT_EQ(HotFixManager::HFVersion, "999");
}

// A module that could not be loaded or started: logged, start-up goes on, calls are no-ops.
void HotFixManagerTest::ExpectRunsWithoutTheModule(const char* logged) {
    int configured = 0;
    host->registry().Class("HotFix.HFConfigure").Static("LoadConfigure", 0, [&configured](Args) {
        ++configured;
    });

    HotFixManager* manager = HotFixManager::instance();
    manager->LoadAppDomain();
    EXPECT_TRUE(manager->isLoaded);
    EXPECT_EQ(Engine::Log::Count(logged, Engine::LogSeverity::Error), 1u);

    Engine::Log::Clear();
    HotFixManager::CallStaticMethod("HotFix.HFConfigure", "LoadConfigure");
    world.Step(2);
    EXPECT_EQ(configured, 0);
    EXPECT_EQ(Engine::Log::Count("HF没有初始化!"), 1u);
}

// Start-up goes on without the module: waiting for one that cannot load would never end.
TEST_F(HotFixManagerTest, AbsentModule_IsLoggedAndStartUpGoesOnWithoutIt) {
    host->SetLoadResult({LoadStatus::NotFound, "no module at HotFix/OtherGameRes"});
    ExpectRunsWithoutTheModule("热更加载失败 : HotFix/OtherGameRes");
}

TEST_F(HotFixManagerTest, ModuleWhoseStartFails_IsUnloadedAndStartUpGoesOnWithoutIt) {
    host->registry().Class("HotFix.HFGlobalInstance").Static("InitInstance", 0, [](Args) -> Value {
        throw std::runtime_error("init broke");
    });
    ExpectRunsWithoutTheModule("热更初始化失败 : init broke");
}

}  // namespace
