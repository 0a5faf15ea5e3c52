/*
 * Finds the scene's "UI Root", takes it under a persistent object and then decides where windows
 * hang and which camera shows them. Build fills the refs to the anchors, the HUD panel and the two
 * cameras; the methods for parenting, hiding and saving state read those refs and skip or replace
 * unset ones. mCamera2PanelList tracks the windows on the second camera and so decides whether
 * that camera is on. A guide camera is created and destroyed on demand. The small behaviours near
 * the end fit nodes and cameras to the screen size once, on creation or start.
 */
#include "ui/framework/UIRootInstrance.h"

#include <exception>

#include "core/DebugHelper.h"
#include "core/LayerDefault.h"
#include "helpers/HelperHooks.h"
#include "net/NetworkHooks.h"
#include "platform/Camera.h"
#include "platform/ClassRegistry.h"
#include "platform/Device.h"
#include "platform/Layers.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Anchor.h"
#include "platform/ui/EventCamera.h"
#include "platform/ui/Root.h"
#include "ui/framework/HideAndroidButtons.h"

ORRIN_CLASS(UIRootInstrance, "UIRootInstrance");

namespace {

Engine::Transform* FindNode(Engine::Transform* root, const char* path) {
    return root ? root->Find(path) : nullptr;
}

void SetActive(const Engine::Ref<Engine::Transform>& node, bool b) {
    if (Engine::Transform* t = node.Get())
        t->sceneObject()->set_active(b);
}

}  // namespace

void UIRootInstrance::OnCreate() {
    ComponentSingleInstanceDontDestroy<UIRootInstrance>::OnCreate();
    try {
        // A failure here does not stop the object from living on. When "UI Root" is missing, Build
        // throws before it assigns a ref, so OnStart returns early and JoinPanel parents windows
        // directly under this object.
        Build();
    } catch (const std::exception& e) {
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::OtherLog, e.what());
    }
}

void UIRootInstrance::Build() {
    Engine::SceneObject* rootObject = Engine::SceneObject::Find("UI Root");
    if (!rootObject)
        throw std::runtime_error("UIRootInstrance: no scene object \"UI Root\"");
    m_UIRoot = rootObject->GetComponent<Engine::UI::Root>();
    Engine::Transform* root = rootObject->transform();
    Bottom = FindNode(root, "Camera/Anchor/Panel/Anchor(Bottom)");
    BottomRight = FindNode(root, "Camera/Anchor/Panel/Anchor(BottomRight)");
    BottomLeft = FindNode(root, "Camera/Anchor/Panel/Anchor(BottomLeft)");
    Left = FindNode(root, "Camera/Anchor/Panel/Anchor(Left)");
    TopLeft = FindNode(root, "Camera/Anchor/Panel/Anchor(TopLeft)");
    Top = FindNode(root, "Camera/Anchor/Panel/Anchor(Top)");
    TopRight = FindNode(root, "Camera/Anchor/Panel/Anchor(TopRight)");
    Right = FindNode(root, "Camera/Anchor/Panel/Anchor(Right)");
    Center = FindNode(root, "Camera/Anchor/Panel/Anchor(Center)");
    UIHUDPanel = FindNode(root, "Camera/Anchor/HUDPanel");
    root->SetParent(transform(), false);
    if (Engine::Transform* cam = FindNode(root, "Camera"))
        UICamera = cam->sceneObject()->GetComponent<Engine::Camera>();
    // The second camera starts switched off; SetCamera turns it on once a live window is listed
    // for it.
    if (Engine::Transform* cam2 = FindNode(root, "Camera2")) {
        UICamera2 = cam2->sceneObject()->GetComponent<Engine::Camera>();
        cam2->sceneObject()->set_active(false);
    }
    rootObject->AddComponent<HideAndroidButtons>();
    // JoinPanel hangs windows on this camera's own transform, so one at local z 0 lies at the
    // camera's own depth. The range from -20 to 20 contains that depth.
    if (Engine::Camera* c = UICamera2.Get()) {
        c->set_farClipPlane(20);
        c->set_nearClipPlane(-20);
    }
}

