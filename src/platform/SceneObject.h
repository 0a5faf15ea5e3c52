#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace Engine {

class Asset;
class Transform;
template <class T>
bool IsKind(const Component* c);
class SceneObject;

namespace detail {
struct ActiveTreeNode {
    SceneObject* object;
    std::uint64_t shape;           // the object's shape when the list was made
    std::uint32_t parent;          // the parent's place in the list (the first has none)
    std::uint32_t end;             // the place after the object's last descendant
    std::uint32_t firstComponent;  // its components (the transform left out) in the component list
    std::uint32_t endComponent;
};
struct ActiveTreeComponent {
    Component* component;
    Handle handle;
};
}  // namespace detail

// A node of the scene: a name, an own active flag and the one derived from its parents, a layer,
// a transform (always its first component) and its other components. Created active at the top of
// the hierarchy; destroyed with `Destroy` (at the end of the frame) or `DestroyNow`.
class SceneObject final : public Object {
public:
    ~SceneObject() override;

    static SceneObject* Create(std::string name = "Object");
    // "A/B/C": the active top-level object A, then B and C below it (inactive ones included below
    // the top). A bare name: the first active object of that name, top-level objects in order,
    // each searched depth first. Null when none.
    static SceneObject* Find(std::string_view pathOrName);
    // Top-level objects in order.
    static std::vector<SceneObject*> Roots();
    // A copy of `original` and everything under it, named "<name>(Clone)": active flags, layers,
    // transforms and every registered field are copied (ClassRegistry), references that point into
    // the copied tree are pointed at the copies. Components of unregistered classes are logged
    // and left out. The copy keeps its local placement under `parent`.
    static SceneObject* Instantiate(const SceneObject& original, Transform* parent = nullptr);
    // Copies of the components of `source` (its transform aside) added to this object, their
    // registered fields and enabled flags copied as Instantiate copies them; each gets its
    // OnCreate (and OnEnable) once all are there, so that one finding another on its object at
    // OnCreate finds the copy. A reference of theirs into `source` is pointed at this object.
    void AddCopiesOf(const SceneObject& source);

    const std::string& name() const noexcept { return m_name; }
    void set_name(std::string name) { m_name = std::move(name); }
    bool active() const noexcept { return m_active; }
    void set_active(bool active);
    bool activeInHierarchy() const noexcept { return m_activeInHierarchy; }
    int layer() const noexcept { return m_layer; }
    void set_layer(int layer) { m_layer = layer; }
    // Kept across scene loads. Only top-level objects are kept, with everything under them.
    bool persistent() const noexcept { return m_persistent; }
    void set_persistent(bool persistent);
    Transform* transform() const noexcept { return m_transform; }
    // Names from the top-level object down, joined by '/'.
    std::string Path() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a component type");
        return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...), ClassTypeId::Of<T>(),
                                      FrameCallbacksOf<T>()));
    }
    // By registered class name; null (and a logged error) when no such class can be created.
    Component* AddComponent(std::string_view className);

    // Look-ups by type match derived types (and interfaces), in component order.
    template <class T>
    T* GetComponent() const {
        return CastFound<T>(FindOnSelf(&Matches<T>));
    }
    // By registered class name, matching registered base classes too.
    Component* GetComponent(std::string_view className) const;
    template <class T>
    std::vector<T*> GetComponents() const {
        return Cast<T>(CollectOnSelf(&Matches<T>));
    }
    // This object first, then everything below it depth first; inactive objects are skipped
    // unless asked for.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        return CastFound<T>(FindInChildren(&Matches<T>, includeInactive));
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        return Cast<T>(CollectInChildren(&Matches<T>, includeInactive));
    }
    // This object first, then its parents upwards.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        return CastFound<T>(FindInParents(&Matches<T>, includeInactive));
    }
    // Destroys the first component of type T at the end of the frame; false when there is none.
    template <class T>
    bool RemoveComponent();

    // Every component, the transform first.
    std::size_t componentCount() const noexcept { return m_components.size(); }
    Component* GetComponentAt(std::size_t index) const {
        return index < m_components.size() ? m_components[index].get() : nullptr;
    }

    // Keeps a loaded asset referenced while the object lives (a prefab copy holds its prefab).
    void HoldAsset(std::shared_ptr<const Asset> asset);

    // Starts fetching what showing or hiding this object's tree reads, for one who knows some
    // time ahead that it will: step 0 the object's own lines, step 1 (those landed by then) its
    // transform and the lists of its tree, step 2 the tree's objects and components. Reads nothing else.
    void PrefetchActiveTree(int step) const noexcept;

