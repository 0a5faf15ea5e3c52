/*
 * Carries a map change from closing the old windows to placing the new map's portal marks, as a
 * chain of steps run by the state machine. A step does its work in Enter, and its Update queues
 * the successor. LoadMap is the one that may wait over several updates, for a scene load that ends
 * in a callback. The steps hand results on through the shared SceneStateData: LoadMap stores the
 * map configuration, the unit step stores the player's holder and the camera step follows it.
 * Calls to features above the scene layer go through SceneServices hooks. A map without a table
 * row ends the chain in LoadMap.
 */
#include "world/scene/SceneSteps.h"

#include <cmath>
#include <string>

#include "config/NpcDefManager.h"
#include "config/XmlConfigMap.h"
#include "config/XmlConfigMapData.h"
#include "config/tables/MapsWorld.h"
#include "core/DebugHelper.h"
#include "core/GameDefaultSet.h"
#include "core/GameGlobalData.h"
#include "core/PoolManager.h"
#include "core/resources/GameUnitCreater.h"
#include "core/resources/ResourceSystem.h"
#include "platform/Camera.h"
#include "platform/Quaternion.h"
#include "platform/SceneObject.h"
#include "platform/Scenes.h"
#include "ui/framework/UIManager.h"
#include "world/auto/ClickCheck.h"
#include "world/combat/effects/EffectManager.h"
#include "world/player/MainCharacter.h"
#include "world/player/MainCharacterController.h"
#include "world/player/PlayerData.h"
#include "world/scene/CameraFollow.h"
#include "world/scene/MapData.h"
#include "world/scene/MapTypePolicy.h"
#include "world/scene/SceneEventManager.h"
#include "world/scene/SceneGroup.h"
#include "world/scene/SceneHelper.h"
#include "world/scene/SceneLoader.h"
#include "world/scene/SceneServices.h"
#include "world/units/CharacterManager.h"
#include "world/units/MonsterModelPos.h"

