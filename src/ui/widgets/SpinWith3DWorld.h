#pragma once

#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/Vector.h"

namespace Engine {
template <class T>
class ClassInfo;
}  // namespace Engine

// Turns a model about the vertical axis when its widget is dragged sideways.
class SpinWith3DWorld : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Transform> target;
    float speed = 1;

    void OnDragging(Engine::SceneObject* object, Engine::Vector2 delta);

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<SpinWith3DWorld> s_class;
};
