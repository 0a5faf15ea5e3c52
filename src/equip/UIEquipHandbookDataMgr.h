#pragma once

#include <cstdint>
#include <map>

#include "app/net/MapServer.h"
#include "core/SingleInstance.h"
#include "protocol/block_320xx.pb.h"

// The equipment suit collection. Only its first request is here so far.
class UIEquipHandbookDataMgr : public SingleInstance::SingleInstance<UIEquipHandbookDataMgr> {
public:
    // Collected pieces by suit id.
    std::map<std::int32_t, std::int32_t> m_suitData;
    // Some handbook entry can be activated, as the handbook data computed.
    bool IsRed = false;

    void ReqEquipSuitData() {
        m_suitData.clear();
        const ProtoNetWorkMessage::c2gs_equip_suit_infos request;
        MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_equip_suit_infos);
    }
};
