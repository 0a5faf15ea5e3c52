#pragma once

#include "platform/Behaviour.h"

namespace Engine {
template <class T>
class ClassInfo;
}

// Screen-shape adaptors, applied once when they start. The layouts are made for 16:9; aspect is
// the screen's width over its height.
constexpr float kReferenceAspect = 1.7777778f;
float ScreenAspect();

// Moves its node for the screen's shape: with b_changeY its y and z shrink by 16:9 / aspect;
// otherwise x and z grow by aspect / 16:9 at once and y 0.2 s later, on the entry object, so the
// step happens even when this component is gone by then.
class ChangePos : public Engine::Behaviour {
public:
    bool b_changeY = false;

    // Only before the start step.
    void setBool(bool b) { b_changeY = b; }

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<ChangePos> s_class;
};
