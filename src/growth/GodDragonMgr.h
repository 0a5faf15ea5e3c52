#pragma once

#include "app/net/MapServer.h"
#include "core/SingleInstance.h"
#include "protocol/block_322xx.pb.h"

// The god dragon. Only the first request is here so far.
class GodDragonMgr : public SingleInstance::SingleInstance<GodDragonMgr> {
public:
    void RequestDragonBallInfo() {
        const ProtoNetWorkMessage::c2gs_dragon_ball_info request;
        MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_dragon_ball_info);
    }
};
