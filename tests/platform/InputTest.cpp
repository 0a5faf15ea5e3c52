/*
 * Feeds keyboard, mouse, touch and axis events in through InputDriver and checks what Input
 * reports after each stepped frame. Injected events take effect at a following world.Step(), and
 * edge states such as key down or a touch's Began last for one frame, so the number and order of
 * steps is what the tests turn on.
 */
#include <gtest/gtest.h>

#include "platform/Behaviour.h"
#include "platform/Input.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"

using Engine::Input;
using Engine::InputDriver;
using Engine::KeyCode;
using Engine::TouchPhase;

namespace {

class InputTest : public ::testing::Test {
protected:
    Engine::TestWorld world;
};

TEST_F(InputTest, KeyEdgesLastExactlyOneFrame) {
    // What a component sees in its update, frame by frame.
    struct BackWatcher : Engine::Behaviour {
        std::vector<std::string> seen;

    protected:
        void OnUpdate() override {
            std::string s;
            // The test first presses Escape, yet this query is for Back: the two codes must answer
            // as one key.
            if (Input::GetKeyDown(KeyCode::Back))
                s += "down ";
            if (Input::GetKey(KeyCode::Escape))
                s += "held ";
            if (Input::GetKeyUp(KeyCode::Escape))
                s += "up";
            seen.push_back(s);
        }
    };
    auto* watcher = Engine::SceneObject::Create("w")->AddComponent<BackWatcher>();
    InputDriver::PressKey(KeyCode::Escape);
    world.Step();
    world.Step();
    InputDriver::ReleaseKey(KeyCode::Escape);
    world.Step();
    // Press and release both fall before one step, so that frame reports down and up together but
    // not held; the frame after it reports nothing.
    InputDriver::TapKey(KeyCode::Back);
    world.Step();
    world.Step();
    EXPECT_EQ(watcher->seen, (std::vector<std::string>{"down held ", "held ", "up", "down up", ""}));
}

TEST_F(InputTest, MouseButtonsPositionAndScroll) {
    InputDriver::MoveMouse({640, 360});
    InputDriver::PressMouse(0);
    InputDriver::Scroll({0, 2});
    InputDriver::PressMouse(9);  // no such button: ignored
    world.Step();
    EXPECT_EQ(Input::mousePosition(), (Engine::Vector2{640, 360}));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButton(9));
    EXPECT_EQ(Input::mouseScrollDelta(), (Engine::Vector2{0, 2}));
    InputDriver::ReleaseMouse(0);
    world.Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    // Scroll is an amount per frame: 2 in the first, back to 0 without any new event.
    EXPECT_EQ(Input::mouseScrollDelta(), (Engine::Vector2{0, 0}));
}

TEST_F(InputTest, TouchesGoThroughTheirPhases) {
    InputDriver::BeginTouch(1, {10, 10});
    world.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    // GetTouch takes an index into the current touches, not a finger id: finger 1 is found at
    // index 0.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    world.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    InputDriver::MoveTouch(1, {15, 20});
    world.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The movement since the previous frame: (15, 20) minus (10, 10).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Engine::Vector2{5, 10}));
    InputDriver::EndTouch(1);
    world.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    world.Step();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::GetTouch(3).fingerId, 0);  // out of range: a default touch
}

// A touch's start and lift cannot share a frame, so the lift is held back one step and the axis
// change injected after it waits too, which keeps the events in order. A tapped key differs: it
// shows both edges in one frame.
TEST_F(InputTest, ATapInjectedBetweenTwoFramesIsSeenPressedThenLifted) {
    InputDriver::BeginTouch(7, {1, 1});
    InputDriver::EndTouch(7);
    InputDriver::SetAxis("Horizontal", -1);
    world.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0);  // queued behind the lift
    world.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetAxis("Horizontal"), -1);
    EXPECT_EQ(Input::GetAxis("Vertical"), 0);
}

}  // namespace
