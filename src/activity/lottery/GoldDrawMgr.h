#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/SingleInstance.h"
#include "protocol/block_322xx.pb.h"

// The gold draw: its activities, the player's stages through the operate-activity progress, and
// the queue of other players' wins the page shows in turn.
class GoldDrawMgr : public SingleInstance::SingleInstance<GoldDrawMgr> {
public:
    using Activity = ProtoNetWorkMessage::operate_activity;
    using Progress = ProtoNetWorkMessage::operate_activity_data;
    using Record = ProtoNetWorkMessage::recharge_turutable_record;

    static constexpr int kNoDraw = 1011593;
    static constexpr int kDrawTaken = 1011492;
    static constexpr int kSectors = 10;

    // A claim sent and not yet answered: its analytics wait for the server's yes.
    struct PendingClaim {
        std::int32_t activityId = 0;
        std::int32_t prizeId = 0;
        std::string eventName;
    };

    std::vector<Activity> m_goldDrawActDefList;
    // Draws available now; written by the page each time it counts them.
    std::int32_t m_shengyuTime = 0;
    // Lets the page's ResetArrow put the pointer and buttons back.
    bool CanReset = false;
    std::deque<Record> m_recordQue;
    bool canNext = false;
    std::optional<PendingClaim> m_pendingClaim;

    std::vector<Activity> GoldDrawActDefList();
    // Polled by pages and reminders: the time test posts no notices.
    bool IsOpen();
    bool HaveCanTakeReward();
    // A draw of the activity waits: its last progress entry is not taken yet.
    bool CanShowRedDot(std::int32_t acId) const;
    const Progress* GetGoldDrawProgressById(std::int32_t activityId) const;
    std::optional<Activity> GetGoldDrawData(std::int32_t actId);
    void ReqRecordData();
    // Empties the queue, enqueues the records in their order and raises GoldDrawRecord.
    void AddRecordData(const ProtoNetWorkMessage::gs2c_recharge_turutable_record& msg);
    // The answer to a claim of the gold draw: a granted one is reported to analytics.
    void RecTakeReward(const ProtoNetWorkMessage::gs2c_operate_activity_reward& msg);

    // The award item a sector shows: item 10 - v of the stage; none (logged) for a sector outside
    // 1 to 10 or a stage with too few items.
    static const ProtoNetWorkMessage::activity_item* SectorItem(
        const ProtoNetWorkMessage::operate_activity_prize& stage, std::int32_t v);
};