void UIRootInstrance::OnStart() {
    if (!m_UIRoot)
        return;
    // The screen layout is computed once and then stays.
    for (const auto* node :
         {&Bottom, &BottomRight, &BottomLeft, &Left, &TopLeft, &Top, &TopRight, &Right, &Center})
        if (Engine::Transform* t = node->Get())
            for (Engine::UI::Anchor* a : t->sceneObject()->GetComponents<Engine::UI::Anchor>())
                a->set_enabled(false);
    // Disables the component, not its object: the tree below stays active and m_UIRoot can still
    // be used by CheakPos.
    m_UIRoot->set_enabled(false);
}

// Returns null for a node that was not found or has been destroyed, and callers must handle that.
// The switch has no default, so compiler switch warnings can point out a new anchor value.
Engine::Transform* UIRootInstrance::AnchorNode(eAnchorType anchor) const {
    switch (anchor) {
        case eAnchorType::BottomRight:
            return BottomRight.Get();
        case eAnchorType::Bottom:
            return Bottom.Get();
        case eAnchorType::BottomLeft:
            return BottomLeft.Get();
        case eAnchorType::Left:
            return Left.Get();
        case eAnchorType::TopLeft:
            return TopLeft.Get();
        case eAnchorType::Top:
            return Top.Get();
        case eAnchorType::TopRight:
            return TopRight.Get();
        case eAnchorType::Right:
            return Right.Get();
        case eAnchorType::Center:
            return Center.Get();
        case eAnchorType::HUDPanel:
            return UIHUDPanel.Get();
    }
    return nullptr;
}

void UIRootInstrance::JoinUnder(Engine::SceneObject* go, Engine::Transform* target) {
    go->transform()->SetParent(target ? target : transform(), false);
    go->transform()->set_localScale(Engine::Vector3::One());
}

void UIRootInstrance::JoinPanel(Engine::SceneObject* go, eAnchorType _anchor, bool Scale) {
    if (!go)
        return;
    Engine::Transform* target = AnchorNode(_anchor);
    // Scale counts only when the anchor exists. With Top unset, a call for Top with Scale false
    // still ends at scale one, because JoinUnder sets it.
    if (!target) {
        JoinUnder(go, nullptr);
        return;
    }
    go->transform()->SetParent(target, false);
    if (Scale)
        go->transform()->set_localScale(Engine::Vector3::One());
}

void UIRootInstrance::JoinPanel(IUIPanel* panel, eAnchorType _anchor, EUICameraType cameraType) {
    if (!panel)
        return;
    Engine::Transform* target = nullptr;
    // A camera type other than Normal ignores the anchor and uses the second camera. On the Normal
    // camera, HUDPanel leaves the target null, so the window goes under this object, unlike in the
    // overload above. JoinUnder also takes over when the chosen node is missing.
    if (cameraType != EUICameraType::Normal) {
        if (Engine::Camera* c = UICamera2.Get())
            target = c->transform();
    } else if (_anchor != eAnchorType::HUDPanel) {
        target = AnchorNode(_anchor);
    }
    Engine::SceneObject* go = panel->GetGameObject();
    if (!go)
        return;
    JoinUnder(go, target);
}

void UIRootInstrance::SetCamera(IUIPanel* panel, EUICameraType cameraType) {
    if (!panel)
        return;
    panel->SetCamera(static_cast<int>(cameraType));
    // Each call with High flips the window's place in the list: the first adds it, the second
    // removes it. Calls for opening and closing must therefore come in pairs. Other camera types
    // leave the list alone.
    if (cameraType == EUICameraType::High) {
        Engine::Ref<Engine::Component> ref = dynamic_cast<Engine::Component*>(panel);
        auto it = std::find(mCamera2PanelList.begin(), mCamera2PanelList.end(), ref);
        if (it != mCamera2PanelList.end())
            mCamera2PanelList.erase(it);
        else
            mCamera2PanelList.push_back(ref);
    }
    // Comes after SetCamera on the panel, so an override of SetLayer can rely on the camera type
    // just stored.
    panel->SetLayer();
    if (Engine::Camera* c = UICamera2.Get()) {
        // Evaluated for every camera type, so a Normal call also switches the camera off once its
        // last window has been destroyed. With one live and one destroyed window listed, the count
        // is 1 and the camera stays on.
        const bool wanted = Camera2PanelCount() != 0;
        if (c->sceneObject()->active() != wanted)
            c->sceneObject()->set_active(wanted);
    }
}

