#pragma once

#include <functional>
#include <string>

#include "platform/Behaviour.h"
#include "platform/ui/PointerHandler.h"

namespace Engine {
template <class T>
class ClassInfo;
}

namespace Engine::UI {

// Pointer events of its object handed to plain functions, each given the object. Code sets the
// handlers it wants; an unset one ignores its event.
class EventListener : public Behaviour, public PointerHandler {
public:
    EventListener() = default;

    std::function<void(SceneObject*)> onClick;
    std::function<void(SceneObject*)> onDoubleClick;
    std::function<void(SceneObject*, bool)> onPress;
    std::function<void(SceneObject*, bool)> onHover;
    std::function<void(SceneObject*)> onDragStart;
    std::function<void(SceneObject*, Vector2)> onDrag;
    std::function<void(SceneObject*)> onDragEnd;
    std::function<void(SceneObject*, SceneObject*)> onDragOver;
    std::function<void(SceneObject*, SceneObject*)> onDragOut;
    std::function<void(SceneObject*, SceneObject*)> onDrop;
    std::function<void(SceneObject*, float)> onScroll;
    // A click handler of the hot-update module: after onClick, it is given mHFClickMethodName.
    std::function<void(const std::string&)> onHFClick;
    std::string mHFClickMethodName;

    // The object's listener, added when it has none; null for no object.
    static EventListener* Get(SceneObject* object);
    // The same, and the listener keeps the module method's name for onHFClick.
    static EventListener* Get(SceneObject* object, std::string hfMethodName);

    void HandleClick() override;
    void HandleDoubleClick() override;
    void HandlePress(bool pressed) override;
    void HandleHover(bool over) override;
    void HandleDragStart() override;
    void HandleDrag(Vector2 delta) override;
    void HandleDragEnd() override;
    void HandleDragOver(SceneObject* dragged) override;
    void HandleDragOut(SceneObject* dragged) override;
    void HandleDrop(SceneObject* dragged) override;
    void HandleScroll(float delta) override;
    bool TakesDrag() const override { return onDragStart || onDrag || onDragEnd; }

private:
    static const ClassInfo<EventListener> s_class;
};

}  // namespace Engine::UI
