/*
 * Owns the scene's objects and components and drives component callbacks from creation to
 * destruction. Attach enters a component in the lists, Sync sends enable and disable, RunStart
 * sends the start call, and the per-frame walks reach those both enabled and started. Callbacks
 * may add or destroy things while a list is being walked, so the walks go by index or handle,
 * removed entries become null, and dead objects wait in m_graveyard instead of being freed.
 * EndFrame closes the holes and empties the graveyard when no callback is running.
 */
#include "platform/World.h"

#include <algorithm>

#include "platform/Behaviour.h"
#include "platform/Collider.h"
#include "platform/Loop.h"
#include "platform/Scheduler.h"
#include "platform/Time.h"
#include "platform/Transform.h"

namespace Engine::detail {

World& World::Get() noexcept {
    // Never destroyed: objects still alive at exit must not be torn down after the statics
    // they refer to.
    static World* world = new World;
    return *world;
}

void World::ReportError(Component* c, const char* what, const char* error) {
    Log::Error(c->ToString() + "." + what + ": " + error);
}

// The transform is attached first and so takes place 0 of m_components, which is why loops over an
// object's callbacks elsewhere start at 1. The object begins as a root. With `building` set,
// Attach holds back OnCreate until FinishBuild, so a whole tree can be put together before its
// components run.
SceneObject* World::CreateObject(std::string name, bool building) {
    auto object = std::unique_ptr<SceneObject>(new SceneObject(std::move(name)));
    SceneObject* o = object.get();
    o->m_building = building;
    o->m_index = m_objects.size();
    m_objects.push_back(std::move(object));
    AddRoot(o);
    Attach(o, std::unique_ptr<Component>(new Transform()), ClassTypeId::Of<Transform>());
    return o;
}

namespace {

// The lists of one nesting level of a walk that callbacks may start again: each level has its
// own, kept between calls so that a warm walk allocates nothing.
template <class Scratch>
struct NestedScratch {
    // The scratch is picked with the level as it was before the increment: at level 0 with an
    // empty pool, pool[0] is made and the level becomes 1, and a nested walk then gets pool[1].
    // The pool holds pointers, so growing it for an inner level does not move the lists an outer
    // level still uses.
    NestedScratch(std::vector<std::unique_ptr<Scratch>>& pool, std::size_t& level)
        : depth(level),
          scratch(level == pool.size() ? *pool.emplace_back(std::make_unique<Scratch>()) : *pool[level]) {
        ++depth;
    }
    // The lists keep their contents and capacity here; whoever takes the level next must clear
    // them first.
    ~NestedScratch() { --depth; }
    // A copy would lower the level a second time when destroyed.
    NestedScratch(const NestedScratch&) = delete;
    NestedScratch& operator=(const NestedScratch&) = delete;

