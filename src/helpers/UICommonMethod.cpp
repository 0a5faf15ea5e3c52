#include "helpers/UICommonMethod.h"

#include "helpers/HelperHooks.h"
#include "platform/Camera.h"
#include "platform/Quaternion.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"

namespace UICommon {

namespace {

Engine::SceneObject* ObjectOf(Engine::Transform* t) {
    return t ? t->sceneObject() : nullptr;
}

// Widgets at or below go whose objects are active in the hierarchy.
std::vector<Engine::UI::Widget*> ActiveWidgets(Engine::SceneObject* go) {
    std::vector<Engine::UI::Widget*> found;
    if (!go)
        return found;
    for (Engine::UI::Widget* w : go->GetComponentsInChildren<Engine::UI::Widget>(false))
        if (w->sceneObject() && w->sceneObject()->activeInHierarchy())
            found.push_back(w);
    return found;
}

void SetLayerTree(Engine::Transform* t, int layer) {
    t->sceneObject()->set_layer(layer);
    for (Engine::Transform* child : t->children())
        SetLayerTree(child, layer);
}

}  // namespace

Engine::SceneObject* UICommonMethod::FindGameObject(Engine::SceneObject* obj, std::string_view path) {
    return ObjectOf(FindTransform(obj, path));
}

Engine::SceneObject* UICommonMethod::FindGameObject(Engine::Transform* obj, std::string_view path) {
    return ObjectOf(FindTransform(obj, path));
}

Engine::Transform* UICommonMethod::FindTransform(Engine::SceneObject* obj, std::string_view path) {
    return obj ? FindTransform(obj->transform(), path) : nullptr;
}

Engine::Transform* UICommonMethod::FindTransform(Engine::Transform* obj, std::string_view path) {
    return obj ? obj->Find(path) : nullptr;
}

void UICommonMethod::Show(Engine::SceneObject* obj) {
    if (obj)
        obj->set_active(true);
}
void UICommonMethod::Show(Engine::Transform* obj) {
    Show(ObjectOf(obj));
}
void UICommonMethod::Hide(Engine::SceneObject* obj) {
    if (obj)
        obj->set_active(false);
}
void UICommonMethod::Hide(Engine::Transform* obj) {
    Hide(ObjectOf(obj));
}

void UICommonMethod::SetActive(Engine::SceneObject* go, bool isActive, bool ignoreParam) {
    if (!go)
        return;
    if (!ignoreParam && go->active() == isActive)
        return;
    go->set_active(isActive);
}

void UICommonMethod::SetActive(Engine::Transform* trans, bool isActive) {
    if (Engine::SceneObject* o = ObjectOf(trans))
        o->set_active(isActive);
}

void UICommonMethod::SetActive(Engine::Component* trans, bool isActive) {
    if (trans && trans->sceneObject())
        trans->sceneObject()->set_active(isActive);
}

void UICommonMethod::SetLabel(Engine::UI::Label* label, const std::string& text) {
    if (label && label->text() != text)
        label->set_text(text);
}

void UICommonMethod::SetLabel(Engine::UI::Label* label, const Engine::Color& color, const std::string& text) {
    if (!label)
        return;
    if (label->text() != text)
        label->set_text(text);
    label->set_color(color);
}

void UICommonMethod::SetLabel(Engine::SceneObject* label, const std::string& text) {
    if (label)
        SetLabel(label->GetComponent<Engine::UI::Label>(), text);
}

void UICommonMethod::_setSprite(Engine::UI::Sprite* sprite, const std::string& spriteName) {
    if (sprite && sprite->spriteName() != spriteName)
        sprite->set_spriteName(spriteName);
}

void UICommonMethod::SetSprite(Engine::UI::Sprite* go, const std::string& spriteName) {
    _setSprite(go, spriteName);
}
void UICommonMethod::SetSprite(Engine::SceneObject* go, const std::string& spriteName) {
    if (go)
        _setSprite(go->GetComponent<Engine::UI::Sprite>(), spriteName);
}
void UICommonMethod::SetSprite(Engine::Transform* go, const std::string& spriteName) {
    SetSprite(ObjectOf(go), spriteName);
}
void UICommonMethod::SetSprite(Engine::Behaviour* go, const std::string& spriteName) {
    if (go)
        SetSprite(go->sceneObject(), spriteName);
}

void UICommonMethod::SetHFOnClick(Engine::SceneObject* obj, HFClickAction pCallBack,
                                  std::string pHFCallBackMethodName) {
    if (obj)
        Engine::UI::EventListener::Get(obj, std::move(pHFCallBackMethodName))->onHFClick =
            std::move(pCallBack);
}

void UICommonMethod::SetHFOnClick(Engine::SceneObject* obj, std::string_view path, HFClickAction pCallBack,
                                  std::string pHFCallBackMethodName) {
    if (!obj)
        return;
    Engine::SceneObject* child = FindGameObject(obj, path);
    if (!child) {
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::UI, "没有找到路径 :" + std::string(path));
        return;
    }
    SetHFOnClick(child, std::move(pCallBack), std::move(pHFCallBackMethodName));
}

