/*
 * Feeds scripted keys, touches and mouse buttons to the input controls and records which callbacks
 * run. A test changes the driver's state first and then steps the world, because the controls
 * report a change during a step. The expected counts rely on one fixed step per frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreTestWorld.h"
#include "core/InputControl.h"
#include "platform/Time.h"

namespace {

using Engine::InputDriver;
using Engine::KeyCode;

class InputControlTest : public CoreTest {
protected:
    // One frame holding exactly one fixed step.
    void Step() { world.Step(1, Engine::Time::fixedStep()); }
};

TEST_F(InputControlTest, HeldKey_PressEveryStep_OneReleaseAfter_ReRegisteringKeepsPressedState) {
    auto* kb = Engine::SceneObject::Create("K")->AddComponent<KeyboardControl>();
    int press = 0, release = 0, newRelease = 0;
    kb->AddKeyboardEventListen(
        KeyCode::Space, [&] { ++press; }, [&] { ++release; });
    Step();
    InputDriver::PressKey(KeyCode::Space);
    Step();
    Step();
    Step();
    EXPECT_EQ(press, 3);
    // Registered again while the key is held: the new callbacks replace the old ones, but the
    // pressed state must stay, or the coming release would go unreported.
    kb->AddKeyboardEventListen(
        KeyCode::Space, [&] { ++press; }, [&] { ++newRelease; });
    InputDriver::ReleaseKey(KeyCode::Space);
    Step();
    // A second step after the release shows that it is reported once.
    Step();
    EXPECT_EQ(release, 0);
    EXPECT_EQ(newRelease, 1);
}

TEST_F(InputControlTest, Tap_FirstTouchOnly_RestingFingerSilent) {
    auto* tap = Engine::SceneObject::Create("T")->AddComponent<TapControl>();
    std::vector<std::string> seen;
    tap->m_tapDown = [&](Engine::Vector3 p) { seen.push_back("down " + std::to_string(int(p.x))); };
    tap->m_tapDrag = [&](Engine::Vector3 p) { seen.push_back("drag " + std::to_string(int(p.x))); };
    tap->m_tapUp = [&](Engine::Vector3) { seen.push_back("up"); };
    Step();
    InputDriver::BeginTouch(1, {10, 20});
    // The second finger lands at x 500 while the first is down; "down 500" must not appear among
    // the recorded calls.
    InputDriver::BeginTouch(2, {500, 20});
    Step();
    Step();  // resting
    InputDriver::MoveTouch(1, {15, 20});
    Step();
    InputDriver::EndTouch(1);
    Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"down 10", "drag 15", "up"}));
}

TEST_F(InputControlTest, Mouse_ClickInOneFrame_DownThenUp_HeldPressDragsEveryStep) {
    auto* mouse = Engine::SceneObject::Create("M")->AddComponent<MouseControl>();
    std::vector<std::string> seen;
    mouse->m_mouseLeftDown = [&](Engine::Vector3) { seen.push_back("down"); };
    mouse->m_mouseLeftDrag = [&](Engine::Vector3) { seen.push_back("drag"); };
    mouse->m_mouseLeftUp = [&](Engine::Vector3) { seen.push_back("up"); };
    Step();
    InputDriver::PressMouse(0);
    // Pressed and released before a step sees either: both changes must still be reported, in
    // order and without a drag between them.
    InputDriver::ReleaseMouse(0);
    Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "up"}));
    seen.clear();
    // The mouse is not moved here, yet dragging is reported, unlike for a resting finger.
    InputDriver::PressMouse(0);
    Step();
    Step();
    InputDriver::ReleaseMouse(0);
    Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "drag", "drag", "up"}));
}

}  // namespace
