#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "helpers/GameHelpers.h"
#include "login/sdk/PublisherAndroidSDK.h"
#include "login/sdk/ZSDKManager.h"
#include "platform/Log.h"
#include "platform/sdk/DesktopChannel.h"
#include "ui/UITestWorld.h"
#include "ui/framework/UIVipPrepaidBroadcastEvent.h"
#include "ui/widgets/UICommonHint.h"

namespace {

using Zenfold::SDK::GameInfo;
using Zenfold::SDK::PublisherAndroidSDKListener;
using Zenfold::SDK::ZSDKListener;
using Zenfold::SDK::ZSDKManager;

// The activity side, keeping every call.
class RecordingActivity : public Engine::Sdk::Activity {
public:
    struct CallRecord {
        std::string method;
        std::vector<Engine::Sdk::Arg> args;
    };
    explicit RecordingActivity(std::vector<CallRecord>& calls) : m_calls(calls) {}
    void Call(std::string_view method, const std::vector<Engine::Sdk::Arg>& args) override {
        m_calls.push_back({std::string(method), args});
    }

private:
    std::vector<CallRecord>& m_calls;
};

class ZSDKFrontTest : public UITest {
protected:
    void SetUp() override {
        CommonHint::ResetShared();
        Start({{"UICommonHint", DataFile("UI/UICommonHint.xml")}});
    }
    void TearDown() override { CommonHint::ResetShared(); }
    void RecordCalls() { Engine::Sdk::InstallActivity(std::make_unique<RecordingActivity>(calls)); }
    int CallsOf(const std::string& method) const {
        int n = 0;
        for (const auto& c : calls)
            n += c.method == method;
        return n;
    }
    ZSDKListener* Listener() { return ZSDKManager::instance().GetSDKListener(); }

    std::vector<RecordingActivity::CallRecord> calls;
};

// Before Init the front answers as a channel without an SDK; Init selects the publisher's bridge
// and names the callback object to the activity.
TEST_F(ZSDKFrontTest, BeforeAndAfterInit) {
    RecordCalls();
    ZSDKManager& front = ZSDKManager::instance();
    EXPECT_EQ(front.channelType(), 100);
    EXPECT_EQ(front.Platform(), 0);
    EXPECT_EQ(front.GetPayName(), "");
    EXPECT_FALSE(front.IsChannelHasExitDialog());
    front.Init();
    EXPECT_EQ(front.channelType(), 364);
    EXPECT_EQ(front.GetPayName(), "Orvane(安卓)");
    EXPECT_TRUE(front.IsChannelHasExitDialog());
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].method, "SetOrrinGameObjectName");
    EXPECT_EQ(std::get<std::string>(calls[0].args.at(0)), "SDKHandler");
    EXPECT_TRUE(Engine::SceneObject::Find("SDKHandler"));
}

// Login goes to the SDK once while logged in, again after the per-role reset clears the flags.
TEST_F(ZSDKFrontTest, Login_OnceUntilTheFlagsAreCleared) {
    RecordCalls();
    ZSDKManager& front = ZSDKManager::instance();
    front.Init();
    front.Login();
    front.set_IsLogin(true);
    front.Login();
    EXPECT_EQ(CallsOf("SDK_Login"), 1);
    front.Destroy();
    front.Login();
    EXPECT_EQ(CallsOf("SDK_Login"), 2);
}

TEST_F(ZSDKFrontTest, PayTable) {
    ZSDKManager& front = ZSDKManager::instance();
    EXPECT_TRUE(front.PayContains(7));
    EXPECT_EQ(front.GetStoreProductID(7), "android_10");
    EXPECT_EQ(front.GetStoreProductID(18), "android_10000");
    EXPECT_FALSE(front.PayContains(19));
    EXPECT_EQ(front.GetStoreProductID(19), "");
    EXPECT_TRUE(Engine::Log::Contains("没有找到对应充值ID：19"));
}

