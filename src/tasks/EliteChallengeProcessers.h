/*
 * Declares the processors for the elite challenge replies. Each one binds a protobuf message type
 * to its id and forwards it in process(), passing itself to ProcesserBase as a template argument.
 */
#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_321xx.pb.h"

namespace NetWorkMessage {

// The current level of the elite challenge with its entries.
class Processergs2c_EliteChallenge_Data
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_elite_task_info, Processergs2c_EliteChallenge_Data> {
public:
    // The class name differs from the message name, so this enum value is what shows which message
    // is meant.
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_elite_task_info);
    // Replaces the whole level held by the manager and restarts its timer.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_EliteChallenge_Data"; }
};

// One entry's progress.
class Processergs2c_EliteChallenge_update_progress
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_update_elite_task_progress,
                           Processergs2c_EliteChallenge_update_progress> {
public:
    static constexpr int ID =
        static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_update_elite_task_progress);
    // Touches one entry at most, matched by task id.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_EliteChallenge_update_progress"; }
};

// An entry's or the level's reward taken, or refused.
class Processergs2c_EliteChallenge_get_reward
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_elite_task_get_reward,
                           Processergs2c_EliteChallenge_get_reward> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_elite_task_get_reward);
    // May also lead to a request for the next level, when this was the last reward open.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_EliteChallenge_get_reward"; }
};

}  // namespace NetWorkMessage
