#pragma once

#include "app/net/MapServer.h"
#include "core/SingleInstance.h"
#include "protocol/block_323xx.pb.h"

// The fashions. Only the first request is here so far.
class fashionMgr : public SingleInstance::SingleInstance<fashionMgr> {
public:
    void ReqFashionInfo() {
        const ProtoNetWorkMessage::c2gs_fashion_list request;
        MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_fashion_list);
    }
};
