#include "growth/MoHunMgr.h"

#include <string>

#include "app/net/MapServer.h"
#include "config/eConstDefine.h"
#include "helpers/GameHelpers.h"
#include "protocol/block_324xx.pb.h"

namespace {
constexpr int kGhostOpen = 189;
}

void MoHunMgr::ReqAll() {
    // Merges, then days: "0;30" opens on server day 30, "1;3" three days after the first merge.
    const auto open = GameHelpers::GetConstIntList(static_cast<eConstDefine>(kGhostOpen));
    if (!open || open->size() < 2 ||
        !GameHelpers::CheckSystemisOpen(std::to_string((*open)[0]) + "," + std::to_string((*open)[1])))
        return;
    MapServer& server = MapServer::instance();
    const ProtoNetWorkMessage::c2gs_ghost_info info;
    server.Send(&info, ProtoNetWorkMessage::GameCode::cmd_c2gs_ghost_info);
    const ProtoNetWorkMessage::c2gs_ghost_copy_info copy;
    server.Send(&copy, ProtoNetWorkMessage::GameCode::cmd_c2gs_ghost_copy_info);
    const ProtoNetWorkMessage::c2gs_ghost_gift_info gift;
    server.Send(&gift, ProtoNetWorkMessage::GameCode::cmd_c2gs_ghost_gift_info);
}
