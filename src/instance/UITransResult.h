#pragma once

#include <cstdint>
#include <memory>

#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "ui/framework/UIPanelBase.h"

namespace Engine {
template <class T>
class ClassInfo;
class SceneObject;
}  // namespace Engine
namespace Engine::UI {
class Button;
class Label;
}  // namespace Engine::UI
class TimeTask;

// The transmigration result window.
class UITransResult : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    static constexpr const char* Name = "UITransResult";
    bool misJoinDepthManage() override { return true; }
    void Show() override;

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<UITransResult> s_class;
};

// The result's content: the banner, and after a failure (or a success in the copy) the leave
// countdown, which leaves the copy about three seconds after the result.
class TransResult : public Engine::Behaviour {
public:
    static constexpr std::int32_t kStartCount = 2;

    void ShowResult(bool isWin);
    void ShowSuccess();
    void ShowFail();
    void updateCntDown();
    void CloseUI();
    void Leave();

    Engine::Ref<Engine::SceneObject> m_resultBanner;
    Engine::Ref<Engine::SceneObject> m_resultloseBanner;
    Engine::Ref<Engine::UI::Label> m_countdown;
    Engine::Ref<Engine::UI::Button> m_leave;
    std::shared_ptr<TimeTask> countdownTimetask;
    std::int32_t cntTimer = kStartCount;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<TransResult> s_class;
};
