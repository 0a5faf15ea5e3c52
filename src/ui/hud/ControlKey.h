#pragma once

#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/Vector.h"

namespace Engine {
template <class T>
class ClassInfo;
class SceneObject;
class Transform;
}  // namespace Engine
namespace Engine::UI {
class Sprite;
class Widget;
}  // namespace Engine::UI

// The movement joystick: the base jumps under the finger, the knob follows the drag within a
// radius of 195, and the direction goes to the player's character.
class ControlKey : public Engine::Behaviour {
public:
    static constexpr float kRadius = 195;

    void Press(Engine::SceneObject* go, bool pressed);
    // A press down at a point of the touch area, in its local space.
    void PressAt(Engine::Vector2 local);
    void Drag(Engine::SceneObject* go, Engine::Vector2 delta);
    void DragEnd(Engine::SceneObject* go);
    void Stop();
    void SetVisiable(bool visiable);

    Engine::Ref<Engine::SceneObject> m_Joy;
    Engine::Ref<Engine::Transform> m_key;
    Engine::Ref<Engine::UI::Sprite> m_spr;
    Engine::Ref<Engine::UI::Widget> m_wig;
    Engine::Vector3 m_dirOff{};
    Engine::Vector3 m_dir{};
    bool m_isPress = false;
    Engine::Vector3 m_locaPos{3.2f, -2, 0};

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<ControlKey> s_class;
    void Rest();
    void OnLayer();
};
