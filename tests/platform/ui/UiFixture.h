#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/BoxCollider.h"
#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"
#include "platform/Transform.h"
#include "platform/ui/EventCamera.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Root.h"
#include "platform/ui/Widget.h"

// Vectors equal within a small tolerance (world matrices under the root's scale round a little).
inline ::testing::AssertionResult Near(Engine::Vector3 a, Engine::Vector3 b, float tolerance = 1e-3f) {
    if ((a - b).magnitude() <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Engine::ToString(a) << " is not " << Engine::ToString(b);
}

// A UI tree as windows get it: a root scaled to the 1280x720 screen with an orthographic camera
// that takes input, and a panel under it. One UI unit is one screen pixel; the screen's middle is
// the origin.
class UiFixture : public ::testing::Test {
protected:
    Engine::TestWorld world;
    Engine::SceneObject* rootObject = nullptr;
    Engine::UI::Root* root = nullptr;
    Engine::Camera* camera = nullptr;
    Engine::UI::EventCamera* eventCamera = nullptr;
    Engine::UI::Panel* panel = nullptr;

    void SetUp() override {
        rootObject = Engine::SceneObject::Create("UI Root");
        root = rootObject->AddComponent<Engine::UI::Root>();
        auto* camObject = Child(rootObject, "Camera");
        camera = camObject->AddComponent<Engine::Camera>();
        camera->set_orthographic(true);
        camera->set_orthographicSize(1);
        camera->set_nearClipPlane(-10);
        camera->set_farClipPlane(10);
        eventCamera = camObject->AddComponent<Engine::UI::EventCamera>();
        eventCamera->set_touchDragThreshold(10);
        eventCamera->set_touchClickThreshold(10);
        panel = Child(rootObject, "Panel")->AddComponent<Engine::UI::Panel>();
    }

    static Engine::SceneObject* Child(Engine::SceneObject* parent, std::string name) {
        auto* o = Engine::SceneObject::Create(std::move(name));
        o->transform()->SetParent(parent->transform(), false);
        return o;
    }

    // A widget of type W under `parent` (the panel by default) at a local position.
    template <class W>
    W* Add(std::string name, Engine::Vector3 position = {}, Engine::SceneObject* parent = nullptr) {
        auto* o = Child(parent ? parent : panel->sceneObject(), std::move(name));
        o->transform()->set_localPosition(position);
        return o->AddComponent<W>();
    }

    // The screen point of a point in the space of the root (pixels from the screen's middle).
    static Engine::Vector2 Screen(float x, float y) { return {640 + x, 360 + y}; }

    void Tap(Engine::Vector2 screen) {
        Engine::InputDriver::BeginTouch(1, screen);
        world.Step();
        Engine::InputDriver::EndTouch(1);
        world.Step();
    }
    void Click(Engine::Vector2 screen) {
        Engine::InputDriver::MoveMouse(screen);
        Engine::InputDriver::PressMouse(0);
        Engine::InputDriver::ReleaseMouse(0);
        world.Step();
    }
    // Presses at `from`, moves in `steps` frames to `to`, releases there.
    void Drag(Engine::Vector2 from, Engine::Vector2 to, int steps = 4) {
        Engine::InputDriver::BeginTouch(1, from);
        world.Step();
        for (int i = 1; i <= steps; ++i) {
            Engine::InputDriver::MoveTouch(1, from + (to - from) * (static_cast<float>(i) / steps));
            world.Step();
        }
        Engine::InputDriver::EndTouch(1);
        world.Step();
    }

    void WriteAtlas(std::string_view path, std::string_view json) { world.WriteResource(path, json); }
};
