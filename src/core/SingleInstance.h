#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Component.h"
#include "platform/Loop.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"

// The singleton bases, twice: `SingleInstance` for feature code and tables, and
// `OrrinCommon::SingleInstance` for the framework's own managers. The instances live in slots kept by
// the game library (SingleInstance.cpp), never in statics of this header: the hot-update module
// includes it too and must reach the very same instances.

namespace SingleInstanceDetail {

enum class Copy { Feature, Common };

// The one instance of a plain singleton, or none.
struct PlainSlot {
    std::shared_ptr<void> instance;
    bool creating = false;
};

// The registered component of a component singleton; reads as none once its object is destroyed.
struct ComponentSlot {
    Engine::Ref<Engine::Component> instance;
};

// Slots are made on first use, never freed, and forgotten by Engine::ResetSingletons.
PlainSlot& PlainSlotFor(Copy copy, const std::type_info& type);
ComponentSlot& ComponentSlotFor(Copy copy, const std::type_info& type);

[[noreturn]] void ThrowReentrantCreation(const std::type_info& type);

template <class T, Copy C>
PlainSlot& Plain() {
    // Caches the library's slot, not the instance: every module still shares the one slot.
    static PlainSlot& slot = PlainSlotFor(C, typeid(T));
    return slot;
}

template <class T, Copy C>
ComponentSlot& ComponentOf() {
    static ComponentSlot& slot = ComponentSlotFor(C, typeid(T));
    return slot;
}

// What a creation does whatever the type, compiled once in the library: a type's own part is its
// `new` and its `delete`, not a shared block of its own made in every file that reaches it.
void CreatePlain(PlainSlot& slot, const std::type_info& type, std::shared_ptr<void> (*make)());

template <class T>
void DestroyPlain(void* instance) {
    delete static_cast<T*>(instance);
}

template <class T>
std::shared_ptr<void> MakePlain() {
    // Shared from itself: only a shared pointer made for T sets up its weak link.
    if constexpr (requires(T & t) { t.weak_from_this(); })
        return std::make_shared<T>();
    else
        return std::shared_ptr<void>(static_cast<void*>(new T()), &DestroyPlain<T>);
}

template <class T, Copy C>
T& GetPlain() {
    PlainSlot& slot = Plain<T, C>();
    if (!slot.instance) [[unlikely]]
        CreatePlain(slot, typeid(T), &MakePlain<T>);
    return *static_cast<T*>(slot.instance.get());
}

template <class T, Copy C>
std::shared_ptr<T> SharedPlain() {
    GetPlain<T, C>();
    return std::static_pointer_cast<T>(Plain<T, C>().instance);
}

template <class T, Copy C>
T* Registered() {
    Engine::Component* c = ComponentOf<T, C>().instance.Get();
    return c ? static_cast<T*>(c) : nullptr;
}

template <class T, Copy C>
void Register(Engine::Component* self) {
    T* found = self->sceneObject() ? self->sceneObject()->template GetComponent<T>() : nullptr;
    ComponentOf<T, C>().instance = found;
}

// The object is named after the type (its simple name), before or after the component is added.
template <class T, Copy C>
T* CreateOnNewObject(bool nameFirst, bool persistent) {
    const std::string name = Engine::ClassRegistry::TypeName(typeid(T));
    Engine::SceneObject* object =
        nameFirst ? Engine::SceneObject::Create(name) : Engine::SceneObject::Create();
    T* added = object->AddComponent<T>();
    ComponentOf<T, C>().instance = added;
    if (!nameFirst)
        object->set_name(name);
    if (persistent)
        object->set_persistent(true);
    return Registered<T, C>();
}

// The bases, written once; the two namespaces below name them for their own copy.

template <class T, Copy C>
class PlainSingleton {
public:
    static T& GetInstance() { return GetPlain<T, C>(); }
    static T& instance() { return GetInstance(); }
    static std::shared_ptr<T> SharedInstance() { return SharedPlain<T, C>(); }
    // True while an instance exists (never creates one).
    static bool HasInstance() { return Plain<T, C>().instance != nullptr; }

protected:
    PlainSingleton() = default;
};

template <class T, Copy C>
class ComponentSingletonBase : public Engine::Behaviour {
public:
    // A live component is registered (never creates one).
    static bool HasInstance() { return Registered<T, C>() != nullptr; }

protected:
    ComponentSingletonBase() = default;
};

// Makes its own scene object on first use; the object dies with its scene. The registration
// cannot be replaced: the latest component created wins.
template <class T, Copy C>
class SceneSingleton : public ComponentSingletonBase<T, C> {
public:
    static T* GetInstance() {
        if (T* live = Registered<T, C>())
            return live;
        return CreateOnNewObject<T, C>(false, false);
    }
    static T* instance() { return GetInstance(); }

private:
    void OnCreate() final { Register<T, C>(this); }
};

// Like SceneSingleton, but its object is kept across scene loads. A derived type may replace the
// creation hook; one that does not call it is registered only through GetInstance. The feature
// copy names a new object before the component is added, the framework's copy after.
template <class T, Copy C>
class PersistentSingleton : public ComponentSingletonBase<T, C> {
public:
    static T* GetInstance() {
        if (T* live = Registered<T, C>())
            return live;
        return CreateOnNewObject<T, C>(C == Copy::Feature, true);
    }
    static T* instance() { return GetInstance(); }

protected:
    void OnCreate() override {
        Register<T, C>(this);
        if (Registered<T, C>())
            this->sceneObject()->set_persistent(true);
    }
};

// Never made on demand: answers the component once a scene object carrying it was created.
template <class T, Copy C>
class FoundSingleton : public ComponentSingletonBase<T, C> {
public:
    static T* GetInstance() { return Registered<T, C>(); }
    static T* instance() { return GetInstance(); }

protected:
    void OnCreate() override {
        Register<T, C>(this);
        if (!Registered<T, C>())
            ComponentOf<T, C>().instance = this->sceneObject()->template AddComponent<T>();
    }
};

}  // namespace SingleInstanceDetail

