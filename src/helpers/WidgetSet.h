#pragma once

#include <string>

#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

// The null-safe widget setters most windows want. A window brings the ones it calls into its
// file-local namespace with a using-declaration, so that the files compiled together in one
// batch share one definition instead of each writing its own.
namespace WidgetSet {

inline void SetText(const Engine::Ref<Engine::UI::Label>& label, const std::string& text) {
    if (Engine::UI::Label* l = label.Get())
        l->set_text(text);
}

inline void SetSprite(const Engine::Ref<Engine::UI::Sprite>& sprite, const std::string& name) {
    if (Engine::UI::Sprite* s = sprite.Get())
        s->set_spriteName(name);
}

inline void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active) {
    if (Engine::SceneObject* o = object.Get())
        o->set_active(active);
}
inline void SetActive(Engine::SceneObject* object, bool active) {
    if (object)
        object->set_active(active);
}

// The same under the shorter names some windows use.
inline void Active(const Engine::Ref<Engine::SceneObject>& object, bool active) {
    SetActive(object, active);
}
inline void Active(Engine::SceneObject* object, bool active) {
    SetActive(object, active);
}
inline void Show(const Engine::Ref<Engine::SceneObject>& object, bool shown) {
    SetActive(object, shown);
}

// Only a change of state is passed on, so a hidden object that stays hidden is not touched.
inline void SetShown(Engine::SceneObject* object, bool shown) {
    if (object && object->active() != shown)
        object->set_active(shown);
}

}  // namespace WidgetSet
