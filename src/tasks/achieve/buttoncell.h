#pragma once

#include <cstdint>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Ref.h"

class AchievementDef;
namespace Engine {
template <class T>
class ClassInfo;
class Transform;
}  // namespace Engine

// One group button of the achievement page: its group, the group's rows, and the selection, red
// dot and all-claimed marks.
class buttoncell : public Engine::Behaviour {
public:
    void InitData(std::int32_t id, const std::vector<const AchievementDef*>& _def);
    void OnBtnClick();
    // 1 shows the red dot, 2 the all-claimed mark, anything else neither.
    void UpdateDot(int type);

    std::int32_t groupId = 0;
    std::vector<const AchievementDef*> defList;
    Engine::Ref<Engine::Transform> m_Select;
    Engine::Ref<Engine::Transform> m_redDot;
    Engine::Ref<Engine::Transform> m_done;

protected:
    // Each clone of the group button clicks its own cell.
    void OnStart() override;

private:
    static const Engine::ClassInfo<buttoncell> s_class;
};
