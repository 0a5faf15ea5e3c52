#pragma once

#include <set>

#include "platform/Behaviour.h"
#include "platform/Vector.h"

namespace Engine {
template <class T>
class ClassInfo;
}

// The touch layer of the skill bar's gestures: every touch (and the left mouse button) raises
// SkillDragStart where it goes down, SkillDratStay where it moves and SkillDratEnd where it is
// lifted, with the object under the finger there. The bar decides what counts as a swipe.
// A touch that goes down on another window (a list scrolled in the bar's corner) is that window's:
// it raises nothing, so that it never turns the wheel beneath.
class SkillSwipeInput : public Engine::Behaviour {
protected:
    void OnUpdate() override;

private:
    // Whether a touch going down at `at` may be a swipe of the bar: on the bar or on the world.
    bool Ours(Engine::Vector2 at) const;

    std::set<int> m_fingers;  // the touches that went down on the bar or the world
    bool m_mouse = false;     // the same for the left mouse button
    static const Engine::ClassInfo<SkillSwipeInput> s_class;
};
