#pragma once

#include "app/net/MapServer.h"
#include "core/SingleInstance.h"
#include "protocol/block_323xx.pb.h"

// Samsara. Only the first requests are here so far.
class SamsaraMgr : public SingleInstance::SingleInstance<SamsaraMgr> {
public:
    // The replies to the first requests are the first load, not changes to announce.
    bool m_firstLoad = false;

    void ReqAllInfo() {
        m_firstLoad = true;
        MapServer& server = MapServer::instance();
        const ProtoNetWorkMessage::c2gs_samsara_info info;
        server.Send(&info, ProtoNetWorkMessage::GameCode::cmd_c2gs_samsara_info);
        const ProtoNetWorkMessage::c2gs_samsara_copy_info copy;
        server.Send(&copy, ProtoNetWorkMessage::GameCode::cmd_c2gs_samsara_copy_info);
        const ProtoNetWorkMessage::c2gs_samsara_activity_info activity;
        server.Send(&activity, ProtoNetWorkMessage::GameCode::cmd_c2gs_samsara_activity_info);
    }
};
