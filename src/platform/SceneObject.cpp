/*
 * Implements the objects of the scene tree: each owns a list of components and is linked to others
 * through its transform. Lookups walk those components and transforms directly, while creation,
 * attachment, activation and destruction are passed to detail::World. Copying takes two passes:
 * first all objects and components are made and entered in a map from original to copy, then the
 * registered fields are copied with that map at hand. Only after that is the result given to
 * World::FinishBuild, so it is finished with its fields in place.
 */
#include "platform/SceneObject.h"

#include <algorithm>
#include <unordered_map>

#include "platform/ClassRegistry.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/World.h"

namespace Engine {

// Remembers the answer of a cast per type id: 0 is not asked yet, 1 is no, 2 is yes. This relies
// on the cast depending on the component's type alone. Id 0 is never cached, so such components
// take the cast each time.
bool detail::IsKindCached(KindCache& cache, const Component* c, bool (*cast)(const Component*)) {
    const std::uint32_t id = c->typeId();
    if (id == 0)
        return cast(c);
    if (id < cache.size && cache.known[id] != 0)
        return cache.known[id] == 2;
    const bool kind = cast(c);
    if (id >= cache.size) {
        // At least doubles, and always reaches the id: size 4 grows to 8 for id 5 and to 21 for id
        // 20.
        const std::uint32_t size = std::max(id + 1, cache.size * 2);
        // The parentheses zero the array, so entries past the copied ones read as not asked yet.
        auto* grown = new std::uint8_t[size]();
        std::copy_n(cache.known, cache.size, grown);
        delete[] cache.known;
        cache.known = grown;
        cache.size = size;
    }
    cache.known[id] = kind ? 2 : 1;
    return kind;
}

SceneObject::SceneObject(std::string name) : m_name(std::move(name)) {}

SceneObject::~SceneObject() = default;

SceneObject* SceneObject::Create(std::string name) {
    return detail::World::Get().CreateObject(std::move(name), false);
}

// Changes the object's own flag only; m_activeInHierarchy is a separate value, and it is the one
// the searches below test.
void SceneObject::set_active(bool active) {
    if (m_active == active)
        return;
    m_active = active;
    detail::World::Get().RefreshActive(this);
}

// The flag is stored even for a child object; the warning does not undo it.
void SceneObject::set_persistent(bool persistent) {
    m_persistent = persistent;
    if (persistent && m_transform->parent())
        Log::Warning(Path() + ": only top-level objects are kept across scene loads");
}

// Climbs from the object to its root, putting each parent's name in front: C becomes B/C, then
// A/B/C.
std::string SceneObject::Path() const {
    std::string path = m_name;
    for (Transform* t = m_transform->parent(); t; t = t->parent())
        path = t->sceneObject()->name() + "/" + path;
    return path;
}

Component* SceneObject::Attach(std::unique_ptr<Component> component, std::uint32_t typeId,
                               std::uint8_t frameCallbacks) {
    return detail::World::Get().Attach(this, std::move(component), typeId, frameCallbacks);
}

// Answers null, with a logged error, when the class is unknown or its definition cannot create
// instances. Otherwise the definition supplies the type id and frame callbacks that Attach needs.
Component* SceneObject::AddComponent(std::string_view className) {
    const ClassDef* def = ClassRegistry::Find(className);
    if (!def || !def->creatable()) {
        Log::Error(Path() + ": no component class \"" + std::string(className) + "\" can be created");
        return nullptr;
    }
    return Attach(def->Create(), def->typeId(), def->frameCallbacks());
}

Component* SceneObject::GetComponent(std::string_view className) const {
    for (const auto& owned : m_components) {
        const Component& c = *owned;
        const ClassDef* def = ClassRegistry::Find(c);
        // A registered class answers through its definition's IsA; an unregistered one matches
        // only by its own type name.
        if (def ? def->IsA(className) : ClassRegistry::TypeName(typeid(c)) == className)
            return owned.get();
    }
    return nullptr;
}

Component* SceneObject::FindOnSelf(Matcher match) const {
    for (const auto& c : m_components)
        if (match(c.get()))
            return c.get();
    return nullptr;
}

std::vector<Component*> SceneObject::CollectOnSelf(Matcher match) const {
    std::vector<Component*> out;
    for (const auto& c : m_components)
        if (match(c.get()))
            out.push_back(c.get());
    return out;
}

// Searches depth first, the object itself before its children. An inactive object ends the search
// of its whole subtree unless includeInactive is set.
Component* SceneObject::FindInChildren(Matcher match, bool includeInactive) const {
    if (!includeInactive && !m_activeInHierarchy)
        return nullptr;
    if (Component* c = FindOnSelf(match))
        return c;
    for (Transform* child : m_transform->children())
        if (Component* c = child->sceneObject()->FindInChildren(match, includeInactive))
            return c;
    return nullptr;
}

std::vector<Component*> SceneObject::CollectInChildren(Matcher match, bool includeInactive) const {
    std::vector<Component*> out;
    std::vector<const SceneObject*> stack{this};
    while (!stack.empty()) {
        const SceneObject* o = stack.back();
        stack.pop_back();
        if (!includeInactive && !o->m_activeInHierarchy)
            continue;
        for (const auto& c : o->m_components)
            if (match(c.get()))
                out.push_back(c.get());
        const auto& children = o->m_transform->children();
        // Pushed in reverse so that the first child is popped first. For children A and B, A and
        // everything below it come out before B, the same order in which FindInChildren searches.
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            stack.push_back((*it)->sceneObject());
    }
    return out;
}

Component* SceneObject::FindInParents(Matcher match, bool includeInactive) const {
    for (const Transform* t = m_transform; t; t = t->parent()) {
        const SceneObject* o = t->sceneObject();
        // Unlike the searches downwards, an inactive object is only passed over, since a parent
        // further up may still be active.
        if (!includeInactive && !o->m_activeInHierarchy)
            continue;
        if (Component* c = o->FindOnSelf(match))
            return c;
    }
    return nullptr;
}

// The shared pointer keeps the asset in use, so Resources::UnloadUnused does not drop it while
// this object holds it. Null is ignored, and an asset given twice is held twice.
void SceneObject::HoldAsset(std::shared_ptr<const Asset> asset) {
    if (asset)
        m_assets.push_back(std::move(asset));
}

void SceneObject::PrefetchActiveTree(int step) const noexcept {
    detail::World::PrefetchActiveTree(this, step);
}

std::vector<SceneObject*> SceneObject::Roots() {
    return detail::World::Get().roots();
}

namespace {

// Tests the object before its children and skips inactive subtrees, so the result is always active
// in the hierarchy.
SceneObject* FindByName(SceneObject* o, std::string_view name) {
    if (!o->activeInHierarchy())
        return nullptr;
    if (o->name() == name)
        return o;
    for (Transform* child : o->transform()->children())
        if (SceneObject* found = FindByName(child->sceneObject(), name))
            return found;
    return nullptr;
}

}  // namespace

// Leading slashes are dropped, so "/UI/Ok" and "UI/Ok" are the same. A bare name matches at any
// depth under any root. With a slash the first part must name an active root: "UI/Panel/Ok" looks
// for "Panel/Ok" below "UI". If that root lacks the path or the object found is inactive, the next
// root of the same name is tried. Null when nothing matches.
SceneObject* SceneObject::Find(std::string_view pathOrName) {
    while (!pathOrName.empty() && pathOrName.front() == '/')
        pathOrName.remove_prefix(1);
    if (pathOrName.empty())
        return nullptr;
    auto slash = pathOrName.find('/');
    for (SceneObject* root : detail::World::Get().roots()) {
        if (slash == std::string_view::npos) {
            if (SceneObject* found = FindByName(root, pathOrName))
                return found;
            continue;
        }
        if (root->name() != pathOrName.substr(0, slash) || !root->activeInHierarchy())
            continue;
        Transform* t = root->transform()->Find(pathOrName.substr(slash + 1));
        if (t && t->sceneObject()->activeInHierarchy())
            return t->sceneObject();
    }
    return nullptr;
}

namespace {

// Gathers what the later steps of Instantiate need: the map from each original to its copy, the
// component pairs whose fields are still to be copied, and the new objects, parents ahead of their
// children.
struct Copier {
    std::unordered_map<const Object*, Object*> copies;
    std::vector<std::pair<const Component*, Component*>> components;
    std::vector<SceneObject*> built;

