#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/Game.h"
#include "app/net/PingTime.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"
#include "platform/Time.h"

namespace {

// A ping whose answer the test gives.
class FakePing : public IcmpPing {
public:
    bool isDone() const override { return done; }
    int time() const override { return done ? ms : -1; }
    std::string error() const override { return {}; }
    bool done = false;
    int ms = -1;
};

class PingTimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        Game::ResetStatics();
        Game::IP = "10.1.2.3";
        PingTime::SetStarter([this](const std::string& ip) {
            targets.push_back(ip);
            auto p = std::make_unique<FakePing>();
            latest = p.get();
            return p;
        });
    }
    void TearDown() override {
        PingTime::SetStarter({});
        Game::ResetStatics();
    }

    Engine::TestWorld world;
    std::vector<std::string> targets;
    FakePing* latest = nullptr;
};

TEST_F(PingTimeTest, PingsTheLoginServer_NewPingOnlyAfterThreeSecondsAndAnAnswer_LabelFollowsTheTime) {
    PingTime* overlay = PingTime::instance();
    world.Step(1, 0.02f);
    ASSERT_EQ(targets, std::vector<std::string>{"10.1.2.3"});
    EXPECT_EQ(overlay->LabelText(), "ping : 9999");
    EXPECT_EQ(overlay->LabelColor(), Engine::Color(1, 0, 0));

    // Answered at once, but the next ping waits for the three seconds.
    latest->done = true;
    latest->ms = 42;
    world.Step(140, 0.02f);
    EXPECT_EQ(targets.size(), 1u);
    EXPECT_EQ(overlay->m_time, -1);
    world.Step(20, 0.02f);
    ASSERT_EQ(targets.size(), 2u);
    EXPECT_EQ(overlay->m_time, 42);
    EXPECT_EQ(overlay->LabelText(), "ping :42");
    EXPECT_EQ(overlay->LabelColor(), Engine::Color(0, 1, 0));

    // An unanswered ping holds the next one back however long it takes; a failed one shows red.
    world.Step(400, 0.02f);
    EXPECT_EQ(targets.size(), 2u);
    latest->done = true;
    latest->ms = -1;
    world.Step(1, 0.02f);
    EXPECT_EQ(targets.size(), 3u);
    EXPECT_EQ(overlay->LabelText(), "ping : 9999");
}

// The real echo ends cleanly whatever the system allows: a time, or -1 with the reason.
TEST(IcmpPingTest, EndsWithATimeOrAReason_NeverHangsOrThrows) {
    struct Case {
        std::string ip;
        bool mayAnswer;
    };
    for (const Case& c : {Case{"127.0.0.1", true}, Case{"not an address", false}, Case{"", false},
                          Case{"192.0.2.1", false}}) {
        IcmpPing ping(c.ip, 300);
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (!ping.isDone() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ASSERT_TRUE(ping.isDone()) << c.ip;
        if (ping.time() >= 0) {
            EXPECT_TRUE(c.mayAnswer) << c.ip;
            EXPECT_EQ(ping.error(), "");
        } else {
            EXPECT_NE(ping.error(), "") << c.ip;
        }
    }
    // Destroyed while waiting for an answer: the echo thread is stopped, not left behind.
    const auto start = std::chrono::steady_clock::now();
    { IcmpPing waiting("192.0.2.1", 5000); }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

}  // namespace
