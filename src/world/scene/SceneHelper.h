#pragma once

#include "core/DebugHelper.h"

// Map kinds of the map table.
enum class Map_Type : int {
    Map_Type_None = 0,
    World_Map = 1,
    Copy_Map = 2,
    EX_Copy_Map = 3,
    Guild_Copy_Map = 4,
    Dreamland_Map = 5,
    Tower = 6,
    FightLand = 7,
    Feast = 8,
    Fam = 9,
    KungFu = 10,
    SandCityWar = 11,
    ExorciseDemons = 12,
    BraveTrials = 13,
    FamTreasure = 14,
    BossHome = 15,
    NewShaBaKe = 16,
    Transmigration_Map = 17,
    Demonstration = 18,
    Activity = 19,
    PersonBoss = 20,
    GuildPurgatory = 21,
    GuildBoss = 22,
    OpenServerBoss = 23,
    GuildPVP = 24,
    TalentBoss = 25,
    HuanJiaBoss = 26,
    SYBoss = 27,
    TianGuanBoss = 29,
    LiuDaoLunHui = 31,
    LunHuiMiJing = 32,
    MoYu = 33,
};

// Scene helpers. Only the current map's kind and the enter-game change's start are here so far;
// the scene subsystem completes it with the map loading, which raises SceneChangeOver when done.
class SceneHelper {
public:
    inline static Map_Type s_currentMapType = Map_Type::Map_Type_None;
    // A map is being preloaded: further changes only log.
    inline static bool s_preLoading = false;

    // Starts the enter-game map change.
    static void ChangeScene() {
        if (s_preLoading) {
            DebugHelper::Log(DebugTypeEnum::RunningLog, "SceneHelper: a map is already being preloaded",
                             false);
            return;
        }
        s_preLoading = true;
        DebugHelper::Log(DebugTypeEnum::RunningLog,
                         "SceneHelper: enter-game map change requested; no map loader yet", false);
    }
    static void ReSetPreLoading() { s_preLoading = false; }
};
