#pragma once

// The steps around entering the world with a role.
class EnterGame {
public:
    // Resets every per-role manager before a role is entered again (after a full re-login and
    // after a return to role choice). Not guarded step by step: a failing step ends the reset and
    // reaches the caller.
    static void BeforeOnEnter();
    // Once the first map has loaded: the role reports, then every feature's first request, each
    // in its own guard, then the hot-update hook.
    static void AfterOnEnter();
    // The hot-update code's own enter hook; nothing in the client calls it.
    void OnEnter();
};
