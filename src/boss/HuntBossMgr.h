#pragma once

#include "app/net/MapServer.h"
#include "core/SingleInstance.h"
#include "protocol/block_322xx.pb.h"

// The hunt bosses. Only the first request is here so far.
class HuntBossMgr : public SingleInstance::SingleInstance<HuntBossMgr> {
public:
    // Set when the current hunt reward is not taken and all three groups are done.
    bool isShowDot = false;
    bool isOpen = false;
    void RequestHuntBossData() {
        const ProtoNetWorkMessage::c2gs_hunt_boss_info request;
        MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_hunt_boss_info);
    }
};
