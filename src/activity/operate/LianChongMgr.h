#pragma once

#include "app/net/MapServer.h"
#include "core/SingleInstance.h"
#include "protocol/block_321xx.pb.h"

// The continuous-recharge activity. Only the first request and its config flag are here so far.
class LianChongMgr : public SingleInstance::SingleInstance<LianChongMgr> {
public:
    // The config must be fetched (again) before the activity is shown.
    bool needConfig = true;
    // A consecutive-recharge reward can be taken, as the last data said.
    bool m_canGainGoods = false;
    bool CanGainGoods() const { return m_canGainGoods; }

    void RequireGetServerDataState() {
        const ProtoNetWorkMessage::c2gs_continue_pay_info request;
        MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_continue_pay_info);
    }
};
