/*
 * Starts map changes and holds a gate that admits one pre-loading change at a time. Each entry
 * asks MayStart, does the checks or clean-up its kind needs, and calls Start, which creates the
 * ChangeMap object and shuts the gate. The gate opens again when s_isPreLoadingMap is cleared,
 * through the header's setters, LeaveWorld or ResetStatics. The registration block at the end lets
 * helper code read the map state through hooks.
 */
#include "world/scene/SceneHelper.h"

#include <string>

#include "config/tables/MapsWorld.h"
#include "core/DebugHelper.h"
#include "core/GameGlobalData.h"
#include "core/resources/GameUnitCreater.h"
#include "helpers/HelperHooks.h"
#include "platform/Singletons.h"
#include "ui/framework/UIChatBroadcastEvent.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UICommonHint.h"
#include "world/scene/ChangeMap.h"
#include "world/scene/MapData.h"
#include "world/scene/SceneLoader.h"
#include "world/scene/SceneServices.h"
#include "world/scene/SceneSteps.h"

using Scene::ChangeMapTypeEnum;

namespace {

// The constant exists for its initialiser, which registers ResetStatics at start-up.
const int g_reset = Engine::Singletons::AddReset([] { SceneHelper::ResetStatics(); });

}  // namespace

void SceneHelper::ResetStatics() {
    (void)g_reset;
    s_currentMapType = Map_Type::Map_Type_None;
    s_currentMapNeedLeave = 0;
    CurrentChangeMapType = ChangeMapTypeEnum::None;
    IsFinishDemon = false;
    s_isPreLoadingMap = false;
}

// A null text makes the refusal silent, as ChangeScene wants; otherwise the log reads, for
// example, "ChangeSceneByPort :True".
bool SceneHelper::MayStart(const char* text) {
    if (!s_isPreLoadingMap)
        return true;
    if (text && DebugHelper::m_debugError)
        DebugHelper::LogError(DebugTypeEnum::RunningLog, std::string(text) + "True");
    return false;
}

// Does not test the gate itself, so a caller must have had true from MayStart first.
void SceneHelper::Start(ChangeMapTypeEnum kind) {
    Scene::ChangeMap* change = OrrinCommon::GameUnitCreater::CreateGameUnit<Scene::ChangeMap>();
    change->sceneObject()->set_name("ChangeMap");
    change->CreateMapType(kind);
    CurrentChangeMapType = kind;
    if (kind == ChangeMapTypeEnum::Port_Map)
        UIManager::instance().CloseAllUI();
    s_isPreLoadingMap = true;
}

void SceneHelper::ChangeScene() {
    if (MayStart(nullptr))
        Start(ChangeMapTypeEnum::Enter_Game);
}

void SceneHelper::ChangeSceneByPort() {
    if (MayStart("ChangeSceneByPort :"))
        Start(ChangeMapTypeEnum::Port_Map);
}

void SceneHelper::ChangeSceneByLine() {
    if (MayStart("ChangeSceneByLine :"))
        Start(ChangeMapTypeEnum::Line_Map);
}

void SceneHelper::ChangeSceneByEnterCopyMap() {
    if (MayStart("ChangeSceneByEnterCopyMap :"))
        Start(ChangeMapTypeEnum::Copy_Map);
}

void SceneHelper::ChangeSceneByEnterNpc() {
    if (MayStart("ChangeSceneByEnterNpc :"))
        Start(ChangeMapTypeEnum::Npc_Map);
}

void SceneHelper::ChangeSceneByShoes() {
    if (MayStart("ChangeSceneByShoes :"))
        Start(ChangeMapTypeEnum::Shoes_Map);
}

void SceneHelper::ChangeSceneByReel() {
    if (!MayStart("ChangeSceneByReel :"))
        return;
    // The commit uses the reel item, which fight-land maps refuse; judged by the map the reel
    // leads to, as the commit would be. A change whose commit cannot go out would only end in the
    // time-out's forced re-login.
    const std::int32_t target = GameGlobalData::instance().mapData().m_mapID;
    const MapDef* row = MapDefManagerInstance::instance().GetDataByID(target);
    // A target without a table row does not count as fight land and goes on to the reel test.
    const bool fightLand = row && static_cast<Map_Type>(row->m_type) == Map_Type::FightLand;
    const auto& reel = Scene::SceneServices::instance().reelItem;
    // The order matters: the callback runs last, so it is not called for a fight-land map, and an
    // unfilled one refuses the change instead of being called empty.
    if (fightLand || !reel || !reel()) {
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(
                DebugTypeEnum::RunningLog,
                "ChangeSceneByReel : the reel cannot be used for map " + std::to_string(target));
        // The gate was not shut, so another entry can start straight away.
        return;
    }
    Start(ChangeMapTypeEnum::Reel_Map);
}

void SceneHelper::ChangeSceneByLeaveCopy() {
    // Tested before any window is touched, so a refused call leaves the UI as it was.
    if (!MayStart("ChangeSceneByLeaveCopy :"))
        return;
    UIManager& ui = UIManager::instance();
    ui.CloseUI<UICommonHint>();
    if (const auto& close = Scene::SceneServices::instance().windows.close)
        close(Scene::ArrivalWindows::UIBraveTrailActivity);
    UICBE::instance().OnEvent(ChatBroadcast::ShowChat);
    Start(ChangeMapTypeEnum::LeaveCopy_Map);
}

void SceneHelper::ChangeSceneByArena() {
    if (MayStart("ChangeSceneByArena :"))
        Start(ChangeMapTypeEnum::Arena_Map);
}

void SceneHelper::ChangeSceneByEnterActivityMap() {
    if (MayStart("ChangeSceneByEnterActivityMap :"))
        Start(ChangeMapTypeEnum::Activity_Map);
}

void SceneHelper::ChangeSceneByGuillCopy() {
    if (MayStart("ChangeSceneByGuillCopy :"))
        Start(ChangeMapTypeEnum::Guild_Copy_Map);
}

// Works in any state, with or without a change running: each optional service is tested before its
// call, and the loader and the global data are used only if they already exist.
void SceneHelper::LeaveWorld() {
    Scene::ChangeMap::EndAll();
    Scene::SceneChangeOperationOver::StopRoutines();
    // Reaching the loader would create it, so its existence is asked first. Without an action, a
    // load that finishes later calls nothing, and the loader removes itself in its OnFixedUpdate.
    if (Scene::SceneLoader::HasInstance())
        Scene::SceneLoader::instance()->m_completeAction = nullptr;
    Scene::SceneServices& services = Scene::SceneServices::instance();
    if (services.loading.close)
        services.loading.close();
    // Without this, a change cut short by leaving would keep MayStart refusing entries in the next
    // world.
    s_isPreLoadingMap = false;
    if (GameGlobalData::HasInstance())
        GameGlobalData::instance().mapData().set_m_isChangingMap(false);
    if (services.mapThings.clearTraps)
        services.mapThings.clearTraps();
}

// The lambdas read the state when called, not when registered, so their answers follow each map
// change.
ORRIN_REGISTER {
    HelperHooks::CurrentMapType().Set([] { return SceneHelper::s_currentMapType; });
    HelperHooks::IsChangingMap().Set([] { return GameGlobalData::instance().mapData().m_isChangingMap(); });
    HelperHooks::SetChangingMap().Set(
        [](bool value) { GameGlobalData::instance().mapData().set_m_isChangingMap(value); });
    HelperHooks::CurrentMapId().Set([] { return GameGlobalData::instance().mapData().m_mapID; });
}
