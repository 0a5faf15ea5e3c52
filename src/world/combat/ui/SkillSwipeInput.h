#pragma once

#include "platform/Behaviour.h"

namespace Engine {
template <class T>
class ClassInfo;
}

// The touch layer of the skill bar's gestures: every touch (and the left mouse button) raises
// SkillDragStart where it goes down, SkillDratStay where it moves and SkillDratEnd where it is
// lifted, with the object under the finger there. The bar decides what counts as a swipe.
class SkillSwipeInput : public Engine::Behaviour {
protected:
    void OnUpdate() override;

private:
    static const Engine::ClassInfo<SkillSwipeInput> s_class;
};
