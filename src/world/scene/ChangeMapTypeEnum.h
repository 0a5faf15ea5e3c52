#pragma once

namespace Scene {

// The kind of a map change; it chooses the commit request.
enum class ChangeMapTypeEnum : int {
    None = 0,
    Enter_Game = 1,
    Port_Map = 2,
    Line_Map = 3,
    Copy_Map = 4,
    Npc_Map = 5,
    Shoes_Map = 6,
    Reel_Map = 7,
    LeaveCopy_Map = 8,
    Arena_Map = 9,
    Activity_Map = 10,
    Guild_Copy_Map = 11,
};

}  // namespace Scene
