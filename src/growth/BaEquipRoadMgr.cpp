#include "growth/BaEquipRoadMgr.h"

#include <algorithm>
#include <string>

#include "app/net/MapServer.h"
#include "config/tables/GlobalTunables.h"
#include "helpers/GameHelpers.h"
#include "protocol/block_323xx.pb.h"

#include "growth/ConstOpenCheck.h"

namespace {
constexpr int kOpenRow = 171;
}

bool BaEquipRoadMgr::isOpen() const {
    return Growth::OpenByConstRow(kOpenRow);
}

void BaEquipRoadMgr::ReqBaEquipRoadInfo() {
    // Merges, then days: "0;30" opens on server day 30, "1;3" on the third day after the first
    // merge. A malformed value fails the request (and is logged by the caller).
    const ConstDefineDef* row = ConstDefineDefManagerInstance::instance().GetDataByID(kOpenRow);
    if (!row)
        return;
    std::string open = row->m_value_list;
    std::replace(open.begin(), open.end(), ';', ',');
    if (!GameHelpers::CheckSystemisOpen(open))
        return;
    const ProtoNetWorkMessage::c2gs_ba_road_info request;
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_ba_road_info);
}
