#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_13xxx.pb.h"

namespace NetWorkMessage {

#define ORRIN_TOWER_HANDLER(Name, Message, Code)                                               \
    class Name : public ProcesserBase<ProtoNetWorkMessage::Message, Name> {                    \
    public:                                                                                    \
        static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_##Code); \
        void process() override;                                                               \
        const char* ClassName() const override { return #Name; }                               \
    }

// The player's tower floor and whether today's gift was taken.
ORRIN_TOWER_HANDLER(Processergs2c_tower_info, gs2c_tower_info, gs2c_tower_info);
ORRIN_TOWER_HANDLER(Processergs2c_tower_sweep, gs2c_tower_sweep, gs2c_tower_sweep);
// The daily gift's answer: the id the message table names the gift is read in the promotion's
// layout; 1 is success.
ORRIN_TOWER_HANDLER(Processergs2c_get_gift, gs2c_tower_promote, gs2c_tower_get_gift);
ORRIN_TOWER_HANDLER(Processergs2c_tower_fail, gs2c_tower_fail, gs2c_tower_fail);

#undef ORRIN_TOWER_HANDLER

}  // namespace NetWorkMessage
