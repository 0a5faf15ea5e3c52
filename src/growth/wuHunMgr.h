#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/net/MapServer.h"
#include "core/SingleInstance.h"
#include "protocol/block_19xxx.pb.h"

// The weapon souls. Only the first request is here so far.
class wuHunMgr : public SingleInstance::SingleInstance<wuHunMgr> {
public:
    bool m_isOpen = false;
    // The handbook window's tab: -1 achievements, 3 weapon souls, 4 suits.
    std::int32_t equipHandBookType = -1;
    // Why the weapon souls are closed; empty when there is no reason to tell.
    std::string m_noOpenTips;
    bool IsOpen() const { return m_isOpen; }
    // The current weapon-soul task info, null until received.
    std::shared_ptr<ProtoNetWorkMessage::gs2c_wuhun_task_info> curTaskInfo;
    // The current task is the last of its soul type.
    bool m_isLastOfSoul = false;
    bool CanShowDot() const {
        if (!m_isOpen || !curTaskInfo)
            return false;
        return curTaskInfo->task_data_id() == 101 || (curTaskInfo->task_state() == 1 && m_isLastOfSoul);
    }
    void RequestCurTaskInfo() {
        equipHandBookType = -1;
        const ProtoNetWorkMessage::c2gs_wuhun_task_info request;
        MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_wuhun_task_info);
    }
};
