#pragma once

#include "platform/Behaviour.h"
#include "platform/Vector.h"

namespace Engine {
template <class T>
class ClassInfo;
}

// Scrolls the main texture of its renderer at a steady speed.
class test_uv : public Engine::Behaviour {
public:
    float xspeed = 0;
    float yspeed = 0;
    Engine::Vector2 v2;

protected:
    void OnUpdate() override;

private:
    static const Engine::ClassInfo<test_uv> s_class;
};