namespace Scene {

void SetLoadingPer(float per) {
    // Calling an empty std::function throws, so hooks are tested before use here and in the steps
    // below.
    if (const auto& setPer = SceneServices::instance().loading.setPer)
        setPer(per);
}

namespace {

// The step must be owned by a shared_ptr: LoadMap calls weak_from_this, which yields an expired
// pointer without such an owner. With no machine set nothing is queued.
template <class Step>
void Queue(const SceneStateDataPtr& data) {
    if (data->m_fsm)
        data->m_fsm->NextState(std::make_shared<Step>());
}

bool IsCopyKind(std::int32_t type) {
    return MapTypePolicy::Of(static_cast<Map_Type>(type)).initCurCopyMap;
}

// The hidden root of the model warm-up loads; the previous map's goes when a new one is made.
Engine::Ref<Engine::SceneObject>& TempRoot() {
    // One reference is kept across map changes, so the next warm-up can find and destroy the root
    // made by the last one.
    static Engine::Ref<Engine::SceneObject> temp;
    return temp;
}

}  // namespace

// --- 1 ---

void OpenLoading::Enter(SceneStateDataPtr) {
    // Runs before the loading window is opened, so the sweep does not catch the new one.
    UIManager::instance().CloseAllUI();
    SceneServices& services = SceneServices::instance();
    if (services.loading.open)
        services.loading.open();
    // The guide is ended only when the first hook reports true; the order of the tests keeps an
    // unset hook from being called.
    if (services.tasks.isFlyGuideTager && services.tasks.isFlyGuideTager() && services.tasks.overGuide)
        services.tasks.overGuide();
    if (services.units.clearOwnerInfos)
        services.units.clearOwnerInfos();
}

void OpenLoading::Update(SceneStateDataPtr data) {
    Queue<ClearSceneStep>(data);
}

void OpenLoading::Release(SceneStateDataPtr) {
    // The marks rise from step to step: 0.1, 0.3, 0.5, 0.6, 0.7, 0.8. LoadMap's 0.5 comes from
    // LoadComplete, because its Release is empty.
    SetLoadingPer(0.1f);
}

// --- 2 ---

void ClearSceneStep::Enter(SceneStateDataPtr) {
    CharacterManager::instance().ClearX();
    SceneServices& services = SceneServices::instance();
    if (services.autoPlay.setWork)
        services.autoPlay.setWork(false);
    if (services.units.clearDrops)
        services.units.clearDrops();
    if (services.mapThings.clearTraps)
        services.mapThings.clearTraps();
}

void ClearSceneStep::Update(SceneStateDataPtr data) {
    Queue<LoadMap>(data);
}

void ClearSceneStep::Release(SceneStateDataPtr) {
    SetLoadingPer(0.3f);
}

// --- 3 ---

void LoadMap::Enter(SceneStateDataPtr data) {
    m_Data = data;
    MapData& map = GameGlobalData::instance().mapData();
    const std::int32_t mapId = map.m_mapID;
    std::string sceneName = SceneGroupInstance::instance().Get(mapId);
    // An unlisted map is logged but does not stop the change: as long as it has a table row, it
    // goes on with the fallback scene.
    if (sceneName.empty()) {
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::RunningLog,
                                  "no scene is listed for the map! mapID = " + std::to_string(mapId));
        sceneName = kFallbackScene;
    }
    const MapDef* row = MapDefManagerInstance::instance().GetDataByID(mapId);
    if (!row) {
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::RunningLog,
                                  "map id " + std::to_string(mapId) + " is not find in mapdef");
        // Nothing can be loaded: the change ends here and the player keeps the map it was on.
        m_failed = true;
        // The later steps, which would lead to the arrival, are never queued on this path, so the
        // loading window and the changing flag are dealt with here.
        data->m_operationOver = true;
        if (const auto& close = SceneServices::instance().loading.close)
            close();
        SceneHelper::ReSetPreLoading();
        map.set_m_isChangingMap(false);
        // The first step closed every window: the main view comes back.
        UIManager::instance().ResetMainUI(false);
        if (const auto& openMain = SceneServices::instance().windows.openMain)
            openMain();
        return;
    }
    SceneHelper::s_currentMapType = static_cast<Map_Type>(row->m_type);
    SceneHelper::s_currentMapNeedLeave = row->m_leave;
    // The configuration is looked up by the id in decimal text, 1001 as "1001". The result may be
    // null; CacheMonsters and CreateMapThing test for that.
    map.m_mapData = XmlConfigMapDataInstance::instance().GetMapXml(std::to_string(mapId));
    data->m_mapData = map.m_mapData;
    if (const MapconfigDef* config = MapconfigDefManagerInstance::instance().GetDataByID(mapId)) {
        // Fractions are cut toward zero, so a height of 120.8 is stored as 120.
        map.SceneHeight = static_cast<std::int32_t>(std::trunc(config->m_mapHight));
        map.SceneWidth = static_cast<std::int32_t>(std::trunc(config->m_mapWidth));
    }
    // Both calls stand before the active-scene check, so they also run when no scene is loaded.
    EffectManager::instance().Remove();
    Common::Pool::Orrin::PoolManager::instance().Clear();
    // Two map ids may list the same scene. It is then not loaded again and its objects stay, so
    // whatever must go has to be removed explicitly, as CreatMainCharacter does with the old unit.
    if (Engine::Scenes::activeName() == sceneName) {
        LoadComplete();
        return;
    }
    // The step object may be gone (a change ended by leaving the world) when the load finishes.
    std::weak_ptr<LoadMap> self = weak_from_this();
    // The callback uses the raw pointer only after the weak one proves the step still exists.
    // Capturing a shared_ptr instead would keep an abandoned step alive and let it complete.
    SceneLoader::instance()->LoadScene(sceneName, [this, self] {
        if (!self.expired())
            LoadComplete();
    });
}

// Reached directly from Enter or later from the loader's callback. isOver is set last, so Update
// cannot queue the player's unit before the event, the copy setup and the warm-up have been
// started.
void LoadMap::LoadComplete() {
    SetLoadingPer(0.5f);
    SEM::instance().OnEvent(SceneEventEnum::LoadMapOver);
    const std::int32_t mapId = GameGlobalData::instance().mapData().m_mapID;
    const MapDef* row = MapDefManagerInstance::instance().GetDataByID(mapId);
    if (row && IsCopyKind(row->m_type))
        if (const auto& init = SceneServices::instance().copies.initCurCopyMap)
            init(mapId);
    CacheMonsters();
    isOver = true;
}

void LoadMap::CacheMonsters() {
    const XmlConfigMap* config = GameGlobalData::instance().mapData().m_mapData;
    // Without a configuration there is nothing to warm, and the previous root is left as it is.
    if (!config)
        return;
    const MonsterXmlConfig* monsters = config->Get<MonsterXmlConfig>();
    const NpcXmlConfig* npcs = config->Get<NpcXmlConfig>();
    if (Engine::SceneObject* old = TempRoot().Get())
        Engine::Destroy(old);
    Engine::SceneObject* temp = Engine::SceneObject::Create("temp");
    // Switched off before any model is loaded beneath it, so the warm-up models are not shown.
    temp->set_active(false);
    temp->AddComponent<MonsterModelPos>();
    TempRoot() = temp;
    if (npcs) {
        // Only warms the cache for the NPC bodies the units load later.
        for (const auto& [id, npc] : npcs->Data()) {
            // An NPC without a definition or with an empty body id is skipped; the others still
            // warm.
            const NpcDef* def = NpcDefManagerInstance::instance().GetDataByID(npc.id);
            if (def && !std::string(def->m_body_id).empty())
                if (const auto& warm = SceneServices::instance().units.warmNpcBody)
                    warm(std::string(def->m_body_id), temp);
        }
    }
    // The hook gets the whole monster section in one call, unlike the NPCs, which go one by one.
    if (monsters)
        if (const auto& load = SceneServices::instance().units.loadMonster)
            load(*monsters);
}

