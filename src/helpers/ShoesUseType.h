#pragma once

// What a transfer-shoes trip is for.
enum class eShoesUseType : int {
    None = 0,
    NPC = 1,
    Monster = 2,
    TransferDoor = 3,
    Task = 4,
    EnemyLines = 5,
    GoBoss = 6,
    AccrossCloudArrow = 7,
    WorldMap = 8,
    NewTrans = 9,
    OldBoss = 10,
    MapPos = 11,
};
