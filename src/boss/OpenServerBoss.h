#pragma once

#include <string>
#include <vector>

#include "core/TimeTaskManager.h"
#include "helpers/DateTime.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

namespace Engine {
class SceneObject;
namespace UI {
class Label;
class Sprite;
}  // namespace UI
}  // namespace Engine
class BossModelPos;
class Open_server_bossDef;
class Prop;

// The open-server boss page of the open-server competition window: today's boss model, its hours,
// the countdown to the end of the event, the rebirth level it needs, its rewards and one of the
// begin, killed, not-open and over states.
class OpenServerBoss : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<Prop>> m_rewards;
    Engine::Ref<BossModelPos> ModelPos;
    Engine::Ref<Engine::SceneObject> BeginBtn, m_killObj, m_begainObj, m_noBtn, m_over;
    Engine::Ref<Engine::UI::Sprite> m_nosp;
    Engine::Ref<Engine::UI::Label> m_timeLabel, m_openDes, m_dropDes, m_needLevel;

    void InitData();
    void Hide();
    void OnBegainBtnClick();
    void CountDown();
    void CreateAction(bool success, Engine::SceneObject* model);
    const std::string& modelName() const { return m_modelName; }

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    const Open_server_bossDef* _def = nullptr;
    std::string m_modelName;
    int scale = 1;
    DateTime dt;
    TimeTaskManager::TaskPtr countDownTimer;
    static const Engine::ClassInfo<OpenServerBoss> s_class;
};
