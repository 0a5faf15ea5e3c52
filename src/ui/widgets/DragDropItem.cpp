/*
 * Runs a drag as a small state machine between the item that receives the pointer events and the
 * object that moves. The receiver holds the moving object in m_dragged, which is itself or a fresh
 * copy, and forwards each step to it. The moving object remembers its parent and position at the
 * start and uses them on release, unless it is a copy, which is destroyed.
 */
#include "ui/widgets/DragDropItem.h"

#include "platform/ClassRegistry.h"
#include "platform/Collider.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/EventCamera.h"
#include "platform/ui/Root.h"

const Engine::ClassInfo<DragDropItem> DragDropItem::s_class =
    Engine::ClassInfo<DragDropItem>("DragDropItem").Field("cloneOnDrag", &DragDropItem::cloneOnDrag);

void DragDropItem::HandleDragStart() {
    // A second start during a running drag is ignored, so the object already being dragged isn't
    // lost.
    if (!isActiveAndEnabled() || m_dragged)
        return;
    StartDragging();
}

void DragDropItem::HandleDrag(Engine::Vector2 delta) {
    if (DragDropItem* item = m_dragged.Get())
        item->OnDragDropMove(delta);
}

void DragDropItem::HandleDragEnd() {
    DragDropItem* item = m_dragged.Get();
    // Cleared before the release step, so dragged() is already null when an override of
    // OnDragDropRelease runs.
    m_dragged.Reset();
    if (!item)
        return;
    const Engine::UI::TouchState* touch = Engine::UI::EventCamera::currentTouch();
    // The ray is cast while the dragged object's colliders are still off; the release step turns
    // them on again, so it must come later.
    Engine::SceneObject* surface = touch ? Engine::UI::EventCamera::Raycast(touch->position) : nullptr;
    item->OnDragDropRelease(surface);
}

void DragDropItem::StartDragging() {
    DragDropItem* item = this;
    if (cloneOnDrag) {
        Engine::SceneObject* copy = Engine::SceneObject::Instantiate(*sceneObject(), transform()->parent());
        copy->transform()->set_localPosition(transform()->localPosition());
        copy->transform()->set_localRotation(transform()->localRotation());
        copy->transform()->set_localScale(transform()->localScale());
        item = copy->GetComponent<DragDropItem>();
        // A copy without this component couldn't be moved or released, so it is removed and no
        // drag begins.
        if (!item) {
            Engine::Destroy(copy);
            return;
        }
        // Marked before OnDragDropStart, so that step and the release can tell a copy from the
        // original.
        item->m_isCopy = true;
    }
    m_dragged = item;
    item->OnDragDropStart();
}

void DragDropItem::SetColliders(bool enabled) {
    for (Engine::Collider* c : sceneObject()->GetComponentsInChildren<Engine::Collider>(true))
        c->set_enabled(enabled);
}

void DragDropItem::OnDragDropStart() {
    m_isDragged = true;
    m_startParent = transform()->parent();
    m_startPosition = transform()->localPosition();
    SetColliders(false);
}

void DragDropItem::OnDragDropMove(Engine::Vector2 delta) {
    const Engine::UI::Root* root = sceneObject()->GetComponentInParent<Engine::UI::Root>(true);
    // At an adjustment of 0.5, a finger move of 10 pixels shifts the item by 5 units; without a
    // root, pixels count as units.
    const float unitsPerPixel = root ? root->pixelSizeAdjustment() : 1.0f;
    Engine::Vector3 p = transform()->localPosition();
    p.x += delta.x * unitsPerPixel;
    p.y += delta.y * unitsPerPixel;
    transform()->set_localPosition(p);
}

void DragDropItem::OnDragDropRelease(Engine::SceneObject* surface) {
    (void)surface;
    m_isDragged = false;
    if (m_isCopy) {
        Engine::Destroy(sceneObject());
        return;
    }
    SetColliders(true);
    // The parent is restored before the position, because m_startPosition was measured relative to
    // that parent.
    if (Engine::Transform* parent = m_startParent.Get())
        transform()->SetParent(parent, false);
    transform()->set_localPosition(m_startPosition);
}
