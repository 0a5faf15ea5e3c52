#pragma once

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Color.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"

class UIWingLeft;
class UIWingRight;
class UIWingClothLeft;
class ParticleSystemBase;
namespace Engine {
class SceneObject;
class Transform;
namespace UI {
class Label;
class Toggle;
}  // namespace UI
}  // namespace Engine

// The wing window's controller: its two tabs, the refresh of the worn wing, the close that returns
// to the character window, and the level-up effect.
class UIWingInterFaceControl : public Engine::Behaviour {
public:
    void Ref();
    void WingWnd();
    void LevelUp();
    void OnWingClick(Engine::SceneObject* sender);
    void OnWingClothClick(Engine::SceneObject* sender);
    void Close();

    Engine::Ref<Engine::UI::Label> m_Title, m_Tab1Title, m_Tab2Title;
    Engine::Ref<UIWingLeft> m_left;
    Engine::Ref<UIWingRight> m_right;
    Engine::Ref<Engine::SceneObject> m_HightLevel;
    Engine::Ref<Engine::UI::Toggle> m_Tab1, m_Tab2;
    Engine::Ref<Engine::SceneObject> wing, introBtn, wingCloth, wingResolvePanel;
    Engine::Ref<UIWingClothLeft> m_wingClothLeft;
    Engine::Color CheckColor{0.98039216f, 0.84f, 0.5882353f, 1};
    // A lighter tan than the art's, so that it reads on the dark tab face the painter draws.
    Engine::Color UnCheckColor{215 / 255.f, 175 / 255.f, 140 / 255.f, 1};
    Engine::Ref<ParticleSystemBase> m_particle;
    static constexpr int WingTitle = 50010;
    static constexpr int WingViewTitle = 303401017;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<UIWingInterFaceControl> s_class;
};
