#pragma once

#include <functional>
#include <memory>

#include "platform/Ref.h"

namespace Engine {
class Animator;
class Behaviour;
class Routine;
class SceneObject;
class Transform;
}  // namespace Engine

// A live copy of the player's model shown inside a window (the character, fashion, samsara and
// 'ba' pages). The copy is drawn on the UI layer, in the default tint, with its particles over the
// window's widgets. Building it takes two frames and runs on the persistent entry object, so it
// finishes while the page is hidden; overlapping builds leave only the last copy.
class LiveModelCopy {
public:
    // The model to copy when a build reaches it; by default the player's own model.
    using Source = std::function<Engine::SceneObject*()>;

    static constexpr int kLayer = 5;
    static constexpr int kRenderQueue = 3015;
    static constexpr float kShowDelay = 1.0f;

    LiveModelCopy();

    // Starts a build under `parent`, replacing the copy held. `page` plays the copy's "show" a
    // second after the build when it is active in the hierarchy then.
    void Make(Engine::Transform* parent, Engine::Behaviour* page);
    // For the page's enable: a build when there is no copy, else a rebind of its animations.
    void OnPageEnabled(Engine::Transform* parent, Engine::Behaviour* page);
    // Destroys the copy at once.
    void Clear();

    Engine::SceneObject* copy() const;
    Engine::Animator* animator() const;

    void set_source(Source source);
    // The player's own model object, or null before the world is entered.
    static Engine::SceneObject* MainModel();

private:
    struct State;
    static Engine::Routine InitModel(std::shared_ptr<State> state, Engine::Ref<Engine::Transform> parent,
                                     Engine::Ref<Engine::Behaviour> page);
    std::shared_ptr<State> m_state;
};
