#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "activity/operate/OpenServerActivity.h"
#include "platform/Ref.h"

namespace Engine {
template <class T>
class ClassInfo;
class BoxCollider;
}  // namespace Engine
namespace Engine::UI {
class Grid;
class Label;
class Panel;
class Texture;
}  // namespace Engine::UI
class Prop;
class Special_bundleDef;

// One bundle's button on the special-bundles page: its picture and name picture from the bundle
// table's row, its name in words, the bought mark, the selection frame and the bundle's effect.
class BundleItem : public Engine::Behaviour {
public:
    static constexpr const char* ui_texture_path = "UITexture/Ui_OpenServer/";

    Engine::Ref<Engine::UI::Texture> Tex;
    Engine::Ref<Engine::UI::Texture> Name;
    Engine::Ref<Engine::UI::Texture> Mark;
    Engine::Ref<Engine::UI::Texture> Selection;
    // The bundle's name over its picture, so that the buttons read apart.
    Engine::Ref<Engine::UI::Label> Caption;
    std::int32_t type = 1;
    std::int32_t texId = 0;
    std::string tempTex;
    std::string doneTex;
    Engine::Ref<Engine::SceneObject> m_Particle;
    const Special_bundleDef* _def = nullptr;
    std::function<void(Engine::SceneObject*, std::int32_t)> OnClick;

    void setBundle(std::int32_t id);
    void setType(std::int32_t id) { type = id; }
    void Init() { Unselect(); }
    void Select();
    void Unselect();
    void HideParticle();
    // Shows the picture at a resource path on a texture widget; false (nothing shown) when it is missing.
    static bool ShowTexture(Engine::UI::Texture* tex, const std::string& path, bool pixelPerfect = false);

protected:
    void OnCreate() override;

private:
    static const Engine::ClassInfo<BundleItem> s_class;
};

// The special-bundles page of the open-server window: the selected bundle's price, the buy button
// and the bought mark.
class SpecialBundles : public OpenServerActivity {
public:
    // Frames within which a second buy click is ignored.
    static constexpr std::int64_t kClickFrames = 30;

    void OnInit() override;
    void OnShow() override;
    // Builds the bundle buttons once, when a list is there: one per bundle, the first selected.
    void Init();
    // The tip, title picture and reward cells of the bundle at a position.
    void ShowItem(std::int32_t position);
    // The arrows only while the bundles do not fit the panel's view.
    void ShowArrow();
    // The buy button: at most one accepted click per 30 frames; short of gold the no-gold hint.
    void PurchaseOnClick();
    // The manager's purchase callback: refresh, then the gold spent goes to analytics.
    void CallBack(std::int32_t position);
    // A bundle button was picked (the manager already holds its position).
    void bOnClick(std::int32_t position);
    void Refresh();

    Engine::Ref<Engine::SceneObject> mButton;
    Engine::Ref<Engine::SceneObject> mGotButton;
    Engine::Ref<Engine::UI::Label> mPrice;
    std::vector<Engine::Ref<Prop>> rewards;
    std::vector<Engine::Ref<BundleItem>> bundleList;
    Engine::Ref<Engine::UI::Label> tips;
    Engine::Ref<Engine::UI::Texture> tipsTexture;
    Engine::Ref<Engine::UI::Panel> mBundlePanel;
    Engine::Ref<Engine::UI::Grid> mBundleGrid;
    Engine::Ref<Engine::UI::Grid> mItemGrid;
    Engine::Ref<Engine::SceneObject> mArrowL;
    Engine::Ref<Engine::SceneObject> mArrowR;
    Engine::Ref<Engine::BoxCollider> mBundleBox;
    std::int32_t COUNT = 0;
    std::int64_t LastClickFrame = 0;
    bool m_clickedOnce = false;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<SpecialBundles> s_class;
};
