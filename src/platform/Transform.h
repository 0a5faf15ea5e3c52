#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Matrix4x4.h"
#include "platform/Quaternion.h"
#include "platform/Vector.h"

namespace Engine {

// Placement of a scene object: parent, ordered children and local position, rotation and scale.
// World values are derived through the parents on every read.
class Transform final : public Component {
public:
    Transform* parent() const noexcept { return m_parent; }
    // Null parent: the object becomes top-level (appended after the others). With
    // worldPositionStays the world placement is kept, otherwise the local values are.
    // Making an object its own descendant is refused with an error.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    // True for this transform and every transform below `ancestor`.
    bool IsChildOf(const Transform* ancestor) const;

    int childCount() const noexcept { return static_cast<int>(m_children.size() - m_childHoles); }
    // Null when out of range.
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const {
        CompactChildren();
        return m_children;
    }
    // Names separated by '/', relative to this transform; inactive children count. Null when absent.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    Vector3 localPosition() const noexcept { return m_localPosition; }
    void set_localPosition(Vector3 p) { m_localPosition = p; }
    Quaternion localRotation() const noexcept { return m_localRotation; }
    void set_localRotation(Quaternion q) { m_localRotation = q.normalized(); }
    Vector3 localScale() const noexcept { return m_localScale; }
    void set_localScale(Vector3 s) { m_localScale = s; }
    Vector3 localEulerAngles() const { return m_localRotation.eulerAngles(); }
    void set_localEulerAngles(Vector3 degrees) { m_localRotation = Quaternion::Euler(degrees); }

    Vector3 position() const;
    void set_position(Vector3 world);
    Quaternion rotation() const;
    void set_rotation(Quaternion world);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void set_eulerAngles(Vector3 degrees) { set_rotation(Quaternion::Euler(degrees)); }
    // Scale relative to the world, ignoring any skew from rotated non-uniform parents.
    Vector3 lossyScale() const;

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
    Vector3 TransformPoint(Vector3 local) const { return localToWorldMatrix().MultiplyPoint(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return worldToLocalMatrix().MultiplyPoint(world); }
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return rotation().conjugate() * world; }
    Vector3 forward() const { return rotation() * Vector3::Forward(); }
    Vector3 right() const { return rotation() * Vector3::Right(); }
    Vector3 up() const { return rotation() * Vector3::Up(); }

    // Transforms lie together, in the order they are made, apart from their objects' other parts:
    // a crowd's walks read them one after the other, which the processor fetches ahead by itself.
    static void* operator new(std::size_t bytes);
    static void operator delete(void* p, std::size_t bytes) noexcept;

private:
    friend class detail::World;
    friend class SceneObject;
    Transform();

    void AddChild(Transform* child);
    void RemoveChild(Transform* child);
    // Drops the holes removed children left; removal only marks them, so that taking many
    // children from one parent (a pool's holder, a cleared list) does not shift the list once
    // per child. Every read of the list by order compacts first, so order is never observed
    // with holes; removal compacts once holes are more than half the list.
    void CompactChildren() const;

    // What placing and moving read come first, next to the component's own fields: a crowd's
    // steps then read one line of each transform, not two.
    Transform* m_parent = nullptr;
    Vector3 m_localPosition;
    Quaternion m_localRotation;
    Vector3 m_localScale = Vector3::One();
    mutable std::vector<Transform*> m_children;  // null where removed, until compacted
    mutable std::size_t m_childHoles = 0;
    mutable std::size_t m_siblingIndex = SIZE_MAX;  // place in the parent's list (with holes)
};

}  // namespace Engine
