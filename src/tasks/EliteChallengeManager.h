#pragma once

#include "app/net/MapServer.h"
#include "core/SingleInstance.h"
#include "protocol/block_321xx.pb.h"

// The limited-time elite challenge of the role in play; dropped at each role change. Only the
// first request is here so far.
class EliteChallengeManager : public SingleInstance::SingleInstance<EliteChallengeManager> {
public:
    void RequestEliteChallengeData() {
        const ProtoNetWorkMessage::c2gs_elite_task_info request;
        MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_elite_task_info);
    }
};
