#pragma once

#include <random>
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
    // A create refused (its hint closed) or unanswered for kRetry: the name is replaced before the
    // next create. The first kRolledNames times by a roll; after that by a rolled name with digits
    // of its own, as a player would type, since hundreds of roles drawing from the table's names
    // take a rolled name more often than not. kMaxRolls names at most.
    static constexpr int kRolledNames = 3;
    static constexpr int kMaxRolls = 20;

    // The rolled name (its first 4 characters at most) with digits up to the screen's 6.
    static std::string OwnName(const std::string& rolled, std::mt19937& random);

    // The point on the screen where the object's widget is hit; false when the hit test there
    // finds another object (covered, or not on screen).
    static bool ScreenPointOf(Engine::SceneObject* obj, Engine::Vector2& point);
    // The button this frame would press, or none.
    Engine::SceneObject* NextTarget();

    int presses() const { return m_presses; }
    int rolls() const { return m_rolls; }

protected:
    void OnUpdate() override;

private:
    static const Engine::ClassInfo<AutoLoginDriver> s_class;
    bool Ready(Engine::SceneObject* obj) const;
    Engine::SceneObject* CreateRoleTarget();
    // Types a name of its own into role creation's input; false without the window.
    bool TypeOwnName();

    Engine::Ref<Engine::SceneObject> m_pressed;
    Engine::Ref<Engine::SceneObject> m_last;
    float m_lastTime = -1000;
    float m_nextTime = 0;
    int m_presses = 0;
    int m_rolls = 0;
    // A create was pressed and no new name rolled since.
    bool m_createPending = false;
    float m_createTime = 0;
    // The pending create's refusal was closed: no need to wait for kRetry.
    bool m_refused = false;
    bool m_gaveUp = false;
    int m_finger = 10;
};
