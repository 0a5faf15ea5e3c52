#pragma once

#include <vector>

#include "instance/TargetManager.h"
#include "platform/Color.h"

namespace Engine::UI {
class Grid;
}
class CurrentPurgatoryData;
class Prop;

// The tower floor's objective panel: one line per kill target with its count, the floor's rewards
// and the time left.
class Purgatory : public TargetBase {
public:
    void TargetStart() override;
    void Open() override;
    void PurgatoryProgressUpdate(int index);
    // The time-left text of `seconds` whole seconds.
    static std::string TimeLeftText(int seconds);

    std::vector<Engine::Ref<Engine::UI::Label>> m_monsterName;
    std::vector<Engine::Ref<Engine::UI::Label>> m_monsterNumber;
    Engine::Ref<Engine::UI::Grid> m_grid;
    std::vector<Engine::Ref<Prop>> m_prop;
    Engine::Color m_unComplete{1, 0, 0, 1};
    Engine::Color m_complete{0, 1, 0, 1};
    CurrentPurgatoryData* m_data = nullptr;
    Engine::Ref<Engine::UI::Label> endTime;
    // When the copy ends, in real seconds since start-up.
    double endtime = 0;

protected:
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void ShowCount(std::size_t k, const TargetMonster& target);
    bool m_subscribed = false;
    static const Engine::ClassInfo<Purgatory> s_class;
};
