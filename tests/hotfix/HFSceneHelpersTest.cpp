/*
 * Tests the scene components that tie a scene object to a class in the hot-update module, using a
 * TestHost with small classes registered in C++ instead of the built module. Prefabs are parsed
 * from XML text; creating one makes the helper build its module object and forward lifecycle calls
 * and clicks to it. The registered methods append to the global g_calls, and most tests compare
 * that list, order included. Classes, methods or paths that cannot be found are expected in the
 * log. The last test uses AdaptHelper on a module object without any scene.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/hotfix/HFButtonClick.h"
#include "core/hotfix/HotFixManager.h"
#include "helpers/hotfix/AdaptHelper.h"
#include "helpers/hotfix/HFUITesselHelper.h"
#include "platform/Log.h"
#include "platform/Prefab.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"
#include "platform/Transform.h"
#include "platform/module/TestHost.h"
#include "platform/ui/EventListener.h"

namespace {

using Engine::Module::Args;
using Engine::Module::Host;
using Engine::Module::ObjectRef;
using Engine::Module::TestHost;
using Engine::Module::Value;

// Shared by all registered methods and emptied by SetUp, so calls from different module objects
// end up in one order.
std::vector<std::string> g_calls;

// The module object behind a helper: it notes what it hears.
struct Script {
    // The helper handed to Awake; it stays empty for a class that has no Awake, such as
    // HotFix.UIQuiet.
    ObjectRef owner;
};

class HFSceneHelpersTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_calls.clear();
        auto made = std::make_unique<TestHost>();
        // Kept because ownership moves to Host further down. The pointer is good only until
        // Host::Reset.
        host = made.get();
        // Makes a method body that records its own name. It keeps just the pointer, which is fine
        // for string literals because they live as long as the program.
        auto note = [](const char* what) { return [what](Script&, Args) { g_calls.emplace_back(what); }; };
        // The shop has the full lifecycle and one click handler. The number after each name is the
        // parameter count: Awake takes the helper, the others take nothing.
        host->registry()
            .Class("HotFix.UIShop")
            .Constructor<Script>()
            .Method<Script>("Awake", 1,
                            [](Script& s, Args a) {
                                s.owner = a[0].As<ObjectRef>();
                                g_calls.emplace_back("Awake");
                            })
            .Method<Script>("OnEnable", 0, note("OnEnable"))
            .Method<Script>("Start", 0, note("Start"))
            .Method<Script>("Update", 0, note("Update"))
            .Method<Script>("OnDisable", 0, note("OnDisable"))
            .Method<Script>("OnDestroy", 0, note("OnDestroy"))
            .Method<Script>("OnClickBuy", 0, note("OnClickBuy"));
        // Only Start is registered, so this class shows how a helper treats lifecycle methods its
        // module class does not have.
        host->registry()
            .Class("HotFix.UIQuiet")
            .Constructor<Script>()
            .Method<Script>("Start", 0, note("Start"));
        host->registry().Class("HotFix.Buttons").Static("OnBuy", 1, [](Args a) {
            g_calls.push_back("OnBuy " + a[0].As<std::string>());
        });
        // The host is handed over with its classes already registered. No module file is copied;
        // the load below is answered by the test host.
        Host::Install(std::move(made));
        ASSERT_TRUE(Host::Instance().LoadResource("HotFix/OtherGameRes").ok());
    }
    void TearDown() override { Host::Reset(); }

    // Parses a prefab and places one instance in the scene. Bad XML fails the test with the
    // parser's message and gives null. An instance's name gets "(Clone)" added, which shows in
    // logged names.
    Engine::SceneObject* Spawn(const std::string& xml) {
        std::string error;
        auto prefab = Engine::Prefab::Parse("UI/Test", "UI/Test.xml", xml, error);
        EXPECT_TRUE(prefab) << error;
        return prefab ? prefab->Instantiate() : nullptr;
    }

    Engine::TestWorld world;
    TestHost* host = nullptr;
};

TEST_F(HFSceneHelpersTest, Helper_ForwardsItsLifecycleToTheModuleObject) {
    Engine::SceneObject* shop = Spawn(
        "<Object name=\"Shop\"><HFUITesselHelper mHFClassName=\"HotFix.UIShop\"/><Object "
        "name=\"Buy\"/></Object>");
    ASSERT_NE(shop, nullptr);
    auto* helper = shop->GetComponent<HFUITesselHelper>();
    ASSERT_NE(helper, nullptr);
    EXPECT_EQ(helper->ToString(), "HotFix.UIShop");
    // Both calls come while the prefab is being created, before any frame has run.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Awake", "OnEnable"}));
    // Awake was handed the helper itself, as its own type.
    EXPECT_EQ(helper->HFGetComponent<Script>()->owner.As<HFUITesselHelper>(), helper);

    // Start runs once, ahead of the first Update, so two frames give three calls.
    world.Step(2);
    shop->set_active(false);
    // The object is already inactive, so destroying it adds OnDestroy but no second OnDisable.
    Engine::DestroyNow(shop);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Awake", "OnEnable", "Start", "Update", "Update",
                                                 "OnDisable", "OnDestroy"}));
}

TEST_F(HFSceneHelpersTest, HelperWithoutUpdate_LooksItUpOnceAndCallsNothing) {
    Engine::SceneObject* quiet =
        Spawn("<Object name=\"Quiet\"><HFUITesselHelper mHFClassName=\"HotFix.UIQuiet\"/></Object>");
    auto* helper = quiet->GetComponent<HFUITesselHelper>();
    world.Step(3);
    // The flag tells "looked and found nothing" apart from "not looked yet". Without it the empty
    // method would be searched for again in every frame.
    EXPECT_TRUE(helper->mUpdateMethodGot);
    EXPECT_FALSE(helper->mUpdateMethod.has_value());
    // Awake, OnEnable and Update are missing from the class as well, and skipping them is no
    // error.
    EXPECT_EQ(g_calls, std::vector<std::string>{"Start"});
}

TEST_F(HFSceneHelpersTest, HelperWithAnUnknownClassOrWrongType_LogsAndHasNoObject) {
    Engine::SceneObject* lost =
        Spawn("<Object name=\"Lost\"><HFUITesselHelper mHFClassName=\"HotFix.Gone\"/></Object>");
    auto* helper = lost->GetComponent<HFUITesselHelper>();
    EXPECT_EQ(Engine::Log::Count("热更里面没有找到 HotFix.Gone 的定义.:Lost(Clone)"), 1u);
    // With no module object the helper itself stays in the scene, so each forwarded call has to
    // cope with null.
    EXPECT_EQ(helper->GetHFInstance(), nullptr);
    world.Step(2);  // forwarders have nothing to call

    Engine::SceneObject* shop =
        Spawn("<Object name=\"Shop\"><HFUITesselHelper mHFClassName=\"HotFix.UIShop\"/></Object>");
    // The module object is a Script, so asking for it as a string gives null and one log line
    // instead of a wrongly typed pointer.
    EXPECT_EQ(shop->GetComponent<HFUITesselHelper>()->HFGetComponent<std::string>(), nullptr);
    EXPECT_EQ(Engine::Log::Count("类型传错了! T = "), 1u);
}

TEST_F(HFSceneHelpersTest, HelperEx_HandsTheModuleItsLayoutValues) {
    Engine::SceneObject* obj = Spawn(
        "<Object name=\"Ex\"><HFUITesselHelperEx mHFClassName=\"HotFix.UIShop\" extreme_int_2=\"7\" "
        "extreme_float_1=\"1.5\" extreme_string=\"gold\" extreme_bool_3=\"true\"/></Object>");
    auto* helper = obj->GetComponent<HFUITesselHelperEx>();
    ASSERT_NE(helper, nullptr);
    // The owner is read back as the Ex type; through it the module side reaches the extreme_
    // fields.
    const auto* ex = helper->HFGetComponent<Script>()->owner.As<HFUITesselHelperEx>();
    ASSERT_EQ(ex, helper);
    // Each attribute is text in the XML and arrives in its field's own type: "7" as an integer,
    // "1.5" as a float, "true" as a bool.
    EXPECT_EQ(ex->extreme_int_2, 7);
    EXPECT_FLOAT_EQ(ex->extreme_float_1, 1.5f);
    EXPECT_EQ(ex->extreme_string, "gold");
    EXPECT_TRUE(ex->extreme_bool_3);
}

TEST_F(HFSceneHelpersTest, HelperClicks_CallTheNamedModuleMethodOrLogTheMissingOne) {
    Engine::SceneObject* shop = Spawn(
        "<Object name=\"Shop\"><HFUITesselHelper mHFClassName=\"HotFix.UIShop\"/><Object name=\"Panel\">"
        "<Object name=\"Buy\"/></Object></Object>");
    auto* helper = shop->GetComponent<HFUITesselHelper>();
    // Drops the Awake and OnEnable recorded while the prefab was created.
    g_calls.clear();
    helper->RegClickCallBack("Panel/Buy", "OnClickBuy");
    // Without a path the click belongs to the helper's own object. The class has no OnClickSell,
    // yet registering it goes through; the missing name is logged when the click comes.
    helper->RegClickCallBack("OnClickSell");
    // A path that leads nowhere is reported at registration, since there is no object to listen
    // on.
    helper->RegClickCallBack("Panel/Nothing", "OnClickBuy");
    EXPECT_EQ(Engine::Log::Count("没有找到路径 :Panel/Nothing"), 1u);

    Engine::Transform* buy = shop->transform()->Find("Panel/Buy");
    // The XML gives Buy no listener; registering the click put it there.
    buy->sceneObject()->GetComponent<Engine::UI::EventListener>()->HandleClick();
    shop->GetComponent<Engine::UI::EventListener>()->HandleClick();
    EXPECT_EQ(g_calls, std::vector<std::string>{"OnClickBuy"});
    EXPECT_EQ(Engine::Log::Count("OnClick 回调没有找到方法名 : OnClickSell"), 1u);

    // The child's listener outlives a removed helper: its click then does nothing.
    Engine::DestroyNow(helper);
    buy->sceneObject()->GetComponent<Engine::UI::EventListener>()->HandleClick();
    // The last two entries come from removing the helper. A click still reaching the module would
    // have added a second OnClickBuy.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"OnClickBuy", "OnDisable", "OnDestroy"}));

    EXPECT_EQ(buy->parent()->sceneObject()->name(), "Panel");
    Engine::SceneObject* panel = buy->parent()->sceneObject();
    auto* inner = panel->AddComponent<HFUITesselHelper>();  // made in code: no class yet, logged
    // The parent is that of the object the helper sits on, so a helper on Panel answers Shop.
    EXPECT_EQ(inner->GetParentObj(), shop);
    EXPECT_EQ(inner->GetParentTrn(), shop->transform());
}

TEST_F(HFSceneHelpersTest, HelperRoutine_RunsAcrossFramesWhileTheHelperLives) {
    Engine::SceneObject* shop =
        Spawn("<Object name=\"Shop\"><HFUITesselHelper mHFClassName=\"HotFix.UIQuiet\"/></Object>");
    auto* helper = shop->GetComponent<HFUITesselHelper>();
    int steps = 0;
    // The counter goes in as a parameter, not a capture. The lambda is a temporary that dies with
    // this statement, while the routine runs on in later frames; captures would be gone by then,
    // but the reference parameter still leads to steps.
    helper->DoCoroutine([](int& n) -> Engine::Routine {
        for (;;) {
            ++n;
            co_await Engine::NextFrame{};
        }
    }(steps));
    world.Step(2);
    // One step when the routine starts, up to its first wait, and one more in each of the two
    // frames.
    EXPECT_EQ(steps, 3);
    Engine::DestroyNow(shop);
    // The routine loops forever and ends only with its helper, so frames after the destruction
    // must not move the count.
    world.Step(2);
    EXPECT_EQ(steps, 3);
}

TEST_F(HFSceneHelpersTest, Button_CallsTheStaticMethodWithItsNameOrLogsEachClick) {
    Engine::SceneObject* obj = Spawn(
        "<Object name=\"Btns\"><Object name=\"BuyBtn\"><HFButtonClick mHFClassName=\"HotFix.Buttons\" "
        "mHFMethodName=\"OnBuy\"/></Object><Object name=\"SellBtn\"><HFButtonClick "
        "mHFClassName=\"HotFix.Buttons\" mHFMethodName=\"OnSell\"/></Object></Object>");
    auto* buy = obj->transform()->Find("BuyBtn")->sceneObject()->GetComponent<HFButtonClick>();
    auto* sell = obj->transform()->Find("SellBtn")->sceneObject()->GetComponent<HFButtonClick>();

    buy->OnBtnClick();
    buy->OnBtnClick();
    // The static method receives the name of the button's object. Children keep their plain names,
    // so no "(Clone)" appears here.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"OnBuy BuyBtn", "OnBuy BuyBtn"}));
    // sPara1 is a static argument array that still holds the last argument passed; this is checked
    // before the other button is clicked.
    EXPECT_EQ(HotFixManager::sPara1[0], Value("BuyBtn"));

    sell->OnBtnClick();
    sell->OnBtnClick();
    // The failure is reported on every click, so two clicks give two lines.
    EXPECT_EQ(Engine::Log::Count("HFButtonClick : 没有找到HF里面的类型或者方法 : HotFix.Buttons.OnSell"), 2u);
    EXPECT_EQ(g_calls.size(), 2u);
}

TEST_F(HFSceneHelpersTest, AdaptHelper_FindsTheMethodOnceAndNamesAMissingOne) {
    // Created directly through the host, so no helper is involved and nothing has called its
    // Awake.
    auto object = Host::Instance().CreateInstance("HotFix.UIShop");
    ASSERT_TRUE(object);
    // The record holds the name, the parameter count and an empty slot that the first look-up
    // fills.
    AdaptHelper::AdaptMethod start{"Start", 0, std::nullopt};
    // The reference points into the record, so start has to outlive found.
    const HFMethod& found = AdaptHelper::GetMethod(*object, start);
    EXPECT_EQ(found.name(), "Start");
    ASSERT_TRUE(start.Method.has_value());
    // A second look-up with the same record answers the kept method, the module no longer asked.
    Host::Instance().Unload();
    // Addresses are compared, so an equal copy would not pass: the answer must be the very method
    // kept in the record.
    EXPECT_EQ(&AdaptHelper::GetMethod(*object, start), &*start.Method);
    // The kept method and the object still work together after Unload.
    found.Invoke(*object);
    EXPECT_EQ(g_calls.back(), "Start");

    AdaptHelper::AdaptMethod missing{"Refresh", 2, std::nullopt};
    try {
        AdaptHelper::GetMethod(*object, missing);
        // Reached only when GetMethod returns without throwing; without this line such a return
        // would pass unnoticed.
        FAIL() << "no error raised";
    } catch (const std::runtime_error& e) {
        // The message names class, method and parameter count, the three things needed to find a
        // mismatch between the two sides.
        EXPECT_STREQ(e.what(), "can't find the method: HotFix.UIShop.Refresh:, paramCount=2");
    }
}

}  // namespace