namespace SingleInstance {

// A plain object made on first use. `Destroy` forgets it at once, so the next access makes a fresh
// one; the forgotten object itself lives on until the end of the frame (longer while someone
// shares it through `SharedInstance`), so a caller still on the stack may go on using it.
template <class T>
class SingleInstance : public SingleInstanceDetail::PlainSingleton<T, SingleInstanceDetail::Copy::Feature> {
public:
    void Destroy() {
        auto& slot = SingleInstanceDetail::Plain<T, SingleInstanceDetail::Copy::Feature>();
        Engine::Loop::ReleaseAtEndOfFrame(std::move(slot.instance));
        slot.instance.reset();
    }
    // A hook callers invoke after reaching a manager.
    void Init() {}

protected:
    SingleInstance() = default;
};

template <class T>
class ComponentSingleInstance
    : public SingleInstanceDetail::SceneSingleton<T, SingleInstanceDetail::Copy::Feature> {
protected:
    ComponentSingleInstance() = default;
};

template <class T>
class ComponentSingleInstanceDontDestroy
    : public SingleInstanceDetail::PersistentSingleton<T, SingleInstanceDetail::Copy::Feature> {
protected:
    ComponentSingleInstanceDontDestroy() = default;
};

template <class T>
class ComponentSingleInstanceNoCreate
    : public SingleInstanceDetail::FoundSingleton<T, SingleInstanceDetail::Copy::Feature> {
protected:
    ComponentSingleInstanceNoCreate() = default;
};

}  // namespace SingleInstance

namespace OrrinCommon::SingleInstance {

// The framework's copy: `Instance` beside `instance`, and no Destroy or Init: these are never forgotten.
template <class T>
class SingleInstance : public SingleInstanceDetail::PlainSingleton<T, SingleInstanceDetail::Copy::Common> {
public:
    static T& Instance() { return SingleInstance::GetInstance(); }

protected:
    SingleInstance() = default;
};

template <class T>
class ComponentSingleInstance
    : public SingleInstanceDetail::SceneSingleton<T, SingleInstanceDetail::Copy::Common> {
protected:
    ComponentSingleInstance() = default;
};

template <class T>
class ComponentSingleInstanceDontDestroy
    : public SingleInstanceDetail::PersistentSingleton<T, SingleInstanceDetail::Copy::Common> {
protected:
    ComponentSingleInstanceDontDestroy() = default;
};

template <class T>
class ComponentSingleInstanceNoCreate
    : public SingleInstanceDetail::FoundSingleton<T, SingleInstanceDetail::Copy::Common> {
protected:
    ComponentSingleInstanceNoCreate() = default;
};

}  // namespace OrrinCommon::SingleInstance
