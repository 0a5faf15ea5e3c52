/*
 * Turns raw touches and the left mouse button into the drag events of the skill bar. Ours is asked
 * once, when a finger or the button goes down, and the answer is remembered until it is lifted. A
 * drag that began on the bar therefore goes on over other windows, and one that began elsewhere
 * stays silent.
 */
#include "world/combat/ui/SkillSwipeInput.h"

#include "platform/ClassRegistry.h"
#include "platform/Input.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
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

bool SkillSwipeInput::Ours(Engine::Vector2 at) const {
    Engine::SceneObject* under = Engine::UI::EventCamera::Raycast(at);
    return !under || under->transform() == transform() || under->transform()->IsChildOf(transform());
}

void SkillSwipeInput::OnUpdate() {
    for (const Engine::Touch& touch : Engine::Input::touches()) {
        switch (touch.phase) {
            case Engine::TouchPhase::Began:
                if (Ours(touch.position)) {
                    m_fingers.insert(touch.fingerId);
                    Began(touch.position);
                } else {
                    // Finger ids are used again, so a claim left from an earlier touch with this
                    // id must not carry over to the new one.
                    m_fingers.erase(touch.fingerId);
                }
                break;
            case Engine::TouchPhase::Moved:
                if (m_fingers.count(touch.fingerId))
                    Moved(touch.position);
                break;
            case Engine::TouchPhase::Ended:
                // erase answers how many ids it removed, so the claim is tested and given up in
                // one step.
                if (m_fingers.erase(touch.fingerId))
                    Ended(touch.position);
                break;
            case Engine::TouchPhase::Canceled:
                // A cancelled touch gives up its claim without an end event, so listeners may see
                // a start that no end follows.
                m_fingers.erase(touch.fingerId);
                break;
            default:
                break;
        }
    }
    const Engine::Vector2 mouse = Engine::Input::mousePosition();
    if (Engine::Input::GetMouseButtonDown(0)) {
        m_mouse = Ours(mouse);
        if (m_mouse)
            Began(mouse);
    }
    // The button raises a start and an end but no moves in between.
    if (Engine::Input::GetMouseButtonUp(0) && m_mouse) {
        m_mouse = false;
        Ended(mouse);
    }
}
