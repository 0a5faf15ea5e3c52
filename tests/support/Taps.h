#pragma once

#include <gtest/gtest.h>

#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/Vector.h"
#include "ui/framework/UIRootInstrance.h"

// A player's tap through the engine's input, as a finger goes: pressed for one frame, then lifted
// and `after` frames more, so that the press, the click and what they set up for a later frame all
// run. `frame` steps one frame the way the test steps its world.
namespace taps {

template <class Frame>
void At(Engine::Vector2 at, int after, Frame&& frame) {
    Engine::InputDriver::BeginTouch(1, at);
    frame();
    Engine::InputDriver::EndTouch(1);
    for (int i = 0; i < after; ++i)
        frame();
}

// Where the object's middle is through the UI camera, shown or not: whatever lies there takes it.
template <class Frame>
void On(Engine::SceneObject* o, Frame&& frame) {
    ASSERT_NE(o, nullptr);
    const Engine::Vector3 at =
        UIRootInstrance::instance()->UICamera->WorldToScreenPoint(o->transform()->position());
    At({at.x, at.y}, 1, frame);
}

}  // namespace taps