void UICommonMethod::ClearUIEventListener(Engine::SceneObject* obj) {
    if (!obj)
        return;
    if (auto* listener = obj->GetComponent<Engine::UI::EventListener>())
        Engine::DestroyNow(listener);
}

Engine::SceneObject* UICommonMethod::CreateNewObj(Engine::SceneObject* obj) {
    if (!obj)
        return nullptr;
    Engine::Transform* from = obj->transform();
    Engine::SceneObject* clone = Engine::SceneObject::Instantiate(*obj, from->parent());
    clone->set_layer(obj->layer());
    clone->transform()->set_localScale(from->localScale());
    clone->transform()->set_localPosition(from->localPosition());
    return clone;
}

HFUITesselHelper* UICommonMethod::HFCreateNewObj(Engine::SceneObject* obj) {
    Engine::SceneObject* clone = CreateNewObj(obj);
    return clone ? clone->GetComponent<HFUITesselHelper>() : nullptr;
}

void UICommonMethod::TweenPositionBegin(Engine::SceneObject* go, float duration, Engine::Vector3 v3,
                                        Style state) {
    if (auto* t = Engine::UI::TweenPosition::Begin(go, duration, v3))
        t->set_style(state);
}

void UICommonMethod::TweenRotationBegin(Engine::SceneObject* go, float duration, Engine::Vector3 v3,
                                        Style state) {
    if (auto* t = Engine::UI::TweenRotation::Begin(go, duration, Engine::Quaternion::Euler(v3)))
        t->set_style(state);
}

void UICommonMethod::TweenScaleBegin(Engine::SceneObject* go, float duration, Engine::Vector3 v3,
                                     Style state) {
    if (auto* t = Engine::UI::TweenScale::Begin(go, duration, v3))
        t->set_style(state);
}

void UICommonMethod::TweenAlphaBegin(Engine::SceneObject* obj, float duration, float alpha, Style state) {
    if (auto* t = Engine::UI::TweenAlpha::Begin(obj, duration, alpha))
        t->set_style(state);
}

Engine::UI::TweenAlpha* UICommonMethod::TweenAlphaBegin(Engine::SceneObject* go, float duration, float a) {
    Engine::UI::TweenAlpha* first = nullptr;
    for (Engine::UI::Widget* w : ActiveWidgets(go)) {
        Engine::UI::TweenAlpha* t = Engine::UI::TweenAlpha::Begin(w->sceneObject(), duration, a);
        if (!first)
            first = t;
    }
    return first;
}

void UICommonMethod::TweenColorBegin(Engine::SceneObject* go, float duration, float a) {
    for (Engine::UI::Widget* w : ActiveWidgets(go)) {
        const Engine::Color c = w->color();
        Engine::UI::TweenColor::Begin(w->sceneObject(), duration, Engine::Color(c.r, c.g, c.b, a));
    }
}

void UICommonMethod::SetLayer(Engine::SceneObject* sender, int layer) {
    if (sender)
        SetLayerTree(sender->transform(), layer);
}

Engine::Vector3 UICommonMethod::GetWorldPos(Engine::Vector2 screenPos) {
    Engine::Camera* camera = HelperHooks::UICamera()();
    if (!camera)
        return Engine::Vector3::Zero();
    const float depth = -camera->transform()->position().z;
    return camera->ScreenToWorldPoint(Engine::Vector3(screenPos.x, screenPos.y, depth));
}

Engine::Vector3 UICommonMethod::GetScreenPos(Engine::Vector3 pos) {
    Engine::Camera* camera = HelperHooks::UICamera()();
    if (!camera)
        return Engine::Vector3::Zero();
    return camera->WorldToScreenPoint(pos);
}

}  // namespace UICommon
