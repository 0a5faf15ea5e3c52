#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/DebugHelper.h"
#include "helpers/Format.h"
#include "helpers/hotfix/HFUITesselHelper.h"
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/Vector.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Tween.h"

namespace Engine::UI {
class Label;
class Sprite;
}  // namespace Engine::UI

namespace UICommon {

// The toolbox every window uses on its scene objects and widgets. A missing object (none, or
// destroyed) is tolerated where a window's layout may lack it.
class UICommonMethod {
public:
    using ClickAction = std::function<void(Engine::SceneObject*)>;

    // --- finding ---
    static Engine::SceneObject* FindGameObject(Engine::SceneObject* obj, std::string_view path);
    static Engine::SceneObject* FindGameObject(Engine::Transform* obj, std::string_view path);
    static Engine::Transform* FindTransform(Engine::SceneObject* obj, std::string_view path);
    static Engine::Transform* FindTransform(Engine::Transform* obj, std::string_view path);
    template <class C>
    static C* FindComponent(Engine::SceneObject* obj, std::string_view path) {
        Engine::SceneObject* child = FindGameObject(obj, path);
        return child ? child->GetComponent<C>() : nullptr;
    }
    template <class C>
    static C* FindComponent(Engine::Transform* obj, std::string_view path) {
        return FindComponent<C>(obj ? obj->sceneObject() : nullptr, path);
    }

    // The hot-update object of type C behind the child; none (logged) without the child's helper.
    template <class C>
    static C* HFFindComponent(Engine::SceneObject* obj, std::string_view path) {
        HFUITesselHelper* helper = FindComponent<HFUITesselHelper>(obj, path);
        if (!helper) {
            if (DebugHelper::m_debugError)
                DebugHelper::LogError(DebugTypeEnum::UI, "没有挂 HFUITesselHelper !");
            return nullptr;
        }
        return helper->HFGetComponent<C>();
    }
    template <class C>
    static C* HFFindComponent(Engine::Transform* obj, std::string_view path) {
        return HFFindComponent<C>(obj ? obj->sceneObject() : nullptr, path);
    }

    // --- showing and hiding ---
    static void Show(Engine::SceneObject* obj);
    static void Show(Engine::Transform* obj);
    static void Hide(Engine::SceneObject* obj);
    static void Hide(Engine::Transform* obj);
    // Without ignoreParam nothing is done when the object's own flag already is isActive, even
    // under an inactive parent.
    static void SetActive(Engine::SceneObject* go, bool isActive, bool ignoreParam = false);
    static void SetActive(Engine::Transform* trans, bool isActive);
    static void SetActive(Engine::Component* trans, bool isActive);

    // --- texts and sprites: touched only when they change ---
    static void SetLabel(Engine::UI::Label* label, const std::string& text);
    static void SetLabel(Engine::UI::Label* label, const Engine::Color& color, const std::string& text);
    static void SetLabel(Engine::SceneObject* label, const std::string& text);
    static void _setSprite(Engine::UI::Sprite* sprite, const std::string& spriteName);
    static void SetSprite(Engine::UI::Sprite* go, const std::string& spriteName);
    static void SetSprite(Engine::SceneObject* go, const std::string& spriteName);
    static void SetSprite(Engine::Transform* go, const std::string& spriteName);
    static void SetSprite(Engine::Behaviour* go, const std::string& spriteName);
    // Any other kind of value does nothing.
    template <class T>
    static void SetSprite(const T&, const std::string&) {}

    // --- click handlers: each replaces the handler ---
    template <class... A>
    static void SetUiEventListenerClick(Engine::SceneObject* obj, ClickAction callback, const A&...) {
        if (obj)
            Engine::UI::EventListener::Get(obj)->onClick = std::move(callback);
    }
    template <class... A>
    static void SetUiEventListenerClick(Engine::Transform* obj, ClickAction callback, const A&...) {
        SetUiEventListenerClick(obj ? obj->sceneObject() : nullptr, std::move(callback));
    }
    // The path is formatted with the arguments ("{0}", "{1}").
    template <class... A>
    static void SetUiEventListenerClick(Engine::SceneObject* obj, std::string_view path, ClickAction callback,
                                        const A&... args) {
        if (!obj)
            return;
        if (Engine::SceneObject* child = FindGameObject(obj, Format(path, args...)))
            Engine::UI::EventListener::Get(child)->onClick = std::move(callback);
    }
    template <class... A>
    static void SetUiEventListenerClick(Engine::Transform* obj, std::string_view path, ClickAction callback,
                                        const A&... args) {
        SetUiEventListenerClick(obj ? obj->sceneObject() : nullptr, path, std::move(callback), args...);
    }
    // A click handler of the hot-update module, given the module method's name on a click.
    using HFClickAction = std::function<void(const std::string&)>;
    static void SetHFOnClick(Engine::SceneObject* obj, HFClickAction pCallBack,
                             std::string pHFCallBackMethodName);
    // On the child at path; a missing child is logged.
    static void SetHFOnClick(Engine::SceneObject* obj, std::string_view path, HFClickAction pCallBack,
                             std::string pHFCallBackMethodName);
    static void ClearUIEventListener(Engine::SceneObject* obj);

    // --- cloning: a copy under the same parent with the same layer, local scale and position ---
    static Engine::SceneObject* CreateNewObj(Engine::SceneObject* obj);
    template <class T>
    static T* CreateNewComponent(T* obj) {
        Engine::SceneObject* clone = CreateNewObj(obj ? obj->sceneObject() : nullptr);
        if (!clone)
            return nullptr;
        T* c = clone->GetComponent<T>();
        return c ? c : clone->AddComponent<T>();
    }

    // The clone's hot-update helper, or none.
    static HFUITesselHelper* HFCreateNewObj(Engine::SceneObject* obj);

    // --- tweens ---
    using Style = Engine::UI::Tweener::Style;
    static void TweenPositionBegin(Engine::SceneObject* go, float duration, Engine::Vector3 v3, Style state);
    static void TweenRotationBegin(Engine::SceneObject* go, float duration, Engine::Vector3 v3, Style state);
    static void TweenScaleBegin(Engine::SceneObject* go, float duration, Engine::Vector3 v3, Style state);
    static void TweenAlphaBegin(Engine::SceneObject* obj, float duration, float alpha, Style state);
    // On the object of every active widget at or below go; the first tween started, or none.
    static Engine::UI::TweenAlpha* TweenAlphaBegin(Engine::SceneObject* go, float duration, float a);
    static void TweenColorBegin(Engine::SceneObject* go, float duration, float a);

    // --- other ---
    // The whole tree, active or not.
    static void SetLayer(Engine::SceneObject* sender, int layer);
    // Zero without a UI camera.
    static Engine::Vector3 GetWorldPos(Engine::Vector2 screenPos);
    static Engine::Vector3 GetScreenPos(Engine::Vector3 pos);
    static Engine::SceneObject* AddRidPoint(Engine::SceneObject* parent) {
        (void)parent;
        return nullptr;
    }
};

}  // namespace UICommon