    std::size_t& depth;
    Scratch& scratch;
};
// The position in this array is the walk's number, shared by m_frameLists, m_frameIndex,
// m_frameRemoved and the calls to Walk: 0 fixed, 1 update, 2 late. Reordering it would put
// components in the wrong walk.
constexpr std::uint8_t kWalkBits[3] = {FrameCallbacks::kFixedUpdate, FrameCallbacks::kUpdate,
                                       FrameCallbacks::kLateUpdate};
}  // namespace

// Hands the component to its object and enters it in the world's lists. A `typeId` of 0 means the
// id is taken from the component's dynamic type. Outside a build OnCreate, and OnEnable if it is
// wanted, run before this returns.
Component* World::Attach(SceneObject* object, std::unique_ptr<Component> component, std::uint32_t typeId,
                         std::uint8_t frameCallbacks) {
    Component* c = component.get();
    c->m_object = object;
    c->m_createdFrame = Time::frameCount();
    c->m_typeId = typeId != 0 ? typeId : ClassTypeId::Of(typeid(*c));
    c->m_isBehaviour = IsKind<Behaviour>(c);
    auto* transform = IsKind<Transform>(c) ? static_cast<Transform*>(c) : nullptr;
    object->m_components.push_back(std::move(component));
    Reshaped(object);
    // A transform leaves early: it is in neither the component list, the walks nor the start list,
    // and counts as created without an OnCreate. It is its own m_transform.
    if (transform) {
        c->m_isTransform = true;
        c->m_created = true;
        object->m_transform = transform;
        c->m_transform = transform;
        return c;
    }
    c->m_transform = object->m_transform;
    c->m_listIndex = static_cast<std::uint32_t>(m_components.size());
    m_components.push_back(c);
    // A component joins just the walks it has a bit for. With the update and late-update bits it
    // is appended to lists 1 and 2, and its places there are remembered so that Unlist can clear
    // them without a search.
    for (int walk = 0; walk < 3; ++walk)
        if (frameCallbacks & kWalkBits[walk]) {
            c->m_frameIndex[walk] = static_cast<std::uint32_t>(m_frameLists[walk].size());
            m_frameLists[walk].push_back(c);
        }
    // Kept as a handle, so a component destroyed before its start resolves to null in RunStart and
    // is passed over.
    m_pendingStart.push_back(c->handle());
    if (!object->m_building)
        RunCreate(c);
    return c;
}

// m_created is set before the callback: a component destroyed from within its own OnCreate still
// gets its OnDestroy, and FinishBuild does not create it again. OnCreate may also have ended it,
// hence the check before Sync.
void World::RunCreate(Component* c) {
    c->m_created = true;
    Call(c, "OnCreate", [c] { c->OnCreate(); });
    if (c->alive())
        Sync(c);
}

// Completes objects made with `building` set. A parent must come before its children in `objects`,
// because each active flag is worked out from the parent's flag as it stands at that moment. All
// flags are final before the first OnCreate runs.
void World::FinishBuild(const std::vector<SceneObject*>& objects) {
    for (SceneObject* o : objects)
        o->m_building = false;
    for (SceneObject* o : objects) {
        bool parentActive =
            !o->m_transform->m_parent || o->m_transform->m_parent->sceneObject()->m_activeInHierarchy;
        o->m_activeInHierarchy = parentActive && o->m_active;
    }
    // Collected in full before any callback: OnCreate may add or destroy components and objects,
    // so from here on the object lists are not touched and each handle is resolved again just
    // before use.
    std::vector<Handle> created;
    for (SceneObject* o : objects)
        for (std::size_t i = 1; i < o->m_components.size(); ++i)
            created.push_back(o->m_components[i]->handle());
    for (Handle h : created) {
        auto* c = static_cast<Component*>(Handles::Resolve(h));
        if (c && !c->m_created)
            RunCreate(c);
    }
}

// Brings the last state told to the component, m_enabledSent, in line with the one it wants now,
// and does nothing when they agree. The flag changes before the callback, so a nested Sync from
// inside it compares against the new state and does not repeat the call.
void World::Sync(Component* c) {
    bool want = c->WantsEnabled();
    if (want == c->m_enabledSent)
        return;
    c->m_enabledSent = want;
    if (want) {
        // One created before this frame left the start list when it was found disabled.
        if (!c->m_started && c->m_createdFrame < Time::frameCount()) {
            // Example: made in frame 10, found disabled and dropped by RunStart in frame 11,
            // enabled in frame 15: 10 < 15, so it is listed again. One enabled in the frame it was
            // made is still on the list from Attach.
            m_pendingStart.push_back(c->handle());
            m_pendingUnordered = true;
        }
        Call(c, "OnEnable", [c] { c->OnEnable(); });
    } else {
        Call(c, "OnDisable", [c] { c->OnDisable(); });
        // OnDisable may destroy the component, so it is checked again before the scheduler is
        // told. CancelCalls is left to Disable, which serves destruction.
        if (c->m_isBehaviour && c->alive())
            Scheduler::Get().StopAll(static_cast<Behaviour*>(c));
    }
}

// Flattens the tree under `root` into two arrays that RefreshActive can scan without following
// child links. For A with children B and D, and C below B, the places are A0 B1 C2 D3 and the
// ends, each one past the last descendant, are 4, 3, 3, 4. Skipping B's subtree is then a jump
// from 1 to 3.
void World::KeepActiveTree(SceneObject* root, ActiveScratch& scratch) {
    constexpr std::uint32_t kNone = UINT32_MAX;
    auto& nodes = root->m_activeNodes;
    auto& components = root->m_activeComponents;
    nodes.clear();
    components.clear();
    auto& stack = scratch.stack;
    stack.clear();
    stack.emplace_back(root, kNone);
    while (!stack.empty()) {
        const auto [o, parent] = stack.back();
        stack.pop_back();
        const auto place = static_cast<std::uint32_t>(nodes.size());
        const auto first = static_cast<std::uint32_t>(components.size());
        for (std::size_t i = 1; i < o->m_components.size(); ++i) {
            Component* c = o->m_components[i].get();
            components.push_back({c, c->handle()});
        }
        // The shape is recorded as it is now; ActiveTreeStands later compares it with the object's
        // own to tell whether this entry still holds. The end starts as if the object had no
        // children and is raised by the backward pass below.
        nodes.push_back(
            {o, o->m_shape, parent, place + 1, first, static_cast<std::uint32_t>(components.size())});
        const auto& children = o->m_transform->m_children;
        // Pushed last to first, so the first child is popped first and the places follow child
        // order. Null entries in the child list are passed over.
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if (*it)
                stack.emplace_back((*it)->sceneObject(), place);
    }
    // Visited depth first, each object before its descendants: a subtree ends where its last
    // descendant's does.
    for (std::size_t i = nodes.size(); i-- > 1;)
        nodes[nodes[i].parent].end = std::max(nodes[nodes[i].parent].end, nodes[i].end);
}

namespace {

// Where an object's shape lies in it, found on a live one: an object of the list may be gone, and
// fetching its line must not reach into it as into a live object.
const char* ShapeLine(const SceneObject* listed, const SceneObject* live, const std::uint64_t* liveShape) {
    return reinterpret_cast<const char*>(listed) +
           (reinterpret_cast<const char*>(liveShape) - reinterpret_cast<const char*>(live));
}

}  // namespace

// Tells whether the arrays from KeepActiveTree still describe the tree; an empty list means they
// were never built. Nodes are compared in list order, parents before descendants, and the first
// mismatch ends the check, so no object listed after a changed one is read.
bool World::ActiveTreeStands(const SceneObject* root) noexcept {
    const auto& nodes = root->m_activeNodes;
    if (nodes.empty())
        return false;
    // Nothing is read through these before it is known to be alive: a fetch of a line that is
    // gone reads nothing.
    for (const ActiveTreeNode& node : nodes)
        __builtin_prefetch(ShapeLine(node.object, root, &root->m_shape));
    for (const ActiveTreeComponent& c : root->m_activeComponents) {
        __builtin_prefetch(c.component);
        Handles::Prefetch(c.handle);
    }
    for (const ActiveTreeNode& node : nodes)
        if (node.object->m_shape != node.shape)
            return false;
    return true;
}

// Warms the cache for a coming RefreshActive in steps, each reading what the step before fetched:
// 0 the object, 1 its transform and the kept arrays, any other value the listed objects and
// components. It changes no state, so a skipped step costs speed and not correctness. `o` itself
// must be alive.
void World::PrefetchActiveTree(const SceneObject* o, int step) noexcept {
    if (step == 0) {
        __builtin_prefetch(o);
        __builtin_prefetch(reinterpret_cast<const char*>(o) + 64);
        __builtin_prefetch(&o->m_active);
        __builtin_prefetch(&o->m_activeComponents);
        return;
    }
    const auto& nodes = o->m_activeNodes;
    const auto& components = o->m_activeComponents;
    if (step == 1) {
        __builtin_prefetch(o->m_transform);
        __builtin_prefetch(reinterpret_cast<const char*>(o->m_transform) + 64);
        for (std::size_t i = 0; i < nodes.size(); i += 2)
            __builtin_prefetch(&nodes[i]);
        for (std::size_t i = 0; i < components.size(); i += 4)
            __builtin_prefetch(&components[i]);
        return;
    }
    // Nothing is read through these: a fetch of a line that is gone reads nothing.
    for (std::size_t i = 1; i < nodes.size(); ++i)
        __builtin_prefetch(ShapeLine(nodes[i].object, o, &o->m_shape));
    for (const ActiveTreeComponent& c : components) {
        __builtin_prefetch(c.component);
        Handles::Prefetch(c.handle);
    }
}

// Recomputes whether the object is active in the hierarchy and passes a change down. It works in
// two phases: first the flags of the whole subtree are set and the affected components noted, then
// Sync runs their callbacks, which therefore see a consistent tree.
void World::RefreshActive(SceneObject* object) {
    __builtin_prefetch(object->m_activeNodes.data());
    Transform* const parent = object->m_transform->m_parent;
    const bool now = object->m_active && (!parent || parent->sceneObject()->m_activeInHierarchy);
    if (now == object->m_activeInHierarchy)
        return;  // nothing below changes either
    NestedScratch level(m_activeScratch, m_activeDepth);
    ActiveScratch& scratch = level.scratch;
    std::vector<Handle>& changed = scratch.changed;
    changed.clear();
    // Without children there is nothing to flatten, so the kept arrays are neither checked nor
    // built.
    if (object->m_transform->childCount() == 0) {
        object->m_activeInHierarchy = now;
        for (std::size_t i = 1; i < object->m_components.size(); ++i)
            changed.push_back(object->m_components[i]->handle());
    } else {
        if (!ActiveTreeStands(object))
            KeepActiveTree(object, scratch);
        // The same walk as over the objects themselves: depth first in child order, past every
        // object whose flag does not change (nothing below it changes either).
        const auto& nodes = object->m_activeNodes;
        const auto& components = object->m_activeComponents;
        // Set before the loop below, where the direct children read it as their parent's flag.
        object->m_activeInHierarchy = now;
        for (std::uint32_t k = nodes[0].firstComponent; k < nodes[0].endComponent; ++k)
            changed.push_back(components[k].handle);
        for (std::size_t i = 1; i < nodes.size();) {
            const ActiveTreeNode& node = nodes[i];
            SceneObject* o = node.object;
            // The parent's place is lower than i, so its flag has already been updated by this
            // walk.
            const bool active = o->m_active && nodes[node.parent].object->m_activeInHierarchy;
            if (active == o->m_activeInHierarchy) {
                // For example, a child switched off on its own stays inactive when its parent
                // becomes active, and its whole subtree is passed over with one jump.
                i = node.end;
                continue;
            }
            o->m_activeInHierarchy = active;
            for (std::uint32_t k = node.firstComponent; k < node.endComponent; ++k)
                changed.push_back(components[k].handle);
            ++i;
        }
    }
    // From here callbacks run, and they may call RefreshActive again and rebuild the kept arrays.
    // The loop relies just on this level's own list of handles, and a component destroyed
    // meanwhile resolves to null.
    for (Handle h : changed)
        if (auto* c = static_cast<Component*>(Handles::Resolve(h)))
            Sync(c);
}

void World::AddRoot(SceneObject* object) {
    object->m_rootIndex = m_roots.size();
    m_roots.push_back(object);
}

// Does nothing for an object that is not a root, since its index is out of range or names another
// entry. The slot is nulled and not erased, so the other roots keep their places until
// CompactRoots.
void World::RemoveRoot(SceneObject* object) {
    const std::size_t at = object->m_rootIndex;
    if (at >= m_roots.size() || m_roots[at] != object)
        return;
    m_roots[at] = nullptr;
    object->m_rootIndex = SIZE_MAX;
    ++m_rootHoles;
}

// Closes the holes in place while keeping the order of the roots. The write position never passes
// the read position, so no entry is overwritten before it is read.
void World::CompactRoots() const {
    if (m_rootHoles == 0)
        return;
    std::size_t kept = 0;
    for (SceneObject* root : m_roots)
        if (root) {
            root->m_rootIndex = kept;
            m_roots[kept++] = root;
        }
    m_roots.resize(kept);
    m_rootHoles = 0;
}

// Queues the object by handle with an absolute due time; ProcessDestroys does the work. At time
// 12.0 a delay of 1.5 is due at 13.5, and a negative delay counts as 0. If the object dies earlier
// by another way, the request simply resolves to null.
void World::DestroyLater(Object* object, float delaySeconds) {
    if (!object || !object->alive())
        return;
    if (auto* t = dynamic_cast<Transform*>(object)) {
        Log::Error("Destroy: the transform of " + t->sceneObject()->Path() + " goes only with its object");
        return;
    }
    object->m_destroyPending = true;
    m_destroyQueue.push_back({object->handle(), Time::timeAsDouble() + std::max(0.0f, delaySeconds)});
}

// The callbacks have run when this returns. The memory goes at once just when no frame or callback
// is in progress; otherwise it stays in the graveyard, so a component that destroys itself can
// still finish its method.
void World::DestroyNow(Object* object) {
    if (!object || !object->alive())
        return;
    if (auto* o = dynamic_cast<SceneObject*>(object))
        DestroyObject(o);
    else if (auto* c = dynamic_cast<Component*>(object))
        DestroyComponent(c);
    FlushIfSafe();
}

// The disabling half of destruction. Unlike Sync it does not ask what the component wants, and it
// stops a behaviour's scheduled work even if the behaviour was already disabled. Clearing
// m_enabledSent first keeps a second pass from sending OnDisable twice.
void World::Disable(Component* c) {
    if (c->m_enabledSent) {
        c->m_enabledSent = false;
        Call(c, "OnDisable", [c] { c->OnDisable(); });
    }
    if (c->m_isBehaviour) {
        auto* b = static_cast<Behaviour*>(c);
        Scheduler::Get().StopAll(b);
        Scheduler::Get().CancelCalls(b, nullptr);
    }
}

// Marks the component's entry in one walk by setting the lowest bit of the stored pointer, which
// is free because of the component's alignment. Walk can then skip it without touching its memory.
// Code that reads m_frameLists must test or strip the mark before using an entry as a pointer.
void World::SetWalkIdle(Component* c, int walk, bool idle) noexcept {
    const std::uint32_t at = c->m_frameIndex[walk];
    if (at == Component::kUnlisted)
        return;
    Component*& entry = m_frameLists[walk][at];
    entry = reinterpret_cast<Component*>(reinterpret_cast<std::uintptr_t>(c) | (idle ? 1 : 0));
}

// Takes the component out of the lists by nulling its slots, so walks in progress keep their
// positions, and counts the holes for Compact. Safe to repeat, as a cleared index is skipped.
// Invalidating comes with it, so handles left in the start list no longer resolve.
void World::Unlist(Component* c) {
    if (c->m_listIndex != Component::kUnlisted) {
        m_components[c->m_listIndex] = nullptr;
        c->m_listIndex = Component::kUnlisted;
        ++m_removed;
    }
    for (int walk = 0; walk < 3; ++walk)
        if (c->m_frameIndex[walk] != Component::kUnlisted) {
            m_frameLists[walk][c->m_frameIndex[walk]] = nullptr;
            c->m_frameIndex[walk] = Component::kUnlisted;
            ++m_frameRemoved[walk];
        }
    c->Invalidate();
}

// m_destroying is set first, so destroying it again from its own callbacks returns at once. The
// component stays listed and alive through OnDisable and OnDestroy and is unlisted after them.
void World::DestroyComponent(Component* c) {
    if (c->m_destroying)
        return;
    if (c->m_isTransform) {
        Log::Error("Destroy: the transform of " + c->sceneObject()->Path() + " goes only with its object");
        return;
    }
    c->m_destroying = true;
    Disable(c);
    if (c->m_created)
        Call(c, "OnDestroy", [c] { c->OnDestroy(); });
    Unlist(c);
    auto& list = c->m_object->m_components;
    // Searched for after the callbacks, since they may have changed the list and any earlier
    // position.
    auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
    if (it != list.end()) {
        m_graveyard.push_back(std::move(*it));
        list.erase(it);
        Reshaped(c->m_object);
    }
}

// Destroys an object with everything below it: collect and mark the tree, run the callbacks,
// unlink and invalidate, then move the memory to the graveyard. The links between the doomed
// objects stay in place while the callbacks run.
void World::DestroyObject(SceneObject* object) {
    if (object->m_destroying)
        return;
    // OnDestroy may destroy other objects: each nesting level has its own lists.
    NestedScratch level(m_destroyScratch, m_destroyDepth);
    DestroyScratch& scratch = level.scratch;
    std::vector<SceneObject*>& doomed = scratch.doomed;
    std::vector<SceneObject*>& stack = scratch.stack;
    doomed.clear();
    // Callbacks may add objects below the doomed one; they go too, so collect until none is new.
    // Only a child added anywhere can put one there: without one the tree is walked once.
    std::uint64_t childAdds = m_childAdds;
    auto collect = [&doomed, &stack](SceneObject* top) {
        stack.clear();
        stack.push_back(top);
        while (!stack.empty()) {
            SceneObject* o = stack.back();
            stack.pop_back();
            // An object already marked is not listed again, but its children are still visited;
            // that is how a later collect finds those added below doomed objects.
            if (!o->m_destroying) {
                o->m_destroying = true;
                doomed.push_back(o);
            }
            const auto& children = o->m_transform->m_children;
            for (auto it = children.rbegin(); it != children.rend(); ++it)
                if (*it)
                    stack.push_back((*it)->sceneObject());
        }
    };
    collect(object);
    for (std::size_t done = 0; done < doomed.size();) {
        // Each round covers the objects found since the last one. With three objects, if an
        // OnDestroy adds a child to one of them, m_childAdds changes, collect appends a fourth,
        // and the next round handles index 3 alone.
        std::size_t end = doomed.size();
        for (std::size_t i = done; i < end; ++i)
            for (std::size_t k = 1; k < doomed[i]->m_components.size(); ++k) {
                Component* c = doomed[i]->m_components[k].get();
                c->m_destroying = true;
                Disable(c);
            }
        // A separate pass, so the components of the round have had their OnDisable before the
        // first OnDestroy of that round.
        for (std::size_t i = done; i < end; ++i)
            for (std::size_t k = 1; k < doomed[i]->m_components.size(); ++k) {
                Component* c = doomed[i]->m_components[k].get();
                if (c->m_created && c->alive())
                    Call(c, "OnDestroy", [c] { c->OnDestroy(); });
                // Keeps OnDestroy from being sent again for this component.
                c->m_created = false;
            }
        done = end;
        if (m_childAdds == childAdds)
            break;
        childAdds = m_childAdds;
        collect(object);
    }
    for (SceneObject* o : doomed) {
        Transform* parent = o->m_transform->m_parent;
        if (!parent) {
            RemoveRoot(o);
        } else if (!parent->sceneObject()->m_destroying) {
            // Needed just at the top of the tree: a parent that is itself being destroyed keeps
            // its child list, as it goes too.
            parent->RemoveChild(o->m_transform);
        }
        for (auto& c : o->m_components)
            Unlist(c.get());
        o->Invalidate();
    }
    for (SceneObject* o : doomed)
        Bury(o);
    doomed.clear();
}

// Fills the gap with the last object, so removal needs no shifting but m_objects keeps no order.
// With five objects, burying index 1 moves the one at 4 to place 1 and updates its m_index;
// burying the last one skips the move.
void World::Bury(SceneObject* o) {
    std::size_t index = o->m_index;
    std::unique_ptr<SceneObject> owned = std::move(m_objects[index]);
    if (index + 1 != m_objects.size()) {
        m_objects[index] = std::move(m_objects.back());
        m_objects[index]->m_index = index;
    }
    m_objects.pop_back();
    o->m_index = SIZE_MAX;
    m_graveyard.push_back(std::move(owned));
}

// Frees the dead when neither a callback nor a frame is in progress, either of which may still
// hold pointers to them. Otherwise they wait for EndFrame.
void World::FlushIfSafe() {
    if (m_callDepth == 0 && !Loop::inFrame() && !m_graveyard.empty())
        m_graveyard.clear();
}

// Sends OnStart to enabled components made in an earlier frame, compacting the pending list as it
// goes. One made in frame 10 is kept during frame 10 and can start in frame 11.
void World::RunStart() {
    if (m_pendingUnordered) {
        m_pendingUnordered = false;
        // Those enabled again were appended; creation order is kept by the place in the list of
        // every component, which compacting keeps in order. One enabled twice is there twice.
        const auto place = [](Handle h) {
            auto* c = static_cast<Component*>(Handles::Resolve(h));
            // Dead handles sort to the end and are dropped by the loop below. Places 7, 2, 7
            // become 2, 7, 7, and the duplicate, now adjacent, is removed.
            return c ? std::size_t{c->m_listIndex} : SIZE_MAX;
        };
        std::stable_sort(m_pendingStart.begin(), m_pendingStart.end(),
                         [&](Handle a, Handle b) { return place(a) < place(b); });
        m_pendingStart.erase(std::unique(m_pendingStart.begin(), m_pendingStart.end()), m_pendingStart.end());
    }
    const std::int64_t frame = Time::frameCount();
    // Fixed before the loop: components made or enabled again by an OnStart are appended beyond n
    // and wait for the next run.
    const std::size_t n = m_pendingStart.size();
    std::size_t keep = 0;
    for (std::size_t i = 0; i < n; ++i) {
        Handle h = m_pendingStart[i];
        auto* c = static_cast<Component*>(Handles::Resolve(h));
        if (!c || c->m_started)
            continue;
        if (c->m_createdFrame >= frame) {
            m_pendingStart[keep++] = h;  // made this frame: it starts in the next one
        } else if (c->m_enabledSent) {
            c->m_started = true;
            Call(c, "OnStart", [c] { c->OnStart(); });
        }
        // A disabled one waits off the list: enabling it puts it back (World::Sync).
    }
    // Moves the entries appended meanwhile down behind the kept ones. With n = 4, one kept and two
    // appended, entries 4 and 5 go to 1 and 2, and the list ends with three.
    for (std::size_t i = n; i < m_pendingStart.size(); ++i)
        m_pendingStart[keep++] = m_pendingStart[i];
    m_pendingStart.resize(keep);
}

// The three per-frame walks index their list: components added meanwhile are appended (and have
// not started), removed ones leave a null until the end of the frame.
// The components lie scattered over the heap: the next ones are fetched ahead while one runs.
// A component starts on 16 bytes, so a line's last 16 may hold its vtable pointer and the next
// line its flags: both lines are fetched.
template <class F>
void World::Walk(int walk, const char* what, F call) {
    constexpr std::size_t kAhead = 4;
    std::vector<Component*>& list = m_frameLists[walk];
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i + kAhead < list.size())
            if (const Component* ahead = list[i + kAhead]; ahead && !Marked(ahead)) {
                __builtin_prefetch(ahead);
                __builtin_prefetch(&ahead->m_started);
            }
        Component* c = list[i];
        // The mark is tested before the flags, because a marked entry is not a usable address.
        if (c && !Marked(c) && c->m_enabledSent && c->m_started)
            Call(c, what, [c, &call] { call(c); });
    }
}

