#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/MessageBase.h"
#include "core/TimeTaskManager.h"
#include "helpers/HelpersTestSupport.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"
#include "world/player/MainCharacter.h"

// A fresh engine and singletons, with helpers to make the player's own unit and to run a server
// message through its handler as the dispatcher would.
class SceneTest : public HelpersTest {
protected:
    // Frames as the game runs them: the frame timers are stepped once per frame.
    void Frames(int n, float dt = 1.0f / 30) {
        for (int i = 0; i < n; ++i) {
            world.Step(1, dt);
            TimeTaskManager::instance().Update();
        }
    }

    MainCharacterController* MakePlayer(Engine::Vector3 pos) {
        Engine::SceneObject* o = Engine::SceneObject::Create("Player");
        auto* control = o->AddComponent<MainCharacterController>();
        auto* main = o->AddComponent<MainCharacter>();
        main->m_control = control;
        control->Info().m_pos = pos;
        control->transform()->set_position(pos);
        return control;
    }

    template <class H, class M>
    static void Deliver(const M& message) {
        const std::string body = message.SerializeAsString();
        MessageBase* h = H::GetBuilder()->Create();
        ASSERT_TRUE(h->Create(reinterpret_cast<const std::uint8_t*>(body.data()), body.size(), nullptr));
        h->process();
        h->Release();
    }

    Engine::TestWorld world;
};
