#pragma once

#include <cstdint>
#include <map>

#include "app/net/MapServer.h"
#include "config/eConstDefine.h"
#include "core/SingleInstance.h"
#include "helpers/GameHelpers.h"
#include "protocol/block_320xx.pb.h"

// The special rings. Only the teleport right is here so far; the rings subsystem completes it.
class UISpecialRingDataMgr : public SingleInstance::SingleInstance<UISpecialRingDataMgr> {
public:
    // True while the teleport ring (type 3) has level 1 or more.
    struct SpecialRingInfo {
        std::int32_t ID = 0;
    };
    bool HaveTransmit = false;
    std::map<std::int32_t, SpecialRingInfo> SpecialRingInfoDic;
    // Whether each ring (by id) can level up.
    std::map<std::int32_t, bool> SpecialRingRed;
    // Seconds between two ring level-ups.
    float m_lvUpCD = 0;

    // Forgets every ring's reminder and judges each ring again.
    void SetSpecialRingRed();

    void ReqSRActivateData() {
        m_lvUpCD = static_cast<float>(GameHelpers::GetConstInt(eConstDefine::CimeliaLvUpCDTime)) / 1000.0f;
        const ProtoNetWorkMessage::c2gs_special_ring_infos request;
        MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_special_ring_infos);
    }
};
