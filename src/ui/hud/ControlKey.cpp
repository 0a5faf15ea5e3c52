/*
 * Turns a finger's drag over a touch area into a movement direction that is sent out as UI events.
 * A press puts the stick's base under the finger and stops automatic movement, each drag adds to
 * m_dirOff and sends its unit vector, and a release or a scene change sends the stop event.
 * m_isPress gates the drags, and each change of it is copied to a flag in GameHelpers that other
 * code can read. Rest must run between two holds, since the offset is a running sum.
 */
#include "ui/hud/ControlKey.h"

#include <algorithm>

#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "platform/ClassRegistry.h"
#include "platform/Layers.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/EventCamera.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "tasks/TaskAutoProcess.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIRootInstrance.h"
#include "world/auto/AutoPick.h"
#include "world/auto/AutoRealize.h"
#include "world/scene/SceneEventManager.h"

const Engine::ClassInfo<ControlKey> ControlKey::s_class = Engine::ClassInfo<ControlKey>("ControlKey")
                                                              .Field("m_Joy", &ControlKey::m_Joy)
                                                              .Field("m_key", &ControlKey::m_key);

namespace {

// The stick's base while nobody holds it: with no art it would be a blank square over the orb and
// the small chat, so it shows only under a finger.
constexpr float kIdleAlpha = 0.0f;

void SetJoykeyPress(bool pressed) {
    GameHelpers::instance().m_isJoykeyPress = pressed;
}

}  // namespace

void ControlKey::OnCreate() {
    Engine::UI::EventListener* listener = Engine::UI::EventListener::Get(sceneObject());
    listener->onDrag = [this](Engine::SceneObject* go, Engine::Vector2 delta) { Drag(go, delta); };
    listener->onPress = [this](Engine::SceneObject* go, bool pressed) { Press(go, pressed); };
    m_dirOff = Engine::Vector3();
    m_dir = Engine::Vector3();
    m_wig = sceneObject()->GetComponent<Engine::UI::Widget>();
    // A scene change ends the hold, so a direction from the old scene is not carried into the new
    // one.
    SEM::instance().AddEvent(Scene::SceneEventEnum::SceneChange, this, &ControlKey::Stop);
}

void ControlKey::OnDestroy() {
    SEM::instance().RemoveEvent(Scene::SceneEventEnum::SceneChange, this, &ControlKey::Stop);
    // Clears the shared flag only if this stick is being held; otherwise it would stay true after
    // the object is gone, with no release left to reset it.
    if (m_isPress)
        SetJoykeyPress(false);
}

// A negative result from the name lookup leaves the object on the layer it has.
void ControlKey::OnLayer() {
    const int layer = Engine::Layers::FromName("ControlKey");
    if (layer >= 0)
        sceneObject()->set_layer(layer);
}

void ControlKey::OnEnable() {
    // Sets the alpha directly instead of fading, so the base isn't seen for a moment each time the
    // object is enabled.
    if (Engine::SceneObject* base = m_Joy.Get())
        for (Engine::UI::Widget* widget : base->GetComponentsInChildren<Engine::UI::Widget>(true))
            widget->set_alpha(0);
    OnLayer();
}

void ControlKey::OnStart() {
    if (Engine::Transform* key = m_key.Get()) {
        m_spr = key->sceneObject()->GetComponent<Engine::UI::Sprite>();
        // The knob stays at 0.4 alpha until the first accepted drag raises it to full.
        if (Engine::UI::Sprite* knob = m_spr.Get())
            knob->set_color(Engine::Color(1, 1, 1, 0.4f));
    }
    // Must be set before Rest, which puts the knob at this position.
    m_locaPos = Engine::Vector3(3.2f, -2, 0);
    Rest();
    if (UIRootInstrance* root = UIRootInstrance::instance())
        root->JoinPanel(sceneObject(), eAnchorType::BottomLeft, true);
    UICommon::UICommonMethod::TweenColorBegin(m_Joy.Get(), 1.0f, kIdleAlpha);
    OnLayer();
}

// Clears the running offset along with the knob's position; without that the next drag would
// continue from where the last one ended. m_dir keeps its last value.
void ControlKey::Rest() {
    if (Engine::Transform* key = m_key.Get())
        key->set_localPosition(m_locaPos);
    m_dirOff = Engine::Vector3();
}

