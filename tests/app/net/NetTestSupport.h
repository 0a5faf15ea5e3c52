#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

#include "app/Game.h"
#include "app/WinMain.h"
#include "core/DebugHelper.h"
#include "core/TimeTaskManager.h"
#include "core/states/GameState.h"
#include "core/states/GameStateMachine.h"
#include "net/MessageCreater.h"
#include "net/MessageProcesser.h"
#include "net/NetworkCheck.h"
#include "net/NetworkHelper.h"
#include "platform/Behaviour.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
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

// A state that does nothing, so that the entry object's own start-up does not run beside a test.
class IdleGameState : public GameState {
public:
    IdleGameState() : GameState(GameStateEnum::Login) {}
    void Enter(GameStateData&) override {}
    void Update(GameStateData&) override {}
    void Release(GameStateData&) override {}
};

// Started right after the entry object, before the first frame's updates: its request replaces
// the start-up's first state.
class HoldStartUp : public Engine::Behaviour {
protected:
    void OnStart() override { GameStateMachine::instance().NextState(std::make_shared<IdleGameState>()); }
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
        b.gameState = [this] { return ui.gameState; };
        b.toLoginState = [this] { ++ui.loginStates; };
        b.leaveWorld = [this] { ++ui.leaveWorlds; };
        b.reconnected = [this] { ++ui.reconnected; };
        NetworkCheck::instance();
        // The entry object runs the game loop (message queue, frame timers) and the heartbeat.
        WinMain::instance();
        Engine::SceneObject::Create("hold start-up")->AddComponent<HoldStartUp>();
    }
    void TearDown() override {
        NetworkHelper::ResetStatics();
        Game::ResetStatics();
    }

    // One frame: the engine callbacks (the action list drains there), the message queue and the
    // frame timers. The entry object's game loop drains and ticks them itself once it runs (its
    // machine has then stepped into the idle state).
    void Frame(float dt = 1.0f / 30.0f) {
        world.Step(1, dt);
        // Any current state, also one a handler moved to, means the entry object's loop runs.
        if (GameStateMachine::instance().CurrentKind())
            return;
        MessageProcesser::instance().Update();
        TimeTaskManager::instance().Update();
    }
    // Frames until `done` holds, each followed by a short real wait so sockets can move; bounded.
    // Steps frames until `done`. What it waits for comes from the local server, on the machine's
    // clock: the frames' count alone gave it about half a second, less than a loaded machine's
    // server takes to answer, so the wait also lasts a fixed time on that clock.
    bool FrameUntil(const std::function<bool()>& done, int maxFrames = 300) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        for (int i = 0; i < maxFrames || std::chrono::steady_clock::now() < until; ++i) {
            if (done())
                return true;
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    void Frames(float seconds, float dt = 1.0f / 30.0f) {
        const int n = static_cast<int>(seconds / dt + 0.5f);
        for (int i = 0; i < n; ++i)
            Frame(dt);
    }

    Engine::TestWorld world;
    NetUiRecord ui;
};

inline std::vector<std::uint8_t> Bytes(std::initializer_list<int> v) {
    std::vector<std::uint8_t> out;
    for (int x : v)
        out.push_back(static_cast<std::uint8_t>(x));
    return out;
}
