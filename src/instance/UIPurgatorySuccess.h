#pragma once

#include <cstdint>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Color.h"
#include "platform/Ref.h"
#include "ui/framework/UIPanelBase.h"

namespace Engine {
template <class T>
class ClassInfo;
class SceneObject;
}  // namespace Engine
namespace Engine::UI {
class Grid;
class Label;
}  // namespace Engine::UI
class Prop;

// The tower's floor-cleared window; survives a close-all.
class UIPurgatorySuccess : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    static constexpr const char* Name = "UIPurgatorySuccess";

    void Show() override;
    bool IsIgnoreClose() override { return true; }
    bool misJoinDepthManage() override { return true; }

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<UIPurgatorySuccess> s_class;
};

// The floor-cleared window's content: the rewards, and a countdown that enters the next floor, or
// leaves the tower after its top floor.
class PurgatorySuccess : public Engine::Behaviour {
public:
    void Init();
    void SetShow();
    void NextOnClick();
    void LeaveOnClick();
    // Floors remain above the cleared one.
    static bool FloorsRemain();

    Engine::Ref<Engine::UI::Label> m_leave;
    Engine::Ref<Engine::UI::Grid> m_grid;
    std::vector<Engine::Ref<Prop>> m_prop;
    Engine::Ref<Engine::UI::Label> m_tips;
    Engine::Ref<Engine::UI::Label> m_next;
    Engine::Color m_unComplete;
    Engine::Color m_complete;
    // Server seconds when the window was filled.
    std::int64_t m_time = 0;
    bool m_autoSend = false;
    Engine::Ref<Engine::SceneObject> m_UIPurgatoryWin;
    Engine::Ref<Engine::SceneObject> m_UIPurgatoryOver;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<PurgatorySuccess> s_class;
};