void ControlKey::Press(Engine::SceneObject*, bool pressed) {
    if (!pressed) {
        m_isPress = false;
        SetJoykeyPress(false);
        UICommon::UICommonMethod::TweenColorBegin(m_Joy.Get(), 0.5f, kIdleAlpha);
        UIEM::instance().OnEvent(UIEventEnum::ControlKey_Stop);
        Rest();
        return;
    }
    Engine::Vector3 hit;
    Engine::Vector2 local;
    // The hit is a world point, and PressAt needs it in this object's own space. If the ray hits
    // nothing, local keeps its default value and the press still counts.
    if (Engine::UI::EventCamera::Raycast(Engine::UI::EventCamera::lastEventPosition(), &hit)) {
        const Engine::Vector3 p = transform()->InverseTransformPoint(hit);
        local = Engine::Vector2(p.x, p.y);
    }
    PressAt(local);
}

void ControlKey::PressAt(Engine::Vector2 local) {
    m_isPress = true;
    SetJoykeyPress(true);
    UICommon::UICommonMethod::TweenColorBegin(m_Joy.Get(), 0.5f, 1);
    // Measured from the touch area's top-left corner.
    const Engine::UI::Widget* area = m_wig.Get();
    // Moves the origin from the area's centre to its top-left corner, with ty growing downwards.
    // In a 400x300 area a touch at (-100, 50) gives tx = 100 and ty = 100, so the base goes to
    // (60, -46).
    const int halfW = area ? area->width() / 2 : 0;
    const int halfH = area ? area->height() / 2 : 0;
    const float tx = local.x + static_cast<float>(halfW);
    const float ty = static_cast<float>(halfH) - local.y;
    if (Engine::SceneObject* base = m_Joy.Get())
        base->transform()->set_localPosition(Engine::Vector3(tx - 40, 54 - ty, 0));
    // Taking the stick overrides automatic play. The break-off event is sent only if a path was
    // really being followed, while picking and task processing are stopped in any case.
    if (AutoRealize::instance().AutoMoveState()) {
        AutoRealize::instance().StopFindWay();
        UIEM::instance().OnEvent(UIEventEnum::TaskFindWayBreakOff);
    }
    AutoPick::instance().Stop();
    TaskAutoProcess::instance().Stop();
    AutoRealize::instance().m_useType = eShoesUseType::None;
    Rest();
}

void ControlKey::Drag(Engine::SceneObject*, Engine::Vector2 delta) {
    // After Stop has ended a hold the finger may still be down; its further drags are ignored
    // until a new press.
    if (!m_isPress)
        return;
    // Asks the bottom bar to hide; the empty function means nothing is to follow.
    UIEM::instance().OnEvent(UIEventEnum::BottomBtns, false, std::function<void()>());
    if (Engine::UI::Sprite* knob = m_spr.Get())
        knob->set_color(Engine::Color(1, 1, 1, 1));
    // The sum itself isn't limited, only the knob's distance is. An offset of (30, 40) has length
    // 50 and direction (0.6, 0.8); the knob sits at that direction times 50 or kRadius, whichever
    // is smaller. A finger that went far beyond the rim must come back as far before the knob
    // leaves it.
    m_dirOff = Engine::Vector3(m_dirOff.x + delta.x, m_dirOff.y + delta.y, 0);
    m_dir = m_dirOff.normalized();
    const float length = std::min(m_dirOff.magnitude(), kRadius);
    if (Engine::Transform* key = m_key.Get())
        key->set_localPosition(Engine::Vector3(m_dir.x * length, m_dir.y * length, m_dir.z * length));
    // Only the direction is sent, so the length of the pull doesn't reach the listeners.
    UIEM::instance().OnEvent(UIEventEnum::ControlKey_Move, m_dir);
}

// Ends a hold without a release from the finger. It doesn't check m_isPress, so the stop event
// goes out even if nobody was holding the stick. The argument isn't read, which lets Stop pass
// null.
void ControlKey::DragEnd(Engine::SceneObject*) {
    m_isPress = false;
    SetJoykeyPress(false);
    Rest();
    UIEM::instance().OnEvent(UIEventEnum::ControlKey_Stop);
}

void ControlKey::Stop() {
    DragEnd(nullptr);
}

// Fades the base only; a hold in progress goes on, because m_isPress and the offset stay
// untouched.
void ControlKey::SetVisiable(bool visiable) {
    UICommon::UICommonMethod::TweenColorBegin(m_Joy.Get(), 0.5f, visiable ? 1.0f : kIdleAlpha);
}
