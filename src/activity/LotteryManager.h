#pragma once

#include "app/net/MapServer.h"
#include "core/SingleInstance.h"
#include "protocol/block_27xxx.pb.h"

// The treasure lottery. Only the request for its warehouse is here so far.
class LotteryManager : public SingleInstance::SingleInstance<LotteryManager> {
public:
    void SendInventoryInfoReq() {
        const ProtoNetWorkMessage::c2gs_get_lottery_bag request;
        MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_get_lottery_bag);
    }
};
