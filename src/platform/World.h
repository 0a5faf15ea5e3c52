#pragma once

// Engine-internal: the live scene objects and components, the callback lists and the destroy
// queue. Game code uses SceneObject, Component and Loop instead.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Log.h"
#include "platform/SceneObject.h"

namespace Engine {
class Collider;
}

namespace Engine::detail {

class World {
public:
    static World& Get() noexcept;

    SceneObject* CreateObject(std::string name, bool building);
    // typeId 0: taken from the component's own type. `frameCallbacks` (FrameCallbacks bits): the
    // per-frame walks the component joins, those its class overrides.
    Component* Attach(SceneObject* object, std::unique_ptr<Component> component, std::uint32_t typeId = 0,
                      std::uint8_t frameCallbacks = FrameCallbacks::kAll);
    // A prefab copy is complete: every component of it gets OnCreate/OnEnable, in creation order.
    void FinishBuild(const std::vector<SceneObject*>& objects);

    // The enabled flag of a component whose OnCreate has not run yet.
    void SetInitialEnabled(Component* component, bool enabled) { component->m_enabled = enabled; }
    static bool EnabledSelf(const Component* component) { return component->m_enabled; }

    void DestroyLater(Object* object, float delaySeconds);
    void DestroyNow(Object* object);
    // Recomputes the hierarchy active flags from `object` down and reports the changes.
    void RefreshActive(SceneObject* object);
    // SceneObject::PrefetchActiveTree.
    static void PrefetchActiveTree(const SceneObject* object, int step) noexcept;
    // Sends OnEnable/OnDisable when the component's state differs from the one last reported.
    void Sync(Component* component);

    // Marks the component's entry in walk 0, 1 or 2 (its low bit): a marked entry is passed over
    // without reading the component. Nothing for a component not in that walk.
    void SetWalkIdle(Component* component, int walk, bool idle) noexcept;

    // Every object placed under a parent: a destroy walks its tree again only after one.
    void ChildAdded() noexcept { ++m_childAdds; }
    // The object's component or child list changed: a kept tree holding it is made again.
    static void Reshaped(SceneObject* object) noexcept { object->m_shape = ++s_shapes; }

    void AddRoot(SceneObject* object);
    void RemoveRoot(SceneObject* object);
    // In the order they became top-level.
    const std::vector<SceneObject*>& roots() const {
        CompactRoots();
        return m_roots;
    }
    std::size_t objectCount() const noexcept { return m_objects.size(); }
    std::size_t componentCount() const noexcept { return m_components.size() - m_removed; }
    // Components in the fixed, per-frame or late walk (0, 1, 2), stopped or disabled ones included.
    std::size_t frameListCount(int walk) const noexcept {
        return m_frameLists[walk].size() - m_frameRemoved[walk];
    }

    // Frame phases (Loop).
    void RunStart();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void ProcessDestroys();
    void EndFrame();
    void BroadcastPause(bool paused);
    // OnTriggerEnter/OnTriggerExit to the components of both colliders' objects.
    void SendTrigger(Collider* trigger, Collider* other, bool enter);
    void BroadcastQuit();
    // Scene load: every top-level object that is not persistent.
    void DestroySceneObjects();
    // Everything, persistent objects included (tests, shutdown).
    void Reset();

    // Guards one callback: an exception is logged and the frame goes on.
    template <class F>
    void Call(Component* c, const char* what, F&& f) {
        ++m_callDepth;
        try {
            f();
        } catch (const std::exception& e) {
            ReportError(c, what, e.what());
        } catch (...) {
            ReportError(c, what, "unknown exception");
        }
        --m_callDepth;
    }
    bool insideCallback() const noexcept { return m_callDepth > 0; }

private:
    struct DestroyRequest {
        Handle handle;
        double due;
    };

    void DestroyObject(SceneObject* object);
    void DestroyComponent(Component* component);
    void Disable(Component* component);
    void RunCreate(Component* component);
    void Unlist(Component* component);
    void Bury(SceneObject* object);
    void FlushIfSafe();
    void Compact();
    static Component* Unmarked(Component* entry) noexcept {
        return reinterpret_cast<Component*>(reinterpret_cast<std::uintptr_t>(entry) & ~std::uintptr_t{1});
    }
    static bool Marked(const Component* entry) noexcept {
        return (reinterpret_cast<std::uintptr_t>(entry) & 1) != 0;
    }
    // One per-frame walk: the components of its list that are started, active and enabled.
    template <class F>
    void Walk(int walk, const char* what, F call);
    // Drops the holes removed roots left; removal only marks them, so that destroying many
    // top-level objects does not shift the list once per object.
    void CompactRoots() const;
    static void ReportError(Component* c, const char* what, const char* error);

    std::vector<std::unique_ptr<SceneObject>> m_objects;
    mutable std::vector<SceneObject*> m_roots;  // null where removed
    mutable std::size_t m_rootHoles = 0;
    std::vector<Component*> m_components;  // creation order; null where removed
    std::size_t m_removed = 0;
    // The fixed, per-frame and late walks: only components whose class overrides the callback,
    // in creation order, null where removed, the low bit set where marked idle. Idle components
    // cost those walks nothing.
    std::vector<Component*> m_frameLists[3];
    std::size_t m_frameRemoved[3] = {0, 0, 0};
    // Components waiting for their start: those enabled, and those created this frame. One found
    // disabled leaves the list and comes back when it is enabled, so hidden objects cost the frame
    // nothing; the list is put back into creation order before it is walked.
    std::vector<Handle> m_pendingStart;
    bool m_pendingUnordered = false;
    std::vector<DestroyRequest> m_destroyQueue;
    std::vector<std::unique_ptr<Object>> m_graveyard;  // destroyed, freed when no callback runs
    int m_callDepth = 0;
    // Working lists of RefreshActive, one pair per nesting level (an OnEnable may switch objects
    // too), kept so that showing and hiding objects allocates nothing once warm.
    struct ActiveScratch {
        std::vector<Handle> changed;
        std::vector<std::pair<SceneObject*, std::uint32_t>> stack;  // an object and its parent's place
    };
    // Makes the object's kept tree from its objects as they stand.
    static void KeepActiveTree(SceneObject* object, ActiveScratch& scratch);
    // Whether every object of the object's kept tree has the shape it had; each one is read only
    // after its parent was found unchanged, so that it is known to be alive.
    static bool ActiveTreeStands(const SceneObject* object) noexcept;
    std::vector<std::unique_ptr<ActiveScratch>> m_activeScratch;
    std::size_t m_activeDepth = 0;
    // The same for DestroyObject, so that clearing a crowded map allocates nothing per unit.
    struct DestroyScratch {
        std::vector<SceneObject*> doomed;
        std::vector<SceneObject*> stack;
    };
    std::vector<std::unique_ptr<DestroyScratch>> m_destroyScratch;
    std::size_t m_destroyDepth = 0;
    std::uint64_t m_childAdds = 0;
    static inline std::uint64_t s_shapes = 0;
};

}  // namespace Engine::detail
