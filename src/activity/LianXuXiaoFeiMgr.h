#pragma once

#include "app/net/MapServer.h"
#include "core/SingleInstance.h"
#include "protocol/block_321xx.pb.h"

// The continuous-spend activity. Only the first request is here so far.
class LianXuXiaoFeiMgr : public SingleInstance::SingleInstance<LianXuXiaoFeiMgr> {
public:
    void RequestLianXiaoData() {
        const ProtoNetWorkMessage::c2gs_continue_cost_info request;
        MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_continue_cost_info);
    }
};
