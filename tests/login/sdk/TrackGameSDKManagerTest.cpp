/*
 * Checks when analytics starts and what each tracking call turns into. A recorder replaces the
 * analytics SDK and a test device supplies the platform, while the current server record carries
 * the track flag that Game_Init looks at. Events reach the recorder either by direct calls on the
 * manager or through the TrackEM hub, and each leaves one line of text to compare. Tests that look
 * only at later events clear the lines after Game_Init, because the start itself is recorded too.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/WinMain.h"
#include "core/TrackEventManager.h"
#include "login/LoginServerMgr.h"
#include "login/StoreReviewMgr.h"
#include "login/sdk/TrackGameSDKManager.h"
#include "platform/Device.h"
#include "platform/Settings.h"
#include "platform/TestWorld.h"
#include "platform/sdk/Analytics.h"

namespace {

// The analytics SDK, keeping one line per call: the operation and its first text.
class RecordingAnalytics : public Engine::Sdk::Analytics {
public:
    explicit RecordingAnalytics(std::vector<std::string>& lines) : m_lines(lines) {}
    void Game_Init(const std::string& appId, const std::string&) override {
        m_lines.push_back("Init " + appId);
    }
    void Game_Register(const std::string& account, int, const std::string&, const std::string&,
                       const std::string&, const std::string&) override {
        m_lines.push_back("Register " + account);
    }
    void Game_Login(const std::string& account, int, const std::string&, const std::string&, std::int32_t,
                    const std::string&) override {
        m_lines.push_back("Login " + account);
    }
    void Game_SetPaymentStart(const std::string& id, const std::string&, const std::string&, float, float,
                              const std::string&, std::int32_t) override {
        m_lines.push_back("PaymentStart " + id);
    }
    void Game_SetPayment(const std::string& id, const std::string&, const std::string&, float, float,
                         const std::string&, std::int32_t, std::int32_t) override {
        m_lines.push_back("Payment " + id);
    }
    void Game_SetEconomy(const std::string& item, std::int32_t, float) override {
        m_lines.push_back("Economy " + item);
    }
    void Game_Quest(const std::string& quest, int status, const std::string& type) override {
        m_lines.push_back("Quest " + quest + " " + std::to_string(status) + " " + type);
    }
    // An event without a dictionary leaves just its name. Otherwise each pair is appended as "
    // key=value", as in "Event 角色升级 角色升级=7".
    void Game_SetEvent(const std::string& name, const std::optional<Fields>& dict) override {
        std::string line = "Event " + name;
        if (dict)
            for (const auto& [k, v] : *dict)
                line += " " + k + "=" + v;
        m_lines.push_back(line);
    }
    std::string Game_getDeviceId() override { return "dev"; }

private:
    std::vector<std::string>& m_lines;
};

class TrackGameSDKManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The review mode is static and outlives a test, so it is reset here and again in
        // TearDown.
        StoreReviewMgr::ResetStatics();
        Engine::Sdk::Analytics::Install(std::make_unique<RecordingAnalytics>(lines));
        auto made = std::make_unique<Engine::TestDevice>();
        // The raw pointer is taken before ownership moves to Engine::Device, so a test can still
        // change the platform afterwards.
        device = made.get();
        Engine::Device::Install(std::move(made));
        // Server time in milliseconds. A fixed value keeps the server day from changing until a
        // test moves it.
        WinMain::set_ServerTime(1'700'000'000'000);
    }
    void TearDown() override { StoreReviewMgr::ResetStatics(); }
    // Game_Init reads the track flag from the current server, so this has to run before it.
    static void Record(int track) {
        auto server = std::make_shared<ServerInfo2>();
        server->track = track;
        LoginServerMgr::instance().set_CurrentServer(server);
    }
    static TrackGameSDKManager& Manager() { return TrackGameSDKManager::instance(); }
    static void QueueStartEvents() {
        // One action goes through the manager and the other straight to TrackGame::instance().
        // Both wait in the same queue, so their order is kept across the two routes.
        Manager().AddAction([] { Manager().Game_SetEvent("startGame"); });
        Manager().AddAction([] { TrackGame::instance().Game_SetEvent("loadComplete"); });
    }

    Engine::TestWorld world;
    Engine::TestDevice* device = nullptr;
    std::vector<std::string> lines;
};

// Analytics starts only with the record's track set and off the editor; then the queued events
// follow the start in their order, and the hub reaches the SDK.
TEST_F(TrackGameSDKManagerTest, Start_GatedByTrackAndEditor_QueuedWorkFollows) {
    struct Case {
        int track;
        Engine::RuntimePlatform platform;
        std::vector<std::string> want;
    };
    // The first two cases each fail one condition and expect no line at all, not even for the
    // level change raised after Game_Init.
    const std::vector<Case> cases = {
        {0, Engine::RuntimePlatform::Android, {}},
        {1, Engine::RuntimePlatform::WindowsEditor, {}},
        {1,
         Engine::RuntimePlatform::Android,
         {"Init app", "Event startGame", "Event loadComplete", "Event 角色升级 角色升级=7"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.track);
        lines.clear();
        // The manager and the hub are singletons, so both are reset to keep one case from carrying
        // over into the next.
        Manager().Destroy();
        TrackEM::instance().Clear();
        Record(c.track);
        device->SetPlatform(c.platform);
        // Queued before Game_Init on purpose: "Init app" must still be the first line, which shows
        // that the actions were held until the start.
        QueueStartEvents();
        Manager().Game_Init("app", "chan");
        TrackEM::instance().OnEvent(TrackEventEnum::LevelChange, std::int32_t{7});
        EXPECT_EQ(lines, c.want);
    }
    EXPECT_FALSE(Manager().Game_getDeviceId().has_value() && device->IsEditor());
}

TEST_F(TrackGameSDKManagerTest, ReviewMode_StartsWithTheReviewAppId) {
    Record(1);
    StoreReviewMgr::set_Review(2);
    // In review mode this setting replaces the app id passed in, so "channel-app" must not appear.
    // The mode itself is still 2 after the start.
    Engine::Settings::Override("trackReviewAppId", "review-app");
    Manager().Game_Init("channel-app", "chan");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "Init review-app");
    EXPECT_EQ(StoreReviewMgr::Review(), 2);
}

// Hub routing: economy marks its currency (None is dropped), tasks go as quests, a key without a
// handler does nothing.
TEST_F(TrackGameSDKManagerTest, HubRouting) {
    Record(1);
    Manager().Game_Init("app", "chan");
    // Drops the "Init app" line, so the list below holds only what the hub routed.
    lines.clear();
    TrackEventManager& hub = TrackEM::instance();
    // The currency becomes part of the item name: "Wing" paid in GoldBind is recorded as
    // "Wing（绑元）".
    hub.OnEvent(TrackEventEnum::AssetChange, std::string("Wing"), std::int32_t{1}, 5.0f, AssetType::GoldBind);
    hub.OnEvent(TrackEventEnum::AssetChange, std::string("Free"), std::int32_t{1}, 5.0f, AssetType::None);
    // The line "Quest 101 1 main" is made of the task id, the number of track_done, and the type
    // text for 1.
    hub.OnEvent(TrackEventEnum::TaskComplete, std::string("101"), TrackGame::QuestStatus::track_done,
                TrackGameSDKManager::GetTaskTypeString(1));
    hub.OnEvent(TrackEventEnum::UseItem, std::int32_t{3});
    hub.OnEvent(TrackEventEnum::ChargeRequest, TrackChargeInfo("o-1", "pay", "CNY", 6, 60, "gold", 3, 1));
    EXPECT_EQ(lines,
              (std::vector<std::string>{"Economy Wing（绑元）", "Quest 101 1 main", "PaymentStart o-1"}));
    EXPECT_EQ(TrackGameSDKManager::GetTaskTypeString(2), "branch");
    // A type without a name of its own comes back as its number in text.
    EXPECT_EQ(TrackGameSDKManager::GetTaskTypeString(5), "5");
}

// Once-keys: one first-recharge event per player and button; the daily one again on a new server
// day or level; "startFTUE" once per device.
TEST_F(TrackGameSDKManagerTest, OnceKeys) {
    Record(1);
    Manager().Game_Init("app", "chan");
    lines.clear();
    TrackGameSDKManager& m = Manager();
    // The second call repeats player and button and is dropped. The third differs in its button
    // and passes, which makes two lines.
    m.FirstPay("首充", "PayMainUIBtn", 9);
    m.FirstPay("首充", "PayMainUIBtn", 9);
    m.FirstPay("首充", "PayRechargeBtn", 9);
    EXPECT_EQ(lines.size(), 2u);
    // The recharge buttons raise them on the hub with the player id as a number.
    TrackEventManager& hub = TrackEM::instance();
    // Player 10 has not used this button yet, so the first-recharge event passes although player 9
    // has used it. The daily event adds one more, bringing the total from two to four.
    hub.OnEvent(TrackEventEnum::FirstPay, std::string("首充"), std::string("PayMainUIBtn"), std::int64_t{10});
    // The id must be passed as a 64-bit integer and the level as an int, in this order after the
    // two texts.
    hub.OnEvent(TrackEventEnum::DailyPay, std::string("每日充值"), std::string("PayMainUIBtn"),
                std::int64_t{10}, 1);
    EXPECT_EQ(lines.size(), 4u);
    lines.clear();
    // Of these four calls the second is the one dropped: level 1 passes once, level 2 passes as a
    // new level, and level 2 passes again on the next day.
    m.DailyPay("每日充值", "PayMainUIBtn", 9, 1);
    m.DailyPay("每日充值", "PayMainUIBtn", 9, 1);
    m.DailyPay("每日充值", "PayMainUIBtn", 9, 2);
    // Adds 86,400,000 ms, exactly one day, so the server day changes while player, button and
    // level stay the same.
    WinMain::set_ServerTime(1'700'000'000'000 + 86'400'000);
    m.DailyPay("每日充值", "PayMainUIBtn", 9, 2);
    EXPECT_EQ(lines.size(), 3u);
    lines.clear();
    // Takes no player, so the second call is dropped whoever is playing.
    m.CheckstartFTUE();
    m.CheckstartFTUE();
    EXPECT_EQ(lines, std::vector<std::string>{"Event startFTUE"});
}

}  // namespace
