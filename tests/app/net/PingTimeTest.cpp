/*
 * Drives the ping overlay with fake pings, so the test decides when an answer arrives and what
 * time it carries. The fixture's starter records each target address and keeps a pointer to the
 * newest ping. The test then changes that ping and steps the world in 0.02 s frames to see when
 * the next one starts and what the label shows.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Game.h"
#include "net/PingTime.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"
#include "platform/Time.h"

namespace {

// A ping whose answer the test gives.
class FakePing : public Engine::IcmpEcho {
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
        // The starter captures the fixture, so it is replaced before the fixture goes away.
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
    // With the first frame this makes 141 x 0.02 = 2.82 s; the 20 frames below bring it to 3.22 s.
    // The answer is taken over only then, so m_time is still -1 here.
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

}  // namespace
