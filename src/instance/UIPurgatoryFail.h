#pragma once

#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Vector.h"
#include "ui/framework/UIPanelBase.h"

namespace Engine {
template <class T>
class ClassInfo;
class SceneObject;
}  // namespace Engine
namespace Engine::UI {
class Label;
}

// The tower's floor-failed window; survives a close-all.
class UIPurgatoryFail : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    static constexpr const char* Name = "UIPurgatoryFail";

    void Show() override;
    bool IsIgnoreClose() override { return true; }
    bool misJoinDepthManage() override { return true; }

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<UIPurgatoryFail> s_class;
};

// The floor-failed window's content: two elements slide home, and a countdown leaves the tower.
class PurgatoryFail : public Engine::Behaviour {
public:
    void Init();
    void LeaveOnClick();
    Engine::Routine ChangePosition();

    Engine::Ref<Engine::UI::Label> m_text;
    Engine::Ref<Engine::UI::Label> m_label;
    Engine::Ref<Engine::SceneObject> m_tween1;
    Engine::Vector3 m_position1{};
    Engine::Ref<Engine::SceneObject> m_tween2;
    Engine::Vector3 m_position2{};
    float m_duration = 0.3f;
    // Real seconds since start-up when the window was filled.
    double m_time = 0;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    bool m_filled = false;
    static const Engine::ClassInfo<PurgatoryFail> s_class;
};