void World::RunFixedUpdate() {
    Walk(0, "OnFixedUpdate", [](Component* c) { c->OnFixedUpdate(); });
}

void World::RunUpdate() {
    Walk(1, "OnUpdate", [](Component* c) { c->OnUpdate(); });
}

void World::RunLateUpdate() {
    Walk(2, "OnLateUpdate", [](Component* c) { c->OnLateUpdate(); });
}

// Tells the components on the trigger's object about `other`, then those on the other object about
// `trigger`. The listeners are copied as references first, since a callback may add or destroy
// components; before each call both the listener and the collider it is told about are checked
// again.
void World::SendTrigger(Collider* trigger, Collider* other, bool enter) {
    auto tell = [&](SceneObject* object, Collider* about) {
        std::vector<Ref<Component>> listeners;
        listeners.reserve(object->componentCount());
        for (std::size_t i = 0; i < object->componentCount(); ++i)
            listeners.emplace_back(object->GetComponentAt(i));
        Ref<Collider> aboutRef(about);
        for (const auto& ref : listeners) {
            Component* c = ref.Get();
            if (!c || !c->m_enabledSent || !aboutRef)
                continue;
            if (enter)
                Call(c, "OnTriggerEnter", [c, about] { c->OnTriggerEnter(about); });
            else
                Call(c, "OnTriggerExit", [c, about] { c->OnTriggerExit(about); });
        }
    };
    Ref<Collider> otherRef(other);
    SceneObject* triggerObject = trigger->sceneObject();
    SceneObject* otherObject = other->sceneObject();
    Ref<SceneObject> otherObjectRef(otherObject);
    tell(triggerObject, other);
    if (otherObjectRef && Ref<Collider>(trigger))
        tell(otherObject, trigger);
}

