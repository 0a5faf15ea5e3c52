#include "tasks/UGuideData.h"

#include "app/net/MapServer.h"
#include "protocol/MessageId.h"
#include "protocol/block_20xxx.pb.h"

void UGuideData::SendMessage() {
    if (OverGroup.empty())
        return;
    ProtoNetWorkMessage::c2gs_new_handler_guide msg;
    msg.set_guide(OverGroup);
    MapServer::instance().Send(&msg, ProtoNetWorkMessage::GameCode::cmd_c2gs_new_handler_guide);
    OverGuideDic.clear();
    OverGroup.clear();
}
