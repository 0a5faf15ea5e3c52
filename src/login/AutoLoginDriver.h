#pragma once

#include <string>

#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/Vector.h"

namespace Engine {
template <class T>
class ClassInfo;
}

// The client driving its own login road, as a player would: through the toolkit's pointer path it
// closes the announcement and presses the recent-server window's enter, role creation's create
// (with the rolled name) and role choice's enter. Started by the "autoPlay" setting (--auto).
class AutoLoginDriver : public Engine::Behaviour {
public:
    // Seconds between two presses, and before the same button is pressed again.
    static constexpr float kPause = 0.5f;
    static constexpr float kRetry = 5.0f;

    // The point on the screen where the object's widget is hit; false when the hit test there
    // finds another object (covered, or not on screen).
    static bool ScreenPointOf(Engine::SceneObject* obj, Engine::Vector2& point);
    // The button this frame would press, or none.
    Engine::SceneObject* NextTarget();

    int presses() const { return m_presses; }

protected:
    void OnUpdate() override;

private:
    static const Engine::ClassInfo<AutoLoginDriver> s_class;
    bool Ready(Engine::SceneObject* obj) const;

    Engine::Ref<Engine::SceneObject> m_pressed;
    Engine::Ref<Engine::SceneObject> m_last;
    float m_lastTime = -1000;
    float m_nextTime = 0;
    int m_presses = 0;
    int m_finger = 10;
};