// The role report's kind goes first as a boxed number (0 when it is none), the account is left out.
TEST_F(ZSDKFrontTest, RoleReport_KindFirstAsANumber) {
    RecordCalls();
    ZSDKManager& front = ZSDKManager::instance();
    front.Init();
    for (const auto& [extra, kind] : std::vector<std::pair<std::string, int>>{{"2", 2}, {"x", 0}, {"", 0}}) {
        calls.clear();
        front.SendRoleInfo(extra, "acc", "9001", "Ash", "12", "3", 50, "7", "Zone", "1000", "", "", "G", "",
                           "");
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].method, "SetGameData");
        ASSERT_EQ(calls[0].args.size(), 13u);
        EXPECT_EQ(std::get<std::int32_t>(calls[0].args[0]), kind) << extra;
        EXPECT_EQ(std::get<std::string>(calls[0].args[1]), "7");
        EXPECT_EQ(std::get<std::string>(calls[0].args[3]), "9001");
        EXPECT_EQ(std::get<std::string>(calls[0].args[10]), "50");
    }
}

TEST_F(ZSDKFrontTest, MakePostData) {
    EXPECT_EQ(ZSDKListener::MakePostData({{"a", "1"}, {"b", "2"}}), "a=1&b=2");
    EXPECT_EQ(ZSDKListener::MakePostData({}), "");
}

// The login answer in any member order, a numeric user id as its text; a malformed one keeps the
// flags and offers to log in again instead of leaving the login waiting.
TEST_F(ZSDKFrontTest, LoginAnswer_ParsedOrReLoginHint) {
    ZSDKManager& front = ZSDKManager::instance();
    front.Init();
    Listener()->ReceiveMessage("onLoginSuccess",
                               R"({"sessionID":"s","token":"t","timeStamp":"9","userId":42})");
    ASSERT_TRUE(front.LoginInfo());
    EXPECT_EQ(front.LoginInfo()->userId, "42");
    EXPECT_EQ(front.LoginInfo()->sessionID, "s");
    EXPECT_TRUE(front.IsLogin());

    front.Destroy();
    for (const char* bad : {R"({"userId":"u","token":"secret-t","timeStamp":"9"})", "not json"}) {
        CommonHint::ResetShared();
        Listener()->ReceiveMessage("onLoginSuccess", bad);
        EXPECT_FALSE(front.IsLogin()) << bad;
        EXPECT_EQ(front.LoginInfo()->userId, "42") << bad;
        EXPECT_TRUE(Engine::Log::Contains("onLoginSuccess读取JSON格式数据出错"));
        EXPECT_FALSE(Engine::Log::Contains("secret-t")) << "the token is never logged";
        EXPECT_EQ(CommonHint::g_text, "重新登录游戏") << bad;
        EXPECT_EQ(CommonHint::g_centerLabel, GameHelpers::Language(70001));
    }
}

// The payment wait ends on every pay answer, and at once when the payment cannot start.
TEST_F(ZSDKFrontTest, PayWait_EndsOnEveryAnswerAndOnAFailedStart) {
    std::vector<bool> holds;
    auto record = [&holds](bool on) { holds.push_back(on); };
    UIVIPBE::instance().AddEvent<bool>(VIPBroadcast::PayHoldOn, this, nullptr, record);
    ZSDKManager& front = ZSDKManager::instance();
    front.Init();
    front.Pay(UserPayInfo{}, GameInfo{});
    EXPECT_EQ(holds, (std::vector<bool>{true, false})) << "no activity to pay through";
    RecordCalls();
    for (const char* answer : {"onPaySuccess", "onPayFailed", "onPayCancel"}) {
        holds.clear();
        front.Pay(UserPayInfo{}, GameInfo{});
        Listener()->ReceiveMessage(answer, "r");
        EXPECT_EQ(holds, (std::vector<bool>{true, false})) << answer;
    }
    EXPECT_EQ(CallsOf("SDK_Pay"), 3);
    UIVIPBE::instance().RemoveEvent<bool>(VIPBroadcast::PayHoldOn, this, nullptr);
}

// The whole road with the desktop channel: initialised, then logged in, on later frames.
TEST_F(ZSDKFrontTest, DesktopChannel_InitThenLogin) {
    Engine::Sdk::InstallActivity(std::make_unique<Engine::Sdk::DesktopChannel>("ash"));
    ZSDKManager& front = ZSDKManager::instance();
    front.Init();
    EXPECT_FALSE(front.IsInited());
    world.Step(1);
    EXPECT_TRUE(front.IsInited());
    front.Login();
    EXPECT_FALSE(front.IsLogin());
    world.Step(1);
    EXPECT_TRUE(front.IsLogin());
    ASSERT_TRUE(front.LoginInfo());
    EXPECT_EQ(front.LoginInfo()->userId, "ash");
    EXPECT_FALSE(Engine::Log::Contains(front.LoginInfo()->token));
}

}  // namespace
