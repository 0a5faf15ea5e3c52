#pragma once

#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace Engine {
template <class T>
class ClassInfo;
}
namespace Engine::UI {
class Sprite;
}

// The marker shown while other players' models are hidden.
class SeeButton : public Engine::Behaviour {
public:
    void See(bool b);

    Engine::Ref<Engine::UI::Sprite> m_spr;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<SeeButton> s_class;
};