    // Copies one object and then its children by recursion. Component fields are left alone here,
    // because they may refer to objects that have not been copied yet.
    SceneObject* Copy(const SceneObject& source, Transform* parent, std::string name) {
        auto& world = detail::World::Get();
        SceneObject* copy = world.CreateObject(std::move(name), true);
        copies[&source] = copy;
        copies[source.transform()] = copy->transform();
        built.push_back(copy);
        copy->set_active(source.active());
        copy->set_layer(source.layer());
        Transform* from = source.transform();
        Transform* to = copy->transform();
        if (parent)
            to->SetParent(parent, false);
        // Written after the parenting, so the copy ends with the source's local values whatever
        // SetParent did to them.
        to->set_localPosition(from->localPosition());
        to->set_localRotation(from->localRotation());
        to->set_localScale(from->localScale());
        // Starts at 1 because the transform has already been mapped and its values copied by hand
        // above.
        for (std::size_t i = 1; i < source.componentCount(); ++i) {
            const Component* c = source.GetComponentAt(i);
            const ClassDef* def = ClassRegistry::Find(*c);
            if (!def || !def->creatable()) {
                Log::Error("Instantiate " + source.Path() + ": component " + c->ClassName() +
                           " is not a registered class and is left out of the copy");
                // A component left out gets neither a map entry nor a field pair, so the later
                // pass can rely on every pair having a definition.
                continue;
            }
            Component* made = world.Attach(copy, def->Create(), def->typeId(), def->frameCallbacks());
            world.SetInitialEnabled(made, detail::World::EnabledSelf(c));
            copies[c] = made;
            components.emplace_back(c, made);
        }
        for (Transform* child : from->children())
            Copy(*child->sceneObject(), to, child->sceneObject()->name());
        return copy;
    }
};

}  // namespace

SceneObject* SceneObject::Instantiate(const SceneObject& original, Transform* parent) {
    Copier copier;
    SceneObject* root = copier.Copy(original, parent, original.name() + "(Clone)");
    // The context points into the copier's map, which is complete by now. A field can thus be
    // matched to any copy in the tree, including objects made after its own component.
    BindContext ctx{root, &copier.copies};
    for (auto [source, copy] : copier.components) {
        const ClassDef* def = ClassRegistry::Find(*source);
        for (const FieldBinding* field : def->Fields())
            field->copy(*copy, *source, ctx);
    }
    // The copy takes its own hold on the assets, so they stay in use even if the original is
    // destroyed first.
    for (const auto& asset : original.m_assets)
        root->HoldAsset(asset);
    detail::World::Get().FinishBuild(copier.built);
    return root;
}

// Adds the source's components to this existing object; its children, transform values and held
// assets are not taken over.
void SceneObject::AddCopiesOf(const SceneObject& source) {
    auto& world = detail::World::Get();
    // The source and its transform map to this object, so a field that referred to the source can
    // be bound to the object receiving the copy.
    std::unordered_map<const Object*, Object*> copies{{&source, this}, {source.transform(), transform()}};
    std::vector<std::pair<const Component*, Component*>> made;
    // The object counts as being built until the fields are filled. When it was already under
    // construction, the earlier state is put back and FinishBuild is left to whoever began that
    // build; otherwise it is called here, after the flag is restored.
    const bool wasBuilding = m_building;
    m_building = true;
    for (std::size_t i = 1; i < source.componentCount(); ++i) {
        const Component* c = source.GetComponentAt(i);
        const ClassDef* def = ClassRegistry::Find(*c);
        if (!def || !def->creatable()) {
            Log::Error("AddCopiesOf " + source.Path() + ": component " + c->ClassName() +
                       " is not a registered class and is left out");
            continue;
        }
        Component* copy = world.Attach(this, def->Create(), def->typeId(), def->frameCallbacks());
        world.SetInitialEnabled(copy, detail::World::EnabledSelf(c));
        copies[c] = copy;
        made.emplace_back(c, copy);
    }
    BindContext ctx{this, &copies};
    for (auto [from, copy] : made)
        for (const FieldBinding* field : ClassRegistry::Find(*from)->Fields())
            field->copy(*copy, *from, ctx);
    m_building = wasBuilding;
    if (!wasBuilding)
        world.FinishBuild({this});
}

}  // namespace Engine

namespace Engine {

void Destroy(Object* object, float delaySeconds) {
    detail::World::Get().DestroyLater(object, delaySeconds);
}

void DestroyNow(Object* object) {
    detail::World::Get().DestroyNow(object);
}

}  // namespace Engine
