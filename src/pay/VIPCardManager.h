#pragma once

#include "app/net/MapServer.h"
#include "core/SingleInstance.h"
#include "protocol/block_321xx.pb.h"

// The privilege cards of the role in play; dropped at each role change. Only the first request
// is here so far.
class VIPCardManager : public SingleInstance::SingleInstance<VIPCardManager> {
public:
    void RequestData() {
        const ProtoNetWorkMessage::c2gs_card_info request;
        MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_card_info);
    }
};
