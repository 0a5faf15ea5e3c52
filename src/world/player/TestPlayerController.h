#pragma once

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Vector.h"
#include "world/units/GamePlayerInfo.h"

// The character of the development test scene: a player unit without a server, walked by the
// movement keys in the camera's frame at its record's speed.
class TestPlayerController : public Engine::Behaviour {
public:
    // A new character on its own scene object, with a copy of the record.
    static TestPlayerController* Create(const GamePlayerInfo& info);

    const GamePlayerInfo& info() const { return m_info; }
    bool moving() const { return m_moving; }

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void OnMove(const Engine::Vector3& key);
    void OnStop();

    GamePlayerInfo m_info;
    Engine::Vector3 m_dir{};
    bool m_moving = false;
    static const Engine::ClassInfo<TestPlayerController> s_class;
};
