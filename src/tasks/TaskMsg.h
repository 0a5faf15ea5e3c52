#pragma once

#include <cstdint>

#include "core/SingleInstance.h"

class Task;

// Builds and sends every task request.
class TaskMsg : public SingleInstance::SingleInstance<TaskMsg> {
public:
    // Not for a daily task, which is taken with SendGetDailyTaskMsg.
    void SendAcceptTaskMsg(const Task* task, std::int64_t npcUid, std::int32_t npcId,
                           std::int32_t isBind) const;
    // `way` 0 normally, 1 paid with gold.
    void SendCompleteTaskMsg(const Task* task, std::int64_t npcUid, std::int32_t npcId,
                             std::int32_t way) const;
    // `completedType` 1, 2 or 3: the daily reward multiple.
    void SendCompleteDailyTaskMsg(std::int32_t taskId, std::int32_t completedType) const;
    void SendGiveUpTaskMsg(const Task* task) const;
    void SendGetDailyTaskMsg(std::int32_t isOneKey) const;
    void SendBuyDailytaskMsg() const;
    void SendRefreshStarMsg() const;
    void SendDailyTaskInfoMsg() const;
};
