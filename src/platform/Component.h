#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/ClassTypeId.h"
#include "platform/Object.h"

namespace Engine {

class Collider;
class SceneObject;
class Transform;

// The per-frame callbacks a component class overrides, as FrameCallbacks bits.
namespace FrameCallbacks {
inline constexpr std::uint8_t kFixedUpdate = 1;
inline constexpr std::uint8_t kUpdate = 2;
inline constexpr std::uint8_t kLateUpdate = 4;
inline constexpr std::uint8_t kAll = kFixedUpdate | kUpdate | kLateUpdate;
}  // namespace FrameCallbacks

// A part of a scene object. The engine calls the virtual callbacks below in the frame order that
// Loop.h documents; within one kind of callback, components are called in the order they were
// created. Every callback is guarded: an exception is logged with the component's name and the
// frame goes on.
//
//   OnCreate      once, when the component is added (for a prefab: after the whole copy is built
//                 and its fields are bound, so references inside the copy are already set)
//   OnEnable      whenever it becomes active and enabled (right after OnCreate if it already is)
//   OnStart       once, at the start of the first frame after its creation in which it is active
//                 and enabled; always before its first OnUpdate
//   OnFixedUpdate each fixed step;  OnUpdate each frame;  OnLateUpdate each frame after routines
//   OnDisable     whenever it stops being active and enabled (also just before OnDestroy)
//   OnDestroy     once, when it is destroyed
//   OnPause/OnQuit  the application was paused or resumed / is quitting
//   OnTriggerEnter/OnTriggerExit  a trigger volume of this object and a moving body's collider
//                 began or stopped overlapping (or one of them was disabled); `other` is the
//                 collider of the other object (Collider.h)
// The per-frame walks (fixed, per frame, late) visit only the components whose class overrides
// that callback, which the engine learns from the class when the component is added
// (FrameCallbacksOf below).
class Component : public Object {
public:
    ~Component() override;

    SceneObject* sceneObject() const noexcept { return m_object; }
    // Its object's transform, kept beside the object's pointer: an object keeps its transform for
    // life, and a crowd's steps then read no scene object to move their units.
    Transform* transform() const noexcept { return m_transform; }
    // The scene object's name.
    const std::string& name() const;
    // The registered class name (ClassRegistry), or the type's own name without namespaces.
    std::string ClassName() const;
    // "name (ClassName)", the text form the window code compares against.
    std::string ToString() const;

    // Active in the hierarchy and enabled, as last reported through OnEnable/OnDisable.
    bool isActiveAndEnabled() const noexcept { return m_enabledSent; }
    bool started() const noexcept { return m_started; }

    template <class T>
    T* GetComponent() const;

    // Its type's number (ClassTypeId), given when it is attached.
    std::uint32_t typeId() const noexcept { return m_typeId; }

protected:
    Component() = default;

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnPause(bool paused) { (void)paused; }
    virtual void OnQuit() {}
    virtual void OnTriggerEnter(Collider* other) { (void)other; }
    virtual void OnTriggerExit(Collider* other) { (void)other; }

    // Own enabled flag; only behaviours expose it.
    bool enabledSelf() const noexcept { return m_enabled; }
    void SetEnabledSelf(bool enabled);
    // What isActiveAndEnabled will be once the pending callbacks have run.
    bool WantsEnabled() const noexcept;
    // An OnUpdate that has nothing to do until told otherwise: the per-frame walk passes the
    // component over without reading it, keeping its place in the walk's order.
    void SetUpdateIdle(bool idle) noexcept;

private:
    friend class detail::World;
    friend class SceneObject;

    // The flags the per-frame walks test come first, beside the object's vtable pointer, so that
    // a walk reads one cache line of each component it skips or calls.
    bool m_enabled = true;
    bool m_enabledSent = false;
    bool m_started = false;
    bool m_created = false;     // OnCreate has run
    bool m_destroying = false;  // OnDisable/OnDestroy under way
    bool m_isBehaviour = false;
    bool m_isTransform = false;
    std::uint32_t m_typeId = 0;
    SceneObject* m_object = nullptr;
    Transform* m_transform = nullptr;
    std::int64_t m_createdFrame = 0;
    // Places in the world's lists, 32 bits each: smaller components put their own fields, which
    // a crowd's walks read next, on the same cache lines as these.
    static constexpr std::uint32_t kUnlisted = UINT32_MAX;
    std::uint32_t m_listIndex = kUnlisted;  // place in the world's list of every component
    // Place in the world's fixed, per-frame and late lists (kUnlisted: not in it).
    std::uint32_t m_frameIndex[3] = {kUnlisted, kUnlisted, kUnlisted};
};

namespace detail {
// A class derived from T sees the protected callbacks; the type of `&Probe::OnUpdate` names the
// class that declares the one T inherits, so Component there means T never overrode it. A class
// that hides the callback from its heirs (private, overloaded) counts as overriding it.
template <class T>
struct FrameCallbackProbe : T {
    using Plain = void (Component::*)();
    static constexpr std::uint8_t Bits() {
        std::uint8_t bits = 0;
        if constexpr (!requires { &FrameCallbackProbe::OnFixedUpdate; })
            bits |= FrameCallbacks::kFixedUpdate;
        else if constexpr (!std::is_same_v<decltype(&FrameCallbackProbe::OnFixedUpdate), Plain>)
            bits |= FrameCallbacks::kFixedUpdate;
        if constexpr (!requires { &FrameCallbackProbe::OnUpdate; })
            bits |= FrameCallbacks::kUpdate;
        else if constexpr (!std::is_same_v<decltype(&FrameCallbackProbe::OnUpdate), Plain>)
            bits |= FrameCallbacks::kUpdate;
        if constexpr (!requires { &FrameCallbackProbe::OnLateUpdate; })
            bits |= FrameCallbacks::kLateUpdate;
        else if constexpr (!std::is_same_v<decltype(&FrameCallbackProbe::OnLateUpdate), Plain>)
            bits |= FrameCallbacks::kLateUpdate;
        return bits;
    }
};
}  // namespace detail

// Worked out from the class alone; a final class cannot be probed and gets every walk.
template <class T>
constexpr std::uint8_t FrameCallbacksOf() {
    static_assert(std::is_base_of_v<Component, T>);
    if constexpr (std::is_final_v<T>)
        return FrameCallbacks::kAll;
    else
        return detail::FrameCallbackProbe<T>::Bits();
}

}  // namespace Engine

// Component's templates need the complete scene object.
#include "platform/SceneObject.h"
