#pragma once

#include <cstdint>

#include "helpers/MapType.h"
#include "world/scene/ChangeMapTypeEnum.h"

// The one gate every change of map passes: one entry per kind of change. An entry refuses while
// another change is still pre-loading; otherwise it starts the change object that runs the steps.
class SceneHelper {
public:
    inline static Map_Type s_currentMapType = Map_Type::Map_Type_None;
    // The current map's leave flag from the map table; 1 shows the leave button on arrival.
    inline static std::int32_t s_currentMapNeedLeave = 0;
    inline static Scene::ChangeMapTypeEnum CurrentChangeMapType = Scene::ChangeMapTypeEnum::None;
    inline static bool IsFinishDemon = false;

    // A change was accepted and its commit is not confirmed yet.
    static bool IsPreLoadingMap() { return s_isPreLoadingMap; }
    static void set_IsPreLoadingMap(bool value) { s_isPreLoadingMap = value; }
    static void ReSetPreLoading() { s_isPreLoadingMap = false; }

    static void ChangeScene();
    static void ChangeSceneByPort();
    static void ChangeSceneByLine();
    static void ChangeSceneByEnterCopyMap();
    static void ChangeSceneByEnterNpc();
    static void ChangeSceneByShoes();
    // Refused, with no change started, when the reel could not be used on the target map.
    static void ChangeSceneByReel();
    static void ChangeSceneByLeaveCopy();
    static void ChangeSceneByArena();
    static void ChangeSceneByEnterActivityMap();
    static void ChangeSceneByGuillCopy();

    // The scene's share of leaving the world (a re-login or a return to role choice): a running
    // change ends with its loading window and pending arrival work, the gate and the changing flag
    // clear, and the traps go. Nothing of the old world opens a window afterwards.
    static void LeaveWorld();

    // Back to the start values (tests).
    static void ResetStatics();

private:
    // Answers whether the entry may start; a refusal is logged as `text` and the flag.
    static bool MayStart(const char* text);
    static void Start(Scene::ChangeMapTypeEnum kind);

    inline static bool s_isPreLoadingMap = false;
};
