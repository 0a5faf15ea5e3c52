#pragma once

#include "app/net/MapServer.h"
#include "core/SingleInstance.h"
#include "protocol/block_322xx.pb.h"

// The single-recharge activity. Only the first request is here so far.
class DanChongMgr : public SingleInstance::SingleInstance<DanChongMgr> {
public:
    void ReqData() {
        const ProtoNetWorkMessage::c2gs_single_pay_info request;
        MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_single_pay_info);
    }
};
