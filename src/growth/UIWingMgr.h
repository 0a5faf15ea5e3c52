#pragma once

#include "app/net/MapServer.h"
#include "core/SingleInstance.h"
#include "protocol/block_322xx.pb.h"

// The wing equipment. Only the first request is here so far.
class UIWingMgr : public SingleInstance::SingleInstance<UIWingMgr> {
public:
    void ReqWingEquipInfo() {
        const ProtoNetWorkMessage::c2gs_wing_equip_info request;
        MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_wing_equip_info);
    }
};
