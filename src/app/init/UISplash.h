#pragma once

#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace Engine::UI {
class Label;
class Texture;
}  // namespace Engine::UI

// The start-up splash: the progress text over a loading picture.
class UISplash : public Engine::Behaviour {
public:
    static constexpr const char* paid = "Texture/Loading0";
    static constexpr const char* self = "Texture/Loading0";

    // per is a fraction; the label shows it in whole percent, cut toward zero.
    void SetPre(float per);
    // A start-up that cannot go on: the reason in place of the progress.
    void ShowProblem(const std::string& text);
    // Keeps the scene's picture, or fetches the channel's own one.
    void SetLoadingTexture();
    Engine::Routine ReadData(std::string path);

    // The whole percent SetPre shows for a fraction.
    static int Percent(float per);

    Engine::Ref<Engine::UI::Label> m_lable;
    Engine::Ref<Engine::UI::Texture> m_texture;
    std::vector<std::string> str{"UITexture/ui_loading_0", "UITexture/ui_loading_1"};

protected:
    void OnEnable() override;

private:
    // The splash stays inactive in the first scene until start-up shows it; the picture is picked
    // the first time it is shown.
    bool m_textureChosen = false;
};