// Goes to enabled components whether or not they have started, unlike the per-frame walks. The
// size is read on each turn, so components added by a callback are reached too.
void World::BroadcastPause(bool paused) {
    for (std::size_t i = 0; i < m_components.size(); ++i) {
        Component* c = m_components[i];
        if (c && c->m_enabledSent)
            Call(c, "OnPause", [c, paused] { c->OnPause(paused); });
    }
}

void World::BroadcastQuit() {
    for (std::size_t i = 0; i < m_components.size(); ++i) {
        Component* c = m_components[i];
        if (c && c->m_enabledSent)
            Call(c, "OnQuit", [c] { c->OnQuit(); });
    }
}

// Destroys what is due and keeps the rest in place. With requests due at 5.0 and 9.0 and the time
// 6.0, the first is carried out and the second moves to place 0.
void World::ProcessDestroys() {
    if (m_destroyQueue.empty())
        return;
    const double now = Time::timeAsDouble();
    std::size_t keep = 0;
    for (std::size_t i = 0; i < m_destroyQueue.size(); ++i) {  // destroys made meanwhile join in
        // Copied, because a destroy callback may queue more requests and make the vector
        // reallocate.
        DestroyRequest request = m_destroyQueue[i];
        Object* o = Handles::Resolve(request.handle);
        if (!o)
            continue;
        if (request.due > now) {
            m_destroyQueue[keep++] = request;
            continue;
        }
        if (auto* so = dynamic_cast<SceneObject*>(o))
            DestroyObject(so);
        else
            DestroyComponent(static_cast<Component*>(o));
    }
    m_destroyQueue.resize(keep);
}

