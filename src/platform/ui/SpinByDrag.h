#pragma once

#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/Transform.h"
#include "platform/ui/PointerHandler.h"

namespace Engine {
template <class T>
class ClassInfo;
}

namespace Engine::UI {

// Turns a target about the vertical axis as the pointer drags across this widget: `speed`
// degrees per screen pixel of horizontal drag, dragging right turns the target left.
class SpinByDrag : public Behaviour, public PointerHandler {
public:
    Ref<Transform> target;
    float speed = 1;

    void HandleDrag(Vector2 delta) override;
    bool TakesDrag() const override { return true; }

private:
    static const ClassInfo<SpinByDrag> s_class;
};

}  // namespace Engine::UI
