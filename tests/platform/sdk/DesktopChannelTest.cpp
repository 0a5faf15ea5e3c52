/*
 * Drives the desktop channel by method name and reads its answers as messages on a scene object. A
 * call only queues its answer. Stepping the world delivers it to the object named beforehand,
 * where a receiver records method and text in order of arrival. The account and analytics tests
 * need neither, so they build just a world and work on files in its data folder.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Behaviour.h"
#include "platform/Log.h"
#include "platform/Loop.h"
#include "platform/SceneObject.h"
#include "platform/Settings.h"
#include "platform/TestWorld.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/ChannelToken.h"
#include "platform/sdk/DesktopChannel.h"

namespace {

using Engine::Sdk::DesktopChannel;

// A Behaviour so that it can sit on a scene object, and a MessageReceiver so that the channel's
// answers reach it there.
class Receiver : public Engine::Behaviour, public Engine::Sdk::MessageReceiver {
public:
    bool ReceiveMessage(std::string_view method, const std::string& text) override {
        // Copied into a string, since a string_view does not keep its characters alive after the
        // call.
        got.emplace_back(std::string(method), text);
        return true;
    }
    std::vector<std::pair<std::string, std::string>> got;
};

class DesktopChannelTest : public ::testing::Test {
protected:
    // The object's name must equal the one the tests pass to SetOrrinGameObjectName, or no answer
    // would be recorded.
    void SetUp() override {
        receiver = Engine::SceneObject::Create("SDKHandler")->AddComponent<Receiver>();
        auto made = std::make_unique<DesktopChannel>("ash");
        // Taken before the move, which leaves made null. The fixture's pointer does not own the
        // channel.
        channel = made.get();
        Engine::Sdk::InstallActivity(std::move(made));
    }
    // Keeps order and repeats, so comparing with a full list also catches an extra, missing or
    // swapped answer.
    std::vector<std::string> Methods() const {
        std::vector<std::string> names;
        for (const auto& [method, text] : receiver->got)
            names.push_back(method);
        return names;
    }

    Engine::TestWorld world;
    Receiver* receiver = nullptr;
    DesktopChannel* channel = nullptr;
};

// Each call is answered on the next frame, by name, to the object the game named.
TEST_F(DesktopChannelTest, Calls_AnsweredOnTheNextFrameToTheNamedObject) {
    struct Case {
        const char* call;
        const char* answer;
    };
    channel->Call("SetOrrinGameObjectName", {std::string("SDKHandler")});
    // Still empty before the step: the answer must not arrive from inside Call.
    EXPECT_TRUE(receiver->got.empty());
    world.Step(1);
    EXPECT_EQ(Methods(), std::vector<std::string>{"onInitSuccess"});
    for (const Case c : {Case{"SDK_Logout", "onLogoutSuccess"}, Case{"SDK_Exit", "onExitSuccess"},
                         Case{"SDK_Pay", "onPayFailed"}}) {
        receiver->got.clear();
        channel->Call(c.call, {std::string("1"), std::string("ext")});
        EXPECT_TRUE(receiver->got.empty()) << c.call;
        world.Step(1);
        EXPECT_EQ(Methods(), std::vector<std::string>{c.answer}) << c.call;
    }
}

// The login answer names the account and carries a token the shared secret proves; a token for
// another session or under another secret does not verify.
TEST_F(DesktopChannelTest, Login_TokenKeyedByTheSharedSecret) {
    Engine::Settings::Override(Engine::Sdk::kChannelSecretSetting, "s3cret");
    channel->Call("SetOrrinGameObjectName", {std::string("SDKHandler")});
    // Both calls wait for the same step and are answered in call order, so the login's text is at
    // index 1 below.
    channel->Call("SDK_Login", {});
    world.Step(1);
    ASSERT_EQ(Methods(), (std::vector<std::string>{"onInitSuccess", "onLoginSuccess"}));
    const nlohmann::json info = nlohmann::json::parse(receiver->got[1].second);
    EXPECT_EQ(info.at("userId"), "ash");
    EXPECT_FALSE(info.at("timeStamp").get<std::string>().empty());
    const std::string token = info.at("token");
    const std::string session = info.at("sessionID");
    EXPECT_TRUE(Engine::Sdk::VerifyChannelToken("s3cret", "ash", session, token));
    EXPECT_FALSE(Engine::Sdk::VerifyChannelToken("other", "ash", session, token));
    EXPECT_FALSE(Engine::Sdk::VerifyChannelToken("s3cret", "ash", session + "0", token));
    // Moves the h from the account to the session. Joined, both pairs spell the same characters,
    // so this fails only if the token also depends on where the account ends.
    EXPECT_FALSE(Engine::Sdk::VerifyChannelToken("s3cret", "as", "h" + session, token));
}

// The desktop's login screen answers as its setting says: the account, a refusal, or nothing.
TEST_F(DesktopChannelTest, Login_AnswersTheSettingsOutcome) {
    struct Case {
        const char* outcome;
        std::vector<std::string> answers;
    };
    // An unknown outcome such as bogus counts as success, while none yields an empty list.
    for (const Case& c : {Case{"success", {"onLoginSuccess"}}, Case{"failed", {"onLoginFailed"}},
                          Case{"none", {}}, Case{"bogus", {"onLoginSuccess"}}}) {
        Engine::Settings::Override(DesktopChannel::kLoginOutcomeSetting, c.outcome);
        auto made = std::make_unique<DesktopChannel>("ash");
        channel = made.get();
        Engine::Sdk::InstallActivity(std::move(made));
        channel->Call("SetOrrinGameObjectName", {std::string("SDKHandler")});
        world.Step(1);
        // Drops the onInitSuccess that naming the object produced, leaving only the login's answer
        // to compare.
        receiver->got.clear();
        channel->Call("SDK_Login", {});
        world.Step(1);
        EXPECT_EQ(Methods(), c.answers) << c.outcome;
    }
    // Put back so that the last case's value does not carry over into later tests.
    Engine::Settings::Override(DesktopChannel::kLoginOutcomeSetting, "success");
}

// Without a name the data folder's own account is made once and kept.
// Only a login server off this machine is worth a word, and only the first one.
TEST_F(DesktopChannelTest, LoginServerOffTheLoopback_NotedOnce) {
    struct Case {
        const char* host;
        bool loopback;
    };
    // The rejected hosts include near misses: too few parts, too many, a last part above 255, and
    // an extra leading digit. Comparing only the beginning or searching for a substring would let
    // some through.
    for (const Case c :
         {Case{"127.0.0.1", true}, Case{"127.12.0.254", true}, Case{"localhost", true}, Case{"::1", true},
          Case{"127.0.0", false}, Case{"127.0.0.1.5", false}, Case{"127.0.0.1000", false},
          Case{"1127.0.0.1", false}, Case{"10.0.0.7", false}, Case{"", false}})
        EXPECT_EQ(DesktopChannel::IsLoopbackHost(c.host), c.loopback) << c.host;

    // A loopback host returns false and must not use up the single note, which the next host still
    // gets.
    EXPECT_FALSE(DesktopChannel::NoteLoginServer("127.0.0.1"));
    const std::size_t before = Engine::Log::Lines().size();
    EXPECT_TRUE(DesktopChannel::NoteLoginServer("203.0.113.9"));
    EXPECT_FALSE(DesktopChannel::NoteLoginServer("203.0.113.10"));
    // One more line after two remote hosts shows that the second was silent. The assert also
    // guards back() below.
    ASSERT_EQ(Engine::Log::Lines().size(), before + 1);
    const std::string said = Engine::Log::Lines().back().text;
    EXPECT_NE(said.find("local server"), std::string::npos) << said;
    EXPECT_NE(said.find("203.0.113.9"), std::string::npos) << said;
    EXPECT_NE(said.find("built-in secret"), std::string::npos) << said;
}

TEST(DesktopChannelAccount, MadeOncePerDataFolder) {
    Engine::TestWorld world;
    const std::string first = DesktopChannel::FolderAccount();
    // Searching from position 0 backwards can match only at the start, so 0 means the prefix is
    // there.
    EXPECT_EQ(first.rfind("player-", 0), 0u);
    EXPECT_EQ(DesktopChannel::FolderAccount(), first);
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // account is asked for again.
    std::ofstream(world.data() / DesktopChannel::kAccountFile) << "bad name\n";
    EXPECT_NE(DesktopChannel::FolderAccount(), "bad name");
}

// Analytics calls are appended as JSON lines to the data folder.
TEST(JsonLinesAnalyticsTest, EachCallIsOneLine) {
    Engine::TestWorld world;
    Engine::Sdk::Analytics& analytics = Engine::Sdk::Analytics::Instance();
    analytics.Game_Init("app", "chan");
    analytics.Game_SetEvent("startGame", std::nullopt);
    analytics.Game_SetEvent("角色升级", Engine::Sdk::Analytics::Fields{{"角色升级", "5"}});
    std::ifstream in(Engine::Sdk::JsonLinesAnalytics::File());
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].at("op"), "Game_Init");
    EXPECT_EQ(lines[0].at("appId"), "app");
    EXPECT_EQ(lines[1].at("eventName"), "startGame");
    // Without fields the key is left out altogether; a null value would still count as contained.
    EXPECT_FALSE(lines[1].contains("dict"));
    EXPECT_EQ(lines[2].at("dict").at("角色升级"), "5");
}

}  // namespace
