#pragma once

#include "core/Timer.h"
#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace Engine {
template <class T>
class ClassInfo;
class SceneObject;
}  // namespace Engine
namespace Engine::UI {
class Label;
}
class ParticleScaleControl;

// The banner that announces a function a finished task has opened; a level-up re-checks the
// red dots of the functions that level opens.
class UIUnlockFunctionShow : public Engine::Behaviour {
public:
    void Ref(int taskId);
    void RefLevel(int level);

    Engine::Ref<Engine::UI::Label> m_text;
    Engine::Ref<ParticleScaleControl> m_control;
    Engine::Ref<Engine::SceneObject> m_go;
    TimeCounter m_counter;
    bool m_work = false;

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<UIUnlockFunctionShow> s_class;
    void SetBannerScale(float scale);
};
