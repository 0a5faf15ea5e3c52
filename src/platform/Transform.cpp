/*
 * Links transforms into a tree and converts between local and world placement. SetParent moves an
 * object between a parent's child list and World's list of roots, and the list helpers tell World
 * when the shape changes. A removed child leaves a null slot counted in m_childHoles, so code that
 * works with positions calls CompactChildren first, while Find just skips the nulls. World getters
 * climb the parent chain and world setters go back through the parent, so moving a parent needs no
 * update of what hangs below it.
 */
#include "platform/Transform.h"

#include <algorithm>
#include <utility>

#include "platform/FindMissHook.h"
#include "platform/Log.h"
#include "platform/ObjectArena.h"
#include "platform/World.h"

namespace Engine {

Transform::Transform() = default;

namespace {

// Each transform on whole cache lines: what a step reads of it (parent, position, rotation) is
// then one line, never two.
constexpr std::size_t kTransformAlign = 64;

// Allocation and release both go through this rounding; if only one did, the arena would be told
// two different sizes for the same block.
std::size_t TransformBlock(std::size_t bytes) {
    return detail::RoundUp(bytes, kTransformAlign);
}

}  // namespace

// When the arena has no block to give, the object comes from the general Object allocator, so
// transforms may live in either place.
void* Transform::operator new(std::size_t bytes) {
    if (void* block = detail::ObjectArena::Transforms().Allocate(TransformBlock(bytes)))
        return block;
    return Object::operator new(bytes);
}

void Transform::operator delete(void* p, std::size_t bytes) noexcept {
    auto& arena = detail::ObjectArena::Transforms();
    // The pointer alone does not tell which allocator made it, so the arena is asked. The fallback
    // gets the unrounded size, as it did in operator new.
    if (arena.Owns(p))
        arena.Free(p, TransformBlock(bytes));
    else
        Object::operator delete(p, bytes);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == m_parent)
        return;
    // IsChildOf counts the transform itself, so this also refuses an object as its own parent. A
    // cycle would make root() and the world getters run without end.
    if (parent && parent->IsChildOf(this)) {
        Log::Error("SetParent: " + sceneObject()->Path() + " cannot be placed under its own descendant " +
                   parent->sceneObject()->Path());
        return;
    }
    Vector3 worldPosition;
    Quaternion worldRotation;
    Vector3 worldScale;
    // World values depend on m_parent, so they must be read before the link changes.
    if (worldPositionStays) {
        worldPosition = position();
        worldRotation = rotation();
        worldScale = lossyScale();
    }
    auto& world = detail::World::Get();
    if (m_parent)
        m_parent->RemoveChild(this);
    else
        world.RemoveRoot(sceneObject());
    m_parent = parent;
    if (parent)
        parent->AddChild(this);
    else
        world.AddRoot(sceneObject());
    if (worldPositionStays) {
        set_position(worldPosition);
        set_rotation(worldRotation);
        Vector3 parentScale = parent ? parent->lossyScale() : Vector3::One();
        // A parent scale of 0 cannot be divided out, so that axis takes the world scale as its
        // local one. Otherwise a world scale of 6 under a parent scale of 2 gives a local scale of
        // 3.
        auto divide = [](float a, float b) { return b == 0 ? a : a / b; };
        m_localScale = {divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                        divide(worldScale.z, parentScale.z)};
    }
    // Runs last, when the object already hangs in its new place.
    world.RefreshActive(sceneObject());
}

void Transform::AddChild(Transform* child) {
    child->m_siblingIndex = m_children.size();
    m_children.push_back(child);
    detail::World::Reshaped(sceneObject());
    detail::World::Get().ChildAdded();
}

void Transform::RemoveChild(Transform* child) {
    // The stored index finds the slot without a search. It is checked against the list before use,
    // so a child that is not in its slot changes nothing here but its own index.
    const std::size_t at = child->m_siblingIndex;
    child->m_siblingIndex = SIZE_MAX;
    if (at >= m_children.size() || m_children[at] != child)
        return;
    m_children[at] = nullptr;
    ++m_childHoles;
    detail::World::Reshaped(sceneObject());
    // Holes at the end cost nothing to drop, and the last child is the common one to go.
    while (!m_children.empty() && !m_children.back()) {
        m_children.pop_back();
        --m_childHoles;
    }
    // A parent whose children come and go out of order (an effect root, a hit bone) would
    // otherwise grow its list by one hole per departed child, unread for ever.
    if (m_childHoles * 2 > m_children.size())
        CompactChildren();
}

