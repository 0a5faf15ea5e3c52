#pragma once

#include "app/net/MapServer.h"
#include "core/SingleInstance.h"
#include "protocol/block_19xxx.pb.h"

// The weapon souls. Only the first request is here so far.
class wuHunMgr : public SingleInstance::SingleInstance<wuHunMgr> {
public:
    void RequestCurTaskInfo() {
        const ProtoNetWorkMessage::c2gs_wuhun_task_info request;
        MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_wuhun_task_info);
    }
};
