#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/resources/GameUnitBase.h"
#include "core/resources/MeshControllerBase.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

class Prop;
class TimeTask;
class SamsaraDef;
class SixSamsaraDef;
class MonsterPropertyDef;
namespace Engine::UI {
class Grid;
class Label;
}  // namespace Engine::UI

// The boss model of the six-path page, drawn on the UI layer.
class SamsaraBossMesh : public GameUnitBase<MeshControllerBase> {
public:
    void MeshSetOver() override;

    // What the drawn model is named by: the boss's name.
    std::string m_figureName;

protected:
    void OnStart() override;
};

// The six-path boss tab: the boss copy of the player's samsara order with its model and rewards,
// the challenges left, the time to the next one regained, and the entry.
class SamsaraLunHuiBoss : public Engine::Behaviour {
public:
    // The copy entry's kind for the samsara boss.
    static constexpr std::int32_t kEnterType = 31;

    void InitData();
    void FreshData();
    void CountDown(const std::any& arg);
    void OnclickEnter();
    bool CountdownRunning() const { return m_timer != nullptr; }

    Engine::Ref<Engine::UI::Label> m_copyName, m_tips1, m_tips2, m_leftCount, m_time;
    Engine::Ref<Engine::SceneObject> m_modelPos;
    Engine::Ref<Engine::UI::Grid> m_grid;
    std::vector<Engine::Ref<Prop>> m_rewards;
    Engine::Ref<Engine::SceneObject> m_effect;

    const SamsaraDef* m_samsaraDef = nullptr;
    const SixSamsaraDef* m_bossDef = nullptr;
    const MonsterPropertyDef* m_monsterDef = nullptr;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void StopTimer();
    std::int32_t m_fullCount = 0;
    std::int32_t m_recoverSeconds = 0;
    std::shared_ptr<TimeTask> m_timer;
    Engine::Ref<SamsaraBossMesh> m_model;

    static const Engine::ClassInfo<SamsaraLunHuiBoss> s_class;
};
