#pragma once

#include "app/net/MapServer.h"
#include "core/SingleInstance.h"
#include "protocol/block_17xxx.pb.h"

// The four images. Only the first request is here so far.
class FourInagesMgr : public SingleInstance::SingleInstance<FourInagesMgr> {
public:
    void RequestFourInagesPartInfo() {
        const ProtoNetWorkMessage::c2gs_four_power_info request;
        MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_four_power_info);
    }
};
