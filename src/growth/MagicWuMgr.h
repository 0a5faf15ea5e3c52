#pragma once

#include "app/net/MapServer.h"
#include "core/SingleInstance.h"
#include "protocol/block_322xx.pb.h"

// The magic weapon and armour. Only the first request is here so far.
class MagicWuMgr : public SingleInstance::SingleInstance<MagicWuMgr> {
public:
    void ReqMagicInfo() {
        const ProtoNetWorkMessage::c2gs_magic_info request;
        MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_magic_info);
    }
};
