/*
 * Declares one handler class for each of four transmigration messages, all stamped out by a single
 * macro. Each class passes its protobuf message type and itself to ProcesserBase, takes its
 * numeric ID from GameCode, and declares a process() to be defined for that message.
 */
#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_320xx.pb.h"

namespace NetWorkMessage {

// Message is pasted after cmd_ as well as used as the type, so a protobuf message and its GameCode
// entry must share one name.
#define ORRIN_TRANS_HANDLER(Name, Message)                                                        \
    class Name : public ProcesserBase<ProtoNetWorkMessage::Message, Name> {                       \
    public:                                                                                       \
        static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_##Message); \
        void process() override;                                                                  \
        const char* ClassName() const override { return #Name; }                                  \
    }

// The answer to the start request; its code is not shown.
ORRIN_TRANS_HANDLER(Processerg2cs_start_to_transmigrate, g2cs_start_to_transmigrate);
ORRIN_TRANS_HANDLER(Processergs2c_transmigrate_progress, gs2c_transmigrate_progress);
ORRIN_TRANS_HANDLER(Processergs2c_transcopy_monster_count, gs2c_transcopy_monster_count);
// 0 lost, 1 won; other codes are ignored.
ORRIN_TRANS_HANDLER(Processergs2c_transmigrate_result, gs2c_transmigrate_result);

#undef ORRIN_TRANS_HANDLER

}  // namespace NetWorkMessage
