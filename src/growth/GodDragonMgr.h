#pragma once

#include "app/net/MapServer.h"
#include "core/SingleInstance.h"
#include "protocol/block_322xx.pb.h"

// The god dragon. Only the first request is here so far.
class GodDragonMgr : public SingleInstance::SingleInstance<GodDragonMgr> {
public:
    std::int32_t m_ballLevel = 0;
    // The ball was last fed on an earlier server day.
    bool m_fedBeforeToday = true;
    std::int32_t m_leftCount = 0;
    // See the dragon reminder.
    bool CanShowRed() const;
    void RequestDragonBallInfo() {
        const ProtoNetWorkMessage::c2gs_dragon_ball_info request;
        MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_dragon_ball_info);
    }
};