// Closes the holes left by Unlist and renumbers the survivors in their old order. Places shift, so
// this must not run while one of these lists is being walked.
void World::Compact() {
    for (int walk = 0; walk < 3; ++walk) {
        if (m_frameRemoved[walk] == 0)
            continue;
        std::vector<Component*>& list = m_frameLists[walk];
        std::size_t keep = 0;
        for (Component* c : list)
            if (c) {
                // The mark is stripped to reach the component, but the entry is stored as it was,
                // so an idle component stays idle after compacting.
                Unmarked(c)->m_frameIndex[walk] = static_cast<std::uint32_t>(keep);
                list[keep++] = c;
            }
        list.resize(keep);
        m_frameRemoved[walk] = 0;
    }
    if (m_removed == 0)
        return;
    std::size_t keep = 0;
    for (Component* c : m_components)
        if (c) {
            c->m_listIndex = static_cast<std::uint32_t>(keep);
            m_components[keep++] = c;
        }
    m_components.resize(keep);
    m_removed = 0;
}

// Clears the graveyard even though a frame is under way, unlike FlushIfSafe, but still not from
// inside a callback; then the dead wait for a later flush.
void World::EndFrame() {
    Compact();
    CompactRoots();
    if (m_callDepth == 0)
        m_graveyard.clear();
}

