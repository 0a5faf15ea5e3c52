#pragma once

#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace Engine {
template <class T>
class ClassInfo;
}
namespace Engine::UI {
class TweenRotation;
class TweenScale;
}  // namespace Engine::UI

// Shows its object with a turn and a scale played from their start; hides it.
class AniTrans : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::TweenRotation> rot;
    Engine::Ref<Engine::UI::TweenScale> scal;

    void ShowEffect();
    void HideEffect();

private:
    static const Engine::ClassInfo<AniTrans> s_class;
};
