#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "core/SingleInstance.h"
#include "protocol/block_322xx.pb.h"

// The gold draw: its activities and the queue of other players' wins the page shows in turn.
class GoldDrawMgr : public SingleInstance::SingleInstance<GoldDrawMgr> {
public:
    // The reward state of each gold-draw reward (1: can take).
    std::vector<std::int32_t> m_rewardStates;
    bool HaveCanTakeReward() const {
        for (std::int32_t state : m_rewardStates)
            if (state == 1)
                return true;
        return false;
    }

    std::vector<ProtoNetWorkMessage::operate_activity> GoldDrawActDefList();
    // Polled by pages and reminders: the time test posts no notices.
    bool IsOpen();
    void ReqRecordData();
    // Empties the queue, enqueues the records in their order and raises GoldDrawRecord.
    void AddRecordData(const ProtoNetWorkMessage::gs2c_recharge_turutable_record& msg);

    std::deque<ProtoNetWorkMessage::recharge_turutable_record> m_records;
    std::vector<ProtoNetWorkMessage::operate_activity> m_goldDrawActs;
};
