/*
 * Drives the SDK front over the aggregator bridge, with a recording library in place of the native
 * one. Requests go down from ZSDKManager through the bridge and end as text lines in the fixture's
 * vector. Answers come the other way, as JSON messages handed straight to the listener component,
 * and show up in the front's login state or in the payment wait events.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "login/sdk/AggregatorAndroidSDK.h"
#include "login/sdk/ZSDKManager.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"
#include "platform/sdk/Aggregator.h"
#include "ui/framework/UIVipPrepaidBroadcastEvent.h"

namespace {

using Zenfold::SDK::AggregatorAndroidSDK;
using Zenfold::SDK::AggregatorAndroidSDKListener;
using Zenfold::SDK::ZSDKManager;

// A substitute helper library: one line per native call.
class RecordingAggregator : public Engine::Sdk::Aggregator {
public:
    // Keeps a reference, so the lines still reach the fixture's vector after the recorder itself
    // has been moved into InstallAggregator.
    explicit RecordingAggregator(std::vector<std::string>& calls) : m_calls(calls) {}
    void login(const void*, const std::string& p) override { m_calls.push_back("login " + p); }
    void logout(const void*, const std::string& p) override { m_calls.push_back("logout " + p); }
    void exit(const void*, const std::string&, const std::string& l) override {
        m_calls.push_back("exit " + l);
    }
    void setLoginListener(const void*, const std::string& o, const std::string& l) override {
        m_calls.push_back("setLoginListener " + o + " " + l);
    }
    // Only price and count are kept, written as "1x60" for price 1 and count 60.
    void pay(const void*, const std::string&, std::int32_t price, const std::string&, std::int32_t count,
             const std::string&, const std::string&, const std::string&) override {
        m_calls.push_back("pay " + std::to_string(price) + "x" + std::to_string(count));
    }
    void setRoleData(const void*, const std::string& roleId, const std::string&, const std::string&,
                     const std::string&, const std::string&) override {
        m_calls.push_back("setRoleData " + roleId);
    }
    void setData(const void*, const std::string& key, const std::string& value) override {
        m_calls.push_back("setData " + key + " " + value);
    }

private:
    std::vector<std::string>& m_calls;
};

class AggregatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Sdk::InstallAggregator(std::make_unique<RecordingAggregator>(calls));
        // The bridge is chosen before Init. With Init alone, as in ZSDKFrontTest, the front ends
        // up on the publisher's bridge.
        ZSDKManager::instance().SetBridge(AggregatorAndroidSDK::SharedInstance());
        ZSDKManager::instance().Init();
        listener = Engine::SceneObject::Create("aggregator")->AddComponent<AggregatorAndroidSDKListener>();
    }
    Engine::TestWorld world;
    std::vector<std::string> calls;
    AggregatorAndroidSDKListener* listener = nullptr;
};

TEST_F(AggregatorTest, Login_ListenerRegisteredOnce) {
    ZSDKManager::instance().CurrentSDK().Login();
    ZSDKManager::instance().CurrentSDK().Login();
    // The whole list is compared, so it also shows that Init made no recorded call and that the
    // registration comes before the first login, not after it.
    EXPECT_EQ(calls, (std::vector<std::string>{"setLoginListener SDKHandler LoginResult", "login Login",
                                               "login Login"}));
}

// The report's key by kind: 1 createrole, 2 enterServer, 4 none, anything else levelup.
TEST_F(AggregatorTest, RoleReport_KeyByKind) {
    struct Case {
        const char* extra;
        const char* key;
    };
    for (const Case c : {Case{"1", "createrole"}, Case{"2", "enterServer"}, Case{"3", "levelup"},
                         Case{"x", "levelup"}, Case{"4", nullptr}}) {
        // Each kind starts from an empty list, so the sizes below count the calls of one report.
        calls.clear();
        ZSDKManager::instance().SendRoleInfo(c.extra, "acc", "9", "Ash", "5", "1", 10, "7", "Zone", "", "",
                                             "", "", "", "");
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls[0], "setRoleData 9");
        // Kind 4 still sends the role data, but no keyed report follows it.
        if (!c.key) {
            EXPECT_EQ(calls.size(), 1u) << c.extra;
            continue;
        }
        ASSERT_EQ(calls.size(), 2u) << c.extra;
        // Matches only the start of the line, because the JSON value follows the key.
        EXPECT_EQ(calls[1].rfind(std::string("setData ") + c.key + " ", 0), 0u) << calls[1];
        EXPECT_NE(calls[1].find(R"("roleCTime":"0")"), std::string::npos) << "an empty creation time is 0";
    }
}

// A login success yields the session text without braces or hyphens; any pay answer but "0" is a
// failure, and a payment that cannot start lowers the wait mask too.
TEST_F(AggregatorTest, LoginSessionAndPayAnswers) {
    listener->ReceiveMessage(
        "LoginResult",
        R"({"result":"1","userinfo":{"id":"1","channelid":"{ab-cd}","channeluserid":"u7","username":"n","token":"tk","productcode":"p"}})");
    ZSDKManager& front = ZSDKManager::instance();
    ASSERT_TRUE(front.LoginInfo());
    EXPECT_TRUE(front.IsLogin());
    // The user id comes from "channeluserid" ("u7"), not from "id" ("1"). In the session text
    // "{ab-cd}" becomes sdk=abcd, and the token goes in as sess=tk.
    EXPECT_EQ(front.LoginInfo()->userId, "u7");
    EXPECT_EQ(front.LoginInfo()->sessionID, "sdk=abcd&app=0000000000000000&uin=u7&sess=tk");

    std::vector<bool> holds;
    auto record = [&holds](bool on) { holds.push_back(on); };
    UIVIPBE::instance().AddEvent<bool>(VIPBroadcast::PayHoldOn, this, nullptr, record);
    listener->ReceiveMessage("PayResult", R"({"result":"2","data":""})");
    UserPayInfo order;
    // "60x" is not a whole number, so this payment raises the wait and drops it again without an
    // answer. With the false from the "2" answer before it, the list reads false, true, false.
    order.giveYuanBaoShu = "60x";
    front.Pay(order, {});
    EXPECT_EQ(holds, (std::vector<bool>{false, true, false}));
    // With a numeric text the order gets through to the library, and 60 arrives as the count.
    order.giveYuanBaoShu = "60";
    front.Pay(order, {});
    EXPECT_EQ(calls.back(), "pay 1x60");
    // The callback writes into the local vector, so it has to be removed before this test returns.
    UIVIPBE::instance().RemoveEvent<bool>(VIPBroadcast::PayHoldOn, this, nullptr);
}

}  // namespace
