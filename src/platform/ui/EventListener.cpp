/*
 * Passes each pointer event to the std::function stored for it. Handlers get the listener's own
 * object first, then the event's data; onHFClick is the exception and gets only the stored method
 * name. Both Get overloads return the component, so a caller can set handlers straight on the
 * result.
 */
#include "platform/ui/EventListener.h"

#include "platform/ClassRegistry.h"

namespace Engine::UI {

const ClassInfo<EventListener> EventListener::s_class =
    ClassInfo<EventListener>("EventListener").Field("mHFClickMethodName", &EventListener::mHFClickMethodName);

EventListener* EventListener::Get(SceneObject* object) {
    if (!object)
        return nullptr;
    auto* l = object->GetComponent<EventListener>();
    return l ? l : object->AddComponent<EventListener>();
}

// A listener holds one name, so a later call for the same object replaces the earlier name; with
// no object nothing is stored and null comes back.
EventListener* EventListener::Get(SceneObject* object, std::string hfMethodName) {
    EventListener* l = Get(object);
    if (l)
        l->mHFClickMethodName = std::move(hfMethodName);
    return l;
}

// Each handler is copied before the call: it may replace itself while it runs.
void EventListener::HandleClick() {
    if (auto f = onClick)
        f(sceneObject());
    // Read only once onClick has returned, so a handler that onClick sets or clears here already
    // counts for this same click.
    if (auto f = onHFClick)
        f(mHFClickMethodName);
}
void EventListener::HandleDoubleClick() {
    if (auto f = onDoubleClick)
        f(sceneObject());
}
void EventListener::HandlePress(bool pressed) {
    if (auto f = onPress)
        f(sceneObject(), pressed);
}
void EventListener::HandleHover(bool over) {
    if (auto f = onHover)
        f(sceneObject(), over);
}
void EventListener::HandleDragStart() {
    if (auto f = onDragStart)
        f(sceneObject());
}
void EventListener::HandleDrag(Vector2 delta) {
    if (auto f = onDrag)
        f(sceneObject(), delta);
}
void EventListener::HandleDragEnd() {
    if (auto f = onDragEnd)
        f(sceneObject());
}
void EventListener::HandleDragOver(SceneObject* dragged) {
    if (auto f = onDragOver)
        f(sceneObject(), dragged);
}
void EventListener::HandleDragOut(SceneObject* dragged) {
    if (auto f = onDragOut)
        f(sceneObject(), dragged);
}
void EventListener::HandleDrop(SceneObject* dragged) {
    if (auto f = onDrop)
        f(sceneObject(), dragged);
}
void EventListener::HandleScroll(float delta) {
    if (auto f = onScroll)
        f(sceneObject(), delta);
}

}  // namespace Engine::UI