std::size_t UIRootInstrance::Camera2PanelCount() const {
    // A destroyed window no longer needs the camera.
    std::size_t n = 0;
    for (const auto& r : mCamera2PanelList)
        if (r)
            ++n;
    return n;
}

// Center is left out, so windows hanging there stay visible; only the forecast panel inside the
// main view, which sits under Center, follows b.
void UIRootInstrance::ShieldAllUI(bool b) {
    for (const auto* node : {&Bottom, &BottomRight, &BottomLeft, &Top, &TopRight, &TopLeft, &Right, &Left})
        SetActive(*node, b);
    Engine::Transform* center = Center.Get();
    Engine::Transform* main = center ? center->Find("UIMain/UIMain(Clone)") : nullptr;
    if (!main)
        return;
    if (Engine::Transform* forecast = main->Find("ForecastPanel"))
        forecast->sceneObject()->set_active(b);
    // Applied last so that it overrides the loop above: with the flag set, even b = true leaves
    // BottomRight and Right hidden.
    if (bIsBottomFlag)
        ShieldUIByBottomBtns(false);
}

void UIRootInstrance::ShieldUIByBottomBtns(bool b) {
    SetActive(BottomRight, b);
    SetActive(Right, b);
}

// Saves the nine anchors but not the HUD panel, in the same form that UIManager's UIShowState
// keeps for its root state. Unset nodes are left out.
UIRootInstrance::AnchorState UIRootInstrance::GetState() const {
    AnchorState state;
    for (const auto* node :
         {&Bottom, &BottomRight, &BottomLeft, &Left, &TopLeft, &Top, &TopRight, &Right, &Center})
        if (Engine::Transform* t = node->Get())
            state.emplace_back(t->sceneObject(), t->sceneObject()->active());
    return state;
}

// Objects destroyed since the state was taken are skipped, and anchors absent from it keep their
// current setting.
void UIRootInstrance::SetState(const AnchorState& state) {
    for (const auto& [object, active] : state)
        if (Engine::SceneObject* o = object.Get())
            o->set_active(active);
}

// The path is relative to the anchors' parent: "Anchor(Top)" resolves to
// "Camera/Anchor/Panel/Anchor(Top)". On false, trans is null.
bool UIRootInstrance::CheakPos(const std::string& pos, Engine::Transform*& trans) const {
    trans = nullptr;
    if (pos.empty() || !m_UIRoot)
        return false;
    trans = m_UIRoot->transform()->Find("Camera/Anchor/Panel/" + pos);
    return trans != nullptr;
}

// Repeating a call with the same value changes nothing, since the GuideCamera ref tells whether
// the camera exists.
void UIRootInstrance::CheakGuideCamera(bool b) {
    Engine::Camera* ui = UICamera.Get();
    if (b && !GuideCamera) {
        Engine::SceneObject* object = Engine::SceneObject::Create("GuideCamera");
        Engine::Camera* camera = object->AddComponent<Engine::Camera>();
        object->AddComponent<Engine::UI::EventCamera>();
        object->transform()->SetParent(transform(), false);
        object->transform()->set_localScale(Engine::Vector3::One());
        const int layer = Engine::Layers::FromName("Guide");
        if (layer >= 0)
            object->set_layer(layer);
        // Copies the UI camera's projection and pose so that both views line up. The world pose is
        // set after SetParent, so the parent's own transform cannot shift it.
        if (ui) {
            camera->set_orthographic(ui->orthographic());
            camera->set_orthographicSize(ui->orthographicSize());
            camera->set_fieldOfView(ui->fieldOfView());
            camera->set_nearClipPlane(ui->nearClipPlane());
            camera->set_farClipPlane(ui->farClipPlane());
            camera->set_rect(ui->rect());
            object->transform()->set_position(ui->transform()->position());
            object->transform()->set_rotation(ui->transform()->rotation());
        }
        camera->set_cullingMask(LayerDefault::GuideLayerID);
        camera->set_depth(1);
        GuideCamera = camera;
        // The UI camera's event component is off while the guide camera exists, which leaves input
        // to the guide camera's own one.
        if (ui)
            if (auto* ev = ui->sceneObject()->GetComponent<Engine::UI::EventCamera>())
                ev->set_enabled(false);
    } else if (!b && GuideCamera) {
        // Removes the whole object at once, so the guide's event component is gone before the UI
        // camera's is enabled again.
        Engine::DestroyNow(GuideCamera->sceneObject());
        GuideCamera.Reset();
        if (ui)
            if (auto* ev = ui->sceneObject()->GetComponent<Engine::UI::EventCamera>())
                ev->set_enabled(true);
    }
}

