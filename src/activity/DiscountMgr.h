#pragma once

#include "app/net/MapServer.h"
#include "core/SingleInstance.h"
#include "protocol/block_27xxx.pb.h"

// The discount shop. Only the first request is here so far.
class DiscountMgr : public SingleInstance::SingleInstance<DiscountMgr> {
public:
    void RequestDiscountData() {
        const ProtoNetWorkMessage::c2gs_server_shop_data request;
        MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_server_shop_data);
    }
};
