#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "world/scene/SceneHelper.h"

namespace Engine {
template <class T>
class ClassInfo;
}
namespace Engine::UI {
class Label;
}
class Leave;
class MinMissionParty;

// One kill target of an objective panel.
class TargetMonster {
public:
    TargetMonster(std::string name, std::int32_t number) : m_name(std::move(name)), m_targetNumber(number) {}
    const std::string& name() const { return m_name; }
    std::int32_t targetNumber() const { return m_targetNumber; }
    std::int32_t currentNumber() const { return m_currentNumber; }
    void set_currentNumber(std::int32_t n) { m_currentNumber = n; }

private:
    std::string m_name;
    std::int32_t m_targetNumber = 0;
    std::int32_t m_currentNumber = 0;
};

// The base of a map's objective panel in the task-and-team area of the main view. Panels lie
// hidden under the TargetManager, which shows the one of the current kind of map.
class TargetBase : public Engine::Behaviour {
public:
    // Hides the panel; the manager calls it once when it collects its panels. (The engine's own
    // start callback is OnStart, hence the name.)
    virtual void TargetStart();
    virtual void Open();
    virtual void Close();
    Map_Type mapType() const { return m_type; }

    Engine::Ref<MinMissionParty> _miss;
    Map_Type m_type = Map_Type::Map_Type_None;
    Engine::Ref<Leave> m_leave;
    bool m_isNeedLeaveButton = true;

private:
    static const Engine::ClassInfo<TargetBase> s_class;
};

// Shows the objective panel of the current map in place of the task list, and hides it again.
class TargetManager : public Engine::Behaviour {
public:
    void OpenTarget();
    void CloseTarget();

    Engine::Ref<Engine::UI::Label> m_labelNormal;
    Engine::Ref<Engine::UI::Label> m_labelDisabled;
    Engine::Ref<MinMissionParty> m_mission;
    std::map<Map_Type, Engine::Ref<TargetBase>> m_dic;
    Engine::Ref<TargetBase> m_current;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<TargetManager> s_class;
};
