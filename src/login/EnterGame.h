#pragma once

// The steps around entering and leaving the world. Only the after-enter hook is here so far; the
// login subsystem completes it (reports and the features' first requests).
class EnterGame {
public:
    // The world is entered: the hot-update code gets its enter hook.
    static void AfterOnEnter();
};
