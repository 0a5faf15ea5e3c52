#pragma once

// Game functions gated by the unlock table. Only the functions this build asks about are named.
enum class Function_Type : int {
    None = 0,
    Wing_Fun = 8,
    Tower_Fun = 13,
    Ranking_Fun = 18,
    SpiritStone_Fun = 25,
    Specialring_Fun = 29,
    Hero_Fun = 30,
    EquipResolvee = 34,
    OnhookExp = 35,
};

// Whether a game function is open to the player.
class UnlockFunctionManager {
public:
    // Function 0 is always open, one without a row never; a row opens by a finished task (1), the
    // player's level (2), rebirth level (3) or rebirth level then level (4). With `show` a locked
    // function tells the player why.
    static bool IsUnlockByFunctionType(Function_Type funID, bool show);
};