// Persistence is looked up on the root alone and covers its whole tree. Handles are gathered
// first, because destroying one root may destroy others through its callbacks.
void World::DestroySceneObjects() {
    std::vector<Handle> doomed;
    for (SceneObject* root : roots())
        if (!root->m_persistent)
            doomed.push_back(root->handle());
    for (Handle h : doomed)
        if (auto* o = static_cast<SceneObject*>(Handles::Resolve(h)))
            DestroyObject(o);
}

void World::Reset() {
    // OnDestroy may make new objects; a few rounds catch them, what is left after that is
    // dropped without callbacks.
    for (int round = 0; round < 8 && !roots().empty(); ++round) {
        std::vector<Handle> doomed;
        for (SceneObject* root : m_roots)
            doomed.push_back(root->handle());
        for (Handle h : doomed)
            if (auto* o = static_cast<SceneObject*>(Handles::Resolve(h)))
                DestroyObject(o);
    }
    // These get neither OnDisable nor OnDestroy; their handles merely stop resolving before the
    // memory goes.
    for (auto& o : m_objects) {
        for (auto& c : o->m_components)
            c->Invalidate();
        o->Invalidate();
        m_graveyard.push_back(std::move(o));
    }
    m_objects.clear();
    m_roots.clear();
    m_rootHoles = 0;
    m_components.clear();
    m_removed = 0;
    for (int walk = 0; walk < 3; ++walk) {
        m_frameLists[walk].clear();
        m_frameRemoved[walk] = 0;
    }
    m_pendingStart.clear();
    m_pendingUnordered = false;
    m_destroyQueue.clear();
    // Freed last, once the lists no longer refer to them. m_callDepth is not consulted here, so
    // Reset must not be called from a component's callback.
    m_graveyard.clear();
}

}  // namespace Engine::detail
