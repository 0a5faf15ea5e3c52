#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/Ref.h"
#include "platform/Routine.h"
#include "ui/framework/UIPanelBase.h"
#include "ui/framework/UIPanelControl.h"
#include "world/scene/UILoadingData.h"

namespace Engine::UI {
class Label;
class ProgressBar;
class Texture;
}  // namespace Engine::UI

// The full-screen window of a map change: a background picture, the change's progress and one
// random tip. Close-all passes it by; closing it deletes it.
class UILoading : public UIPanelBase<UIPanelControl, UILoadingData> {
public:
    static constexpr const char* kLayout = "Loading";
    inline static const std::array<std::string, 2> str{"UITexture/ui_loading_0", "UITexture/ui_loading_1"};

    void MeshSetOver() override;
    void Show() override;
    void Hide() override;
    bool IsIgnoreClose() override { return true; }

    // Progress 0 to 1; dropped while the layout has not loaded.
    void SetPer(float per);
    float per() const { return m_per; }
    float scaleheightValue() const { return scaleheight; }

    // The channel's picture arrived, or did not.
    void WebSus(const std::string& address);

    Engine::Ref<Engine::UI::ProgressBar> m_slider;
    Engine::Ref<Engine::UI::Texture> m_tex;
    Engine::Ref<Engine::UI::Label> m_tips1;

protected:
    void OnStart() override;

private:
    void ChooseBackground();
    Engine::Routine LoadWebPicture(std::string address);

    float m_per = 0;
    float scaleheight = 1;
    static const Engine::ClassInfo<UILoading> s_class;
};