// Packs in place: kept never runs ahead of the slot being read, so no unread child is overwritten.
// Live children keep their relative order and get their new index. It is const because reads
// trigger it, which is why the fields it changes are mutable.
void Transform::CompactChildren() const {
    if (m_childHoles == 0)
        return;
    std::size_t kept = 0;
    for (Transform* child : m_children)
        if (child) {
            child->m_siblingIndex = kept;
            m_children[kept++] = child;
        }
    m_children.resize(kept);
    m_childHoles = 0;
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->m_parent)
        t = t->m_parent;
    return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->m_parent)
        if (t == ancestor)
            return true;
    return false;
}

Transform* Transform::GetChild(int index) const {
    // Must come before the lookup: childCount() leaves holes out, so with holes present an index
    // below it could hit a null slot or miss a later child.
    CompactChildren();
    return index >= 0 && index < childCount() ? m_children[static_cast<std::size_t>(index)] : nullptr;
}

namespace {
FindMissHook& MissHook() {
    static FindMissHook hook;
    return hook;
}
}  // namespace

void SetFindMissHook(FindMissHook hook) {
    MissHook() = std::move(hook);
}

// Walks down one name at a time. Empty names are skipped, so "a//b" and "/a/b" work like "a/b",
// and an empty path gives this transform. The first child with a matching name is followed; its
// siblings of the same name are not tried if the rest of the path fails below it.
Transform* Transform::Find(std::string_view path) const {
    // The loop eats up path, so the whole text is kept for the miss hook.
    const std::string_view asked = path;
    const Transform* current = this;
    while (current && !path.empty()) {
        auto slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (name.empty())
            continue;
        const Transform* next = nullptr;
        for (Transform* child : current->m_children)
            if (child && child->sceneObject()->name() == name) {
                next = child;
                break;
            }
        current = next;
    }
    if (!current && MissHook())
        MissHook()(*this, asked);
    return const_cast<Transform*>(current);
}

int Transform::GetSiblingIndex() const {
    if (!m_parent) {
        // Top-level objects have no stored index, so the list of roots is searched; one that is
        // not listed answers 0.
        const auto& roots = detail::World::Get().roots();
        auto it = std::find(roots.begin(), roots.end(), sceneObject());
        return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
    }
    m_parent->CompactChildren();
    return static_cast<int>(m_siblingIndex);
}

void Transform::SetSiblingIndex(int index) {
    if (!m_parent)
        return;  // the order of top-level objects is their creation order
    m_parent->CompactChildren();
    auto& list = m_parent->m_children;
    const std::size_t from = m_siblingIndex;
    // Out-of-range values go to the nearest end, which lets SetAsLastSibling pass the child count
    // itself. The list holds at least this child, so the upper bound is not negative.
    const std::size_t to = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(list.size()) - 1));
    if (from == to)
        return;
    // Shifts the children between the two places by one. In A B C D, moving 0 to 2 gives B C A D,
    // and moving 3 to 1 gives A D B C.
    if (from < to)
        std::rotate(list.begin() + from, list.begin() + from + 1, list.begin() + to + 1);
    else
        std::rotate(list.begin() + to, list.begin() + from, list.begin() + from + 1);
    // Children outside the rotated span kept their places, so their indices still hold.
    for (std::size_t i = std::min(from, to); i <= std::max(from, to); ++i)
        list[i]->m_siblingIndex = i;
    detail::World::Reshaped(m_parent->sceneObject());
}

void Transform::SetAsLastSibling() {
    if (m_parent)
        SetSiblingIndex(m_parent->childCount());
}

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 local = Matrix4x4::TRS(m_localPosition, m_localRotation, m_localScale);
    // The parent's matrix stands on the left so that the local placement is applied first, then
    // each ancestor's in turn.
    return m_parent ? m_parent->localToWorldMatrix() * local : local;
}

Vector3 Transform::position() const {
    // A transform's own rotation and scale do not move its origin, so the parent's matrix is
    // enough.
    return m_parent ? m_parent->localToWorldMatrix().MultiplyPoint(m_localPosition) : m_localPosition;
}

void Transform::set_position(Vector3 world) {
    m_localPosition = m_parent ? m_parent->worldToLocalMatrix().MultiplyPoint(world) : world;
}

Quaternion Transform::rotation() const {
    // Normalizing at each level keeps rounding errors from building up down a deep chain.
    return m_parent ? (m_parent->rotation() * m_localRotation).normalized() : m_localRotation;
}

void Transform::set_rotation(Quaternion world) {
    // The conjugate of a unit quaternion is its inverse, so this takes the parent's rotation off
    // the left side of the world rotation.
    m_localRotation = m_parent ? (m_parent->rotation().conjugate() * world).normalized() : world.normalized();
}

Vector3 Transform::lossyScale() const {
    return m_parent ? Vector3::Scale(m_parent->lossyScale(), m_localScale) : m_localScale;
}

}  // namespace Engine
