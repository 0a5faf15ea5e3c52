/*
 * Declares the handlers for three achievement messages: the full list, the changes and the reward
 * reply. Each one names its protobuf type and itself as template arguments of ProcesserBase, gives
 * its message number as ID, and does its work in process() on the decoded message.
 */
#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_321xx.pb.h"

namespace NetWorkMessage {

// Every achievement record with the role's points.
class Processergs2c_get_achieve_info
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_get_achieve_info, Processergs2c_get_achieve_info> {
public:
    // Taken from the protocol's enum, so the number follows the protocol definition.
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_get_achieve_info);
    void process() override;
    // A plain literal that the compiler does not tie to the class, so a rename must change it by
    // hand.
    const char* ClassName() const override { return "Processergs2c_get_achieve_info"; }
};

// The records that changed.
class Processergs2c_get_achieve_info_change
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_get_achieve_info_change,
                           Processergs2c_get_achieve_info_change> {
public:
    static constexpr int ID =
        static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_get_achieve_info_change);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_get_achieve_info_change"; }
};

// An achievement's reward claimed; 1 is success.
class Processergs2c_get_achieve_award
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_get_achieve_award, Processergs2c_get_achieve_award> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_get_achieve_award);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_get_achieve_award"; }
};

}  // namespace NetWorkMessage
