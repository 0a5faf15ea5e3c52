#pragma once

#include "app/net/MapServer.h"
#include "core/SingleInstance.h"
#include "protocol/block_322xx.pb.h"

// The dragon hunt. Only the first request is here so far.
class XunLongMgr : public SingleInstance::SingleInstance<XunLongMgr> {
public:
    void ReqData() {
        const ProtoNetWorkMessage::c2gs_search_dragon_info request;
        MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_search_dragon_info);
    }
};
