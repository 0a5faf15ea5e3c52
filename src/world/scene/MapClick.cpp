/*
 * Places the portals of a loaded map and polls whether the player stands in one. CreatePorClickPos
 * has to run first, because CheckInfo searches the m_info list it fills. From then on OnUpdate
 * runs CheckPortals at intervals; it compares CheckInfo's answer with m_in, and only entering a
 * different portal leads on to the table row, the level check and BeginTransport.
 */
#include "world/scene/MapClick.h"

#include <string>

#include "config/tables/MapsWorld.h"
#include "core/DebugHelper.h"
#include "core/GameGlobalData.h"
#include "helpers/GameHelpers.h"
#include "net/MapServer.h"
#include "platform/ClassRegistry.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/UnitMarker.h"
#include "protocol/block_13xxx.pb.h"
#include "world/player/MainCharacter.h"
#include "world/player/PlayerData.h"
#include "world/scene/MapData.h"
#include "world/scene/SceneHooks.h"
#include "world/scene/UpdateChuanSongZhenActive.h"

ORRIN_CLASS(MapClick, "MapClick");

namespace {
constexpr float kMinRadius = 0.01f;
}

void MapClick::CreatePorClickPos(const PortalXmlConfig& config) {
    Engine::SceneObject* self = sceneObject();
    UpdateChuanSongZhenActive* circles = self->GetComponent<UpdateChuanSongZhenActive>();
    if (!circles)
        circles = self->AddComponent<UpdateChuanSongZhenActive>();
    else
        circles->ClearCheck();
    // The objects go before the lists are cleared, since the refs in them are the handles used to
    // reach last map's effects and markers.
    for (const Engine::Ref<Engine::SceneObject>& effect : m_infoObj)
        if (Engine::SceneObject* o = effect.Get())
            Engine::DestroyNow(o);
    for (const Engine::Ref<Engine::SceneObject>& marker : m_markers)
        if (Engine::SceneObject* o = marker.Get())
            Engine::DestroyNow(o);
    m_info.clear();
    m_infoObj.clear();
    m_markers.clear();
    m_TransObj = Engine::Resources::Load<Engine::Prefab>(kEffect);
    auto add = [&](const PortalInfo& portal) {
        m_info.push_back(portal);
        Engine::SceneObject* shown = Engine::SceneObject::Create("portal " + std::to_string(portal.id));
        shown->transform()->SetParent(transform());
        shown->transform()->set_position(portal.position);
        auto* marker = shown->AddComponent<Engine::UnitMarker>();
        marker->kind = Engine::UnitMarker::Kind::Portal;
        marker->name = shown->name();
        marker->radius = portal.radius;
        m_markers.emplace_back(shown);
        // A radius of 0.01 or less gets a marker but no effect, and CheckInfo skips it too. If the
        // prefab did not load, the portals still work without a circle.
        if (portal.radius > kMinRadius && m_TransObj)
            if (Engine::SceneObject* effect = m_TransObj->Instantiate(transform())) {
                effect->transform()->set_position(portal.position);
                m_infoObj.emplace_back(effect);
            }
    };
    // Section order decides which of two overlapping portals wins.
    if (!config.Order().empty()) {
        for (std::int32_t id : config.Order())
            if (const PortalInfo* portal = config.Get(id))
                add(*portal);
    } else {
        for (const auto& [id, portal] : config.m_data)
            add(portal);
    }
    // Arriving inside a circle does not trigger it until the player has left it.
    const PortalInfo* standing = CheckInfo();
    // This has to follow the filling of m_info, or CheckInfo would find nothing and a player
    // arriving in a circle would be sent on at once.
    m_in = standing ? std::optional<std::int32_t>(standing->id) : std::nullopt;
    circles->StartCheck();
}

const PortalInfo* MapClick::CheckInfo() const {
    MainCharacter* main = MainCharacter::instance();
    MainCharacterController* control = main ? main->m_control.Get() : nullptr;
    if (!control)
        return nullptr;
    const Engine::Vector3 pos = control->Info().m_pos;
    for (const PortalInfo& portal : m_info) {
        if (portal.radius <= kMinRadius)
            continue;
        const Engine::Vector3 ground{pos.x, portal.position.y, pos.z};
        // The height was levelled above, so only the distance along the ground counts. With radius
        // 3 the player must be within 2 units of the centre; a radius below 1 can never match.
        if (Engine::Vector3::Distance(portal.position, ground) + 1 <= portal.radius)
            return &portal;
    }
    return nullptr;
}

void MapClick::OnUpdate() {
    if (Engine::Time::frameCount() % kCheckFrames == 0)
        CheckPortals();
}

void MapClick::CheckPortals() {
    MainCharacter* main = MainCharacter::instance();
    if (!main || !main->m_control)
        return;
    const PortalInfo* p = CheckInfo();
    if (!p) {
        m_in.reset();
        return;
    }
    if (m_in == p->id)
        return;
    // Stored before the row and level checks, so a portal that refuses the player is not asked
    // again until he leaves it. Stepping straight from one portal into another still triggers the
    // second.
    m_in = p->id;
    const TransdoorsDef* row = TransdoorsDefManagerInstance::instance().GetDataByID(p->id);
    if (!row) {
        DebugHelper::LogError(DebugTypeEnum::RunningLog,
                              "MapClick : no portal row for the portal, ID = " + std::to_string(p->id),
                              false);
        return;
    }
    PlayerData& player = GameGlobalData::instance().playerData();
    if (GameHelpers::instance().CanTransportToMap(row->m_desMapId, player.m_info.m_level, player.m_zsLevel))
        BeginTransport(row->m_desMapId);
}

void MapClick::BeginTransport(std::int32_t nextMapID) {
    // The hook runs before the pending test, so it is called even when no request follows.
    SceneHooks::TransportBegun()();
    MapData& map = GameGlobalData::instance().mapData();
    if (map.m_isChangingMap())
        return;
    // Raised before sending, so that a further call while the change is pending returns above
    // without a second request.
    map.set_m_isChangingMap(true);
    ProtoNetWorkMessage::c2gs_pre_changemap_at_transport request;
    request.set_map_data_id(map.m_mapID);
    map.m_nextMapID = nextMapID;
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_pre_changemap_at_transport);
}
