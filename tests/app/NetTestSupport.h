/*
 * Gives network tests a stepped engine and a bridge whose hooks write into `ui` or answer from it.
 * SetUp clears the static state first and then fills the hooks, so what a connection asks of the
 * screen ends up as counts, hints and times. A test lets frames pass with Frame, FrameUntil or
 * Frames and then compares `ui` with what it expects.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

#include "app/Game.h"
#include "app/WinMain.h"
#include "app/net/MessageCreater.h"
#include "app/net/MessageProcesser.h"
#include "app/net/NetworkCheck.h"
#include "app/net/NetworkHelper.h"
#include "core/DebugHelper.h"
#include "core/TimeTaskManager.h"
#include "platform/Log.h"
#include "platform/TestWorld.h"
#include "platform/Time.h"
#include "platform/module/Host.h"

// What the connections showed: the wait mask, hints and state changes, with the stepped time.
struct NetUiRecord {
    int holdOnOpen = 0;
    int holdOnClose = 0;
    std::vector<float> holdOnTimes;
    std::vector<NetworkHelper::Hint> hints;
    std::vector<float> hintTimes;
    int hintCloses = 0;
    int loginStates = 0;
    int leaveWorlds = 0;
    int reconnected = 0;
    int gameState = 4;  // login
};

class NetTest : public ::testing::Test {
protected:
    void SetUp() override {
        Game::ResetStatics();
        NetworkHelper::ResetStatics();
        WinMain::ResetServerTime();
        Engine::Module::Host::Reset();
        MessageCreater::CreateMsgBuilder();
        auto& b = NetworkHelper::bridge();
        // The hooks capture this fixture, so none of them may be called once it is gone.
        b.openHoldOn = [this] {
            ++ui.holdOnOpen;
            ui.holdOnTimes.push_back(Engine::Time::time());
        };
        b.closeHoldOn = [this] { ++ui.holdOnClose; };
        b.openHint = [this](const NetworkHelper::Hint& h) {
            ui.hints.push_back(h);
            ui.hintTimes.push_back(Engine::Time::time());
        };
        b.closeHint = [this] { ++ui.hintCloses; };
        // Read at the time of the call: a test picks the state by setting `ui.gameState` before
        // the event.
        b.gameState = [this] { return ui.gameState; };
        b.toLoginState = [this] { ++ui.loginStates; };
        b.leaveWorld = [this] { ++ui.leaveWorlds; };
        b.reconnected = [this] { ++ui.reconnected; };
        NetworkCheck::instance();
    }
    void TearDown() override {
        NetworkHelper::ResetStatics();
        Game::ResetStatics();
    }

    // One frame as the game loop runs it: engine callbacks (the action list drains there), the
    // message queue, the frame timers.
    void Frame(float dt = 1.0f / 30.0f) {
        world.Step(1, dt);
        MessageProcesser::instance().Update();
        TimeTaskManager::instance().Update();
    }
    // Frames until `done` holds, each followed by a short real wait so sockets can move; bounded.
    bool FrameUntil(const std::function<bool()>& done, int maxFrames = 300) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done())
                return true;
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Asked once more, so a condition met by the very last frame still counts.
        return done();
    }
    void Frames(float seconds, float dt = 1.0f / 30.0f) {
        // Adding a half rounds to the nearest frame: 1 second at 1/30 gives 30 even if the
        // division lands just below it, where plain truncation would give 29.
        const int n = static_cast<int>(seconds / dt + 0.5f);
        for (int i = 0; i < n; ++i)
            Frame(dt);
    }

    Engine::TestWorld world;
    NetUiRecord ui;
};

inline std::vector<std::uint8_t> Bytes(std::initializer_list<int> v) {
    std::vector<std::uint8_t> out;
    // The cast keeps the low eight bits: 255 stays 255, 256 becomes 0 and -1 becomes 255.
    for (int x : v)
        out.push_back(static_cast<std::uint8_t>(x));
    return out;
}