void LoadMap::Update(SceneStateDataPtr data) {
    // Updates pass without effect until LoadComplete has run; a failed change stays here and
    // queues nothing.
    if (isOver && !m_failed)
        Queue<CreatMainCharacter>(data);
}

// --- 4 ---

void CreatMainCharacter::Enter(SceneStateDataPtr data) {
    GameGlobalData& global = GameGlobalData::instance();
    MapData& map = global.mapData();
    PlayerData& player = global.playerData();
    // Zero means that no target was requested. A target of (10, 0, 5) replaces the stored position
    // and is then reset, so it serves one change only; the next change without a target starts
    // from the stored position.
    if (map.m_nextPos != Engine::Vector3::Zero()) {
        player.m_info.m_pos = map.m_nextPos;
        map.m_nextPos = Engine::Vector3::Zero();
    }
    OrrinCommon::ResLoader::ResourceSystem::DelResource();
    // The old unit can still be there when the scene was not reloaded. It is destroyed and its
    // reference dropped before the new one is made.
    if (MainCharacter* holder = MainCharacter::instance()) {
        if (MainCharacterController* old = holder->m_control.Get())
            old->Destroy();
        holder->m_control.Reset();
    }
    MainCharacterController* unit = OrrinCommon::GameUnitCreater::CreateGameUnit<MainCharacterController>();
    unit->sceneObject()->set_name("MainCharacter");
    unit->transform()->set_position(player.m_info.m_pos);
    unit->Info().m_ID = player.m_info.m_ID;
    unit->Info().m_pos = player.m_info.m_pos;
    // The holder sits on the unit's own scene object and points back to its controller.
    // CreatFollowCamera later takes the holder from the shared data as its target.
    MainCharacter* holder = unit->sceneObject()->AddComponent<MainCharacter>();
    holder->m_control = unit;
    data->m_mainCharacter = holder;
    // The map's tap handling (made on demand; it dies with the scene).
    ClickCheck::instance();
    m_over = true;
}

void CreatMainCharacter::Update(SceneStateDataPtr data) {
    if (m_over)
        Queue<CreatFollowCamera>(data);
}

void CreatMainCharacter::Release(SceneStateDataPtr) {
    SetLoadingPer(0.6f);
}

// --- 5 ---

void CreatFollowCamera::Enter(SceneStateDataPtr data) {
    // Without a main camera m_camera stays unset, yet the direction values below are computed and
    // the change goes on.
    if (Engine::Camera* camera = Engine::Camera::main()) {
        CameraFollow* follow = camera->sceneObject()->GetComponent<CameraFollow>();
        // A camera that already has the component keeps it and only gets the new target, so no
        // second follower is added.
        if (!follow)
            follow = camera->sceneObject()->AddComponent<CameraFollow>();
        data->m_camera = follow;
        if (MainCharacter* holder = data->m_mainCharacter.Get())
            follow->SetTag(holder->transform());
    }
    const Engine::Vector3 dir = GameDefaultSet::s_cameraDir;
    // Only the horizontal part of the direction counts. A direction of (0, -1, 1) flattens to +z,
    // 90 degrees from +x, which gives 0; one along +x gives -90. The rotation on the next line is
    // built from this value, so the order matters.
    GameDefaultSet::s_cameraAngle = Engine::Vector3::Angle({1, 0, 0}, {dir.x, 0, dir.z}) - 90;
    GameDefaultSet::s_controlKeyRotoation = Engine::Quaternion::Euler(0, GameDefaultSet::s_cameraAngle, 0);
}

void CreatFollowCamera::Update(SceneStateDataPtr data) {
    Queue<CreateMapThing>(data);
}

void CreatFollowCamera::Release(SceneStateDataPtr) {
    SetLoadingPer(0.7f);
}

// --- 6 ---

void CreateMapThing::Enter(SceneStateDataPtr data) {
    // A map without configuration has no portals to mark; Update still queues the next step.
    if (!data->m_mapData)
        return;
    if (const PortalXmlConfig* portals = data->m_mapData->Get<PortalXmlConfig>())
        if (const auto& create = SceneServices::instance().mapThings.createPorClickPos)
            create(*portals);
}

void CreateMapThing::Update(SceneStateDataPtr data) {
    Queue<MapChangeOverSendMessage>(data);
}

void CreateMapThing::Release(SceneStateDataPtr) {
    SetLoadingPer(0.8f);
}

}  // namespace Scene
