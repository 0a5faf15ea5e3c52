#pragma once

namespace Engine {

class Animator;

// Whether an animator is bound to the model it drives. A model copied at run time carries an
// animator that is not bound until it is rebound; one counts as bound only after `Rebind` and only
// while it is active and enabled.
class AnimatorBinding {
public:
    static bool IsInitialized(const Animator& animator);
    // Binds again: every parameter back to its default and the default clip from its start.
    static void Rebind(Animator& animator);
};

}  // namespace Engine
