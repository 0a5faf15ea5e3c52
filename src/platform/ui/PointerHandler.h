#pragma once

#include "platform/Vector.h"

namespace Engine {
class SceneObject;
}

namespace Engine::UI {

// What a component on an object with a collider hears from the event cameras. Every active and
// enabled component of the object that implements this is told, in component order.
//   press        true when a touch or the left mouse button goes down on the object, false when
//                it is released (wherever it is released)
//   click        released over the object it was pressed on, without having dragged away
//   double click a second click on the same object within a quarter of a second
//   hover        the mouse came onto or went off the object (no button held)
//   drag         the pressed object, once the touch moved past the drag threshold: start, then
//                each frame's movement in screen pixels, then end on release
//   drag over/out another object that a drag passes onto or off, given the dragged object
//   drop         the object under the release of a drag, given the dragged object
//   select       a press on the object selects it (true); a press elsewhere deselects it (false)
//   scroll       the mouse wheel over the object
// A drag that no handler of the pressed object takes (TakesDrag) goes to the nearest parent that
// has one, which then hears the press that began it (once the drag starts) and its release, as
// it would its own.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual void HandlePress(bool pressed) { (void)pressed; }
    virtual void HandleClick() {}
    virtual void HandleDoubleClick() {}
    virtual void HandleHover(bool over) { (void)over; }
    virtual void HandleDragStart() {}
    virtual void HandleDrag(Vector2 delta) { (void)delta; }
    virtual void HandleDragEnd() {}
    virtual void HandleDragOver(SceneObject* dragged) { (void)dragged; }
    virtual void HandleDragOut(SceneObject* dragged) { (void)dragged; }
    virtual void HandleDrop(SceneObject* dragged) { (void)dragged; }
    virtual void HandleSelect(bool selected) { (void)selected; }
    virtual void HandleScroll(float delta) { (void)delta; }
    // Whether the handler follows drags (start, movement, end).
    virtual bool TakesDrag() const { return false; }
};

}  // namespace Engine::UI
