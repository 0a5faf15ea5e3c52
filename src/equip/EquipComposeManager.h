#pragma once

#include "app/net/MapServer.h"
#include "core/SingleInstance.h"
#include "protocol/block_321xx.pb.h"

// Equipment compose. Only the request that opens the compose window is here so far.
class EquipComposeManager : public SingleInstance::SingleInstance<EquipComposeManager> {
public:
    // The reply opens the compose window.
    void RequestEquipComposeData() {
        const ProtoNetWorkMessage::c2gs_receive_compose_data request;
        MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_receive_compose_data);
    }
};
