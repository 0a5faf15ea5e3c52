#include "pvp/SabacWorshipDataMgr.h"

#include "app/net/MapServer.h"
#include "protocol/block_320xx.pb.h"

void SabacWorshipDataMgr::ReqSabacOpen() {
    ProtoNetWorkMessage::c2gs_sabac_worship_infos request;
    request.set_sabac_type(static_cast<std::int32_t>(CurSabacType));
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_sabac_worship_infos);
}
