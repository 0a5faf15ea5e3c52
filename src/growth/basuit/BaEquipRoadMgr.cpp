/*
 * Asks the server for the road report once the opening condition is met, keeps a copy of the last
 * one and answers lookups by map from it. The request is registered among the first ones on
 * entering the game; each reply replaces the copy and raises the refresh event. Between reports,
 * entering a road map rewrites the stored activity id. Until the first report, lookups give null
 * and that update does nothing.
 */
#include "growth/basuit/BaEquipRoadMgr.h"

#include <algorithm>
#include <string>

#include "config/tables/GlobalTunables.h"
#include "config/tables/RebirthSamsaraSuits.h"
#include "growth/ConstOpenCheck.h"
#include "helpers/GameHelpers.h"
#include "login/EnterGameSteps.h"
#include "net/MapServer.h"
#include "protocol/block_323xx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "world/scene/SceneHooks.h"

namespace {
constexpr int kOpenRow = 171;
}

// Both are defined here, where the message header is included: deleting _info needs the complete
// type, which the class header only forward-declares.
BaEquipRoadMgr::BaEquipRoadMgr() = default;
BaEquipRoadMgr::~BaEquipRoadMgr() = default;

bool BaEquipRoadMgr::isOpen() const {
    return Growth::OpenByConstRow(kOpenRow);
}

void BaEquipRoadMgr::ReqBaEquipRoadInfo() {
    // Merges, then days: "0;30" opens on server day 30, "1;3" on the third day after the first
    // merge. A malformed value fails the request (and is logged by the caller).
    const ConstDefineDef* row = ConstDefineDefManagerInstance::instance().GetDataByID(kOpenRow);
    if (!row)
        return;
    // Works on a copy, so the table row keeps its own separators; "0;30" is passed on as "0,30".
    std::string open = row->m_value_list;
    std::replace(open.begin(), open.end(), ';', ',');
    if (!GameHelpers::CheckSystemisOpen(open))
        return;
    const ProtoNetWorkMessage::c2gs_ba_road_info request;
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_ba_road_info);
}

void BaEquipRoadMgr::RecBaEquipRoadInfo(const ProtoNetWorkMessage::gs2c_ba_road_info& rec) {
    // Frees the previous report, so pointers handed out by GetServerRoadInfoByMapId must not be
    // kept past this call.
    _info = std::make_unique<ProtoNetWorkMessage::gs2c_ba_road_info>(rec);
    UIEM::instance().OnEvent(UIEventEnum::BaEquipRoadFresh);
}

const ProtoNetWorkMessage::ba_road_info* BaEquipRoadMgr::GetServerRoadInfoByMapId(std::int32_t mapId) const {
    if (!_info)
        return nullptr;
    for (const auto& info : _info->infos())
        if (info.map_data_id() == mapId)
            return &info;
    return nullptr;
}

void BaEquipRoadMgr::UpdateBaEquipRoad(std::int32_t mapId) {
    const BaRoadDef* row = BaRoadDefManagerInstance::instance().GetDataByID(mapId);
    if (!_info || !row)
        return;
    _info->set_activity_id(row->m_activityId);
}

const std::vector<const BaRoadDef*>& BaEquipRoadMgr::GetCgList() {
    // Filled once from the table and reused; the entries point at the table's own rows.
    if (m_roadCgList.empty())
        for (const auto& [key, row] : BaRoadDefManagerInstance::instance().data())
            m_roadCgList.push_back(&row);
    std::stable_sort(m_roadCgList.begin(), m_roadCgList.end(),
                     [](const BaRoadDef* a, const BaRoadDef* b) { return a->m_mapId < b->m_mapId; });
    return m_roadCgList;
}

ORRIN_REGISTER {
    EnterGameSteps::FirstRequests().Register("BaEquipRoadMgr.ReqBaEquipRoadInfo",
                                             [] { BaEquipRoadMgr::instance().ReqBaEquipRoadInfo(); });
}

ORRIN_REGISTER {
    // Only the three road maps keep a road.
    SceneHooks::EnteringActivityMap().Set([](std::int32_t mapId) {
        if (mapId == 808081 || mapId == 808082 || mapId == 808083)
            BaEquipRoadMgr::instance().UpdateBaEquipRoad(mapId);
    });
}
