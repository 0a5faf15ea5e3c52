#pragma once

#include <vector>

#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "ui/framework/UIPanelBase.h"

namespace Engine {
class SceneObject;
namespace UI {
class Button;
class Label;
class ProgressBar;
}  // namespace UI
}  // namespace Engine

// The download gift's window.
class UIDownload : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    static constexpr const char* Name = "UIDownload";

    void Show() override { UIPanelBase::Show(); }
    bool IsShield() override { return true; }
    bool misJoinDepthManage() override { return true; }

protected:
    void OnStart() override;
};

// The window's content: the rewards, the progress and the claim button.
class DownloadReward : public Engine::Behaviour {
public:
    // Shows num percent (0 counts as 100); the claim button works from 100.
    void GetRate(int num);
    void ButtonClick();
    void CloseClick();
    void Send() {}
    void Destroy() {}

    Engine::Ref<Engine::UI::ProgressBar> ProcessSlider;
    Engine::Ref<Engine::UI::Label> ProcessLabel;
    // The reward cells; the first is the template of the others.
    std::vector<Engine::Ref<Engine::SceneObject>> Items;
    Engine::Ref<Engine::SceneObject> grid;
    Engine::Ref<Engine::UI::Button> button;

protected:
    void OnStart() override;
    void OnEnable() override;
};
