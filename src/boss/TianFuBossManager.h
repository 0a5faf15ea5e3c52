#pragma once

#include <cstdint>

#include "app/net/MapServer.h"
#include "core/SingleInstance.h"
#include "protocol/block_322xx.pb.h"

// The talent-boss state of the player.
class TianFuBossManager : public SingleInstance::SingleInstance<TianFuBossManager> {
public:
    std::int32_t MyEnergy = 0;
    std::int32_t MaxEnergy = 0;

    void RequestData() {
        const ProtoNetWorkMessage::c2gs_talent_boss_info request;
        MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_talent_boss_info);
    }
    void OnDestroy() { Destroy(); }
};
