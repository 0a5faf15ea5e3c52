#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/SingleInstance.h"
#include "platform/Ref.h"
#include "ui/framework/IUIPanel.h"

namespace Engine {
template <class T>
class ClassInfo;
class Camera;
class SceneObject;
class Transform;
namespace UI {
class Root;
}
}  // namespace Engine

// The persistent UI root: the nine screen anchors, the HUD panel and the two UI cameras.
class UIRootInstrance : public SingleInstance::ComponentSingleInstanceDontDestroy<UIRootInstrance> {
public:
    using AnchorState = std::vector<std::pair<Engine::Ref<Engine::SceneObject>, bool>>;

    // Parents `go` under the anchor (or under this object when the anchor is missing).
    void JoinPanel(Engine::SceneObject* go, eAnchorType _anchor, bool Scale);
    void JoinPanel(IUIPanel* panel, eAnchorType _anchor, EUICameraType cameraType);
    void SetCamera(IUIPanel* panel, EUICameraType cameraType);
    // false hides the eight edge anchors (and the main view's forecast panel), true shows them.
    void ShieldAllUI(bool b);
    void ShieldUIByBottomBtns(bool b);
    AnchorState GetState() const;
    void SetState(const AnchorState& state);
    bool CheakPos(const std::string& pos, Engine::Transform*& trans) const;
    void CheakGuideCamera(bool b);

    Engine::Transform* AnchorNode(eAnchorType anchor) const;
    std::size_t Camera2PanelCount() const;

    Engine::Ref<Engine::UI::Root> m_UIRoot;
    Engine::Ref<Engine::Transform> BottomRight, Bottom, BottomLeft, Left, TopLeft, Top, TopRight, Right,
        Center;
    Engine::Ref<Engine::Transform> UIHUDPanel;
    Engine::Ref<Engine::Camera> UICamera;
    Engine::Ref<Engine::Camera> UICamera2;
    Engine::Ref<Engine::Camera> GuideCamera;
    bool bIsBottomFlag = false;
    std::vector<Engine::Ref<Engine::Component>> mCamera2PanelList;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void Build();
    void JoinUnder(Engine::SceneObject* go, Engine::Transform* target);
};

// Moves its node to the wide-screen place on screens wider than 2.1:1.
class UIScreenFit : public Engine::Behaviour {
protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<UIScreenFit> s_class;
};

// Letterboxes its camera to 16:9.
class ControllingCameraAspectScript : public Engine::Behaviour {
protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<ControllingCameraAspectScript> s_class;
};

// Keeps the UI root on its reference screen and widens the UI camera's view on wide screens.
class ChangeScreenScale : public Engine::Behaviour {
protected:
    void OnCreate() override;

private:
    static const Engine::ClassInfo<ChangeScreenScale> s_class;
};

class UIAdaptive : public Engine::Behaviour {
private:
    static const Engine::ClassInfo<UIAdaptive> s_class;
};
