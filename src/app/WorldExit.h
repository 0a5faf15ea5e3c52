#pragma once

// Leaving the world: what every road out of it (logout, role choice, a refused reconnect) clears,
// kept in one list so that no road forgets a piece.
class WorldExit {
public:
    // The managers that hold one role's state.
    static void ResetRoleManagers();
    // Units, the own unit, per-role state, frame timers, the hot-update leave hook, auto route and
    // the scene.
    static void LeaveWorld();
    // An accepted reconnect: the units go, the pets' records stay.
    static void Reconnected();
    // Fills the connection layer's world steps with the two above, unless a test set its own.
    static void Install();

private:
    static void LeaveScene();
};
