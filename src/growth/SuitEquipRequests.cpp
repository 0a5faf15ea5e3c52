#include "app/net/MapServer.h"
#include "config/tables/SoulsArtifacts.h"
#include "core/DebugHelper.h"
#include "core/GameGlobalData.h"
#include "growth/MoHunMgr.h"
#include "helpers/GameHelpers.h"
#include "items/store/ItemManager.h"
#include "protocol/block_323xx.pb.h"
#include "protocol/block_324xx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"

void MoHunMgr::ReqEquipOn(std::int32_t id) {
    ProtoNetWorkMessage::c2gs_ghost_on request;
    request.set_ghost_id(id);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_ghost_on);
}

void MoHunMgr::ReqEquipDown(std::int32_t id) {
    const GhostEquipmentDef* row = GhostEquipmentDefManagerInstance::instance().GetDataByID(id);
    if (!row) {
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::OtherLog,
                                  "卸下的部位不在GhostEquipmentDef配置表内，id为： " + std::to_string(id));
        return;
    }
    ProtoNetWorkMessage::c2gs_ghost_down request;
    request.set_part(row->m_place);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_ghost_down);
}
