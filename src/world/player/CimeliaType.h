#pragma once

// The treasure kinds: the treasures keep them, the player data names the currencies of four.
enum class eCimeliaType : int {
    Cimelia = 0,
    BloodJade = 1,
    Aegis = 2,
    Office = 3,
    DragonSpirit = 4,
    GoldBook = 5
};
