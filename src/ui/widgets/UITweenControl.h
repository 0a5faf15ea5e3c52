/*
 * One component holds references to several tweens and starts them all with a single call, forward
 * or in reverse.
 */
#pragma once

#include <vector>

#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace Engine {
template <class T>
class ClassInfo;
}
namespace Engine::UI {
class Tweener;
}

// Plays a set of tweens together.
class UITweenControl : public Engine::Behaviour {
public:
    // May contain empty references; the play methods pass over them.
    std::vector<Engine::Ref<Engine::UI::Tweener>> m_list;

    void Play();
    void PlayForward();
    void PlayReverse();

private:
    static const Engine::ClassInfo<UITweenControl> s_class;
};
