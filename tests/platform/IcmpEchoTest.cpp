#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/IcmpEcho.h"

namespace {

// The real echo ends cleanly whatever the system allows: a time, or -1 with the reason.
TEST(IcmpEchoTest, EndsWithATimeOrAReason_NeverHangsOrThrows) {
    struct Case {
        std::string ip;
        bool mayAnswer;
    };
    for (const Case& c : {Case{"127.0.0.1", true}, Case{"not an address", false}, Case{"", false},
                          Case{"192.0.2.1", false}}) {
        Engine::IcmpEcho ping(c.ip, 300);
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
    { Engine::IcmpEcho waiting("192.0.2.1", 5000); }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

}  // namespace
