#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Component.h"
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

template <class T, Copy C>
T& GetPlain() {
    PlainSlot& slot = Plain<T, C>();
    if (!slot.instance) {
        // A constructor that reaches its own instance would start the creation again and again.
        if (slot.creating)
            ThrowReentrantCreation(typeid(T));
        slot.creating = true;
        std::shared_ptr<T> made;
        try {
            made = std::make_shared<T>();
        } catch (...) {
            slot.creating = false;
            throw;
        }
        slot.creating = false;
        slot.instance = std::move(made);
    }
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

}  // namespace SingleInstanceDetail

namespace SingleInstance {

// A plain object made on first use. `Destroy` forgets it; whoever still holds it through
// `SharedInstance` keeps it alive, everyone else gets a fresh one on the next access.
template <class T>
class SingleInstance {
    static constexpr auto kCopy = SingleInstanceDetail::Copy::Feature;

public:
    static T& GetInstance() { return SingleInstanceDetail::GetPlain<T, kCopy>(); }
    static T& instance() { return GetInstance(); }
    static std::shared_ptr<T> SharedInstance() { return SingleInstanceDetail::SharedPlain<T, kCopy>(); }
    // True while an instance exists (never creates one).
    static bool HasInstance() { return SingleInstanceDetail::Plain<T, kCopy>().instance != nullptr; }

    // The forgotten object is not told; if nobody shares it, it is deleted here, so a caller must
    // not touch it after this call.
    void Destroy() { SingleInstanceDetail::Plain<T, kCopy>().instance.reset(); }
    // A hook callers invoke after reaching a manager.
    void Init() {}

protected:
    SingleInstance() = default;
};

// A component that makes its own scene object on first use; the object dies with its scene.
template <class T>
class ComponentSingleInstance : public Engine::Behaviour {
    static constexpr auto kCopy = SingleInstanceDetail::Copy::Feature;

public:
    static T* GetInstance() {
        if (T* live = SingleInstanceDetail::Registered<T, kCopy>())
            return live;
        return SingleInstanceDetail::CreateOnNewObject<T, kCopy>(false, false);
    }
    static T* instance() { return GetInstance(); }
    // A live component is registered (never creates one).
    static bool HasInstance() { return SingleInstanceDetail::Registered<T, kCopy>() != nullptr; }

protected:
    ComponentSingleInstance() = default;

private:
    // The registration cannot be replaced: the latest component created wins.
    void OnCreate() final { SingleInstanceDetail::Register<T, kCopy>(this); }
};

// Like ComponentSingleInstance, but its object is kept across scene loads. A derived type may
// replace the creation hook; one that does not call it is registered only through GetInstance.
template <class T>
class ComponentSingleInstanceDontDestroy : public Engine::Behaviour {
    static constexpr auto kCopy = SingleInstanceDetail::Copy::Feature;

public:
    static T* GetInstance() {
        if (T* live = SingleInstanceDetail::Registered<T, kCopy>())
            return live;
        return SingleInstanceDetail::CreateOnNewObject<T, kCopy>(true, true);
    }
    static T* instance() { return GetInstance(); }
    // A live component is registered (never creates one).
    static bool HasInstance() { return SingleInstanceDetail::Registered<T, kCopy>() != nullptr; }

protected:
    ComponentSingleInstanceDontDestroy() = default;

    void OnCreate() override {
        SingleInstanceDetail::Register<T, kCopy>(this);
        if (SingleInstanceDetail::Registered<T, kCopy>())
            sceneObject()->set_persistent(true);
    }
};

// Never made on demand: answers the component once a scene object carrying it was created.
template <class T>
class ComponentSingleInstanceNoCreate : public Engine::Behaviour {
    static constexpr auto kCopy = SingleInstanceDetail::Copy::Feature;

public:
    static T* GetInstance() { return SingleInstanceDetail::Registered<T, kCopy>(); }
    static T* instance() { return GetInstance(); }
    // A live component is registered (never creates one).
    static bool HasInstance() { return SingleInstanceDetail::Registered<T, kCopy>() != nullptr; }

protected:
    ComponentSingleInstanceNoCreate() = default;

    void OnCreate() override {
        SingleInstanceDetail::Register<T, kCopy>(this);
        if (!SingleInstanceDetail::Registered<T, kCopy>())
            SingleInstanceDetail::ComponentOf<T, kCopy>().instance = sceneObject()->template AddComponent<T>();
    }
};

}  // namespace SingleInstance

namespace OrrinCommon::SingleInstance {

// The framework's copy: `Instance` beside `instance`, and no Destroy or Init: these are never forgotten.
template <class T>
class SingleInstance {
    static constexpr auto kCopy = SingleInstanceDetail::Copy::Common;

public:
    static T& GetInstance() { return SingleInstanceDetail::GetPlain<T, kCopy>(); }
    static T& instance() { return GetInstance(); }
    static T& Instance() { return GetInstance(); }
    static bool HasInstance() { return SingleInstanceDetail::Plain<T, kCopy>().instance != nullptr; }

protected:
    SingleInstance() = default;
};

template <class T>
class ComponentSingleInstance : public Engine::Behaviour {
    static constexpr auto kCopy = SingleInstanceDetail::Copy::Common;

public:
    static T* GetInstance() {
        if (T* live = SingleInstanceDetail::Registered<T, kCopy>())
            return live;
        return SingleInstanceDetail::CreateOnNewObject<T, kCopy>(false, false);
    }
    static T* instance() { return GetInstance(); }
    // A live component is registered (never creates one).
    static bool HasInstance() { return SingleInstanceDetail::Registered<T, kCopy>() != nullptr; }

protected:
    ComponentSingleInstance() = default;

private:
    void OnCreate() final { SingleInstanceDetail::Register<T, kCopy>(this); }
};

// As the feature copy, except that a new object is named after the component was added.
template <class T>
class ComponentSingleInstanceDontDestroy : public Engine::Behaviour {
    static constexpr auto kCopy = SingleInstanceDetail::Copy::Common;

public:
    static T* GetInstance() {
        if (T* live = SingleInstanceDetail::Registered<T, kCopy>())
            return live;
        return SingleInstanceDetail::CreateOnNewObject<T, kCopy>(false, true);
    }
    static T* instance() { return GetInstance(); }
    // A live component is registered (never creates one).
    static bool HasInstance() { return SingleInstanceDetail::Registered<T, kCopy>() != nullptr; }

protected:
    ComponentSingleInstanceDontDestroy() = default;

    void OnCreate() override {
        SingleInstanceDetail::Register<T, kCopy>(this);
        if (SingleInstanceDetail::Registered<T, kCopy>())
            sceneObject()->set_persistent(true);
    }
};

template <class T>
class ComponentSingleInstanceNoCreate : public Engine::Behaviour {
    static constexpr auto kCopy = SingleInstanceDetail::Copy::Common;

public:
    static T* GetInstance() { return SingleInstanceDetail::Registered<T, kCopy>(); }
    static T* instance() { return GetInstance(); }
    // A live component is registered (never creates one).
    static bool HasInstance() { return SingleInstanceDetail::Registered<T, kCopy>() != nullptr; }

protected:
    ComponentSingleInstanceNoCreate() = default;

    void OnCreate() override {
        SingleInstanceDetail::Register<T, kCopy>(this);
        if (!SingleInstanceDetail::Registered<T, kCopy>())
            SingleInstanceDetail::ComponentOf<T, kCopy>().instance = sceneObject()->template AddComponent<T>();
    }
};

}  // namespace OrrinCommon::SingleInstance
