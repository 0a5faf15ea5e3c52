/*
 * Sends the server a prize request with no fields set for the escort that ended.
 */
#include "app/net/MapServer.h"
#include "protocol/MessageId.h"
#include "protocol/block_26xxx.pb.h"
#include "pvp/CarriageManager.h"

void CarriageManager::OpenEndCarriage() {
    ProtoNetWorkMessage::c2gs_req_yabiao_prize request;
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_req_yabiao_prize);
}
