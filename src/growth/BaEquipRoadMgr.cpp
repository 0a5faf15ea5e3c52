#include "growth/BaEquipRoadMgr.h"

#include <string>

#include "app/net/MapServer.h"
#include "config/eConstDefine.h"
#include "helpers/GameHelpers.h"
#include "protocol/block_323xx.pb.h"

namespace {
constexpr int kBaRoadOpen = 171;
}

void BaEquipRoadMgr::ReqBaEquipRoadInfo() {
    // Merges, then days: "0;30" opens on server day 30, "1;3" three days after the first merge.
    const auto open = GameHelpers::GetConstIntList(static_cast<eConstDefine>(kBaRoadOpen));
    if (!open || open->size() < 2 ||
        !GameHelpers::CheckSystemisOpen(std::to_string((*open)[0]) + "," + std::to_string((*open)[1])))
        return;
    const ProtoNetWorkMessage::c2gs_ba_road_info request;
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_ba_road_info);
}
