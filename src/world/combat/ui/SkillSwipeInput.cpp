#include "world/combat/ui/SkillSwipeInput.h"

#include "platform/ClassRegistry.h"
#include "platform/Input.h"
#include "platform/ui/EventCamera.h"
#include "ui/framework/UIEventManager.h"

const Engine::ClassInfo<SkillSwipeInput> SkillSwipeInput::s_class =
    Engine::ClassInfo<SkillSwipeInput>("SkillSwipeInput");

namespace {

void Began(Engine::Vector2 at) {
    UIEM::instance().OnEvent<Engine::Vector2>(UIEventEnum::SkillDragStart, at);
}

void Moved(Engine::Vector2 at) {
    UIEM::instance().OnEvent<Engine::Vector2>(UIEventEnum::SkillDratStay, at);
}

void Ended(Engine::Vector2 at) {
    Engine::SceneObject* under = Engine::UI::EventCamera::Raycast(at);
    UIEM::instance().OnEvent<Engine::Vector2, Engine::SceneObject*>(UIEventEnum::SkillDratEnd, at, under);
}

}  // namespace

void SkillSwipeInput::OnUpdate() {
    for (const Engine::Touch& touch : Engine::Input::touches()) {
        switch (touch.phase) {
            case Engine::TouchPhase::Began:
                Began(touch.position);
                break;
            case Engine::TouchPhase::Moved:
                Moved(touch.position);
                break;
            case Engine::TouchPhase::Ended:
                Ended(touch.position);
                break;
            default:
                break;
        }
    }
    const Engine::Vector2 mouse = Engine::Input::mousePosition();
    if (Engine::Input::GetMouseButtonDown(0))
        Began(mouse);
    if (Engine::Input::GetMouseButtonUp(0))
        Ended(mouse);
}
