#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/Hooks.h"

namespace Engine {
class SceneObject;
}

class Item;
class MonsterXmlConfig;
class PortalXmlConfig;

namespace Scene {

// The windows the map change opens, closes or deletes through the window hooks below, by their
// class names; every name it passes is one of these.
namespace ArrivalWindows {
inline constexpr const char* UICopyInfoFace = "UICopyInfoFace";
inline constexpr const char* UIBraveTrailActivity = "UIBraveTrailActivity";
inline constexpr const char* UIGuildBossInfo = "UIGuildBossInfo";
inline constexpr const char* UIGuildPVPInfo = "UIGuildPVPInfo";
inline constexpr const char* UICopyBossHome = "UICopyBossHome";
inline constexpr const char* UIEndlessPurgatory = "UIEndlessPurgatory";
inline constexpr const char* UIEquipmentTips = "UIEquipmentTips";
inline constexpr const char* UIArena = "UIArena";
inline constexpr std::array All{UICopyInfoFace, UIBraveTrailActivity, UIGuildBossInfo, UIGuildPVPInfo,
                                UICopyBossHome, UIEndlessPurgatory,   UIEquipmentTips, UIArena};
}  // namespace ArrivalWindows

// What the map change asks of the parts of the client above the scene layer, one group per
// neighbouring part: each part sets its hooks when it starts, so the scene code includes none of
// them. A hook left empty does nothing (or answers its neutral value), so a change runs through
// all its steps in a test that sets only the hooks it watches.
struct SceneServices {
    // The loading window: opened by the first step, its progress set by every step, closed by
    // the arrival.
    struct Loading {
        std::function<void()> open;
        std::function<void(float)> setPer;
        std::function<void()> close;
    } loading;

    // Auto play.
    struct AutoPlay {
        std::function<void(bool, float)> scenceChangeBeginAutoFight;
        std::function<void(bool, float)> beginAutoFight;
        std::function<bool()> autoFightState;
        std::function<void(bool)> setWork;
        std::function<bool()> autoPickEnabled;
        // Stops auto pick-up and task auto-processing.
        std::function<void()> stopPickAndTask;
    } autoPlay;

    // The world units and drops.
    struct Units {
        std::function<void()> clearOwnerInfos;
        std::function<void()> clearDrops;
        std::function<void(const MonsterXmlConfig&)> loadMonster;
        // Starts loading an NPC body model under the hidden warm-up root, only to fill the cache.
        std::function<void(const std::string&, Engine::SceneObject*)> warmNpcBody;
        // The player's own unit is in its dead state.
        std::function<bool()> playerDead;
        std::function<void()> findNextWay;
        // Clicks the NPC unit of that config id; false when it is not on the map.
        std::function<bool(std::int32_t)> clickNpc;
    } units;

    // Traps and portal marks of the map.
    struct MapThings {
        std::function<void()> clearTraps;
        std::function<void(const PortalXmlConfig&)> createPorClickPos;
    } mapThings;

    // Windows of features above the scene layer, by class name. A name no feature claims goes to
    // the window manager, which makes the window of that class (normal style, normal camera).
    struct Windows {
        std::function<void(const std::string&)> open;
        std::function<void(const std::string&)> close;
        std::function<void(const std::string&)> del;
        // The main view.
        std::function<void()> openMain;
        // The main view's task and team panel back, on a map that does not hide it.
        std::function<void()> showMainTask;
    } windows;

    // The tutorial guide and tasks.
    struct Tasks {
        std::function<bool()> isFlyGuideTager;
        std::function<void()> overGuide;
        // No guide finished yet: start at the first.
        std::function<void()> startFirstGuide;
        // The current task is a daily or resident-daily kill task.
        std::function<bool()> currentIsDailyKill;
        std::function<void()> keep;
    } tasks;

    // Instances, bosses and arena.
    struct Copies {
        std::function<void(std::int32_t)> initCurCopyMap;
        // The map type of the copy-map record of a copy id; none without a record.
        std::function<std::optional<std::int32_t>(std::int32_t)> copyRecordMapType;
        std::function<void(bool)> setCanAgainPre;
        std::function<bool()> canAgainPre;
        std::function<void()> preGoAgain;
        std::function<void()> requestBossHome;
        std::function<void()> getPersonBossCd;
        // The map change is over: leaving the talent boss copy reopens its tab.
        std::function<void()> talentBossLeft;
        // The map change to that map is over: leaving the refining copy reopens its window.
        std::function<void(std::int32_t)> refineLeft;
        // The endless purgatory's unloading lifecycle was ended; its window must open.
        std::function<bool()> endEndlessPurgatoryUnloading;
        std::function<std::int32_t()> rewardNpcId;
        std::function<void(std::int32_t)> setRewardNpcId;
        std::function<bool()> transportSucceeded;
        std::function<void()> joinNearTeam;
        // The map change is over: a notice that arrived during it (the castle war's opening) shows now.
        std::function<void()> waitingNotices;
    } copies;

    // The reel item kept by the right-hand quick buttons for a reel change.
    std::function<std::shared_ptr<Item>()> reelItem;

    static SceneServices& instance();
    // The features' fillers, run on the scene's defaults at the first use and at every reset; each
    // sets only its own hooks (or chains a window name onto the hook before it), so their order
    // does not matter.
    static Hooks::HookList<void(SceneServices&)>& Installers();
    // Every hook emptied (tests).
    static void Reset();
};

}  // namespace Scene
