#pragma once

class GamePlayerInfo;

// Whether the player stands in a red-village area of the current map.
class RedVillageHelper {
public:
    // False when the map has no area list.
    static bool IsInRedVillage(const GamePlayerInfo& playerInfo);
};
