/*
 * Shows the loading window of a map change: a background picture, a random tip and a progress bar.
 * OnStart requests the layout and fits it to the screen; MeshSetOver then finds the controls in
 * the layout and fills them. The background is a web picture or a random local one. Hide deletes
 * the window and applies the player's waiting state.
 */
#include "world/scene/UILoading.h"

#include <random>

#include "config/tables/GlobalTunables.h"
#include "core/DebugHelper.h"
#include "core/GameGlobalData.h"
#include "core/StoreReviewSwitch.h"
#include "core/resources/ResourceSystem.h"
#include "helpers/GameHelpers.h"
#include "helpers/WebPicture.h"
#include "platform/Asset.h"
#include "platform/Device.h"
#include "platform/Resources.h"
#include "platform/WebRequest.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Sprite.h"
#include "world/player/MainCharacter.h"
#include "world/player/PlayerData.h"
#include "world/scene/SceneHooks.h"

const Engine::ClassInfo<UILoading> UILoading::s_class = Engine::ClassInfo<UILoading>("UILoading");

namespace {

// 16 to 9, the screen shape at which the window is not stretched.
constexpr float kWide = 1.7777778f;
constexpr int kFirstTip = 1001;

// Seeded once at first use and shared by the tip and picture draws.
std::mt19937& Random() {
    static std::mt19937 random(std::random_device{}());
    return random;
}

}  // namespace

void UILoading::OnStart() {
    LoadLayout(kLayout, kLayout);
    transform()->set_localPosition({0, 0, -600});
    const Engine::Device& device = Engine::Device::Instance();
    const int height = device.ScreenHeight();
    // A 2400 x 1080 screen gives 2.222 / 1.778 = 1.25 and is stretched by that; 1440 x 1080 gives
    // 0.75 and keeps its scale. A height of zero would divide by zero, so it counts as 1.
    scaleheight =
        height > 0 ? static_cast<float>(device.ScreenWidth()) / static_cast<float>(height) / kWide : 1;
    if (scaleheight > 1) {
        Engine::Vector3 scale = transform()->localScale();
        scale.x *= scaleheight;
        scale.z *= scaleheight;
        transform()->set_localScale(scale);
    }
    // The first call returns the hook, the second runs it.
    SceneHooks::LoadingEndsGuide()();
}

void UILoading::MeshSetOver() {
    UIPanelBase<UIPanelControl, UILoadingData>::MeshSetOver();
    UIPanelControl* layout = MeshController();
    // The lookups below need the layout; each control found is optional and is tested again before
    // use.
    if (!layout)
        return;
    Engine::SceneObject* root = layout->sceneObject();
    m_slider = root->GetComponentInChildren<Engine::UI::ProgressBar>(true);
    if (Engine::UI::ProgressBar* slider = m_slider.Get())
        slider->set_value(m_per);
    if (Engine::Transform* t = layout->transform()->Find("Texture"))
        m_tex = t->sceneObject()->GetComponent<Engine::UI::Texture>();
    if (Engine::Transform* t = layout->transform()->Find("Tips1"))
        m_tips1 = t->sceneObject()->GetComponent<Engine::UI::Label>();
    if (StoreReviewSwitch::IsInReview) {
        if (Engine::UI::ProgressBar* slider = m_slider.Get())
            slider->sceneObject()->set_active(false);
        if (Engine::UI::Label* tips = m_tips1.Get())
            tips->sceneObject()->set_active(false);
    }
    // Called once m_tex has been looked up, and before the return for a missing tip label, so the
    // picture does not depend on that label.
    ChooseBackground();
    Engine::UI::Label* tips = m_tips1.Get();
    if (!tips)
        return;
    Engine::Vector3 at = tips->transform()->localPosition();
    at.x *= scaleheight;
    tips->transform()->set_localPosition(at);
    const GlobalVariableDef* global = GameHelpers::globalVariable();
    // Ids 1001 to 1001 + length - 2; a table without tips shows the first one.
    const int count = global ? global->m_loadingStringLength - 1 : 0;
    // Both bounds are inclusive: a length of 11 gives a count of 10, r from 0 to 9 and ids 1001 to
    // 1010. The distribution needs its lower bound not above the upper, so a count of 0 must not
    // reach it.
    const int r = count > 1 ? std::uniform_int_distribution<int>(0, count - 1)(Random()) : 0;
    tips->set_text(GameHelpers::Language(kFirstTip + r));
}

void UILoading::ChooseBackground() {
    if (SceneHooks::SdkLoadingPicture()() || StoreReviewSwitch::IsInReview) {
        StartRoutine(LoadWebPicture(SceneHooks::SdkLoadingTex()()));
        return;
    }
    // The upper bound is inclusive, hence size() - 1; str must hold at least one picture, or the
    // subtraction wraps.
    const std::string& picture = str[std::uniform_int_distribution<std::size_t>(0, str.size() - 1)(Random())];
    Engine::UI::Texture* tex = m_tex.Get();
    if (!tex)
        return;
    // A picture that cannot be loaded leaves the current texture in place. The texture's own width
    // and height are passed back, so its size on screen is kept.
    if (Engine::Resources::Load(picture))
        tex->set_mainTexture(picture, tex->width(), tex->height());
}

Engine::Routine UILoading::LoadWebPicture(std::string address) {
    return FetchWebPicture(std::move(address), [this](const std::string& loaded) { WebSus(loaded); });
}

// Runs when the fetch reports back, so the texture is looked up again at that moment.
void UILoading::WebSus(const std::string& address) {
    if (Engine::UI::Texture* tex = m_tex.Get())
        tex->set_mainTexture(address, tex->width(), tex->height());
}

void UILoading::Show() {
    UIPanelBase<UIPanelControl, UILoadingData>::Show();
    // Before the layout is ready there is no texture to fill, and MeshSetOver will choose the
    // picture itself. A later Show draws a new one.
    if (m_isMeshSetOver)
        ChooseBackground();
}

void UILoading::Hide() {
    UIPanelBase<UIPanelControl, UILoadingData>::Hide();
    // The window is deleted, not just hidden. The lines after this use only global objects and no
    // member of the window.
    UIManager::instance().DelUI<UILoading>();
    // Status bits wait for the window to go, so a dead player only turns dead in the new map.
    if (MainCharacter* main = MainCharacter::instance())
        if (MainCharacterController* unit = main->m_control.Get())
            unit->SwitchStateWhenStart(GameGlobalData::instance().playerData().m_info.m_state);
    OrrinCommon::ResLoader::ResourceSystem::DelResource("Loading");
}

void UILoading::SetPer(float per) {
    Engine::UI::ProgressBar* slider = m_slider.Get();
    if (!slider)
        return;
    slider->set_value(per);
    m_per = per;
}
