#pragma once

#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/Vector.h"
#include "platform/ui/PointerHandler.h"

namespace Engine {
template <class T>
class ClassInfo;
class SceneObject;
class Transform;
}  // namespace Engine

// An item the player drags and drops: the item itself, or with cloneOnDrag a copy of it that
// follows the finger while the original stays. On release the item hears the surface under the
// finger (null over nothing). Each step can be overridden: the start of dragging (which makes the
// dragged object), the drag-start step of the dragged object, each move, and the release.
class DragDropItem : public Engine::Behaviour, public Engine::UI::PointerHandler {
public:
    bool cloneOnDrag = false;

    // The item that follows the finger (this one, or its copy) while a drag runs; null otherwise.
    DragDropItem* dragged() const { return m_dragged.Get(); }
    // True on the item that follows the finger.
    bool isDragged() const { return m_isDragged; }

    void HandleDragStart() override;
    void HandleDrag(Engine::Vector2 delta) override;
    void HandleDragEnd() override;
    bool TakesDrag() const override { return true; }

protected:
    // Makes the dragged object (a copy with cloneOnDrag) and runs its drag-start step.
    virtual void StartDragging();
    // On the dragged object: its colliders go off, so that the surface under the finger is what
    // lies beneath it.
    virtual void OnDragDropStart();
    // On the dragged object, each move: follows the finger (screen pixels into UI units).
    virtual void OnDragDropMove(Engine::Vector2 delta);
    // On the dragged object, at release: a copy is deleted; the item itself goes back to where
    // it was, its colliders on again.
    virtual void OnDragDropRelease(Engine::SceneObject* surface);

    bool m_isDragged = false;
    // Set on a copy made to be dragged.
    bool m_isCopy = false;

private:
    static const Engine::ClassInfo<DragDropItem> s_class;

    void SetColliders(bool enabled);

    Engine::Ref<DragDropItem> m_dragged;
    Engine::Ref<Engine::Transform> m_startParent;
    Engine::Vector3 m_startPosition{};
};