private:
    friend class detail::World;
    friend class Transform;
    friend class Component;

    using Matcher = bool (*)(const Component*);
    template <class T>
    static bool Matches(const Component* c) {
        return IsKind<T>(c);
    }
    // A component already known to be a T.
    template <class T>
    static T* CastFound(Component* c) {
        if constexpr (requires { static_cast<T*>(c); })
            return static_cast<T*>(c);
        else
            return dynamic_cast<T*>(c);  // an interface beside Component, or a virtual base
    }
    template <class T>
    static std::vector<T*> Cast(const std::vector<Component*>& found) {
        std::vector<T*> out;
        out.reserve(found.size());
        for (Component* c : found)
            out.push_back(CastFound<T>(c));
        return out;
    }

    explicit SceneObject(std::string name);
    // typeId 0: taken from the component's own type.
    Component* Attach(std::unique_ptr<Component> component, std::uint32_t typeId = 0,
                      std::uint8_t frameCallbacks = FrameCallbacks::kAll);
    Component* FindOnSelf(Matcher match) const;
    std::vector<Component*> CollectOnSelf(Matcher match) const;
    Component* FindInChildren(Matcher match, bool includeInactive) const;
    std::vector<Component*> CollectInChildren(Matcher match, bool includeInactive) const;
    Component* FindInParents(Matcher match, bool includeInactive) const;

    std::string m_name;
    std::vector<std::unique_ptr<Component>> m_components;
    Transform* m_transform = nullptr;
    std::vector<std::shared_ptr<const Asset>> m_assets;
    std::size_t m_index = SIZE_MAX;      // place in the world's object list
    std::size_t m_rootIndex = SIZE_MAX;  // place in the world's root list while top-level
    int m_layer = 0;
    bool m_active = true;
    bool m_activeInHierarchy = true;
    bool m_persistent = false;
    bool m_building = false;  // a prefab copy under construction: OnCreate waits
    bool m_destroying = false;
    // Takes a number never used before whenever the component or child list changes. Beside the
    // active flags, so that checking a kept tree (below) reads no line the walk does not.
    std::uint64_t m_shape = 0;
    // Showing or hiding this object's tree: its objects in the order the walk visits them, with
    // their components, kept while every object in it has the shape it had. A pooled effect's
    // tree is switched long after it was last touched: from the list, all of its lines are asked
    // for at once instead of one object's lists after another's.
    std::vector<detail::ActiveTreeNode> m_activeNodes;
    std::vector<detail::ActiveTreeComponent> m_activeComponents;
};

namespace detail {
// What one T's IsKind has found, by component type number (0 not asked yet, 1 no, 2 yes). Trivial,
// so that each T's cache needs no guard; its array is kept to the end of the process.
struct KindCache {
    std::uint8_t* known = nullptr;
    std::uint32_t size = 0;
};

bool IsKindCached(KindCache& cache, const Component* c, bool (*cast)(const Component*));

template <class T>
bool CastsTo(const Component* c) {
    return dynamic_cast<const T*>(c) != nullptr;
}
}  // namespace detail

// Whether the component is a T (derived types and interfaces too). Each component type is asked
// once per T; after that it is a look-up by the type's number.
template <class T>
bool IsKind(const Component* c) {
    if (c->typeId() == ClassTypeId::Of<T>())
        return true;
    static detail::KindCache cache;
    return detail::IsKindCached(cache, c, &detail::CastsTo<T>);
}

// Destroys a scene object (with everything under it) or a component at the end of the frame, or
// at the end of the first frame `delaySeconds` of scaled time later. Until then it works as before.
void Destroy(Object* object, float delaySeconds = 0);
// Destroys at once: OnDisable and OnDestroy run now and every reference reads null on return.
void DestroyNow(Object* object);
template <class T>
void Destroy(const Ref<T>& ref, float delaySeconds = 0) {
    Destroy(ref.Get(), delaySeconds);
}
template <class T>
void DestroyNow(const Ref<T>& ref) {
    DestroyNow(ref.Get());
}

template <class T>
bool SceneObject::RemoveComponent() {
    static_assert(std::is_base_of_v<Component, T>, "RemoveComponent needs a component type");
    T* c = GetComponent<T>();
    if (!c)
        return false;
    Destroy(c);
    return true;
}

template <class T>
T* Component::GetComponent() const {
    return m_object ? m_object->GetComponent<T>() : nullptr;
}

}  // namespace Engine