// --- screen fit ---

const Engine::ClassInfo<UIScreenFit> UIScreenFit::s_class = Engine::ClassInfo<UIScreenFit>("UIScreenFit");
const Engine::ClassInfo<ControllingCameraAspectScript> ControllingCameraAspectScript::s_class =
    Engine::ClassInfo<ControllingCameraAspectScript>("ControllingCameraAspectScript");
const Engine::ClassInfo<ChangeScreenScale> ChangeScreenScale::s_class =
    Engine::ClassInfo<ChangeScreenScale>("ChangeScreenScale");
const Engine::ClassInfo<UIAdaptive> UIAdaptive::s_class = Engine::ClassInfo<UIAdaptive>("UIAdaptive");

void UIScreenFit::OnStart() {
    const auto& device = Engine::Device::Instance();
    const float ratio = static_cast<float>(device.ScreenWidth()) / static_cast<float>(device.ScreenHeight());
    // A 2400 x 1080 screen has ratio 2.22 and moves the node to x 365; 1920 x 1080 has 1.78 and
    // leaves it. Only x changes.
    if (ratio > 2.1f) {
        Engine::Vector3 p = transform()->localPosition();
        transform()->set_localPosition({365, p.y, p.z});
    }
}

void ControllingCameraAspectScript::OnStart() {
    Engine::Camera* camera = GetComponent<Engine::Camera>();
    if (!camera)
        return;
    const auto& device = Engine::Device::Instance();
    const float a =
        (static_cast<float>(device.ScreenWidth()) / static_cast<float>(device.ScreenHeight())) / 1.7777778f;
    // The rect is in fractions of the screen and centred. 1024 x 768 gives a = 0.75, so bars above
    // and below take 0.125 each; 2400 x 1080 gives a = 1.25, so the view is 0.8 wide with 0.1 on
    // each side.
    if (a < 1)
        camera->set_rect({0, (1 - a) / 2, 1, a});
    else
        camera->set_rect({(1 - 1 / a) / 2, 0, 1 / a, 1});
}

void ChangeScreenScale::OnCreate() {
    const auto& device = Engine::Device::Instance();
    const int width = device.ScreenWidth();
    // The layouts are drawn for the root's own reference screen, so the root keeps it on every
    // screen: a window as tall as the reference is as tall as the screen, and what is anchored to
    // an edge keeps its distance from it. A taller reference for large screens (1080 or 900 lines)
    // would leave every window a shrunken island in the middle.
    if (auto* root = GetComponent<Engine::UI::Root>())
        root->set_scalingStyle(Engine::UI::Root::Scaling::Constrained);
    // The test reads the width in pixels, not the aspect ratio: 2048 x 1536 passes, 1600 x 720
    // does not.
    if (Engine::Transform* cam = transform()->Find("Camera"))
        if (auto* camera = cam->sceneObject()->GetComponent<Engine::Camera>(); camera && width > 1638)
            camera->set_orthographicSize(1.06f);
}

ORRIN_REGISTER {
    // Without a UI root there is no guide camera to hide.
    NetworkHooks::HideGuideCamera().Set([] {
        if (UIRootInstrance::HasInstance())
            UIRootInstrance::instance()->CheakGuideCamera(false);
    });
}

// The root is looked up on each call, not at registration, so the hook returns the camera as it is
// then, or null while UICamera is unset.
ORRIN_REGISTER {
    HelperHooks::UICamera().Set([] { return UIRootInstrance::instance()->UICamera.Get(); });
}
